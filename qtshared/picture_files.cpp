/*
 * Turns runs and trend tables into the bytes of output files by handing them to the drawing
 * functions and encoding images as PNG. Only the overlay has a choice of format, and there
 * anything but Png gives PDF.
 */
#include "qtshared/picture_files.h"

#include "qtshared/history_pictures.h"
#include "qtshared/overlay.h"
#include "qtshared/profile_report.h"
#include "qtshared/trend_chart.h"

namespace qtshared {

std::string ReportFile(std::span<const core::analysis::NamedRun> runs) { return ProfileReportPdf(runs).Pdf; }

std::string OverlayFile(std::span<const core::analysis::NamedRun> runs, const core::analysis::NamedRun* reference,
                        core::analysis::ChannelChoice channels, core::analysis::PictureFormat format) {
    const OverlayInput input{runs, reference, channels};
    return format == core::analysis::PictureFormat::Png ? qtshared::PngBytes(OverlayImage(input)) : OverlayPdf(input);
}

std::string TrendFile(const core::analysis::TrendTable& table) { return qtshared::PngBytes(TrendImage(table)); }

}  // namespace qtshared
