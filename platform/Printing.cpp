/*
 * Drives printing, PDF export and print preview from a page count and a per-page drawer, and keeps
 * one printer choice for the session in a function-local optional that is filled from the system
 * default on first use. PrintSetup, Print, PrintWithoutDialog and PrintPreview each build a fresh
 * high-resolution QPrinter, apply the session choice to it, run a dialog through RunPrinterDialog
 * where one is needed, write the accepted printer back with SetPrinterChoice, and hand the printer
 * to RenderPages. RenderPages gives every page the 800 x 560 logical mapping and calls the drawer
 * with the printable rectangle in those units. Two hooks, swapped by SetPreviewHook and
 * SetPrinterDialogHook, stand in for the modal preview and the dialogs.
 */
#include "platform/Printing.h"

#include "platform/DeviceContext.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <optional>

namespace plat {

namespace {
    // Each of the three accessors below returns a function-local static built at its first call,
    // so the hooks and the session choice are shared by every function in this file and do not
    // depend on the order in which globals are constructed.
    PreviewHook& previewHook()
    {
        static PreviewHook hook;
        return hook;
    }

    PrinterDialogHook& dialogHook()
    {
        static PrinterDialogHook hook;
        return hook;
    }

    // Empty means the system default has not been read yet: CurrentPrinterChoice fills it, and
    // ResetPrinterChoice empties it again.
    std::optional<PrinterChoice>& sessionChoice()
    {
        static std::optional<PrinterChoice> choice;
        return choice;
    }

    // Runs the dialog of `kind` on `printer`; true on OK.
    bool RunPrinterDialog(PrinterDialogKind kind, QPrinter& printer, QWidget* parent, int pageCount)
    {
        // An installed hook replaces the whole dialog, including the options set below; it edits
        // `printer` in place, and its bool is the OK or Cancel answer.
        if (dialogHook())
            return dialogHook()(kind, printer);
        QPrintDialog dialog(&printer, parent);
        if (kind == PrinterDialogKind::Setup) {
            // The setup form: where the pages go and on what paper, but no
            // page range, since there is no job yet.
            dialog.setWindowTitle(QStringLiteral("Print Setup"));
            // setOptions replaces the whole option set, so every option not listed here, page
            // range and selection among them, is off.
            dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
                | QAbstractPrintDialog::PrintCollateCopies);
            // Nothing is printed on OK here, so the button must not say so.
            for (auto* buttons : dialog.findChildren<QDialogButtonBox*>())
                if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
                    ok->setText(QStringLiteral("OK"));
        } else {
            // With a pageCount of 0 the bounds become 1..1, so the maximum never drops below the
            // minimum.
            dialog.setMinMax(1, std::max(1, pageCount));
        }
        // QPrintDialog edits `printer` directly; callers read it back only when this returns true.
        return dialog.exec() == QDialog::Accepted;
    }

    // The preview's own Print button runs the print dialog of Print, so that
    // the printer or file chosen there becomes the session's choice too.
    void PrintFromPreview(QPrintPreviewDialog& dialog, QPrinter& printer, int pageCount)
    {
        // The action is found by its label, compared with the text translated in the
        // QPrintPreviewDialog context; when no action carries that text, the dialog keeps its own
        // printing.
        const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
        for (QAction* action : dialog.findChildren<QAction*>()) {
            if (action->text() != print)
                continue;
            // Removes every connection from this action's triggered signal to the dialog, so a
            // click runs only the lambda below.
            QObject::disconnect(action, &QAction::triggered, &dialog, nullptr);
            // `dialog` and `printer` are captured by reference; both are locals of PrintPreview
            // that stay alive while its modal exec runs.
            QObject::connect(action, &QAction::triggered, &dialog, [&dialog, &printer, pageCount] {
                if (!RunPrinterDialog(PrinterDialogKind::Print, printer, &dialog, pageCount))
                    return;
                // The choice is stored before anything is printed, so it is kept even when
                // printing then fails.
                SetPrinterChoice(PrinterChoice::FromPrinter(printer));
                // The preview widget prints on the printer it was built on, the one the dialog has
                // just edited; the preview then closes as accepted.
                if (auto* preview = dialog.findChild<QPrintPreviewWidget*>())
                    preview->print();
                dialog.accept();
            });
        }
    }

    // A printer of the session's choice for a new job of `pageCount` pages.
    void PrepareJobPrinter(QPrinter& printer, int pageCount)
    {
        // The range is set after ApplyTo because PrinterChoice leaves it out; every job starts on
        // all pages 1..pageCount, at least 1..1.
        CurrentPrinterChoice().ApplyTo(printer);
        printer.setPrintRange(QPrinter::AllPages);
        printer.setFromTo(1, std::max(1, pageCount));
    }
} // namespace

