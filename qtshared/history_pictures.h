// korvalen-history's pictures, drawn by the station's own code on the
// station's own canvases: the printed page into a PDF, the chart into a PNG.
// Qt Gui only; a QGuiApplication must exist for the fonts.
#pragma once

#include <QImage>

#include <string>

#include "state/recorder_state.h"

namespace qtshared {

// The page the station prints for the profile (DrawPrintedProfile on the
// page canvas), as a PDF file's bytes: landscape A4 at 360 dpi (kPdfPageDpi) with 10 pt
// margins, the device units of the station's printer printing to PDF.
std::string PrintedPagePdf(const core::RecorderState& opened);

// The chart as the window shows it after Open: its start-up frame, then
// the redraw of the stored profile. Where the profile has a second page (the
// redraw shows readings past 500), both pages side by side: at the left the
// first page as "<-------" then shows it, at the right the second page as
// the redraw showed it. 801 x 305 pixels, or 1602 x 305 with two pages.
QImage StoredProfileChart(core::RecorderState opened);

// The image as a PNG file's bytes.
std::string PngBytes(const QImage& image);

}  // namespace qtshared
