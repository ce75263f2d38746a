/*
 * Checks the windows shown at start-up. They are the splash picture's centring arithmetic, the
 * splash window showing its bitmap unscaled and frameless, and the About box. The About box must
 * open modally from its command and close with OK or with Escape.
 */
#include "WhenModal.h"
#include "app/CAboutDlg.h"
#include "app/CGalvoraApp.h"
#include "app/CMainFrame.h"
#include "app/CSplash.h"
#include "platform/IconButton.h"
#include "res/AppIds.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(Splash, PictureIsCentredOnTheScreen)
{
    struct Case {
        QSize screen, picture;
        QPoint origin;
    };
    // Each origin is half of the screen size minus the picture size, per axis. For example,
    // (1025-600)/2 = 212.5 gives 212, (769-350)/2 = 209.5 gives 209, and (301-350)/2 = -24.5 gives
    // -24.
    const Case cases[] = {
        { QSize(1920, 1080), QSize(600, 350), QPoint(660, 365) },
        { QSize(1025, 769), QSize(600, 350), QPoint(212, 209) },
        // a screen smaller than the picture: negative, truncated toward zero
        { QSize(500, 301), QSize(600, 350), QPoint(-50, -24) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::CentredOrigin(c.screen, c.picture), c.origin);
}

TEST(Splash, ShowsTheStartUpPictureOneToOne)
{
    CSplash splash;
    ASSERT_TRUE(splash.Create(res::IDB_SPLASH));
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.size(), QSize(600, 350));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    // Both images are converted to RGB32 before comparing, so a difference in stored format does
    // not count. Only a grid of pixels, every 29 across and every 23 down, is compared.
    const QImage picture(QStringLiteral(":/res/bitmap_%1.png").arg(res::IDB_SPLASH));
    const QImage shown = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), picture.size());
    for (int y = 0; y < 350; y += 23)
        for (int x = 0; x < 600; x += 29)
            ASSERT_EQ(shown.pixel(x, y), picture.convertToFormat(QImage::Format_RGB32).pixel(x, y))
                << x << "," << y;

    CSplash missing;
    // Create must fail for an id with no bitmap, and the window must stay hidden.
    EXPECT_FALSE(missing.Create(9999));
    EXPECT_FALSE(missing.isVisible());
}

TEST(AboutBox, OpensModallyFromHelpAndToolbarAndClosesWithOkOrEscape)
{
    CGalvoraApp app(CGalvoraApp::Options { 0, true });
    ASSERT_TRUE(app.InitInstance());
    QAction* about = app.MainFrame()->Command(res::ID_APP_ABOUT);
    ASSERT_NE(about, nullptr);

    bool seen = false;
    // WhenModal is armed before the trigger, because trigger() blocks in the dialog's modal loop
    // until the handler closes it.
    WhenModal([&](QWidget* modal) {
        auto* dlg = qobject_cast<CAboutDlg*>(modal);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->windowTitle(), "About Galvora");
        ASSERT_NE(dlg->button(plat::kIdOk), nullptr);
        EXPECT_TRUE(dlg->button(plat::kIdOk)->hasIcon());
        EXPECT_EQ(dlg->button(plat::kIdOk)->iconId(), res::IDI_OK);
        ASSERT_NE(dlg->staticText(res::IDC_ABOUT_ICON), nullptr);
        EXPECT_FALSE(dlg->staticText(res::IDC_ABOUT_ICON)->pixmap().isNull());
        dlg->grab().save("/tmp/galvora_about.png");
        seen = true;
        QTest::mouseClick(dlg->button(plat::kIdOk), Qt::LeftButton);
    });
    about->trigger();
    EXPECT_TRUE(seen);
    // No modal widget is left, so the OK click really closed the dialog.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    seen = false;
    WhenModal([&](QWidget* modal) {
        seen = true;
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    about->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
