// The printer and the print dialog as the Print command sees them.
#pragma once

#include "state/canvas.h"

namespace core {

// The process-wide printer.
class Printer {
public:
    virtual ~Printer() = default;
    // False only when the platform offers no output at all.
    virtual bool HasDefaultPrinter() = 0;
    // True from BeginDoc until EndDoc has handed the job over.
    virtual bool Printing() = 0;
    // False when the chosen printer takes no orientation setting.
    virtual bool SetLandscape() = 0;
    // Starts the job (empty document name) and its first page; the canvas
    // draws in device units from the top-left of the printable area. Null
    // when no drawing context can be made for the chosen printer.
    virtual Canvas* BeginDoc() = 0;
    // Ends the page and the job and hands it to the spooler.
    virtual void EndDoc() = 0;
};

// The print dialog: the operator picks the printer and the number of copies.
class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    // Modal; false on cancel. Timer ticks and receive events run meanwhile.
    virtual bool Execute() = 0;
};

}  // namespace core
