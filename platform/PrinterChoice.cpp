#include "platform/PrinterChoice.h"

namespace plat {

PrinterChoice PrinterChoice::FromPrinter(const QPrinter& printer)
{
    PrinterChoice choice;
    choice.outputFormat = printer.outputFormat();
    choice.printerName = printer.printerName();
    choice.outputFileName = printer.outputFileName();
    choice.pageLayout = printer.pageLayout();
    choice.copyCount = printer.copyCount();
    choice.collateCopies = printer.collateCopies();
    choice.colorMode = printer.colorMode();
    choice.duplex = printer.duplex();
    choice.paperSource = printer.paperSource();
    return choice;
}

void PrinterChoice::ApplyTo(QPrinter& printer) const
{
    // The destination first: changing it resets what the device supports
    // (paper sizes, duplex), so the rest is set on the final device.
    printer.setOutputFormat(outputFormat);
    if (outputFormat == QPrinter::NativeFormat && !printerName.isEmpty())
        printer.setPrinterName(printerName);
    // An empty name would switch a PDF destination back to the printer.
    if (outputFormat == QPrinter::NativeFormat || !outputFileName.isEmpty())
        printer.setOutputFileName(outputFileName);
    if (pageLayout.isValid())
        printer.setPageLayout(pageLayout);
    printer.setCopyCount(copyCount);
    printer.setCollateCopies(collateCopies);
    printer.setColorMode(colorMode);
    printer.setDuplex(duplex);
    printer.setPaperSource(paperSource);
}

bool PrinterChoice::operator==(const PrinterChoice& other) const
{
    return outputFormat == other.outputFormat && printerName == other.printerName
        && outputFileName == other.outputFileName && pageLayout.isEquivalentTo(other.pageLayout)
        && pageLayout.orientation() == other.pageLayout.orientation() && copyCount == other.copyCount
        && collateCopies == other.collateCopies && colorMode == other.colorMode && duplex == other.duplex
        && paperSource == other.paperSource;
}

} // namespace plat
