// Several runs on one chart, one colour and dash each, with a legend naming
// each run's file, date and time; with a reference run, the reference drawn
// beneath them in grey and each run's deviation from it (largest absolute
// difference and its second, root mean square) in its legend entry.
#pragma once

#include <QImage>
#include <QSize>

#include <span>
#include <string>

#include "analysis/picture_runs.h"

namespace companion {

struct OverlayInput {
    std::span<const core::analysis::NamedRun> Runs;
    const core::analysis::NamedRun* Reference{};  // or null
    core::analysis::ChannelChoice Channels{core::analysis::ChannelChoice::One};
};

inline constexpr QSize kOverlayImageSize{1600, 1000};

// Needs a QApplication.
QImage OverlayImage(const OverlayInput& input, QSize size = kOverlayImageSize);
// The same chart on an A4 landscape page.
std::string OverlayPdf(const OverlayInput& input);

}  // namespace companion
