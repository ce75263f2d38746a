// Printing and print preview driven by a page count and a per-page draw call.
//
// Every page gets a device context mapped like the view's printed pages: a
// logical window of 800 x 560 units onto a viewport of LOGPIXELSX*800/96 x
// LOGPIXELSY*560/96 device pixels, so one logical unit is 1/96 inch on every
// device. The draw rectangle passed to the call is the printable area in
// those logical units.
#pragma once

#include "platform/PrinterChoice.h"

#include <QMargins>
#include <QPrinter>
#include <QRect>
#include <QSize>
#include <functional>
#include <string>

class QPrintPreviewWidget;
class QWidget;

namespace plat {

class DeviceContext;

// (dc, draw rectangle in logical units, page number from 1, page count)
using PageDrawer = std::function<void(DeviceContext& dc, QRect drawRect, int page, int pageCount)>;

constexpr int kPrintWindowWidth = 800;
constexpr int kPrintWindowHeight = 560;

// The viewport for the 800 x 560 window at `dpiX` x `dpiY` (integer
// divisions): 96 dpi -> 800 x 560, 120 dpi -> 1000 x 700.
QSize PrintViewportExtent(int dpiX, int dpiY);

// Sets the mapping above on `dc` from its device's resolution.
void PreparePrintMapping(DeviceContext& dc);

// The printable area of a device of `devicePixels`, in logical units of the
// mapping at `dpiX` x `dpiY`.
QRect PrintDrawRect(QSize devicePixels, int dpiX, int dpiY);

// Paints pages 1..pageCount (or the printer's chosen range) on `printer`.
// False when the printer could not be opened for painting.
bool RenderPages(QPrinter& printer, int pageCount, const PageDrawer& draw);

// Writes the pages to a PDF file (A4, no printer needed).
bool PrintToPdf(const std::string& path, int pageCount, const PageDrawer& draw,
    QPageLayout::Orientation orientation = QPageLayout::Portrait);

// The session's printer choice: printer or PDF file, paper, orientation,
// copies. It starts as the system's default printer at first use; Print Setup
// and the print dialog change it; Print, PrintWithoutDialog and PrintPreview
// start from it.
PrinterChoice CurrentPrinterChoice();
void SetPrinterChoice(const PrinterChoice& choice);
// Back to the system's default printer (read again at the next use).
void ResetPrinterChoice();

// The printer setup dialog (printer, paper, orientation) on the session's
// choice: true with the new choice kept on OK, false with the choice
// unchanged on Cancel.
bool PrintSetup(QWidget* parent);

// The print dialog, started from the session's choice, then the pages; false
// when cancelled or failed. What the user chose in the dialog (other than the
// page range) becomes the session's choice.
bool Print(QWidget* parent, int pageCount, const PageDrawer& draw);

// The pages on the session's printer (or its PDF file), without asking; false
// when there is none or it failed.
bool PrintWithoutDialog(int pageCount, const PageDrawer& draw);

// The client rectangle of a window meant to cover `wanted` (a client
// rectangle) whose decoration (`frame`, the margins around its client) must
// stay inside `available` (the screen's available area): `wanted` where it
// fits, otherwise made smaller and moved inside. At least 1 x 1.
QRect FitWindowIntoArea(const QRect& wanted, const QMargins& frame, const QRect& available);

// The modal print preview, laid out on the session's printer and paper, over
// the whole area of `parent`'s window with the page fitted to it: maximised
// when that window is, otherwise on its client area kept within the screen's
// available area. Its Print
// button runs the print dialog of Print; what the user chose there becomes
// the session's choice. With a preview hook installed the hook gets the
// preview widget (pages already laid out) instead of a modal run.
void PrintPreview(QWidget* parent, int pageCount, const PageDrawer& draw);
using PreviewHook = std::function<void(QPrintPreviewWidget& preview)>;
PreviewHook SetPreviewHook(PreviewHook hook); // returns the previous hook

// The two printer dialogs. With a dialog hook installed, the hook answers in
// place of the real dialog: it gets the printer the dialog would edit, may
// change it as the user would, and returns true for OK, false for Cancel.
enum class PrinterDialogKind { Setup, Print };
using PrinterDialogHook = std::function<bool(PrinterDialogKind kind, QPrinter& printer)>;
PrinterDialogHook SetPrinterDialogHook(PrinterDialogHook hook); // returns the previous hook

} // namespace plat
