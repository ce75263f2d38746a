// The entry list of the design pages: Add, Delete and Edit Alignment Name,
// with their messages.
#include "TransectPageFixture.h"

#include "design/CHorizonPage.h"

using namespace pagetest;
using plat::IDNO;
using plat::IDOK;
using plat::IDYES;
using plat::MsgIcon;

namespace {

std::vector<std::string> Names(plat::ListBox* list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list->GetCount(); ++i)
        names.push_back(list->GetText(i));
    return names;
}

} // namespace

using DesignPageEntries = TransectPageTest;

TEST_F(DesignPageEntries, AddSelectsTheNewEntryAndRefusesEmptyOrDuplicateNames)
{
    EXPECT_EQ(page.Modified, 0);
    AddSection("S1");
    EXPECT_EQ(Names(sections()), (std::vector<std::string> { "S1" }));
    EXPECT_EQ(sections()->GetCurSel(), 0);
    EXPECT_EQ(page.Modified, 1);
    EXPECT_TRUE(page.edit(IDC_ENTRY_NAME)->hasFocus());

    prompts.ExpectMessageId(IDS_NAME_EXISTS, IDOK, MsgIcon::Exclamation);
    AddSection("S1");
    prompts.ExpectMessageId(IDS_NEED_NAME, IDOK, MsgIcon::Exclamation);
    AddSection("");
    EXPECT_EQ(prompts.pending(), 0u);

    // Letter case makes a different name.
    AddSection("s1");
    EXPECT_EQ(Names(sections()), (std::vector<std::string> { "S1", "s1" }));
    EXPECT_EQ(sections()->GetCurSel(), 1);
    EXPECT_EQ(page.SectionTable().Count(), 2);
}

TEST_F(DesignPageEntries, NamesTheFileCannotHoldAreRefused)
{
    AddSection("S1");
    for (const char* bad : { "a,b", "a\nb", "a\rb", ">>S" }) {
        prompts.ExpectMessageId(IDS_NEED_NAME, IDOK, MsgIcon::Exclamation);
        AddSection(bad);
        prompts.ExpectMessageId(IDS_NEED_NAME, IDOK, MsgIcon::Exclamation);
        Type(IDC_ENTRY_NAME, bad);
        Press(IDC_EDIT_ENTRY_NAME);
    }
    EXPECT_EQ(Names(sections()), (std::vector<std::string> { "S1" }));
    EXPECT_EQ(page.SectionTable().Name(0), "S1");
    // The cross-section file has no "EndRoad" line, so that name is fine here.
    AddSection("EndRoad 1");
    EXPECT_EQ(page.SectionTable().Count(), 2);
}

TEST_F(DesignPageEntries, DeletingAMiddleEntryMovesTheLaterOnesUp)
{
    page.AppendEntry("S1", { "a" });
    page.AppendEntry("S2", { "b1", "b2" });
    page.AppendEntry("S3", { "c" });
    user::ClickRow(sections(), 1);
    page.Modified = 0;

    prompts.ExpectMessage("The alignment / cross-section [ S2 ] will be deleted, are you sure to do that?",
        IDNO, MsgIcon::Question, plat::MsgButtons::YesNo);
    Press(IDC_DELETE_ENTRY);
    EXPECT_EQ(page.SectionTable().Count(), 3);
    EXPECT_EQ(page.Modified, 0);

    prompts.ExpectMessage("", IDYES); // any text
    Press(IDC_DELETE_ENTRY);
    EXPECT_EQ(Names(sections()), (std::vector<std::string> { "S1", "S3" }));
    EXPECT_EQ(page.SectionTable().Records(1), std::vector<std::string> { "c" });
    EXPECT_TRUE(page.SectionTable().Records(2).empty());
    EXPECT_EQ(sections()->GetCurSel(), -1);
    EXPECT_EQ(rows()->GetItemCount(), 0);
    EXPECT_EQ(page.GetItemText(IDC_ENTRY_NAME), "");
    EXPECT_EQ(page.Modified, 1);

    // Nothing selected now.
    prompts.ExpectMessageId(IDS_SELECT_DELETE, IDOK, MsgIcon::Exclamation);
    Press(IDC_DELETE_ENTRY);
}

TEST_F(DesignPageEntries, DeletingTheOnlyEntryLeavesNothingToEdit)
{
    AddSection("S1");
    prompts.ExpectMessage("", IDYES);
    Press(IDC_DELETE_ENTRY);
    EXPECT_EQ(sections()->GetCount(), 0);
    prompts.ExpectMessageId(IDS_SELECT_ENTRY, IDOK, MsgIcon::Exclamation);
    AddElement("A", "0", "0", "B", "3", "0");
    EXPECT_EQ(rows()->GetItemCount(), 0);
}

