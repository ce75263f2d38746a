// The vertical alignment page's element commands on the real page: Add with
// its ordering, checks and overwrite question, Update, Delete, clicking a
// row and choosing an alignment.
#include "VerticalPageFixture.h"

#include "platform/DataExchange.h"

using namespace pagetest;
using plat::IDNO;
using plat::IDOK;
using plat::IDYES;
using plat::MsgIcon;
using V = std::vector<std::string>;

TEST_F(VerticalPageTest, AddedPointsAreKeptInChainageOrder)
{
    AddAlignment("V1");
    page.Modified = 0;
    AddPoint("100", "102.35");
    AddPoint("50", "101", "-2000", "40");
    AddPoint("75", "100.5");

    EXPECT_EQ(Chainages(), (V { "50.0000", "75.0000", "100.0000" }));
    EXPECT_EQ(Row(rows(), 0), (V { "1", "50.0000", "101.0000", "-2000.0000", "40.0000" }));
    EXPECT_EQ(Row(rows(), 2), (V { "3", "100.0000", "102.3500", "0.0000", "0.0000" }));
    EXPECT_EQ(records(),
        (V { "50.0000,101.0000,-2000.0000,40.0000", "75.0000,100.5000,0.0000,0.0000",
            "100.0000,102.3500,0.0000,0.0000" }));
    EXPECT_EQ(page.Modified, 1);
    // The fields are emptied for the next point, which starts at the chainage.
    EXPECT_EQ(Fields(), (V { "0", "0", "0", "0" }));
    EXPECT_TRUE(page.item(IDC_CHAINAGE)->hasFocus());
}

TEST_F(VerticalPageTest, AddChecksTheAlignmentAndTheValues)
{
    // No alignment chosen.
    Point("100", "10");
    prompts.ExpectMessageId(IDS_SELECT_ENTRY, IDOK, MsgIcon::Exclamation);
    Press(IDC_ADD_ELEMENT);

    AddAlignment("V1");
    // All four values 0: refused; any one of them non-zero is enough.
    Point("0", "0", "0", "0");
    prompts.ExpectMessageId(IDS_INVALID_DATA, IDOK, MsgIcon::Exclamation);
    Press(IDC_ADD_ELEMENT);
    EXPECT_TRUE(records().empty());
    AddPoint("0", "0", "0", "5");
    EXPECT_EQ(records(), (V { "0.0000,0.0000,0.0000,5.0000" }));
}

TEST_F(VerticalPageTest, ARefusedFieldStopsTheCommand)
{
    AddAlignment("V1");
    AddPoint("100", "10");
    page.Modified = 0;

    // A tangent length beyond its range is stored, then refused; the radius
    // after it is not read and nothing is added.
    page.Radius = 7;
    Point("200", "11", "3000", "1000000");
    prompts.ExpectMessage("Enter a number between 0 and 999999.", IDOK, MsgIcon::Exclamation);
    Press(IDC_ADD_ELEMENT);
    EXPECT_EQ(page.TangentLength, 1000000);
    EXPECT_EQ(page.Radius, 7);
    EXPECT_EQ(records(), (V { "100.0000,10.0000,0.0000,0.0000" }));
    EXPECT_TRUE(page.item(IDC_TANGENT_LENGTH)->hasFocus());

    // A height that is no number.
    Point("200", "abc");
    prompts.ExpectMessage("Enter a number.", IDOK, MsgIcon::Exclamation);
    Press(IDC_ADD_ELEMENT);
    EXPECT_EQ(rows()->GetItemCount(), 1);

    // A leading number is taken, the rest ignored.
    AddPoint("200", "12abc");
    EXPECT_EQ(records().back(), "200.0000,12.0000,0.0000,0.0000");

    // Update with a negative tangent length changes nothing.
    user::ClickRow(rows(), 0);
    Type(IDC_TANGENT_LENGTH, "-1");
    prompts.ExpectMessage("Enter a number between 0 and 999999.", IDOK, MsgIcon::Exclamation);
    Press(IDC_UPDATE_ELEMENT);
    EXPECT_EQ(records(), (V { "100.0000,10.0000,0.0000,0.0000", "200.0000,12.0000,0.0000,0.0000" }));
}

TEST_F(VerticalPageTest, SameChainageAsksBeforeOverwriting)
{
    AddAlignment("V1");
    AddPoint("100", "10");
    AddPoint("200", "12");
    const V before = records();
    page.Modified = 0;

    // 100.00004 is 100.0000 as the rows write it. No: nothing changes, the
    // fields keep their values and the chainage is selected.
    Point("100.00004", "11", "500", "5");
    prompts.ExpectMessageId(IDS_ASK_OVERWRITE, IDNO, MsgIcon::Question, plat::MsgButtons::YesNo);
    Press(IDC_ADD_ELEMENT);
    EXPECT_EQ(records(), before);
    EXPECT_EQ(rows()->GetItemCount(), 2);
    EXPECT_EQ(page.Modified, 0);
    EXPECT_EQ(Fields(), (V { "100.00004", "11", "500", "5" }));
    EXPECT_TRUE(page.item(IDC_CHAINAGE)->hasFocus());
    EXPECT_EQ(page.edit(IDC_CHAINAGE)->selectedText(), QString("100.00004"));

    // Yes: that row takes the four values, no row is added.
    prompts.ExpectMessageId(IDS_ASK_OVERWRITE, IDYES);
    Press(IDC_ADD_ELEMENT);
    EXPECT_EQ(records(), (V { "100.0000,11.0000,500.0000,5.0000", "200.0000,12.0000,0.0000,0.0000" }));
    EXPECT_EQ(Row(rows(), 0)[0], "1");
    EXPECT_EQ(page.Modified, 1);
}

