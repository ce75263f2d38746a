/*
 * Checks printing to PDF, the print preview and where the preview window is placed on screen. A
 * drawer callback gets a device context, the page rectangle, the 1-based page number and the page
 * count, and the results are read back through page counts, file sizes and rectangle bounds. The
 * modal windows that Print and PrintPreview open are reached by zero-delay timers that run inside
 * those windows' own event loops; WaitFor and LookAtPreview wrap that pattern for the placement
 * checks. FitWindowIntoArea is also checked on its own with fixed rectangles.
 */
#include "platform/Printing.h"
#include "platform/DeviceContext.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// The "Pages:" line of pdfinfo, -1 when it cannot be read.
int pdfPageCount(const std::string& path)
{
    // Stops at the first "Pages:" line; -1 when the pipe cannot open or no such line appears.
    const std::string command = "pdfinfo '" + path + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char line[512];
    int pages = -1;
    while (std::fgets(line, sizeof line, pipe))
        if (std::sscanf(line, "Pages: %d", &pages) == 1)
            break;
    pclose(pipe);
    return pages;
}

TEST(Printing, PdfHasOnePageForEachPageDrawn)
{
    QTemporaryDir dir;
    for (int count : { 1, 3 }) {
        const std::string path = dir.path().toStdString() + "/pages" + std::to_string(count) + ".pdf";
        std::vector<int> pages;
        std::vector<QRect> rects;
        ASSERT_TRUE(
            plat::PrintToPdf(path, count, [&](plat::DeviceContext& dc, QRect r, int page, int pageCount) {
                pages.push_back(page);
                rects.push_back(r);
                EXPECT_EQ(pageCount, count);
                // One logical unit is 1/96 inch whatever the device's resolution.
                const int dpi = dc.GetDeviceCaps(plat::DeviceCap::LogPixelsX);
                // Logical units are 1/96 inch, so at 1200 dpi, for example, x = 800 maps to 1200 *
                // 800 / 96 = 10000 device pixels.
                EXPECT_EQ(dc.LPtoDP(QPoint(800, 0)).x(), dpi * 800 / 96);
                dc.Rectangle(r.left() + 60, r.top() + 50, r.right() - 20, r.bottom() - 50);
                dc.TextOut(100, 100, "Page " + std::to_string(page));
                for (int i = 0; i < 200; ++i) { // many long lines stay cheap in the file
                    dc.MoveTo(r.left() + 60, r.top() + 50 + i * 3);
                    dc.LineTo(r.right() - 20, r.top() + 50 + i * 3);
                }
            }));
        EXPECT_EQ(pdfPageCount(path), count);
        // The file may hold at most 200000 bytes per page, despite the 200 lines drawn on each.
        EXPECT_LT(QFileInfo(QString::fromStdString(path)).size(), 200000 * count);
        ASSERT_EQ(pages.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(pages.front(), 1);
        EXPECT_EQ(pages.back(), count);
        // A4 portrait minus the printer margins, in 1/96 inch: about 8.3 x 11.7 inches at most.
        EXPECT_GT(rects.front().width(), 600);
        // 794 x 1123 is the whole of A4 at 96 units per inch, so the bounds allow for margins but
        // not for larger paper.
        EXPECT_LE(rects.front().width(), 794);
        EXPECT_GT(rects.front().height(), 900);
        EXPECT_LE(rects.front().height(), 1123);
    }
    // A page count of zero is refused.
    EXPECT_FALSE(plat::PrintToPdf(dir.path().toStdString() + "/none.pdf", 0, [](auto&, QRect, int, int) {}));
}

TEST(Printing, PreviewRunsThroughTheHookWithoutBlocking)
{
    int drawn = 0;
    int previewPages = -1;
    // The hook receives the preview widget instead of it being shown, so PrintPreview returns
    // without a user; the hook is cleared afterwards so later code sees the real window.
    plat::SetPreviewHook([&](QPrintPreviewWidget& preview) { previewPages = preview.pageCount(); });
    plat::PrintPreview(nullptr, 2, [&](plat::DeviceContext& dc, QRect r, int, int) {
        ++drawn;
        dc.MoveTo(r.left(), r.top());
        dc.LineTo(r.right(), r.bottom());
    });
    plat::SetPreviewHook(nullptr);
    EXPECT_EQ(previewPages, 2);
    // The drawer may run more than once per page while the preview renders, so only a lower bound
    // is checked.
    EXPECT_GE(drawn, 2);
}

} // namespace

namespace {

TEST(Printing, CancelledPrintDialogPrintsNothing)
{
    int drawn = 0;
    // Runs once the print dialog's modal loop is up and rejects the dialog through its reject
    // slot.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QMetaObject::invokeMethod(dialog, "reject");
    });
    EXPECT_FALSE(plat::Print(nullptr, 2, [&](plat::DeviceContext&, QRect, int, int) { ++drawn; }));
    EXPECT_EQ(drawn, 0);
}

