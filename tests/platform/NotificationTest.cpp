// Controls report changes only when the user makes them.
#include "TestDialogs.h"

#include "UserActions.h"
#include "platform/ComboBox.h"
#include "platform/IconButton.h"
#include "platform/ListBox.h"
#include "platform/ListView.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a freshly created and shown page built from the test dialog template, so every
// control starts empty and unselected.
class Notifications : public ::testing::Test {
protected:
    // Registration must come before Create, which builds the page from the template; ASSERT_TRUE
    // ends the test before any control is fetched if creation fails.
    void SetUp() override
    {
        testdlg::Register();
        ASSERT_TRUE(page.Create(nullptr));
        page.resize(page.size());
        page.show();
    }
    plat::Dialog page { testdlg::kPage };
};

TEST_F(Notifications, ComboBoxFilledFromCodeStaysQuietAndUnselected)
{
    std::vector<int> seen;
    plat::ComboBox* combo = page.comboBox(1009);
    // The handler records the selection as it stands when the notification arrives, so each entry
    // also shows whether the control had updated before notifying.
    page.onSelChange(1009, [&] { seen.push_back(combo->GetCurSel()); });

    EXPECT_EQ(combo->AddString("K0+10.00"), 0);
    EXPECT_EQ(combo->AddString("K0+20.00"), 1);
    EXPECT_EQ(combo->GetCurSel(), -1); // adding never selects
    EXPECT_EQ(combo->GetWindowText(), "");
    combo->SetCurSel(1);
    // Inserting at index 0 pushes the selected "K0+20.00" from index 1 to 2; none of the calls
    // from the first add up to SetCurSel(-1) may reach the handler.
    combo->InsertString(0, "K0+00.00");
    EXPECT_EQ(combo->GetCurSel(), 2); // the selection follows its item
    combo->DeleteString(0);
    combo->SetCurSel(-1);
    EXPECT_TRUE(seen.empty());

    user::Choose(combo, 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], 1); // the handler sees the new choice
    EXPECT_EQ(combo->GetLBText(1), "K0+20.00");
    // An index past the end (7, with two items) reads as an empty string.
    EXPECT_EQ(combo->GetLBText(7), "");

    // Clearing the list is a change made from code, so the handler still holds only the entry from
    // the user's choice.
    combo->ResetContent();
    EXPECT_EQ(combo->GetCount(), 0);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(Notifications, SortedComboInsertsWithoutRegardToCase)
{
    plat::ComboBox* combo = page.comboBox(1010);
    for (const char* s : { "b", "C", "a", "B" })
        combo->AddString(s);
    std::vector<std::string> order;
    for (int i = 0; i < combo->GetCount(); ++i)
        order.push_back(combo->GetLBText(i));
    // "b" and "B" compare equal without case and keep the order they were added in, so the list
    // reads "a", "b", "B", "C"; adding still selects nothing.
    EXPECT_EQ(order, (std::vector<std::string> { "a", "b", "B", "C" }));
    EXPECT_EQ(combo->GetCurSel(), -1);
}

TEST_F(Notifications, ListBoxReportsUserClicksOnly)
{
    std::vector<int> seen;
    plat::ListBox* list = page.listBox(1004);
    page.onSelChange(1004, [&] { seen.push_back(list->GetCurSel()); });
    // The items end as "first", "third": deleting index 1 removes "second" and the add appends;
    // the item height and the selection set from code raise no notification.
    list->AddString("first");
    list->AddString("second");
    list->SetItemHeight(18);
    list->SetCurSel(0);
    list->DeleteString(1);
    list->AddString("third");
    EXPECT_TRUE(seen.empty());

    user::ClickRow(list, 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(list->GetText(1), "third");
    EXPECT_EQ(list->GetText(5), "");
}

TEST_F(Notifications, ListViewClickFiresAfterSelectionIsUpdated)
{
    plat::ListView* view = page.listView(1005);
    view->InsertColumn(0, "No.", plat::ListView::kFormatCentre, 40);
    view->InsertColumn(1, "X(m)", plat::ListView::kFormatCentre, 60);
    // Rows are labelled "1" to "3"; after row 0 is deleted two rows remain, so row 1 exists for
    // the click below.
    for (int i = 0; i < 3; ++i)
        view->InsertItem(i, std::to_string(i + 1));
    struct Seen {
        int mark, selected;
    };
    std::vector<Seen> seen;
    // Both values are read inside the handler, so they show the state after the click has been
    // applied.
    page.onListClick(1005, [&] {
        seen.push_back({ view->GetSelectionMark(), view->GetFirstSelectedRow() });
    });

    view->SetItemSelected(2, true);
    view->DeleteItem(0);
    EXPECT_TRUE(seen.empty());

    user::ClickRow(view, 1);
    user::ClickRow(view, -1); // empty space: still a click
    ASSERT_EQ(seen.size(), 2u);
    // The first click marks and selects row 1; the click on empty space leaves the selection mark
    // at 1 but clears the selection, so the first selected row is -1.
    EXPECT_EQ(seen[0].mark, 1);
    EXPECT_EQ(seen[0].selected, 1);
    EXPECT_EQ(seen[1].mark, 1);
    EXPECT_EQ(seen[1].selected, -1);
}

TEST_F(Notifications, ButtonsAndRadiosReportClicks)
{
    int clicks = 0;
    page.onClicked(1054, [&] { ++clicks; });
    // A click made from code through ClickButton counts like the user's click, so two are seen;
    // changing the caption is not a click, and the text keeps its "&" marker as written.
    page.ClickButton(1054);
    user::Click(page.button(1054), QPoint(5, 5));
    EXPECT_EQ(clicks, 2);
    page.SetItemText(1054, "Export(&O)...");
    EXPECT_EQ(page.GetItemText(1054), "Export(&O)...");
    EXPECT_EQ(clicks, 2);
}

} // namespace
