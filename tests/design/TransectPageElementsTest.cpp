// The element commands of the cross-section page: Add with the overwrite
// question and the chaining, Update, Delete, the type choice and the angle.
#include "TransectPageFixture.h"

using namespace pagetest;
using plat::IDNO;
using plat::IDOK;
using plat::IDYES;
using plat::MsgIcon;
using V = std::vector<std::string>;

TEST_F(TransectPageTest, AddingALineStoresItsRecordAndChainsTheNextElement)
{
    AddSection("S1");
    AddElement("A", "0", "0", "B", "3", "0");
    ASSERT_EQ(rows()->GetItemCount(), 1);
    EXPECT_EQ(Row(rows(), 0), (V { "1", "A", "0.0000", "0.0000", "Line", "B", "3.0000", "0.0000", "", "" }));
    EXPECT_EQ(records(), (V { "A,0,0,0,B,3,0,," }));
    EXPECT_EQ(page.Modified, 1);

    // The next element starts at this end, as a line.
    EXPECT_EQ(page.GetItemText(IDC_START_NAME), "B");
    EXPECT_EQ(page.GetItemText(IDC_START_X), "3");
    EXPECT_EQ(page.GetItemText(IDC_START_Y), "0");
    EXPECT_EQ(page.GetItemText(IDC_END_NAME), "");
    EXPECT_EQ(page.GetItemText(IDC_END_X), "0");
    EXPECT_EQ(page.GetItemText(IDC_RADIUS), "99999999");
    EXPECT_EQ(page.GetItemText(IDC_CENTRAL_ANGLE), "0");
    EXPECT_EQ(page.comboBox(IDC_ELEMENT_TYPE)->GetCurSel(), 0);
    EXPECT_FALSE(page.item(IDC_RADIUS)->isEnabled());
    EXPECT_FALSE(page.item(IDC_CENTRAL_ANGLE)->isEnabled());
    EXPECT_TRUE(page.edit(IDC_END_NAME)->hasFocus());

    // Only the end needs typing now.
    Type(IDC_END_NAME, "C");
    Type(IDC_END_X, "3");
    Type(IDC_END_Y, "4");
    Press(IDC_ADD_ELEMENT);
    EXPECT_EQ(records(), (V { "A,0,0,0,B,3,0,,", "B,3,0,0,C,3,4,," }));
    EXPECT_EQ(rows()->GetItemText(1, 0), "2");
}

TEST_F(TransectPageTest, CurveAngleIsTypedInDmsAndStoredInRadians)
{
    AddSection("S1");
    AddElement("P1", "-4.5", "1.25", "P2", "4.5", "1.25", "90", "5");
    ASSERT_EQ(rows()->GetItemCount(), 1);
    EXPECT_EQ(Row(rows(), 0),
        (V { "1", "P1", "-4.5000", "1.2500", "Curve", "P2", "4.5000", "1.2500", "1.570796", "5.0000" }));
    EXPECT_EQ(records(), (V { "P1,-4.5,1.25,1,P2,4.5,1.25,1.570796,5" }));

    // A row clicked shows its angle back in ddd.mmss, without drift.
    AddElement("P2", "4.5", "1.25", "P3", "0", "-3", "123.4530", "7.25");
    EXPECT_EQ(records()[1],
        "P2,4.5,1.25,1,P3,0,-3," + plat::Format("%.6f", (123 + 45 / 60.0 + 30 / 3600.0) * M_PI / 180)
            + ",7.25");
    user::ClickRow(rows(), 1);
    EXPECT_EQ(page.SelectedRow, 1);
    EXPECT_EQ(page.GetItemText(IDC_CENTRAL_ANGLE), "123.453");
    EXPECT_EQ(page.GetItemText(IDC_RADIUS), "7.25");
    EXPECT_EQ(page.comboBox(IDC_ELEMENT_TYPE)->GetCurSel(), 1);
    EXPECT_TRUE(page.item(IDC_RADIUS)->isEnabled());
    // Storing the shown value again keeps the radians.
    Press(IDC_UPDATE_ELEMENT);
    EXPECT_EQ(records()[1],
        "P2,4.5,1.25,1,P3,0,-3," + plat::Format("%.6f", (123 + 45 / 60.0 + 30 / 3600.0) * M_PI / 180)
            + ",7.25");
    user::ClickRow(rows(), 0);
    EXPECT_EQ(page.GetItemText(IDC_CENTRAL_ANGLE), "90");
}