TEST_F(VerticalPageTest, UpdateKeepsThePlaceAndAddSortsAgain)
{
    AddAlignment("V1");
    AddPoint("100", "10");
    AddPoint("200", "12");
    AddPoint("300", "11");

    // Row 1 moved beyond the next row's chainage: the rows stay as they are.
    user::ClickRow(rows(), 0);
    EXPECT_EQ(Fields(), (V { "100", "10", "0", "0" }));
    Point("250", "10.5", "-800", "12");
    page.Modified = 0;
    Press(IDC_UPDATE_ELEMENT);
    EXPECT_EQ(Chainages(), (V { "250.0000", "200.0000", "300.0000" }));
    EXPECT_EQ(records()[0], "250.0000,10.5000,-800.0000,12.0000");
    EXPECT_EQ(page.Modified, 1);
    // Update writes the members back to the fields.
    EXPECT_EQ(Fields(), (V { "250", "10.5", "-800", "12" }));

    AddPoint("50", "9");
    EXPECT_EQ(Chainages(), (V { "50.0000", "200.0000", "250.0000", "300.0000" }));
    EXPECT_EQ(records(),
        (V { "50.0000,9.0000,0.0000,0.0000", "200.0000,12.0000,0.0000,0.0000",
            "250.0000,10.5000,-800.0000,12.0000", "300.0000,11.0000,0.0000,0.0000" }));
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(rows()->GetItemText(r, 0), std::to_string(r + 1));
}

TEST_F(VerticalPageTest, DeleteRemovesThatRowsPointAndClearsTheFields)
{
    AddAlignment("V1");
    for (const char* c : { "100", "200", "300", "400" })
        AddPoint(c, "10");
    user::ClickRow(rows(), 1);
    ASSERT_EQ(page.SelectedRow, 1);
    page.Modified = 0;

    prompts.ExpectMessageId(IDS_ASK_DELETE_ELEMENT, IDNO, MsgIcon::Question);
    Press(IDC_DELETE_ELEMENT);
    EXPECT_EQ(records().size(), 4u);
    EXPECT_EQ(page.Modified, 0);

    prompts.ExpectMessageId(IDS_ASK_DELETE_ELEMENT, IDYES);
    Press(IDC_DELETE_ELEMENT);
    EXPECT_EQ(records(),
        (V { "100.0000,10.0000,0.0000,0.0000", "300.0000,10.0000,0.0000,0.0000",
            "400.0000,10.0000,0.0000,0.0000" }));
    EXPECT_EQ(Chainages(), (V { "100.0000", "300.0000", "400.0000" }));
    EXPECT_EQ(rows()->GetItemText(2, 0), "3");
    EXPECT_EQ(Fields(), (V { "0", "0", "0", "0" }));
    EXPECT_EQ(page.SelectedRow, -1);
    EXPECT_EQ(page.Modified, 1);
}

TEST_F(VerticalPageTest, ChoosingAnAlignmentListsItsFourFieldRecords)
{
    // Records of three or five fields stay in the alignment without a row;
    // Update and Delete still reach the records of their rows.
    page.AppendEntry("Imported",
        { "0,100,0.0000,0.0000", "1,2,3", "500.083417,104.987482,2000.000000,100.083417", "1,2,3,4,5",
            "1000,99,0.0000,0.0000" });
    page.AppendEntry("Other", { "5,6,7,8" });
    Point("1", "2", "3", "4");
    user::ClickRow(alignments(), 0);
    EXPECT_EQ(page.GetItemText(IDC_ENTRY_NAME), "Imported");
    EXPECT_EQ(Fields(), (V { "0", "0", "0", "0" }));
    ASSERT_EQ(rows()->GetItemCount(), 3);
    EXPECT_EQ(Row(rows(), 1), (V { "3", "500.083417", "104.987482", "2000.000000", "100.083417" }));
    EXPECT_EQ(Row(rows(), 2), (V { "5", "1000", "99", "0.0000", "0.0000" }));

    user::ClickRow(rows(), 1);
    EXPECT_EQ(Fields(), (V { "500.083417", "104.987482", "2000", "100.083417" }));
    Type(IDC_HEIGHT, "105");
    Press(IDC_UPDATE_ELEMENT);
    EXPECT_EQ(page.ProfileTable().Records(0)[2], "500.0834,105.0000,2000.0000,100.0834");
    EXPECT_EQ(page.ProfileTable().Records(0)[1], "1,2,3");

    user::ClickRow(rows(), 2);
    prompts.ExpectMessageId(IDS_ASK_DELETE_ELEMENT, IDYES);
    Press(IDC_DELETE_ELEMENT);
    EXPECT_EQ(page.ProfileTable().Records(0),
        (V { "0,100,0.0000,0.0000", "1,2,3", "500.0834,105.0000,2000.0000,100.0834", "1,2,3,4,5" }));

    user::ClickRow(alignments(), 1);
    EXPECT_EQ(Row(rows(), 0), (V { "1", "5", "6", "7", "8" }));
    EXPECT_EQ(page.SelectedRow, -1);
}

TEST_F(VerticalPageTest, NamesTheFileCannotReadBackAreRefused)
{
    for (const char* name : { "A,B", "Main EndRoad", ">>V" }) {
        Type(IDC_ENTRY_NAME, name);
        prompts.ExpectMessage(
            plat::LoadStringWith(IDS_ALIGNMENT_NAME_UNSAVABLE, name), IDOK, MsgIcon::Exclamation);
        Press(IDC_ADD_ENTRY);
        EXPECT_EQ(alignments()->GetCount(), 0) << name;
    }
}