PrinterChoice CurrentPrinterChoice()
{
    // Later calls return the cached copy, so a change to the system's default printer is seen only
    // after ResetPrinterChoice.
    if (!sessionChoice()) {
        const QPrinter systemDefault(QPrinter::HighResolution);
        sessionChoice() = PrinterChoice::FromPrinter(systemDefault);
    }
    return *sessionChoice();
}

void SetPrinterChoice(const PrinterChoice& choice) { sessionChoice() = choice; }

void ResetPrinterChoice() { sessionChoice().reset(); }

bool PrintSetup(QWidget* parent)
{
    // The dialog edits a copy, so Cancel leaves the choice as it was
    // whatever the dialog did to its printer.
    QPrinter printer(QPrinter::HighResolution);
    CurrentPrinterChoice().ApplyTo(printer);
    // The setup form never reads the page count, so 0 is passed.
    if (!RunPrinterDialog(PrinterDialogKind::Setup, printer, parent, 0))
        return false;
    SetPrinterChoice(PrinterChoice::FromPrinter(printer));
    return true;
}

QSize PrintViewportExtent(int dpiX, int dpiY)
{
    // The divisions truncate: 150 dpi gives 1250 x 875, and 100 dpi gives 833 x 583. A dpi of 0
    // gives a zero extent, which PrintDrawRect turns into an empty rectangle.
    return QSize(dpiX * kPrintWindowWidth / 96, dpiY * kPrintWindowHeight / 96);
}

void PreparePrintMapping(DeviceContext& dc)
{
    const QSize viewport = PrintViewportExtent(
        dc.GetDeviceCaps(DeviceCap::LogPixelsX), dc.GetDeviceCaps(DeviceCap::LogPixelsY));
    // Anisotropic mapping lets x and y scale separately, which a device whose horizontal and
    // vertical dpi differ needs.
    dc.SetMapMode(MapMode::Anisotropic);
    dc.SetWindowExt(kPrintWindowWidth, kPrintWindowHeight);
    dc.SetViewportExt(viewport.width(), viewport.height());
}

QRect PrintDrawRect(QSize devicePixels, int dpiX, int dpiY)
{
    const QSize viewport = PrintViewportExtent(dpiX, dpiY);
    if (viewport.width() <= 0 || viewport.height() <= 0)
        return QRect();
    // The inverse of the mapping, computed in 64 bits so the product cannot overflow: a 4960-pixel
    // width at 600 dpi has a viewport of 5000, and 4960 * 800 / 5000 gives 793.
    const int right = static_cast<int>(
        static_cast<long long>(devicePixels.width()) * kPrintWindowWidth / viewport.width());
    const int bottom = static_cast<int>(
        static_cast<long long>(devicePixels.height()) * kPrintWindowHeight / viewport.height());
    // Built from two points, QRect keeps `right` and `bottom` as inclusive edges, so width() is
    // right + 1.
    return QRect(QPoint(0, 0), QPoint(right, bottom)); // right/bottom as corners (l,t,r,b)
}

bool RenderPages(QPrinter& printer, int pageCount, const PageDrawer& draw)
{
    // Returns before painter.begin, so no print job is started and no PDF file is written.
    if (pageCount < 1)
        return false;
    int first = 1;
    int last = pageCount;
    // Only a PageRange choice with a from page narrows the output, clamped to 1..pageCount, where
    // a toPage of 0 means up to the last page. With 5 pages, 3..9 paints pages 3 to 5; 7..9 paints
    // no page, but the printer is still opened and closed.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(1, printer.fromPage());
        last = std::min(pageCount, printer.toPage() > 0 ? printer.toPage() : pageCount);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int page = first; page <= last; ++page) {
        // begin has already opened the first page, so calling newPage before it would add a blank
        // leading page.
        if (page > first)
            printer.newPage();
        DeviceContext dc(painter);
        PreparePrintMapping(dc);
        // The draw rectangle is computed with the same dpi values the mapping used, so its logical
        // units match the ones the drawer paints in.
        const QRect device = painter.viewport();
        const QRect rect = PrintDrawRect(
            device.size(), dc.GetDeviceCaps(DeviceCap::LogPixelsX), dc.GetDeviceCaps(DeviceCap::LogPixelsY));
        draw(dc, rect, page, pageCount);
    }
    // The result of end is returned, so a job or file that fails to finish reports false even when
    // every page was drawn.
    return painter.end();
}

bool PrintToPdf(
    const std::string& path, int pageCount, const PageDrawer& draw, QPageLayout::Orientation orientation)
{
    // The session choice is not used here: the PDF is always A4 in the given orientation, whatever
    // Print Setup chose.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(path));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    return RenderPages(printer, pageCount, draw);
}

