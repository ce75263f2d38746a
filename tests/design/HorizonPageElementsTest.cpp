// The horizontal alignment page's element commands on the real page: the
// fields, the infinite radius, chainage order, overwrite, update and the
// refused inputs.
#include "HorizonPageFixture.h"

#include "platform/Prompter.h"

using namespace pagetest;

// The page starts with four element types (Line first, End Point last) and Line selected. The
// radius list offers kPlus and kMinus, with kPlus already in the field. The element list has six
// columns, nothing is modified yet, and SelectedRow is -1, meaning no row is selected.
TEST_F(HorizonPageTest, StartsWithTheTypesAndTheInfiniteRadii)
{
    ASSERT_EQ(typeBox()->GetCount(), 4);
    EXPECT_EQ(typeBox()->GetLBText(0), "Line");
    EXPECT_EQ(typeBox()->GetLBText(3), "End Point");
    EXPECT_EQ(typeBox()->GetCurSel(), 0);
    ASSERT_EQ(radiusBox()->GetCount(), 2);
    EXPECT_EQ(radiusBox()->GetLBText(0), kPlus);
    EXPECT_EQ(radiusBox()->GetLBText(1), kMinus);
    EXPECT_EQ(radiusBox()->GetWindowText(), kPlus);
    EXPECT_EQ(rows()->GetColumnCount(), 6);
    EXPECT_EQ(page.Modified, 0);
    EXPECT_EQ(page.SelectedRow, -1);
}

// The elements are entered out of chainage order (250, then 100, then 175). Each add places both
// the row and the record by chainage, so rows and records end up in the same ascending order.
TEST_F(HorizonPageTest, AddKeepsRowsInChainageOrderAndRecordsInStep)
{
    AddAlignment("Main");
    // The radius is typed as kPlus, yet the third record below stores it as 99999999.999, not as
    // the sign.
    AddElement("250", 3, kPlus, "50", "150");
    AddElement("100", 1, "-50", "0", "100");
    AddElement("175", 2, "300", "20", "140");
    // Chainages are listed to four decimals, so "250" shows as "250.0000".
    EXPECT_EQ(Chainages(), (std::vector<std::string> { "100.0000", "175.0000", "250.0000" }));
    // A row holds the row number, chainage, type name, radius, North and East. The radius "-50" is
    // shown exactly as typed, while North and East get four decimals.
    EXPECT_EQ(
        Row(rows(), 0), (std::vector<std::string> { "1", "100.0000", "Curve", "-50", "0.0000", "100.0000" }));
    // The first column numbers rows from 1 in list order, so the element added first, at 250, is
    // numbered 3.
    EXPECT_EQ(Row(rows(), 2)[0], "3");
    // Records carry the type as its digit (Curve 1, Clothoid 2, End Point 3) and the radius text
    // as typed, except the infinite sign, which is stored as a number.
    EXPECT_EQ(records(),
        (std::vector<std::string> { "100.0000,1,-50,0.0000,100.0000", "175.0000,2,300,20.0000,140.0000",
            "250.0000,3,99999999.999,50.0000,150.0000" }));
    // Modified is set to 1 after the adds.
    EXPECT_EQ(page.Modified, 1);
    // The fields are emptied for the next element; the type stays.
    EXPECT_EQ(page.GetItemText(IDC_CHAINAGE), "0");
    // The radius field is emptied after the add rather than reset to kPlus as at the start.
    EXPECT_EQ(radiusBox()->GetWindowText(), "");
    // The type stays at 2, the type of the last element added (175).
    EXPECT_EQ(typeBox()->GetCurSel(), 2);
}

TEST_F(HorizonPageTest, InfiniteRadiusIsStoredAsNumberAndShownAsSign)
{
    AddAlignment("Main");
    AddElement("0", 0, kPlus, "1", "2");
    AddElement("10", 0, kMinus, "1", "12");
    // A typed number equal to the infinite value is kept as typed, trailing zero included, both in
    // the record and when shown again.
    AddElement("20", 0, "99999999.9990", "1", "22");
    EXPECT_EQ(records(),
        (std::vector<std::string> { "0.0000,0,99999999.999,1.0000,2.0000",
            "10.0000,0,-99999999.999,1.0000,12.0000", "20.0000,0,99999999.9990,1.0000,22.0000" }));
    // Chosen from the list rather than typed.
    Element("30", 0, "", "1", "32");
    user::Choose(radiusBox(), 1);
    Press(IDC_ADD_ELEMENT);
    EXPECT_EQ(records().back(), "30.0000,0,-99999999.999,1.0000,32.0000");

    // These are the expected radius texts for rows 0 to 3. The two infinite signs come back as
    // signs, while the typed number stays a number.
    const std::string shown[] = { kPlus, kMinus, "99999999.9990", kMinus };
    for (int row = 0; row < 4; ++row) {
        // Clicking a row sets SelectedRow to that row and loads its radius into the field.
        user::ClickRow(rows(), row);
        EXPECT_EQ(radiusBox()->GetWindowText(), shown[row]) << row;
        EXPECT_EQ(page.SelectedRow, row);
    }
}

