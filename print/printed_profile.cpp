#include "print/printed_profile.h"

#include <algorithm>
#include <array>

#include "state/ceil_product.h"
#include "state/errors.h"
#include "state/int_text.h"

namespace core {
namespace {

// The horizontal lines lie 18.75 degrees apart; only every fourth one
// falls on a whole degree (0, 75, 150, 225, 300). Those carry the labels,
// so no label shows a rounded value, and at printer resolutions a 10-point
// text is taller than the 70 units between two neighbouring lines.
struct TemperatureLabel {
    int line;  // j, from the top line down
    const char* text;
};
constexpr std::array<TemperatureLabel, 5> kTemperatureLabels{{
    {0, "300"}, {4, "225"}, {8, "150"}, {12, "75"}, {16, "0"},
}};

}  // namespace

int GridLineX(int i) { return kPrintLeft + ClampToInt(CeilProduct(10 * i, kPrintXScale)); }

int GridLineY(int j) { return kPrintTop + kPrintGridStep * j; }

PagePoint ProfilePoint(std::int32_t n, std::int32_t t) {
    return {ClampToInt(kPrintLeft + CeilProduct(n, kPrintXScale)),
            ClampToInt(kPrintBaseline - CeilProduct(t, kPrintYScale))};
}

void DrawPrintedProfile(const RecorderState& state, Canvas& canvas, Pause& pause) {
    // 4. Title.
    canvas.SetFontSize(15);
    pause.Sleep(10);
    canvas.TextOut(1700, 200, "KORVALEN");
    // 5.
    canvas.SetFontSize(10);
    // 6. Vertical lines and time labels; line i stands at 10 i seconds.
    canvas.SetPenColor(clBlack);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(1);
    for (int i = 0; i < kVerticalLines; ++i) {
        const int x = GridLineX(i);
        canvas.MoveTo(x, kPrintTop);
        canvas.LineTo(x, kPrintBaseline);
        canvas.TextOut(x - 15, 2640, IntToStr(10 * i) + "S");
    }
    // 7. Horizontal lines.
    for (int j = 0; j < kHorizontalLines; ++j) {
        canvas.MoveTo(kPrintLeft, GridLineY(j));
        canvas.LineTo(kPrintRight, GridLineY(j));
    }
    // 8.
    canvas.TextOut(330, 1420, "℃");
    // 9. Temperature labels on both sides.
    for (const TemperatureLabel& label : kTemperatureLabels) {
        canvas.TextOut(340, GridLineY(label.line) - 21, label.text);
        canvas.TextOut(3855, GridLineY(label.line) - 21, label.text);
    }
    // 10. The curve, readings 1 to ProfileLength, never past the array's
    // last reading whatever length a file claimed.
    canvas.SetPenWidth(3);
    const PagePoint first = ProfilePoint(1, state.Channel1[1]);
    canvas.MoveTo(first.x, first.y);
    const std::int32_t last = std::min(state.ProfileLength, kLastReading);
    for (std::int32_t n = 2; n <= last; ++n) {
        const PagePoint p = ProfilePoint(n, state.Channel1[static_cast<std::size_t>(n)]);
        canvas.LineTo(p.x, p.y);
    }
}

void PrintCommand(const RecorderState& state, PrintDialog& dialog, Printer& printer, Pause& pause) {
    if (!printer.HasDefaultPrinter()) {
        throw SystemError(kNoDefaultPrinter);
    }
    // 1.
    if (!dialog.Execute()) {
        return;
    }
    // 2. A second Print confirmed while the first is being handed over
    // ends here; the first completes.
    if (printer.Printing()) {
        throw SystemError(kPrintingInProgress);
    }
    if (!printer.SetLandscape()) {
        throw SystemError(kOrientationNotSupported);
    }
    // 3.
    Canvas* canvas = printer.BeginDoc();
    if (canvas == nullptr) {
        throw SystemError(kPrinterNotValid);
    }
    // 4 to 10.
    DrawPrintedProfile(state, *canvas, pause);
    // 11.
    printer.EndDoc();
}

}  // namespace core
