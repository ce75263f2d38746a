// The printer settings a user picks in the print setup or print dialog, kept
// as a value so the application can hold one choice for the whole session and
// start every print job and preview from it.
#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <QString>

namespace plat {

struct PrinterChoice {
    // Where the pages go: a printer by name, or a PDF file.
    QPrinter::OutputFormat outputFormat = QPrinter::NativeFormat;
    QString printerName; // native output
    QString outputFileName; // empty: the printer itself
    // Paper, orientation and margins.
    QPageLayout pageLayout;
    int copyCount = 1;
    bool collateCopies = true;
    QPrinter::ColorMode colorMode = QPrinter::Color;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    QPrinter::PaperSource paperSource = QPrinter::Auto;

    // What `printer` is set to now. The page range is left out: it belongs
    // to one print job, not to the choice.
    static PrinterChoice FromPrinter(const QPrinter& printer);
    // Sets `printer` to this choice; a printer that no longer exists leaves
    // the printer on its default destination.
    void ApplyTo(QPrinter& printer) const;

    bool operator==(const PrinterChoice& other) const;
};

} // namespace plat
