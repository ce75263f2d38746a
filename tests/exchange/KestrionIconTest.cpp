#include "exchange/CKestrionDlg.h"
#include "res/kestrion/KestrionImages.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// True when some pixel of `image` can be seen: a picture that loaded but
// came out blank would still give a non-null icon.
bool HasVisiblePixels(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) > 0)
                return true;
    return false;
}

TEST(KestrionIcon, TheDialogCarriesTheProgramIconBigAndSmall)
{
    CKestrionDlg dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    const QIcon icon = dialog.windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : { 16, 32 }) {
        const QImage image = icon.pixmap(size, size).toImage();
        EXPECT_EQ(image.size(), QSize(size, size)) << size;
        EXPECT_TRUE(HasVisiblePixels(image)) << size;
    }
}

TEST(KestrionIcon, OnlyThePictureThatExistsLoads)
{
    // The program icon is a real picture with transparent corners, read back
    // by Qt's own image reader from the embedded file.
    const QImage picture(QStringLiteral(":/kestrion/icon_128.png"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(32, 32));
    EXPECT_TRUE(picture.hasAlphaChannel());
    EXPECT_EQ(qAlpha(picture.pixel(31, 0)), 0);
    EXPECT_FALSE(kres::LoadIcon(kres::IDR_MAINFRAME).isNull());
    for (int missing : { 0, 127, 129, -1 })
        EXPECT_TRUE(kres::LoadIcon(missing).isNull()) << missing;
}

} // namespace
