/*
 * Each held call is turned back into the canvas method it stands for by one shared switch, run
 * either in full or for its lasting effects alone. A separate pass over the same list works out,
 * without a canvas, what the calls depend on from before they began. All passes walk the list in
 * the order it was filled, since a later setting overrides an earlier one.
 */
#include "qtshared/held_calls.h"

namespace qtshared {

namespace {

// With draw false nothing is painted, but settings and moves still go through. Only the fields a
// kind uses are read; the rest keep their defaults.
void Apply(const HeldCall& call, core::Canvas& canvas, bool draw) {
    switch (call.kind) {
    case HeldCall::PenColor:
        canvas.SetPenColor(call.color);
        break;
    case HeldCall::PenWidth:
        canvas.SetPenWidth(call.a);
        break;
    case HeldCall::PenStyle:
        canvas.SetPenStyle(call.style);
        break;
    case HeldCall::FontSize:
        canvas.SetFontSize(call.a);
        break;
    case HeldCall::MoveTo:
        canvas.MoveTo(call.a, call.b);
        break;
    case HeldCall::LineTo:
        if (draw) {
            canvas.LineTo(call.a, call.b);
        } else {
            // A line ends at its second point, so moving there leaves the next LineTo the same
            // start as if the line had been drawn.
            canvas.MoveTo(call.a, call.b);
        }
        break;
    case HeldCall::Rectangle:
        if (draw) {
            canvas.Rectangle(call.a, call.b, call.c, call.d);
        }
        break;
    case HeldCall::TextOut:
        if (draw) {
            canvas.TextOut(call.a, call.b, call.text);
        }
        break;
    }
}

}  // namespace

void Replay(const HeldCall& call, core::Canvas& canvas) { Apply(call, canvas, true); }

void HeldCalls::Replay(core::Canvas& canvas) const {
    for (const HeldCall& call : calls_) {
        Apply(call, canvas, true);
    }
}

void HeldCalls::ReplayState(core::Canvas& canvas) const {
    for (const HeldCall& call : calls_) {
        Apply(call, canvas, false);
    }
}

// A part counts as read only when a call uses it before the list has set it. For MoveTo, PenColor,
// LineTo the result is penWidth and penStyle true, position and penColor false.
StartReads HeldCalls::Reads() const {
    StartReads reads;
    bool colorSet = false, widthSet = false, styleSet = false, positionSet = false, fontSet = false;
    for (const HeldCall& call : calls_) {
        switch (call.kind) {
        case HeldCall::PenColor:
            colorSet = true;
            break;
        case HeldCall::PenWidth:
            widthSet = true;
            break;
        case HeldCall::PenStyle:
            styleSet = true;
            break;
        case HeldCall::FontSize:
            fontSet = true;
            break;
        case HeldCall::MoveTo:
            positionSet = true;
            break;
        case HeldCall::LineTo:
            // This check must come before positionSet is raised, or a leading LineTo would hide
            // its own need for a starting point.
            reads.position = reads.position || !positionSet;
            positionSet = true;
            [[fallthrough]];
        case HeldCall::Rectangle:
            reads.penColor = reads.penColor || !colorSet;
            reads.penWidth = reads.penWidth || !widthSet;
            reads.penStyle = reads.penStyle || !styleSet;
            break;
        case HeldCall::TextOut:
            reads.font = reads.font || !fontSet;
            break;
        }
    }
    return reads;
}

}  // namespace qtshared