TEST_F(HorizonPageTest, ClickShowsTheRowInTheFields)
{
    AddAlignment("Main");
    AddElement("12.5", 2, "-300", "1000.25", "2000.75");
    // Line is chosen first, so the click has to restore type 2 from the row itself.
    user::Choose(typeBox(), 0);
    user::ClickRow(rows(), 0);
    // The field gets the chainage as typed, without the four-decimal padding the list column
    // shows.
    EXPECT_EQ(page.GetItemText(IDC_CHAINAGE), "12.5");
    EXPECT_EQ(page.GetItemText(IDC_NORTH), "1000.25");
    EXPECT_EQ(page.GetItemText(IDC_EAST), "2000.75");
    EXPECT_EQ(radiusBox()->GetWindowText(), "-300");
    EXPECT_EQ(typeBox()->GetCurSel(), 2);
}

TEST_F(HorizonPageTest, SameChainageAsksBeforeAnyChange)
{
    AddAlignment("Main");
    // The records are set directly, with the first chainage written to six decimals. It still
    // matches "100" because chainages are compared to four decimals.
    page.AlignmentTable().SetRecords(0, { "100.000000,0,99999999.999,0,0", "200,3,99999999.999,0,100" });
    // Clicking the alignment loads its records into the element list.
    user::ClickRow(alignments(), 0);
    ASSERT_EQ(rows()->GetItemCount(), 2);

    // No: nothing changes, the chainage field gets the focus.
    prompts.ExpectMessageId(IDS_ASK_OVERWRITE, plat::IDNO);
    // When the answer is No, the add leaves every record untouched, including the original
    // six-decimal text.
    AddElement("100", 1, "80", "5", "5");
    EXPECT_EQ(records(),
        (std::vector<std::string> { "100.000000,0,99999999.999,0,0", "200,3,99999999.999,0,100" }));
    EXPECT_TRUE(page.item(IDC_CHAINAGE)->hasFocus());

    // Yes: the row takes the new texts.
    prompts.ExpectMessageId(IDS_ASK_OVERWRITE, plat::IDYES);
    // When the answer is Yes, row 0's record is rewritten in the page's format. The 200 record
    // keeps its original text, and no row is added.
    AddElement("100", 1, "80", "5", "5");
    EXPECT_EQ(
        records(), (std::vector<std::string> { "100.0000,1,80,5.0000,5.0000", "200,3,99999999.999,0,100" }));
    EXPECT_EQ(rows()->GetItemCount(), 2);
}

TEST_F(HorizonPageTest, UpdateLeavesOrderToTheNextAdd)
{
    AddAlignment("Main");
    AddElement("0", 0, kPlus, "0", "0");
    AddElement("100", 1, "50", "0", "100");
    AddElement("200", 3, kPlus, "50", "150");
    user::ClickRow(rows(), 0);
    // Only the chainage changes, to 150, which now belongs after the 100 row.
    Type(IDC_CHAINAGE, "150");
    // Update rewrites the selected row in place and does not sort.
    Press(IDC_UPDATE_ELEMENT);
    EXPECT_EQ(Chainages(), (std::vector<std::string> { "150.0000", "100.0000", "200.0000" }));
    EXPECT_EQ(records()[0], "150.0000,0,99999999.999,0.0000,0.0000");

    // The next add sorts every row, moving the updated 150 element to second place and renumbering
    // it 2.
    AddElement("300", 3, kPlus, "60", "160");
    EXPECT_EQ(Chainages(), (std::vector<std::string> { "100.0000", "150.0000", "200.0000", "300.0000" }));
    EXPECT_EQ(records()[1], "150.0000,0,99999999.999,0.0000,0.0000");
    EXPECT_EQ(Row(rows(), 1)[0], "2");
}

