// Several runs on one chart, one colour and dash each, with a legend naming
// each run's file, date and time; with a reference run, the reference drawn
// beneath them in grey and each run's deviation from it (largest absolute
// difference and its second, root mean square) in its legend entry.
#pragma once

#include <QImage>
#include <QSize>

#include <optional>
#include <string>
#include <vector>

#include "analysis/profile.h"

namespace companion {

enum class OverlayChannels { One, Two, Both };

struct NamedRun {
    std::string Name;  // the file name as given
    core::analysis::Profile Run;
};

struct OverlayInput {
    std::vector<NamedRun> Runs;
    std::optional<NamedRun> Reference;
    OverlayChannels Channels{OverlayChannels::One};
};

// The channels the choice draws: {1}, {2} or {1, 2}.
std::vector<int> DrawnChannels(OverlayChannels channels);

inline constexpr QSize kOverlayImageSize{1600, 1000};

// Needs a QApplication.
QImage OverlayImage(const OverlayInput& input, QSize size = kOverlayImageSize);
// The same chart on an A4 landscape page.
std::string OverlayPdf(const OverlayInput& input);

}  // namespace companion
