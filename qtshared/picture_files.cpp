#include "picture_files.h"

#include "history_pictures.h"
#include "overlay.h"
#include "profile_report.h"
#include "trend_chart.h"

namespace companion {

std::string ReportFile(std::span<const core::analysis::NamedRun> runs) { return ProfileReportPdf(runs).Pdf; }

std::string OverlayFile(std::span<const core::analysis::NamedRun> runs, const core::analysis::NamedRun* reference,
                        core::analysis::ChannelChoice channels, core::analysis::PictureFormat format) {
    const OverlayInput input{runs, reference, channels};
    return format == core::analysis::PictureFormat::Png ? app::PngBytes(OverlayImage(input)) : OverlayPdf(input);
}

std::string TrendFile(const core::analysis::TrendTable& table) { return app::PngBytes(TrendImage(table)); }

}  // namespace companion
