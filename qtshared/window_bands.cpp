/*
 * Turns a process window into the levels a chart shows, in two steps. BandsOf copies the soak,
 * liquidus and peak figures, leaving absent ones unset, and NamedBands makes a coloured, named
 * band of each complete set. The order of the resulting list matters, as it decides which band
 * lies beneath.
 */
#include "qtshared/window_bands.h"

#include "analysis/run_texts.h"
#include "qtshared/statistic_text.h"

namespace qtshared {

namespace {

const QColor kSoakFill(0x40, 0x90, 0xe0, 50);
const QColor kPeakFill(0xe0, 0x40, 0x40, 50);
const QColor kLiquidusLine(0xa0, 0x30, 0x30);

}  // namespace

ChartBands BandsOf(const core::analysis::ProcessWindow& window) {
    ChartBands bands;
    bands.Liquidus = window.Settings.Liquidus;
    bands.SoakLow = window.Settings.SoakLow;
    bands.SoakHigh = window.Settings.SoakHigh;
    // A null result means the window sets no peak limits, and both peak ends stay unset.
    if (const core::analysis::Range* peak = core::analysis::LimitsOf(window, core::analysis::Statistic::Peak)) {
        bands.PeakLow = peak->Low;
        bands.PeakHigh = peak->High;
    }
    return bands;
}

std::vector<LevelBand> NamedBands(const ChartBands& bands) {
    const core::analysis::RunTexts& texts = Texts();
    std::vector<LevelBand> named;
    if (bands.SoakLow && bands.SoakHigh) {
        named.push_back(
            {*bands.SoakLow, *bands.SoakHigh, kSoakFill, Text(texts.Word(core::analysis::RunWord::SoakBandName))});
    }
    if (bands.PeakLow && bands.PeakHigh) {
        const LevelBand peak{*bands.PeakLow, *bands.PeakHigh, kPeakFill,
                             Text(texts.Word(core::analysis::RunWord::PeakWindowName))};
        // The wider band goes first so it cannot cover the narrower: with soak 150 to 200, a peak
        // of 235 to 300 (65 against 50) is put before it, one of 230 to 250 after.
        const bool beneath = !named.empty() && peak.High - peak.Low > named.front().High - named.front().Low;
        named.insert(beneath ? named.begin() : named.end(), peak);
    }
    if (bands.Liquidus) {
        // Equal ends make this a line rather than an area.
        named.push_back({*bands.Liquidus, *bands.Liquidus, kLiquidusLine,
                         Text(texts.Word(core::analysis::RunWord::LiquidusName))});
    }
    return named;
}

}  // namespace qtshared
