#include "platform/Printing.h"
#include "platform/DeviceContext.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

// The "Pages:" line of pdfinfo, -1 when it cannot be read.
int pdfPageCount(const std::string& path)
{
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
                EXPECT_EQ(dc.LPtoDP(QPoint(800, 0)).x(), dpi * 800 / 96);
                dc.Rectangle(r.left() + 60, r.top() + 50, r.right() - 20, r.bottom() - 50);
                dc.TextOut(100, 100, "Page " + std::to_string(page));
                for (int i = 0; i < 200; ++i) { // many long lines stay cheap in the file
                    dc.MoveTo(r.left() + 60, r.top() + 50 + i * 3);
                    dc.LineTo(r.right() - 20, r.top() + 50 + i * 3);
                }
            }));
        EXPECT_EQ(pdfPageCount(path), count);
        EXPECT_LT(QFileInfo(QString::fromStdString(path)).size(), 200000 * count);
        ASSERT_EQ(pages.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(pages.front(), 1);
        EXPECT_EQ(pages.back(), count);
        // A4 portrait minus the printer margins, in 1/96 inch: about 8.3 x 11.7 inches at most.
        EXPECT_GT(rects.front().width(), 600);
        EXPECT_LE(rects.front().width(), 794);
        EXPECT_GT(rects.front().height(), 900);
        EXPECT_LE(rects.front().height(), 1123);
    }
    EXPECT_FALSE(plat::PrintToPdf(dir.path().toStdString() + "/none.pdf", 0, [](auto&, QRect, int, int) {}));
}

TEST(Printing, PreviewRunsThroughTheHookWithoutBlocking)
{
    int drawn = 0;
    int previewPages = -1;
    plat::SetPreviewHook([&](QPrintPreviewWidget& preview) { previewPages = preview.pageCount(); });
    plat::PrintPreview(nullptr, 2, [&](plat::DeviceContext& dc, QRect r, int, int) {
        ++drawn;
        dc.MoveTo(r.left(), r.top());
        dc.LineTo(r.right(), r.bottom());
    });
    plat::SetPreviewHook(nullptr);
    EXPECT_EQ(previewPages, 2);
    EXPECT_GE(drawn, 2);
}

} // namespace

namespace {

TEST(Printing, CancelledPrintDialogPrintsNothing)
{
    int drawn = 0;
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QMetaObject::invokeMethod(dialog, "reject");
    });
    EXPECT_FALSE(plat::Print(nullptr, 2, [&](plat::DeviceContext&, QRect, int, int) { ++drawn; }));
    EXPECT_EQ(drawn, 0);
}

} // namespace
