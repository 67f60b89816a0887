// Where the programs' windows open (PlaceWindow), case by case: the run
// analysis window (1100 x 560) beside a station of 810 x 640, the run
// browser (1400 x 850) on its own, on screens of common sizes, with and
// without a place saved from last time. Every figure worked out by hand.
#include <gtest/gtest.h>

#include <QRect>

#include <optional>
#include <ostream>
#include <string>

#include "qtshared/window_placement.h"

using namespace qtshared;

namespace {

using qtshared::PlacementRequest;
using qtshared::PlaceWindow;

const QSize kAnalysis(1100, 560);
const QRect kFullHd(0, 0, 1920, 1080);
const QRect kSxga(0, 0, 1280, 1024);

struct PlaceCase {
    const char* name;
    PlacementRequest request;
    QRect expected;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class Placement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(Placement, OpensWhollyOnTheScreen) {
    const PlaceCase& c = GetParam();
    const QRect placed = PlaceWindow(c.request);
    EXPECT_EQ(placed, c.expected) << "got (" << placed.x() << ", " << placed.y() << ", " << placed.width() << " x "
                                  << placed.height() << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Placement,
    ::testing::Values(
        // 1920 x 1080, the station centred at 555..1364 x 220..859: no room
        // on either side (545 px), below or above (220 px). Moved onto the
        // screen, the right and left places cover 545 x 560 of the station,
        // below and above 810 x 340: below, the first of those.
        PlaceCase{"FullHdStationCentred", {kAnalysis, kFullHd, QRect(555, 220, 810, 640), std::nullopt, {kFullHd}},
                  QRect(555, 520, 1100, 560)},
        // 1280 x 1024, the station centred at 235..1044 x 192..831: again no
        // room beside it. Moved onto the screen: right and left cover all
        // 810 px of its width for 560 rows, below (at x 180, y 464) and above
        // (180, 0) 368 rows: below.
        PlaceCase{"SxgaStationCentred", {kAnalysis, kSxga, QRect(235, 192, 810, 640), std::nullopt, {kSxga}},
                  QRect(180, 464, 1100, 560)},
        // The station at the right edge (1110..1919): room on its left.
        PlaceCase{"StationAtTheRightEdge", {kAnalysis, kFullHd, QRect(1110, 220, 810, 640), std::nullopt, {kFullHd}},
                  QRect(10, 220, 1100, 560)},
        // The station at the left edge: room on its right, 810..1909.
        PlaceCase{"StationAtTheLeftEdge", {kAnalysis, kFullHd, QRect(0, 220, 810, 640), std::nullopt, {kFullHd}},
                  QRect(810, 220, 1100, 560)},
        // The station low on the screen: on its right, moved up to the
        // screen's bottom (1080 - 560 = 520).
        PlaceCase{"StationLowOnTheScreen", {kAnalysis, kFullHd, QRect(0, 600, 810, 440), std::nullopt, {kFullHd}},
                  QRect(810, 520, 1100, 560)},
        // Where the user left it, still on the screen: as it was.
        PlaceCase{"SavedPlace",
                  {kAnalysis, kFullHd, QRect(0, 220, 810, 640), QRect(300, 200, 1000, 500), {kFullHd}},
                  QRect(300, 200, 1000, 500)},
        // Left half off the screen: moved back on, its size kept.
        PlaceCase{"SavedPlacePartlyOff",
                  {kAnalysis, kFullHd, QRect(0, 220, 810, 640), QRect(1500, 900, 1100, 560), {kFullHd}},
                  QRect(820, 520, 1100, 560)},
        // Left on a second screen that is gone: beside the station again.
        PlaceCase{"SavedOnAScreenThatIsGone",
                  {kAnalysis, kFullHd, QRect(0, 220, 810, 640), QRect(2000, 100, 1100, 560), {kFullHd}},
                  QRect(810, 220, 1100, 560)},
        // ... and while that screen (right of the first) is there: kept.
        PlaceCase{"SavedOnASecondScreen",
                  {kAnalysis, kFullHd, QRect(0, 220, 810, 640), QRect(2000, 100, 1100, 560),
                   {kFullHd, QRect(1920, 0, 1280, 1024)}},
                  QRect(2000, 100, 1100, 560)},
        // Saved larger than the screen it is on now: cut to it.
        PlaceCase{"SavedLargerThanTheScreen",
                  {kAnalysis, kSxga, QRect(235, 192, 810, 640), QRect(-100, -50, 1900, 1100), {kSxga}},
                  QRect(0, 0, 1280, 1024)},
        // The station at the right edge of a second screen (1920..3199 x
        // 0..1023), where nothing fits beside it: on that screen all the
        // same, never on the first one, which would have room on its left.
        // Moved onto it the places cover 810 x 560 (right), 630 x 560
        // (left), 810 x 276 (below, at 2100, 464), 810 x 460 (above): below.
        PlaceCase{"StationOnTheSecondScreen",
                  {kAnalysis, QRect(1920, 0, 1280, 1024), QRect(2390, 100, 810, 640), std::nullopt,
                   {kFullHd, QRect(1920, 0, 1280, 1024)}},
                  QRect(2100, 464, 1100, 560)},
        // A panel at the top: the available area starts at 32.
        PlaceCase{"BelowAPanel",
                  {kAnalysis, QRect(0, 32, 1920, 1048), QRect(0, 0, 810, 640), std::nullopt, {QRect(0, 32, 1920, 1048)}},
                  QRect(810, 32, 1100, 560)},
        // The run browser, 1400 x 850, alone on 1280 x 1024: cut to the
        // width, centred: top (1024 - 850) / 2 = 87.
        PlaceCase{"BrowserOnSxga", {QSize(1400, 850), kSxga, std::nullopt, std::nullopt, {kSxga}},
                  QRect(0, 87, 1280, 850)},
        // ... and on 1920 x 1080, whole and centred: (260, 115).
        PlaceCase{"BrowserOnFullHd", {QSize(1400, 850), kFullHd, std::nullopt, std::nullopt, {kFullHd}},
                  QRect(260, 115, 1400, 850)},
        // A window larger than the screen beside the station: the screen's size.
        PlaceCase{"LargerThanTheScreen", {QSize(2000, 1200), kSxga, QRect(235, 192, 810, 640), std::nullopt, {kSxga}},
                  QRect(0, 0, 1280, 1024)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
