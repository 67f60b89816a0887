// The companion's pictures as output files' bytes, the drawing side of
// core::analysis::MakePicture. A QApplication must exist.
#pragma once

#include <span>
#include <string>

#include "runsets/picture_runs.h"

namespace qtshared {

// The report, one A4 page per run, as PDF.
std::string ReportFile(std::span<const core::analysis::NamedRun> runs);
// The overlay as a PNG image or an A4 PDF page.
std::string OverlayFile(std::span<const core::analysis::NamedRun> runs, const core::analysis::NamedRun* reference,
                        core::analysis::ChannelChoice channels, core::analysis::PictureFormat format);
// The trend's charts as a PNG image.
std::string TrendFile(const core::analysis::TrendTable& table);

}  // namespace qtshared
