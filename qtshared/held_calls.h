// The canvas calls of one repeated drawing, held instead of drawn: replayed
// onto any canvas, compared with an earlier drawing's, and asked which parts
// of the canvas's state at their start they read.
#pragma once

#include <string>
#include <vector>

#include "state/canvas.h"

namespace qtshared {

struct HeldCall {
    enum Kind { PenColor, PenWidth, PenStyle, FontSize, MoveTo, LineTo, Rectangle, TextOut };
    Kind kind{};
    int a{}, b{}, c{}, d{};  // the numbers, in the order of the call
    core::Color color{};
    core::PenStyle style{};
    std::string text;

    friend bool operator==(const HeldCall&, const HeldCall&) = default;
};

// The state a call list may read before setting it itself.
struct StartReads {
    bool penColor = false;
    bool penWidth = false;
    bool penStyle = false;
    bool position = false;
    bool font = false;
};

// Makes one call on a canvas.
void Replay(const HeldCall& call, core::Canvas& canvas);

class HeldCalls {
public:
    void Add(HeldCall call) { calls_.push_back(std::move(call)); }
    void Clear() { calls_.clear(); }
    bool Empty() const { return calls_.empty(); }

    const std::vector<HeldCall>& Calls() const { return calls_; }
    // Every call, in order.
    void Replay(core::Canvas& canvas) const;
    // Only the pen, font and position they leave; a line moves the position.
    void ReplayState(core::Canvas& canvas) const;
    StartReads Reads() const;

    friend bool operator==(const HeldCalls&, const HeldCalls&) = default;

private:
    std::vector<HeldCall> calls_;
};

}  // namespace qtshared
