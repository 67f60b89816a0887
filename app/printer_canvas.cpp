#include "app/printer_canvas.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QString>

namespace station {

QtPrinter::QtPrinter() = default;

QtPrinter::~QtPrinter() = default;

QPrinter& QtPrinter::Device() {
    if (printer_ == nullptr) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setDocName(QString());
    }
    return *printer_;
}

bool QtPrinter::HasDefaultPrinter() {
#ifdef Q_OS_WIN
    // The system's dialog offers the installed printers only.
    return !QPrinterInfo::availablePrinters().isEmpty();
#else
    // Qt's own dialog always offers a PDF file, so an operator without a
    // printer still gets a page.
    return true;
#endif
}

bool QtPrinter::Printing() { return painter_ != nullptr; }

bool QtPrinter::SetLandscape() { return Device().setPageOrientation(QPageLayout::Landscape); }

core::Canvas* QtPrinter::BeginDoc() {
    QPrinter& device = Device();
    if (device.outputFormat() == QPrinter::PdfFormat) {
        device.setResolution(qtshared::kPdfPageDpi);
        pdfResolution_ = true;
    } else if (pdfResolution_) {
        // A resolution once set goes along when the dialog turns from a file
        // to a printer: give the printer back its own.
        const QPrinter own(QPrinterInfo::printerInfo(device.printerName()), QPrinter::HighResolution);
        device.setResolution(own.resolution());
        pdfResolution_ = false;
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&device)) {
        return nullptr;
    }
    painter_ = std::move(painter);
    canvas_ = std::make_unique<qtshared::PrinterCanvas>(*painter_);
    return canvas_.get();
}

void QtPrinter::EndDoc() {
    if (painter_ == nullptr) {
        return;
    }
    painter_->end();  // ends the page and hands the job over
    canvas_.reset();
    painter_.reset();
}

bool ShowPrintDialog(QPrinter& printer) {
    QPrintDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace station
