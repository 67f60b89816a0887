#include "app/chart_view.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QPainter>

namespace station {

ChartView::ChartView(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize ChartView::sizeHint() const { return image_.size(); }

void ChartView::SetHint(const QString& text) {
    setToolTip(text);
    setStatusTip(text);
    // The hint changes under a resting pointer, where no enter event would
    // carry it: tell the window now, whether the tooltip is on or off.
    QStatusTipEvent tip(text);
    QCoreApplication::sendEvent(this, &tip);
}

void ChartView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Stretched to the control's size, which is the image's own.
    painter.drawImage(rect(), image_);
    (void)event;
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit MouseMoved(p.x(), p.y());
    QWidget::mouseMoveEvent(event);
}

}  // namespace station
