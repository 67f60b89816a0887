// The chart view: shows the chart's 801 x 305 picture one pixel for one pixel.
#pragma once

#include <QImage>
#include <QWidget>

namespace station {

class ChartView : public QWidget {
    Q_OBJECT
public:
    // The image is not owned; it must outlive the view.
    explicit ChartView(const QImage& image, QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // The chart's hint: its tooltip is shown only while ShowHint is on; the
    // text also goes up to the window as the hint under the pointer.
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool on) { showHint_ = on; }
    void SetHint(const QString& text);

signals:
    // The pointer moved over the chart, in chart pixels.
    void MouseMoved(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const QImage& image_;
    bool showHint_ = true;
};

}  // namespace station