TEST_F(TransectPageTest, ChoosingTheTypeResetsRadiusAndAngle)
{
    plat::ComboBox* type = page.comboBox(IDC_ELEMENT_TYPE);
    EXPECT_EQ(type->GetLBText(0), "Line");
    EXPECT_EQ(type->GetLBText(1), "Curve");
    EXPECT_EQ(page.GetItemText(IDC_RADIUS), "99999999");
    Type(IDC_CENTRAL_ANGLE, "45");
    user::Choose(type, 1);
    EXPECT_EQ(page.GetItemText(IDC_RADIUS), "0");
    EXPECT_EQ(page.GetItemText(IDC_CENTRAL_ANGLE), "0");
    EXPECT_TRUE(page.item(IDC_RADIUS)->isEnabled());
    EXPECT_TRUE(page.item(IDC_CENTRAL_ANGLE)->isEnabled());
    user::Choose(type, 0);
    EXPECT_EQ(page.GetItemText(IDC_RADIUS), "99999999");
    EXPECT_FALSE(page.item(IDC_RADIUS)->isEnabled());
    EXPECT_FALSE(page.item(IDC_CENTRAL_ANGLE)->isEnabled());
}

TEST_F(TransectPageTest, InvalidElementsAreRefused)
{
    AddSection("S1");
    struct Case {
        const char* what;
        V fields; // start, sx, sy, end, ex, ey, angle, radius
    } cases[] = {
        { "both names empty", { "", "0", "0", "", "3", "0" } },
        { "same names", { "A", "0", "0", "A", "3", "0" } },
        { "same point", { "A", "1", "2", "B", "1", "2" } },
        { "curve without radius", { "A", "0", "0", "B", "3", "0", "90", "0" } },
        { "curve without angle", { "A", "0", "0", "B", "3", "0", "0", "5" } },
        { "comma in a point name", { "A,1", "0", "0", "B", "3", "0" } },
        { "point name reads as a header", { ">>A", "0", "0", "B", "3", "0" } },
        { "line break in a point name", { "A", "0", "0", "B\nC", "3", "0" } },
    };
    for (const Case& c : cases) {
        V f = c.fields;
        f.resize(8);
        prompts.ExpectMessageId(IDS_INVALID_DATA, IDOK, MsgIcon::Exclamation);
        AddElement(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
        EXPECT_EQ(prompts.pending(), 0u) << c.what;
        EXPECT_EQ(rows()->GetItemCount(), 0) << c.what;
        EXPECT_TRUE(records().empty()) << c.what;
    }
    // An empty start name beside a named end is fine.
    AddElement("", "0", "0", "B", "3", "0");
    EXPECT_EQ(records(), (V { ",0,0,0,B,3,0,," }));
}

TEST_F(TransectPageTest, AFieldTheExchangeRefusesStopsAddAndUpdate)
{
    AddSection("S1");
    AddElement("A", "0", "0", "B", "3", "0");
    const V before = records();
    page.Modified = 0;

    // A start X that is no number: the message, then nothing changes.
    Element("C", "abc", "0", "D", "5", "0");
    prompts.ExpectMessage("Enter a number.", IDOK, MsgIcon::Exclamation);
    Press(IDC_ADD_ELEMENT);
    EXPECT_EQ(records(), before);
    EXPECT_EQ(rows()->GetItemCount(), 1);

    // An angle beyond its range, on Update.
    user::ClickRow(rows(), 0);
    user::Choose(page.comboBox(IDC_ELEMENT_TYPE), 1);
    Type(IDC_CENTRAL_ANGLE, "400");
    Type(IDC_RADIUS, "5");
    prompts.ExpectMessage("", IDOK, MsgIcon::Exclamation);
    Press(IDC_UPDATE_ELEMENT);
    EXPECT_EQ(records(), before);
    EXPECT_EQ(rows()->GetItemText(0, 4), "Line");

    // Delete uses no field: after the message it asks, and No keeps the row.
    prompts.ExpectMessage("", IDOK, MsgIcon::Exclamation);
    prompts.ExpectMessageId(IDS_ASK_DELETE_ELEMENT, IDNO, MsgIcon::Question);
    Press(IDC_DELETE_ELEMENT);
    EXPECT_EQ(records(), before);
    EXPECT_EQ(page.Modified, 0);
}

TEST_F(TransectPageTest, OverwriteQuestionAnsweredYesOrNo)
{
    AddSection("S1");
    AddElement("A", "0", "0", "B", "0", "4");
    AddElement("B", "0", "4", "C", "4", "4");

    // No: nothing changes, the start name is ready to be retyped.
    Element("A", "0", "0", "B", "0", "5");
    prompts.ExpectMessageId(IDS_ASK_OVERWRITE, IDNO, MsgIcon::Question, plat::MsgButtons::YesNo);
    Press(IDC_ADD_ELEMENT);
    EXPECT_EQ(records(), (V { "A,0,0,0,B,0,4,,", "B,0,4,0,C,4,4,," }));
    EXPECT_TRUE(page.edit(IDC_START_NAME)->hasFocus());
    EXPECT_EQ(page.edit(IDC_START_NAME)->selectedText(), QString("A"));
    EXPECT_EQ(page.GetItemText(IDC_END_Y), "5");

    // Yes: the row is overwritten in place, its number kept, and chained.
    prompts.ExpectMessageId(IDS_ASK_OVERWRITE, IDYES);
    Press(IDC_ADD_ELEMENT);
    ASSERT_EQ(rows()->GetItemCount(), 2);
    EXPECT_EQ(Row(rows(), 0), (V { "1", "A", "0.0000", "0.0000", "Line", "B", "0.0000", "5.0000", "", "" }));
    EXPECT_EQ(records(), (V { "A,0,0,0,B,0,5,,", "B,0,4,0,C,4,4,," }));
    EXPECT_EQ(page.GetItemText(IDC_START_NAME), "B");
}

TEST_F(TransectPageTest, ANoAfterAYesLeavesRowsAndRecordsAsTheyWere)
{
    // Two elements share a start name (as a file may have them).
    page.AppendEntry("S1", { "A,0,0,0,B,0,4,,", "B,0,4,0,C,4,4,,", "A,4,4,0,D,4,0,," });
    user::ClickRow(sections(), 0);
    Element("A", "0", "0", "Z", "9", "9");
    prompts.ExpectMessageId(IDS_ASK_OVERWRITE, IDYES);
    prompts.ExpectMessageId(IDS_ASK_OVERWRITE, IDNO);
    Press(IDC_ADD_ELEMENT);
    EXPECT_EQ(Row(rows(), 0), (V { "1", "A", "0", "0", "Line", "B", "0", "4", "", "" }));
    EXPECT_EQ(Row(rows(), 2), (V { "3", "A", "4", "4", "Line", "D", "4", "0", "", "" }));
    EXPECT_EQ(records(), (V { "A,0,0,0,B,0,4,,", "B,0,4,0,C,4,4,,", "A,4,4,0,D,4,0,," }));

    // Yes to both overwrites every row with that start name.
    prompts.ExpectMessageId(IDS_ASK_OVERWRITE, IDYES);
    prompts.ExpectMessageId(IDS_ASK_OVERWRITE, IDYES);
    Press(IDC_ADD_ELEMENT);
    EXPECT_EQ(records(), (V { "A,0,0,0,Z,9,9,,", "B,0,4,0,C,4,4,,", "A,0,0,0,Z,9,9,," }));
}

TEST_F(TransectPageTest, UpdateRewritesTheClickedRowAndItsRecord)
{
    AddSection("S1");
    AddElement("A", "0", "0", "B", "0", "4");
    AddElement("B", "0", "4", "C", "4", "4");
    user::ClickRow(rows(), 1);
    EXPECT_EQ(page.GetItemText(IDC_START_NAME), "B");
    EXPECT_EQ(page.GetItemText(IDC_END_X), "4");
    page.Modified = 0;
    Type(IDC_START_X, "10");
    Press(IDC_UPDATE_ELEMENT);
    EXPECT_EQ(Row(rows(), 1), (V { "2", "B", "10", "4", "Line", "C", "4", "4", "", "" }));
    EXPECT_EQ(records(), (V { "A,0,0,0,B,0,4,,", "B,10,4,0,C,4,4,," }));
    EXPECT_EQ(page.Modified, 1);

    // A later Add keeps the shortened text of that row.
    AddElement("C", "4", "4", "A", "0", "0");
    EXPECT_EQ(records()[1], "B,10,4,0,C,4,4,,");

    // Update stores no point name the file cannot read back.
    user::ClickRow(rows(), 0);
    Type(IDC_END_NAME, "B,2");
    prompts.ExpectMessageId(IDS_INVALID_DATA, IDOK, MsgIcon::Exclamation);
    Press(IDC_UPDATE_ELEMENT);
    EXPECT_EQ(records()[0], "A,0,0,0,B,0,4,,");
    EXPECT_EQ(rows()->GetItemText(0, 5), "B");
}

TEST_F(TransectPageTest, NumbersReadFromAFileKeepTheirTextThroughAdd)
{
    page.AppendEntry("S1", { "A,100,0,0,B,100,50,," });
    user::ClickRow(sections(), 0);
    AddElement("B", "100", "50", "C", "0", "50");
    EXPECT_EQ(records(), (V { "A,100,0,0,B,100,50,,", "B,100,50,0,C,0,50,," }));
}

TEST_F(TransectPageTest, DeleteRemovesExactlyThatRowsRecord)
{
    AddSection("S1");
    AddElement("A", "0", "0", "B", "0", "4");
    AddElement("B", "0", "4", "C", "4", "4");
    AddElement("C", "4", "4", "A", "0", "0");
    user::ClickRow(rows(), 1);

    prompts.ExpectMessageId(IDS_ASK_DELETE_ELEMENT, IDNO, MsgIcon::Question, plat::MsgButtons::YesNo);
    Press(IDC_DELETE_ELEMENT);
    EXPECT_EQ(records().size(), 3u);

    prompts.ExpectMessageId(IDS_ASK_DELETE_ELEMENT, IDYES);
    Press(IDC_DELETE_ELEMENT);
    ASSERT_EQ(rows()->GetItemCount(), 2);
    EXPECT_EQ(rows()->GetItemText(0, 0), "1");
    EXPECT_EQ(rows()->GetItemText(1, 0), "2");
    EXPECT_EQ(rows()->GetItemText(1, 1), "C");
    EXPECT_EQ(records(), (V { "A,0,0,0,B,0,4,,", "C,4,4,0,A,0,0,," }));
    EXPECT_EQ(page.SelectedRow, -1);
    EXPECT_EQ(page.GetItemText(IDC_START_NAME), "");
    EXPECT_EQ(page.GetItemText(IDC_RADIUS), "99999999");

    // With no row selected Delete asks nothing.
    rows()->ClearSelection();
    Press(IDC_DELETE_ELEMENT);
    EXPECT_EQ(records().size(), 2u);
}

TEST_F(TransectPageTest, RecordsWithoutRowsStayInPlaceAndRowsStayInStep)
{
    // The second record splits into too few fields: it gets no row, but it
    // is kept, and Delete and Update still reach the records of their rows.
    page.AppendEntry("S1", { "A,0,0,0,B,0,4,,", "garbage,1", "B,0,4,0,C,4,4,,", "C,4,4,0,D,4,0,," });
    user::ClickRow(sections(), 0);
    ASSERT_EQ(rows()->GetItemCount(), 3);
    EXPECT_EQ(rows()->GetItemText(1, 0), "3"); // its place in the section

    user::ClickRow(rows(), 1);
    Type(IDC_END_NAME, "X");
    Press(IDC_UPDATE_ELEMENT);
    EXPECT_EQ(records(), (V { "A,0,0,0,B,0,4,,", "garbage,1", "B,0,4,0,X,4,4,,", "C,4,4,0,D,4,0,," }));

    user::ClickRow(rows(), 2);
    prompts.ExpectMessageId(IDS_ASK_DELETE_ELEMENT, IDYES);
    Press(IDC_DELETE_ELEMENT);
    EXPECT_EQ(records(), (V { "A,0,0,0,B,0,4,,", "garbage,1", "B,0,4,0,X,4,4,," }));

    AddElement("X", "4", "4", "A", "0", "0");
    EXPECT_EQ(records(), (V { "A,0,0,0,B,0,4,,", "garbage,1", "B,0,4,0,X,4,4,,", "X,4,4,0,A,0,0,," }));
}

TEST_F(TransectPageTest, ClickedRowFollowsTheSelectionMark)
{
    AddSection("S1");
    AddElement("A", "0", "0", "B", "0", "4");
    // No row chosen yet: a click on empty space chooses none.
    user::ClickRow(rows(), -1);
    EXPECT_EQ(page.SelectedRow, -1);
    user::ClickRow(rows(), 0);
    EXPECT_EQ(page.SelectedRow, 0);
    // The mark stays on the row after a click on empty space.
    user::ClickRow(rows(), -1);
    EXPECT_EQ(page.SelectedRow, 0);
    EXPECT_EQ(rows()->GetSelectionMark(), 0);
    // Choosing the section again forgets the row.
    user::ClickRow(sections(), 0);
    EXPECT_EQ(page.SelectedRow, -1);
}