TEST_F(DesignPageEntries, EditNameAcceptsEmptyAndDuplicateButAnEmptyNameCannotBeDeleted)
{
    AddSection("S1");
    AddSection("S2");
    Type(IDC_ENTRY_NAME, "S1");
    Press(IDC_EDIT_ENTRY_NAME);
    EXPECT_EQ(Names(sections()), (std::vector<std::string> { "S1", "S1" }));
    Type(IDC_ENTRY_NAME, "");
    Press(IDC_EDIT_ENTRY_NAME);
    EXPECT_EQ(Names(sections()), (std::vector<std::string> { "S1", "" }));
    EXPECT_EQ(sections()->GetCurSel(), 1);
    EXPECT_EQ(page.SectionTable().Name(1), "");

    prompts.ExpectMessageId(IDS_SELECT_DELETE, IDOK, MsgIcon::Exclamation);
    Press(IDC_DELETE_ENTRY);
    EXPECT_EQ(sections()->GetCount(), 2);

    // With no entry selected, renaming does nothing.
    sections()->SetCurSel(-1);
    page.Modified = 0;
    Type(IDC_ENTRY_NAME, "X");
    Press(IDC_EDIT_ENTRY_NAME);
    EXPECT_EQ(Names(sections()), (std::vector<std::string> { "S1", "" }));
    EXPECT_EQ(page.Modified, 0);
}

TEST_F(DesignPageEntries, ChoosingAnEntryShowsItsRows)
{
    page.AppendEntry("S1", { "A,0,0,0,B,3,0,,", "B,3,0,1,C,0,3,1.570796,3" });
    page.AppendEntry("S2", {});
    user::ClickRow(sections(), 0);
    EXPECT_EQ(page.GetItemText(IDC_ENTRY_NAME), "S1");
    ASSERT_EQ(rows()->GetItemCount(), 2);
    EXPECT_EQ(Row(rows(), 1),
        (std::vector<std::string> { "2", "B", "3", "0", "Curve", "C", "0", "3", "1.570796", "3" }));
    user::ClickRow(sections(), 1);
    EXPECT_EQ(rows()->GetItemCount(), 0);
    EXPECT_EQ(page.Modified, 0);
}

TEST(DesignPageTableLimit, AddBeyondTheLastSlotIsRefused)
{
    QWidget host;
    design::CHorizonPage page;
    Host(host, page);
    for (int i = 0; i < design::CHorizonPage::kAlignmentSlots; ++i)
        ASSERT_TRUE(page.AppendEntry("H" + std::to_string(i), {}));
    ScriptedPrompter prompts;
    prompts.ExpectMessageId(IDS_TABLE_FULL, plat::IDOK, plat::MsgIcon::Exclamation);
    page.SetItemText(IDC_ENTRY_NAME, "one more");
    page.ClickButton(IDC_ADD_ENTRY);
    EXPECT_EQ(page.EntryList()->GetCount(), 100);
    EXPECT_EQ(page.AlignmentTable().Count(), 100);
    EXPECT_FALSE(page.AppendEntry("x", {}));
    EXPECT_EQ(page.EntryList()->GetCount(), 100);
}

TEST(DesignPageRoadNames, AlignmentNamesMustNotEndTheRoadFile)
{
    QWidget host;
    design::CHorizonPage page;
    Host(host, page);
    ScriptedPrompter prompts;
    prompts.ExpectMessageId(IDS_NEED_NAME, plat::IDOK, plat::MsgIcon::Exclamation);
    page.SetItemText(IDC_ENTRY_NAME, "Main EndRoad");
    page.ClickButton(IDC_ADD_ENTRY);
    EXPECT_EQ(page.EntryList()->GetCount(), 0);
}

TEST_F(DesignPageEntries, AFieldTheExchangeRefusesStopsEveryEntryCommand)
{
    AddSection("S1");
    page.Modified = 0;
    for (int command : { IDC_ADD_ENTRY, IDC_DELETE_ENTRY, IDC_EDIT_ENTRY_NAME }) {
        Type(IDC_ENTRY_NAME, "S2");
        Type(IDC_END_Y, "north");
        prompts.ExpectMessage("Enter a number.", IDOK, MsgIcon::Exclamation);
        Press(command);
        EXPECT_EQ(prompts.pending(), 0u) << command;
        EXPECT_EQ(Names(sections()), (std::vector<std::string> { "S1" })) << command;
        EXPECT_EQ(page.Modified, 0) << command;
    }
}
