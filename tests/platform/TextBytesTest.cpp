// Texts given to controls come back byte for byte while the user has not
// changed them, also when they are not valid in the local encoding.
#include "TestDialogs.h"

#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/ListView.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

const std::string kSamples[] = {
    "plain",
    "\xb5\xe3\xc3\xfb P1", // a point name in another code page
    "-\xa1\xde", // the radius field's infinity sign of the original files
    "",
    "tab\tand, comma",
};

TEST(TextBytes, ControlsGiveBackTheBytesTheyWereGiven)
{
    testdlg::Register();
    plat::Dialog page(testdlg::kPage);
    ASSERT_TRUE(page.Create(nullptr));
    plat::ListView* view = page.listView(1005);
    view->InsertColumn(0, "Point Name", plat::ListView::kFormatCentre, 70);
    plat::ComboBox* combo = page.comboBox(1009);
    plat::ListBox* list = page.listBox(1004);
    int row = 0;
    for (const std::string& bytes : kSamples) {
        page.SetItemText(1001, bytes);
        EXPECT_EQ(page.GetItemText(1001), bytes);
        view->InsertItem(row, bytes);
        EXPECT_EQ(view->GetItemText(row, 0), bytes);
        combo->AddString(bytes);
        EXPECT_EQ(combo->GetLBText(row), bytes);
        combo->SetCurSel(row);
        EXPECT_EQ(combo->GetWindowText(), bytes);
        list->AddString(bytes);
        EXPECT_EQ(list->GetText(row), bytes);
        ++row;
    }
    // Once the user types, the typed text is what counts.
    page.SetItemText(1001, "\xb5\xe3");
    page.edit(1001)->setText(QStringLiteral("P2"));
    EXPECT_EQ(page.GetItemText(1001), "P2");
}

TEST(TextBytes, MultiLineEditKeepsCrLfLines)
{
    testdlg::Register();
    plat::Dialog popup(testdlg::kPopup);
    ASSERT_TRUE(popup.Create(nullptr));
    for (const std::string& text : { std::string("line 1\r\nline 2\r\n"), std::string("lone\nLF\r\n"),
             std::string("K0+10.00,10.000\r\n\r\n") }) {
        popup.SetItemText(1000, text);
        EXPECT_EQ(popup.GetItemText(1000), text);
    }
    popup.SetItemText(1000, "a\r\nb");
    EXPECT_EQ(popup.multiEdit(1000)->toPlainText(), QStringLiteral("a\nb")); // shown as two lines
    popup.multiEdit(1000)->setPlainText(QStringLiteral("typed\nby hand"));
    EXPECT_EQ(popup.GetItemText(1000), "typed\r\nby hand");
}

} // namespace
