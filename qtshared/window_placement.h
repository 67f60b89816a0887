// Where a window of the programs opens (the station's run analysis window,
// the run browser's main window): wholly on the screen that holds the
// window it goes beside, or on the primary screen, and never larger than
// that screen's available area; where the user left it last time while
// that place is still on a screen. The station's own window is not placed
// here.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QWidget;

namespace qtshared {

// Rectangles in the desktop's coordinates, windows with their frames.
struct PlacementRequest {
    QSize size;                   // the window's own size
    QRect area;                   // the available area of the screen that holds `beside`, else of the primary one
    std::optional<QRect> beside;  // the window it opens beside
    std::optional<QRect> saved;   // where the user left it last time
    QList<QRect> screens;         // every screen's available area now
};

// The window's place and size:
// - the saved one, when it still overlaps a screen: on the screen it
//   overlaps most, moved and cut only as far as it must to lie wholly there;
// - otherwise its own size, cut to the area, beside the other window: to
//   its right, else to its left, below it, above it, the first of these
//   that lies wholly in the area; where none does, the one of them that,
//   moved into the area, covers least of the other window;
// - without a window to go beside, centred in the area.
QRect PlaceWindow(const PlacementRequest& request);

// Places a window before it is shown, as PlaceWindow says, with the place
// and size saved under `key` in the programs' settings (QSettings,
// organisation and application "korvalen") and its own size; then keeps
// its place and size there each time it is closed or hidden and when the
// application ends.
void KeepWindowPlace(QWidget* window, const QString& key, const QWidget* beside = nullptr);

}  // namespace qtshared
