#include "qtshared/window_placement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <array>

namespace qtshared {

namespace {

// The rectangle moved, and cut where it is larger, to lie wholly in the area.
QRect MovedInto(const QRect& rect, const QRect& area) {
    const QSize size = rect.size().boundedTo(area.size());
    const int x = std::clamp(rect.x(), area.left(), area.left() + area.width() - size.width());
    const int y = std::clamp(rect.y(), area.top(), area.top() + area.height() - size.height());
    return QRect(QPoint(x, y), size);
}

qint64 Overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64{common.width()} * common.height();
}

QRect Beside(const QSize& size, const QRect& area, const QRect& other) {
    const QPoint right(other.left() + other.width(), other.top());
    const QPoint left(other.left() - size.width(), other.top());
    const QPoint below(other.left(), other.top() + other.height());
    const QPoint above(other.left(), other.top() - size.height());
    const std::array<QPoint, 4> corners{right, left, below, above};
    // Where it lies wholly in the area as it is, with the other window's
    // top (or left) edge moved in only as far as the area needs.
    for (const QPoint& corner : corners) {
        const QRect there(corner, size);
        const QRect fitted = MovedInto(there, area);
        const bool sideways = corner.y() == other.top();
        if ((sideways ? fitted.x() == there.x() : fitted.y() == there.y()) && Overlap(fitted, other) == 0) {
            return fitted;
        }
    }
    QRect best;
    qint64 least = -1;
    for (const QPoint& corner : corners) {
        const QRect fitted = MovedInto(QRect(corner, size), area);
        const qint64 covered = Overlap(fitted, other);
        if (least < 0 || covered < least) {
            least = covered;
            best = fitted;
        }
    }
    return best;
}

}  // namespace

QRect PlaceWindow(const PlacementRequest& request) {
    if (request.saved && request.saved->isValid()) {
        const QRect* screen = nullptr;
        qint64 most = 0;
        for (const QRect& candidate : request.screens) {
            const qint64 overlap = Overlap(*request.saved, candidate);
            if (overlap > most) {
                most = overlap;
                screen = &candidate;
            }
        }
        if (screen != nullptr) {
            return MovedInto(*request.saved, *screen);
        }
    }
    const QSize size = request.size.boundedTo(request.area.size());
    if (request.beside) {
        return Beside(size, request.area, *request.beside);
    }
    QRect centred(QPoint(), size);
    centred.moveCenter(request.area.center());
    return MovedInto(centred, request.area);
}

namespace {

const QString kFrame = QStringLiteral("/frame");

QSettings ProgramSettings() { return QSettings(QStringLiteral("korvalen"), QStringLiteral("korvalen")); }

QMargins FrameOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

// Writes the window's place and size whenever it goes out of sight, and
// when the application ends with it still shown. Placed before its frame
// was known (no window beside it to take the frame from), the window is
// moved and cut once more to its area as soon as the frame is there.
class PlaceKeeper : public QObject {
public:
    PlaceKeeper(QWidget* window, QString key, const QRect& area, bool framed)
        : QObject(window), window_(window), key_(std::move(key)), area_(area), framed_(framed) {
        window->installEventFilter(this);
        connect(qApp, &QCoreApplication::aboutToQuit, this, &PlaceKeeper::Save);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_) {
            switch (event->type()) {
                case QEvent::Show:
                    shown_ = true;
                    FitOnceFramed();
                    break;
                case QEvent::Move:
                case QEvent::Resize:
                    FitOnceFramed();
                    break;
                case QEvent::Close:
                case QEvent::Hide:
                    Save();
                    break;
                default:
                    break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void FitOnceFramed() {
        const QMargins margins = FrameOf(window_);
        if (framed_ || !shown_ || margins.isNull()) {
            return;
        }
        framed_ = true;
        const QRect frame = window_->frameGeometry();
        if (!area_.contains(frame)) {
            PlacementRequest request;
            request.saved = frame;
            request.screens = {area_};
            const QRect fitted = PlaceWindow(request);
            window_->resize(fitted.size().shrunkBy(margins));
            window_->move(fitted.topLeft());
        }
    }

    void Save() {
        if (shown_ && !window_->isMinimized()) {
            ProgramSettings().setValue(key_ + kFrame, window_->frameGeometry());
        }
    }

    QWidget* window_;
    QString key_;
    QRect area_;       // where it was placed
    bool framed_;      // placed with its frame known
    bool shown_{false};
};

}  // namespace

void KeepWindowPlace(QWidget* window, const QString& key, const QWidget* beside) {
    // The frame's margins: the window's own once it has a frame, else those
    // of the window beside it (the same window system's frame).
    QMargins margins = FrameOf(window);
    if (margins.isNull() && beside != nullptr) {
        margins = FrameOf(beside);
    }
    const QScreen* screen = beside != nullptr ? QGuiApplication::screenAt(beside->frameGeometry().center()) : nullptr;
    if (screen == nullptr && beside != nullptr) {
        screen = beside->screen();
    }
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    PlacementRequest request;
    request.size = window->size().grownBy(margins);
    request.area = screen != nullptr ? screen->availableGeometry() : QRect(QPoint(), request.size);
    if (beside != nullptr) {
        request.beside = beside->frameGeometry();
    }
    const QVariant saved = ProgramSettings().value(key + kFrame);
    if (saved.isValid()) {
        request.saved = saved.toRect();
    }
    for (const QScreen* each : QGuiApplication::screens()) {
        request.screens.append(each->availableGeometry());
    }
    const QRect frame = PlaceWindow(request);
    window->resize(frame.size().shrunkBy(margins));
    window->move(frame.topLeft());
    // Its area: the screen the place is on.
    QRect area = request.area;
    for (const QRect& screen : request.screens) {
        if (screen.contains(frame)) {
            area = screen;
            break;
        }
    }
    new PlaceKeeper(window, key, area, !margins.isNull());
}

}  // namespace qtshared
