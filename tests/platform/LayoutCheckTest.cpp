// The layout check the page tests rely on finds what it is meant to find.
#include "LayoutCheck.h"
#include "platform/DialogUnits.h"
#include "platform/IconButton.h"

#include <QLabel>
#include <gtest/gtest.h>

// The dialog is 200 wide. It holds a button that fits, a label reaching to x 210, a button too
// narrow for its caption, a label with an 8-pixel font, and an overflowing label with no "ctlN_M"
// object name. Only the three named faults may appear in the message.
TEST(LayoutCheck, FindsControlsOutsideAndCaptionsTooLong)
{
    QWidget dialog;
    dialog.setFont(plat::DialogFont());
    dialog.resize(200, 100);
    auto* fits = new plat::IconButton(QStringLiteral("OK"), &dialog);
    fits->setObjectName(QStringLiteral("ctl1_0"));
    fits->setGeometry(10, 10, 60, 24);
    auto* outside = new QLabel(QStringLiteral("x"), &dialog);
    outside->setObjectName(QStringLiteral("ctl2_1"));
    outside->setGeometry(190, 10, 20, 15);
    auto* cut = new plat::IconButton(QStringLiteral("Edit Alignment Name(&E)"), &dialog);
    cut->setObjectName(QStringLiteral("ctl3_2"));
    cut->setGeometry(10, 40, 80, 24);
    auto* small = new QLabel(QStringLiteral("tiny"), &dialog);
    small->setObjectName(QStringLiteral("ctl4_3"));
    QFont font = small->font();
    font.setPixelSize(8);
    small->setFont(font);
    small->setGeometry(10, 70, 60, 15);
    // This label gets no object name, so its overflowing caption must not be reported: the message
    // must not contain "far too long".
    auto* notATemplateControl = new QLabel(QStringLiteral("a caption far too long for its box"), &dialog);
    notATemplateControl->setGeometry(150, 80, 10, 10);

    const ::testing::AssertionResult result = LayoutIsWhole(dialog, dialog.rect());
    EXPECT_FALSE(result);
    const std::string text = result.message();
    EXPECT_EQ(text.find("ctl1_0"), std::string::npos) << text;
    EXPECT_NE(text.find("ctl2_1 (x) at 190,10 20x15 reaches past"), std::string::npos) << text;
    EXPECT_NE(
        text.find("ctl3_2 (Edit Alignment Name(&E)) is 10,40 80x24 but its text needs"), std::string::npos)
        << text;
    EXPECT_NE(text.find("ctl4_3 (tiny) shows its text at 8 pixels"), std::string::npos) << text;
    EXPECT_EQ(text.find("far too long"), std::string::npos) << text;

    // Once the three faulty children are deleted, the check passes, so neither the fitting button
    // nor the unnamed label trips it.
    delete outside;
    delete cut;
    delete small;
    EXPECT_TRUE(LayoutIsWhole(dialog, dialog.rect()));
}