TEST(PrintPreviewWindow, FitsItsFrameIntoTheAvailableArea)
{
    const QMargins frame(1, 24, 1, 1); // a border and a title bar
    const QRect screen(0, 0, 1280, 800);
    struct Case {
        const char* what;
        QRect wanted, available, result;
    } cases[] = {
        { "fits as it is", { 100, 100, 600, 400 }, screen, { 100, 100, 600, 400 } },
        // A maximised frame's client of 1280 x 781: the preview's own frame
        // would make it 1282 x 806.
        { "as large as the screen", { 0, 0, 1280, 781 }, screen, { 1, 24, 1278, 775 } },
        { "over the right and bottom edges", { 900, 600, 600, 400 }, screen, { 679, 399, 600, 400 } },
        { "over the left and top edges", { -50, -30, 300, 200 }, screen, { 1, 24, 300, 200 } },
        { "larger than a second screen", { 1300, 10, 2000, 2000 }, { 1280, 0, 1024, 768 },
            { 1281, 24, 1022, 743 } },
        { "a screen smaller than the frame", { 0, 0, 50, 50 }, { 0, 0, 10, 10 }, { 1, 24, 8, 1 } },
    };
    // The frame adds 2 to the width and 25 to the height. On the 1280 x 800 screen the client is
    // at most 1278 x 775 at (1, 24); past the edges, x = 1280 - 1 - 600 = 679 and y = 800 - 1 -
    // 400 = 399; on the second screen it is 1022 x 743 at (1281, 24); on a 10 x 10 screen the
    // height 10 - 25 would be negative and ends at 1.
    for (const Case& c : cases) {
        const QRect got = plat::FitWindowIntoArea(c.wanted, frame, c.available);
        EXPECT_EQ(got, c.result) << c.what;
        // A 10 x 10 area cannot hold the frame at all, so containment is checked only on the
        // larger areas.
        if (c.available.width() > 100) {
            EXPECT_TRUE(c.available.contains(got.marginsAdded(frame))) << c.what;
        }
    }
}

// Lets events run until `done` holds or `ms` milliseconds have passed.
bool WaitFor(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer clock;
    clock.start();
    // Events are processed in 5 ms slices so that timers and window events run while waiting; the
    // result is done's final value, true only if it held in time.
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// Runs `look` on the print preview once it is up, then closes it.
void LookAtPreview(QWidget* parent, const std::function<void(QWidget*)>& look)
{
    // PrintPreview blocks in its own modal loop, so the timer callback waits inside it for the
    // preview, runs look, and closes the window to let PrintPreview return.
    QTimer::singleShot(0, [look] {
        WaitFor([] { return QApplication::activeModalWidget() != nullptr; });
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        look(modal);
        modal->close();
    });
    plat::PrintPreview(parent, 1, [](plat::DeviceContext&, QRect, int, int) {});
}

TEST(PrintPreviewWindow, StaysWithinTheScreensAvailableArea)
{
    // With no hook installed, the real preview window is shown.
    plat::SetPreviewHook(nullptr);
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect available = screen->availableGeometry();

    // A frame larger than the screen and beyond its corner.
    QWidget frame;
    frame.setGeometry(
        available.x() + 40, available.y() + 30, available.width() + 200, available.height() + 100);
    frame.show();
    // The preview is opened only once the frame is exposed on screen, so it is placed against the
    // frame's real geometry.
    ASSERT_TRUE(WaitFor([&] { return frame.windowHandle() && frame.windowHandle()->isExposed(); }));
    QRect shown;
    LookAtPreview(&frame, [&](QWidget* preview) { shown = preview->frameGeometry(); });
    EXPECT_TRUE(available.contains(shown))
        << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
    // A frame larger than the screen gives a preview whose whole frame equals the available area.
    EXPECT_EQ(shown.size(), available.size());

    // A frame that fits: the preview covers it.
    frame.setGeometry(available.x() + 40, available.y() + 30, 500, 400);
    WaitFor([&] { return frame.geometry().size() == QSize(500, 400); }, 2000);
    LookAtPreview(&frame, [&](QWidget* preview) { shown = preview->geometry(); });
    // A frame that fits is matched exactly by the preview's client geometry.
    EXPECT_EQ(shown, frame.geometry());

    // A maximised frame: the preview is maximised too.
    frame.showMaximized();
    WaitFor([&] { return frame.isMaximized(); }, 2000);
    bool maximised = false;
    LookAtPreview(&frame, [&](QWidget* preview) {
        maximised = preview->isMaximized();
        shown = preview->frameGeometry();
    });
    EXPECT_TRUE(maximised);
    EXPECT_TRUE(available.contains(shown));
}

} // namespace
