// The drawing surface every chart routine paints on.
#pragma once

#include <cstdint>
#include <string>

namespace core {

struct Color {
    std::uint8_t r{}, g{}, b{};
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color clWhite{255, 255, 255};
inline constexpr Color clBlack{0, 0, 0};
inline constexpr Color clBlue{0, 0, 255};
inline constexpr Color clFuchsia{255, 0, 255};
inline constexpr Color clRed{255, 0, 0};

enum class PenStyle { Solid, Dot };

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void SetPenColor(Color color) = 0;
    virtual void SetPenWidth(int width) = 0;
    virtual void SetPenStyle(PenStyle style) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // Draws from the current position to (x, y), the end point left out.
    virtual void LineTo(int x, int y) = 0;
    // Fills white and outlines with the pen; a 1-pixel pen covers
    // x1..x2-1 and y1..y2-1.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // The size of the text that follows, in points; the surface turns it into
    // its own units. 8 points until set.
    virtual void SetFontSize(int points) = 0;
    // Top-left of the first character cell at (x, y), opaque white box. UTF-8.
    virtual void TextOut(int x, int y, const std::string& text) = 0;

    // Around a drawing that callers repeat call for call (the chart frame of
    // a page). A surface may hold the calls in between and, at the end, put
    // back what the same calls from the same pen left the last time instead
    // of drawing them again; what the surface shows afterwards is the same.
    // Nothing may read the surface in between. By default the calls draw.
    virtual void BeginRepeatedDrawing() {}
    virtual void EndRepeatedDrawing() {}
};

}  // namespace core
