// A canvas that lists every drawing call with its arguments and the pen
// at that moment.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "state/canvas.h"

namespace testsupport {

// The setters change only the current pen and font size, while each drawing call appends a Call
// that holds copies of both. A later pen change therefore leaves earlier entries as they were.
// Entries can be compared whole through the defaulted equality, filtered by kind with Of, or
// printed through the stream operator.
struct Pen {
    core::Color color{core::clBlack};
    int width{1};
    core::PenStyle style{core::PenStyle::Solid};
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Call {
    enum Kind { MoveTo, LineTo, Rectangle, TextOut } kind{};
    // x2 and y2 carry a value only for Rectangle; the other kinds store 0 there, so equality still
    // works on every field.
    int x1{}, y1{}, x2{}, y2{};
    std::string text;
    Pen pen;
    int fontSize{8};  // points, at the moment of the call

    friend bool operator==(const Call&, const Call&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Call& c) {
    // Indexed by Call::Kind, so the names must stay in the order of the enum; a kind added there
    // without a name here would read past the end.
    static const char* names[] = {"MoveTo", "LineTo", "Rectangle", "TextOut"};
    os << names[c.kind] << "(" << c.x1 << "," << c.y1;
    if (c.kind == Call::Rectangle) {
        os << "," << c.x2 << "," << c.y2;
    }
    if (c.kind == Call::TextOut) {
        os << ",\"" << c.text << "\" " << c.fontSize << "pt";
    }
    // The casts make the channels print as numbers even if their type is a character type. Any
    // style other than Dot prints as solid.
    os << ") pen rgb(" << int(c.pen.color.r) << "," << int(c.pen.color.g) << "," << int(c.pen.color.b)
       << ") w" << c.pen.width << (c.pen.style == core::PenStyle::Dot ? " dot" : " solid");
    return os;
}

class RecordingCanvas : public core::Canvas {
public:
    std::vector<Call> calls;
    Pen pen;
    int fontSize = 8;

    void SetPenColor(core::Color color) override { pen.color = color; }
    void SetPenWidth(int width) override { pen.width = width; }
    void SetPenStyle(core::PenStyle style) override { pen.style = style; }
    void SetFontSize(int points) override { fontSize = points; }
    void MoveTo(int x, int y) override { calls.push_back({Call::MoveTo, x, y, 0, 0, {}, pen, fontSize}); }
    void LineTo(int x, int y) override { calls.push_back({Call::LineTo, x, y, 0, 0, {}, pen, fontSize}); }
    void Rectangle(int x1, int y1, int x2, int y2) override {
        calls.push_back({Call::Rectangle, x1, y1, x2, y2, {}, pen, fontSize});
    }
    void TextOut(int x, int y, const std::string& text) override {
        calls.push_back({Call::TextOut, x, y, 0, 0, text, pen, fontSize});
    }

    // The calls of one kind, in order.
    std::vector<Call> Of(Call::Kind kind) const {
        std::vector<Call> out;
        for (const auto& c : calls) {
            if (c.kind == kind) {
                out.push_back(c);
            }
        }
        return out;
    }
};

}  // namespace testsupport