bool Print(QWidget* parent, int pageCount, const PageDrawer& draw)
{
    QPrinter printer(QPrinter::HighResolution);
    PrepareJobPrinter(printer, pageCount);
    if (!RunPrinterDialog(PrinterDialogKind::Print, printer, parent, pageCount))
        return false;
    // The choice is stored before the pages are rendered; because it leaves out the page range,
    // the next job starts on all pages again.
    SetPrinterChoice(PrinterChoice::FromPrinter(printer));
    return RenderPages(printer, pageCount, draw);
}

bool PrintWithoutDialog(int pageCount, const PageDrawer& draw)
{
    QPrinter printer(QPrinter::HighResolution);
    PrepareJobPrinter(printer, pageCount);
    // A native destination must be a printer that Qt reports as valid, and a PDF destination must
    // have a file name; otherwise this returns false without opening anything.
    const bool toPrinter = printer.outputFormat() == QPrinter::NativeFormat && printer.isValid();
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    if (!toPrinter && !toFile)
        return false;
    return RenderPages(printer, pageCount, draw);
}

void PrintPreview(QWidget* parent, int pageCount, const PageDrawer& draw)
{
    QPrinter printer(QPrinter::HighResolution);
    PrepareJobPrinter(printer, pageCount);
    // The preview calls this every time it needs the pages laid out; the result of RenderPages is
    // dropped, and the references stay valid because every local outlives the preview.
    auto paint = [&](QPrinter* target) { RenderPages(*target, pageCount, draw); };
    // With a hook, a bare preview widget replaces the dialog: updatePreview lays out the pages
    // before the hook sees it, and the widget is destroyed when this function returns.
    if (previewHook()) {
        QPrintPreviewWidget preview(&printer, parent);
        QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, paint);
        preview.updatePreview();
        previewHook()(preview);
        return;
    }
    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, paint);
    // The preview takes the frame's place: over its whole area, the page
    // fitted to it, so it can be read at once; never beyond the screen. A
    // maximised frame is followed by maximising, which leaves the preview's
    // own decoration to the window manager.
    if (parent) {
        QWidget* window = parent->window();
        // A maximised or full-screen window gives a maximised preview, never a full-screen one.
        if (window->isMaximized() || window->isFullScreen()) {
            dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
        } else {
            QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
            const QRect client = window->geometry();
            const QRect outer = window->frameGeometry();
            // Each margin is the gap between the frame and the client on that side: a client at
            // (10, 40) inside a frame at (2, 10) gives a left margin of 8 and a top margin of 30.
            const QMargins frame(client.left() - outer.left(), client.top() - outer.top(),
                outer.right() - client.right(), outer.bottom() - client.bottom());
            // Without any screen the client rectangle is used unchanged.
            dialog.setGeometry(
                screen ? FitWindowIntoArea(client, frame, screen->availableGeometry()) : client);
        }
    }
    // Set before exec, so the whole page is visible from the first display.
    if (auto* preview = dialog.findChild<QPrintPreviewWidget*>())
        preview->setZoomMode(QPrintPreviewWidget::FitInView);
    // Must come after the dialog has built its actions, which findChildren searches, and before
    // exec.
    PrintFromPreview(dialog, printer, pageCount);
    dialog.exec();
}

QRect FitWindowIntoArea(const QRect& wanted, const QMargins& frame, const QRect& available)
{
    // Worked example: an available area of (0, 0, 1920, 1040) with margins 8, 30, 8, 8 gives an
    // origin of (8, 30) and room of 1904 x 1002. A wanted rectangle of (1800, 20, 400, 300) keeps
    // its size, and x is clamped to 8 + 1904 - 400 = 1512 and y to 30.
    const int left = available.left() + frame.left();
    const int top = available.top() + frame.top();
    // The floor of 1 keeps each room size positive even when the frame is larger than the area, so
    // every std::clamp below has its lower bound no greater than its upper bound, as std::clamp
    // requires.
    const int roomWidth = std::max(1, available.width() - frame.left() - frame.right());
    const int roomHeight = std::max(1, available.height() - frame.top() - frame.bottom());
    const int width = std::clamp(wanted.width(), 1, roomWidth);
    const int height = std::clamp(wanted.height(), 1, roomHeight);
    const int x = std::clamp(wanted.x(), left, left + roomWidth - width);
    const int y = std::clamp(wanted.y(), top, top + roomHeight - height);
    return QRect(x, y, width, height);
}

PreviewHook SetPreviewHook(PreviewHook hook)
{
    // Passing an empty function removes the hook and brings back the modal dialog; the returned
    // hook lets a caller restore what was there before.
    PreviewHook previous = std::move(previewHook());
    previewHook() = std::move(hook);
    return previous;
}

PrinterDialogHook SetPrinterDialogHook(PrinterDialogHook hook)
{
    // The same swap for the dialog hook: an empty function brings back the real dialogs.
    PrinterDialogHook previous = std::move(dialogHook());
    dialogHook() = std::move(hook);
    return previous;
}

} // namespace plat