TEST_F(HorizonPageTest, RefusedInputsChangeNothing)
{
    // No alignment chosen.
    prompts.ExpectMessageId(IDS_SELECT_ENTRY);
    // With no alignment chosen, the add is refused with IDS_SELECT_ENTRY.
    AddElement("0", 0, kPlus, "0", "0");

    AddAlignment("Main");
    AddElement("0", 0, kPlus, "0", "0");
    // Modified is cleared here, so the final check shows that none of the refused commands sets
    // it.
    page.Modified = 0;
    struct Case {
        const char* radius;
    } radii[] = { { "" }, { "1,5" }, { "5\n6" }, { "EndRoad" }, { "50 EndRoad" } };
    for (const Case& c : radii) {
        prompts.ExpectMessageId(IDS_INVALID_DATA);
        // Each refused radius is tried twice, once through an add and once through an update of
        // row 0. Both expect IDS_INVALID_DATA.
        AddElement("10", 1, c.radius, "0", "5");
        prompts.ExpectMessageId(IDS_INVALID_DATA);
        user::ClickRow(rows(), 0);
        radiusBox()->SetWindowText(c.radius);
        Press(IDC_UPDATE_ELEMENT);
    }
    // A field that is no number stops the command at that field.
    prompts.ExpectMessage("Enter a number.");
    // The chainage "abc" gets the number message, so nothing is added and only the first record
    // remains.
    AddElement("abc", 1, "50", "0", "5");
    EXPECT_EQ(records(), (std::vector<std::string> { "0.0000,0,99999999.999,0.0000,0.0000" }));
    EXPECT_EQ(page.Modified, 0);

    // Names the .HLN file cannot read back.
    Type(IDC_CHAINAGE, "0");
    for (const char* name : { "a,b", ">>x", "MyEndRoad" }) {
        // Each name gets the unsavable-name message with the name filled in, and no alignment is
        // added.
        prompts.ExpectMessage(plat::LoadStringWith(IDS_ALIGNMENT_NAME_UNSAVABLE, name));
        AddAlignment(name);
    }
    EXPECT_EQ(alignments()->GetCount(), 1);
}

TEST_F(HorizonPageTest, RecordsThePageCannotListKeepTheirPlaces)
{
    AddAlignment("Main");
    // The middle record is not a five-field record and gets no row, so three records show as two
    // rows.
    page.AlignmentTable().SetRecords(0, { "0,0,99999999.999,0,0", "odd record", "200,3,99999999.999,0,100" });
    user::ClickRow(alignments(), 0);
    ASSERT_EQ(rows()->GetItemCount(), 2);
    // The 100 element is inserted after the unlisted record and before the 200 record, so that
    // record keeps its place between its neighbours.
    AddElement("100", 1, "60", "0", "50");
    EXPECT_EQ(records(),
        (std::vector<std::string> { "0,0,99999999.999,0,0", "odd record", "100.0000,1,60,0.0000,50.0000",
            "200,3,99999999.999,0,100" }));

    prompts.ExpectMessageId(IDS_ASK_DELETE_ELEMENT, plat::IDYES);
    // Row 2 is the 200 element, since the rows are 0, 100 and 200. Deleting it removes only that
    // record.
    user::ClickRow(rows(), 2);
    Press(IDC_DELETE_ELEMENT);
    EXPECT_EQ(records(),
        (std::vector<std::string> { "0,0,99999999.999,0,0", "odd record", "100.0000,1,60,0.0000,50.0000" }));
    // The delete also empties the radius field.
    EXPECT_EQ(radiusBox()->GetWindowText(), "");
}

TEST_F(HorizonPageTest, UnknownTypeSurvivesAnAddAndDrawsAsCurve)
{
    AddAlignment("Main");
    // Type digit 7 is none of the four types the combo box offers.
    page.AlignmentTable().SetRecords(0, { "0,7,50,0,0", "200,3,99999999.999,0,100" });
    user::ClickRow(alignments(), 0);
    // The type column shows the unknown digit as written, not a type name.
    EXPECT_EQ(Row(rows(), 0)[2], "7");
    // Adding a Line leaves the type-7 record exactly as it was.
    AddElement("100", 0, kPlus, "0", "50");
    EXPECT_EQ(records(),
        (std::vector<std::string> {
            "0,7,50,0,0", "100.0000,0,99999999.999,0.0000,50.0000", "200,3,99999999.999,0,100" }));
}

TEST_F(HorizonPageTest, ExchangeStopsAtTheFirstRefusedField)
{
    AddAlignment("Main");
    // These fields are typed before the add, and North is not a number.
    Type(IDC_CHAINAGE, "5");
    Type(IDC_ENTRY_NAME, "Renamed");
    Type(IDC_NORTH, "north");
    Type(IDC_EAST, "7");
    // The number message comes with an exclamation icon and a single OK.
    prompts.ExpectMessage("Enter a number.", plat::IDOK, plat::MsgIcon::Exclamation);
    Press(IDC_ADD_ELEMENT);
    // Fields before North were read, North and those after it were not.
    EXPECT_EQ(page.Chainage, 5);
    EXPECT_EQ(page.AlignmentName, "Renamed");
    // North and East keep their previous 0 because the reading stopped at North.
    EXPECT_EQ(page.North, 0);
    EXPECT_EQ(page.East, 0);
    // The focus moves to the refused field.
    EXPECT_TRUE(page.item(IDC_NORTH)->hasFocus());
    // No row is added.
    EXPECT_EQ(rows()->GetItemCount(), 0);
}
