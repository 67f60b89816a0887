// What the station knows about the line beyond LastCommand: whether the
// last byte it sent is still owed an answer, whether the previous tick left
// the line to a waiting chain, and whether the port was lost.
#pragma once

namespace core {

struct Line {
    // The last byte sent has not been answered yet. Each command byte, and
    // each parameter byte of a write, is answered at most once: further
    // receive events are ignored until the station sends again.
    bool answerOwed = false;
    // The previous tick sent nothing because a read-back or a parameter
    // write was waiting for its answer; the next one polls regardless.
    bool tickSkipped = false;
    // The port went away while open; Run, Parameter Load and Parameter
    // Send open it again before they send.
    bool portLost = false;
};

}  // namespace core
