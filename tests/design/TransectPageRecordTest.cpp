/*
 * Checks the conversions between ElementFields, a row's nine display cells and the comma-separated
 * record text. CellsForAdd writes four decimals and the angle in radians from a ddd.mmss entry.
 * RecordFromCells trims the decimals and writes the type as 0 for a line, 1 for a curve, or empty.
 * CellsFromRecord reverses that mapping, and ValidateElement decides which fields may be stored.
 */
#include "design/ElementRecord.h"
#include "design/NumberText.h"

#include <gtest/gtest.h>

using namespace design;

TEST(TransectPageRecord, TrimNumberTextShortensOnlyDecimals)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        { "12.5000", "12.5" },
        { "10.0000", "10" },
        { "0.0000", "0" },
        { "-3.2500", "-3.25" },
        { "100", "100" },
        { "1000", "1000" },
        { "", "" },
        { "0.000100", "0.0001" },
    };
    // Trailing zeros after the point are dropped, and the point too when nothing remains. Whole
    // numbers such as 100 and 1000 keep their zeros, and empty text stays empty.
    for (const Case& c : cases)
        EXPECT_EQ(TrimNumberText(c.in), c.out) << c.in;
}

TEST(TransectPageRecord, LineElementRowAndRecord)
{
    ElementFields f;
    f.startName = "A";
    f.endName = "B";
    f.endX = 3;
    f.radius = 0; // ignored for a line
    // Default fields give a line from 0,0. For a line, the angle and radius cells stay empty
    // whatever the radius holds.
    ElementCells cells = CellsForAdd(f);
    EXPECT_EQ(cells, (ElementCells { "A", "0.0000", "0.0000", "Line", "B", "3.0000", "0.0000", "", "" }));
    // The record trims every number, writes the type as 0 and keeps trailing commas, so empty
    // angle and radius still make nine fields.
    EXPECT_EQ(RecordFromCells(cells), "A,0,0,0,B,3,0,,");
}

TEST(TransectPageRecord, CurveStoresAngleInRadiansAndShortRadius)
{
    ElementFields f;
    f.startName = "P1";
    f.startX = -4.5;
    f.startY = 1.25;
    f.type = kTypeCurve;
    f.endName = "P2";
    f.endX = 4.5;
    f.endY = 1.25;
    f.centralAngle = 90; // ddd.mmss
    f.radius = 5;
    ElementCells cells = CellsForAdd(f);
    EXPECT_EQ(cells[kCellType], "Curve");
    // 90 in ddd.mmss is 90 degrees, which is pi/2 and shows as 1.570796 at six decimals. The
    // radius keeps four decimals.
    EXPECT_EQ(cells[kCellAngle], "1.570796");
    EXPECT_EQ(cells[kCellRadius], "5.0000");
    EXPECT_EQ(RecordFromCells(cells), "P1,-4.5,1.25,1,P2,4.5,1.25,1.570796,5");

    // Unlike CellsForAdd, CellsForUpdate gives cells already trimmed. RecordForUpdate takes the
    // type separately, and kTypeCurve gives the code 1.
    ElementCells updated = CellsForUpdate(f);
    EXPECT_EQ(
        updated, (ElementCells { "P1", "-4.5", "1.25", "Curve", "P2", "4.5", "1.25", "1.570796", "5" }));
    EXPECT_EQ(RecordForUpdate(updated, kTypeCurve), "P1,-4.5,1.25,1,P2,4.5,1.25,1.570796,5");
}

