/*
 * Builds a small fixed-size dialog at exact pixel positions and paints its panel's double bevel by
 * hand. The constructor creates the children once, parented to the dialog or its panel so that Qt
 * deletes them with it, and ShowModal centres the window and blocks until it closes.
 */
#include "app/about_box.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "app/resource_images.h"

namespace station {

namespace {

// One bevel ring: the upper-left colour on the top and left edges, the
// lower-right colour on the bottom and right edges (corners included).
void DrawBevel(QPainter& painter, const QRect& ring, const QColor& upperLeft, const QColor& lowerRight) {
    painter.setPen(upperLeft);
    // Stops one pixel short, since the lower-right lines own the shared corners: in the 281 by 161
    // panel this line covers x 0 to 279 and leaves (280, 0) to the right edge.
    painter.drawLine(ring.topLeft(), ring.topRight() - QPoint(1, 0));
    painter.drawLine(ring.topLeft(), ring.bottomLeft() - QPoint(0, 1));
    painter.setPen(lowerRight);
    painter.drawLine(ring.bottomLeft(), ring.bottomRight());
    painter.drawLine(ring.topRight(), ring.bottomRight());
}

}  // namespace

void BevelPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    DrawBevel(painter, rect(), shadow, highlight);                        // lowered outside
    DrawBevel(painter, rect().adjusted(1, 1, -1, -1), highlight, shadow);  // raised inside
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    setFixedSize(298, 213);  // fixed dialog border
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);

    auto* panel = new BevelPanel(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(8, 8, 281, 161);
    // No frame from QFrame itself, so the bevels drawn in paintEvent are the only border.
    panel->setFrameStyle(QFrame::NoFrame);

    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setGeometry(8, 8, 65, 57);
    icon->setPixmap(ResourcePixmap(QStringLiteral(":/korvalen/about_picture.xpm")));
    // Stretches the picture to the label's 65 by 57 pixels, whatever its own size.
    icon->setScaledContents(true);

    auto* name = new QLabel(QStringLiteral("Korvalen"), panel);  // the product's name in every language
    name->setObjectName(QStringLiteral("ProductName"));
    name->setGeometry(72, 88, 177, 13);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(111, 180, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutBox::ShowModal() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame rather than the client area is centred, because move() places the frame's
        // top-left corner; without a primary screen the position stays as it was.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    exec();
}

}  // namespace station
