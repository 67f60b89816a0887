// The printer on Qt: the process-wide printer at full resolution, drawn on
// with the page canvas of painter_canvas.h, and the print dialog.
#pragma once

#include <QPrinter>

#include <functional>
#include <memory>

#include "print/printer.h"
#include "qtshared/painter_canvas.h"

class QPainter;

namespace station {

// The one printer of the program: high resolution, the painter's origin at
// the top-left of the printable area. A PDF file (Print to File) is printed
// at kPdfPageDpi, so the page looks as on the printers the layout was made
// for; a physical printer keeps its own resolution. The QPrinter is made when a command
// first needs it: making one loads the print system, which most runs of the
// station never use. From then on it keeps what the dialog set.
class QtPrinter : public core::Printer {
public:
    QtPrinter();
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    QPrinter& Device();

    bool HasDefaultPrinter() override;
    bool Printing() override;
    bool SetLandscape() override;
    core::Canvas* BeginDoc() override;
    void EndDoc() override;

private:
    std::unique_ptr<QPrinter> printer_;  // none until first needed
    std::unique_ptr<QPainter> painter_;  // open from BeginDoc to EndDoc
    std::unique_ptr<qtshared::PrinterCanvas> canvas_;
    bool pdfResolution_ = false;  // the device's resolution was set for a PDF file
};

// The modal print dialog on a printer; true when the operator confirmed.
using PrintDialogBox = std::function<bool(QPrinter& printer)>;
// QPrintDialog with all its settings at their defaults.
bool ShowPrintDialog(QPrinter& printer);

// The print dialog: the dialog box on the program's printer.
class QtPrintDialog : public core::PrintDialog {
public:
    QtPrintDialog(const PrintDialogBox& box, QPrinter& printer) : box_(box), printer_(printer) {}
    bool Execute() override { return box_ && box_(printer_); }

private:
    const PrintDialogBox& box_;
    QPrinter& printer_;
};

}  // namespace station