TEST(TransectPageRecord, RecordsSplitIntoRows)
{
    ElementCells cells;
    ASSERT_TRUE(CellsFromRecord("A,0,0,0,B,3,0,,", cells));
    EXPECT_EQ(cells, (ElementCells { "A", "0", "0", "Line", "B", "3", "0", "", "" }));

    ASSERT_TRUE(CellsFromRecord("A,1,2,1,B,3,4,1.5,5", cells));
    EXPECT_EQ(cells[kCellType], "Curve");

    // Any other type text shows empty; seven fields are enough; extra fields
    // beyond the ninth are not shown.
    ASSERT_TRUE(CellsFromRecord("A,1,2,7,B,3,4", cells));
    EXPECT_EQ(cells, (ElementCells { "A", "1", "2", "", "B", "3", "4", "", "" }));
    ASSERT_TRUE(CellsFromRecord("A,1,2,0,B,3,4,,,x,y", cells));
    EXPECT_EQ(cells[kCellRadius], "");

    // Empty text, six fields and text without commas are refused by both calls. IsListedRecord
    // still accepts seven fields with an unknown type code.
    for (const char* bad : { "", "A,1,2,0,B,3", "garbage" }) {
        EXPECT_FALSE(CellsFromRecord(bad, cells)) << bad;
        EXPECT_FALSE(IsListedRecord(bad)) << bad;
    }
    EXPECT_TRUE(IsListedRecord("A,1,2,7,B,3,4"));
}

TEST(TransectPageRecord, RecordFromRowKeepsUnknownTypeAndStripsLineEnds)
{
    // Empty type and angle cells pass through as empty fields. The radius carries a line end.
    ElementCells cells { "A", "1.5000", "2", "", "B", "3", "4", "", "7.0000\r\n" };
    // The radius is shortened first, then the line end is stripped.
    EXPECT_EQ(RecordFromCells(cells), "A,1.5,2,,B,3,4,,7.0000");
    // A whole-number radius has no decimals to trim and is written as it stands.
    cells[kCellRadius] = "100";
    EXPECT_EQ(RecordFromCells(cells), "A,1.5,2,,B,3,4,,100");
}

TEST(TransectPageRecord, ValidateElement)
{
    auto line = [](std::string s, double x1, double y1, std::string e, double x2, double y2) {
        ElementFields f;
        f.startName = std::move(s);
        f.startX = x1;
        f.startY = y1;
        f.endName = std::move(e);
        f.endX = x2;
        f.endY = y2;
        return f;
    };
    auto curve = [&](double radius, double angle) {
        ElementFields f = line("A", 0, 0, "B", 1, 0);
        f.type = kTypeCurve;
        f.radius = radius;
        f.centralAngle = angle;
        return f;
    };
    // A name may be empty on one side only, and the two must differ, with case counted. The points
    // must differ, and a curve needs a nonzero radius and angle. Commas, line breaks and a leading
    // ">>" are refused; the cases show ">>" would read as a header, while a single ">" is
    // accepted.
    struct Case {
        const char* what;
        ElementFields f;
        bool valid;
    } cases[] = {
        { "plain line", line("A", 0, 0, "B", 3, 0), true },
        { "empty start name", line("", 0, 0, "B", 3, 0), true },
        { "both names empty", line("", 0, 0, "", 3, 0), false },
        { "same names", line("A", 0, 0, "A", 3, 0), false },
        { "names differ in case", line("a", 0, 0, "A", 3, 0), true },
        { "same point", line("A", 2, 5, "B", 2, 5), false },
        { "same X only", line("A", 2, 5, "B", 2, 6), true },
        { "curve", curve(5, 90), true },
        { "curve without radius", curve(0, 90), false },
        { "curve without angle", curve(5, 0), false },
        { "comma in start name", line("A,1", 0, 0, "B", 3, 0), false },
        { "comma in end name", line("A", 0, 0, "B,", 3, 0), false },
        { "line break in name", line("A\n", 0, 0, "B", 3, 0), false },
        { "carriage return in name", line("A", 0, 0, "B\r", 3, 0), false },
        { "start name reads as header", line(">>S", 0, 0, "B", 3, 0), false },
        { "end name reads as header", line("A", 0, 0, ">>", 3, 0), false },
        { "single > is fine", line(">A", 0, 0, "B", 3, 0), true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValidateElement(c.f), c.valid) << c.what;
}
