/*
 * Checks the text that compute::CDataToDxf builds. WriteHeader opens an ENTITIES section, each
 * Write call appends one entity as group code and value lines, and WriteFooter closes the section
 * and the file. Every entity, polyline vertex and SEQEND takes the next NextHandle number,
 * starting at 1, as its group 5 handle. Further cases cover empty and uneven polylines, handle
 * counts past 65535, line breaks inside a text, and the escaping and character counting done by
 * DxfTextValue and TextCharacterCount.
 */
#include "compute/CDataToDxf.h"

#include <gtest/gtest.h>

namespace {

// Joins group code / value lines with CR LF, as the file holds them.
std::string Lines(std::initializer_list<const char*> lines)
{
    std::string s;
    for (const char* l : lines)
        s += std::string(l) + "\r\n";
    return s;
}

} // namespace

TEST(DxfWriter, WritesEachEntityWithItsGroupsInOrder)
{
    compute::CDataToDxf dxf;
    dxf.WriteHeader();
    // Coordinates get four decimals, rounded, so 3.123456 becomes "3.1235". Every z value is the
    // fixed "0.0".
    dxf.WriteLine(1, -2.5, 3.123456, 4, "Title", 33);
    dxf.WritePolyline({ 0, 1.5 }, { 2, -3 }, "0", 22);
    // The last two arguments land in reverse group order: 1 goes to group 72 and 2 to group 73.
    // The height 0.123 keeps two decimals, "0.12".
    dxf.WriteText(0.5, -0.25, 0.123, "K0+350", "Title", 66, "STANDARD", 1, 2);
    dxf.WriteText(1, 2, 0.004, "x", "1", 7, "", 0, 0);
    dxf.WriteFooter();

    const std::string expected = Lines({ "0", "SECTION", "2", "ENTITIES", //
        "0", "LINE", "5", "1", "100", "AcDbEntity", "8", "Title", "62", "33", "100", "AcDbLine", "10",
        "1.0000", "20", "-2.5000", "30", "0.0", "11", "3.1235", "21", "4.0000", "31", "0.0", //
        "0", "POLYLINE", "5", "2", "100", "AcDbEntity", "8", "0", "62", "22", "100", "AcDb2dPolyline", "66",
        "1", "10", "0.0", "20", "0.0", "30", "0.0", "70", "1", //
        "0", "VERTEX", "5", "3", "100", "AcDbEntity", "8", "0", "100", "AcDbVertex", "100", "AcDb2dVertex",
        "10", "0.0000", "20", "2.0000", "30", "0.0", //
        "0", "VERTEX", "5", "4", "100", "AcDbEntity", "8", "0", "100", "AcDbVertex", "100", "AcDb2dVertex",
        "10", "1.5000", "20", "-3.0000", "30", "0.0", //
        "0", "SEQEND", "5", "5", "100", "AcDbEntity", "8", "0", //
        "0", "TEXT", "5", "6", "100", "AcDbEntity", "8", "Title", "62", "66", "7", "STANDARD", "73", "2",
        "72", "1", "100", "AcDbText", "10", "0.5000", "20", "-0.2500", "30", "0.0", "40", "0.12", "1",
        "K0+350", //
        // no style: no group 7; a tiny height keeps two decimals
        "0", "TEXT", "5", "7", "100", "AcDbEntity", "8", "1", "62", "7", "73", "0", "72", "0", "100",
        "AcDbText", "10", "1.0000", "20", "2.0000", "30", "0.0", "40", "0.00", "1", "x", //
        "0", "ENDSEC", "0", "EOF" });
    EXPECT_EQ(dxf.Text(), expected);
    EXPECT_EQ(dxf.NextHandle, 8);
}

TEST(DxfWriter, PolylineWithoutPointsAndMismatchedArrays)
{
    compute::CDataToDxf empty;
    empty.WritePolyline({}, {}, "1", 72);
    EXPECT_EQ(empty.Text().find("VERTEX"), std::string::npos);
    EXPECT_NE(empty.Text().find("SEQEND"), std::string::npos);
    EXPECT_EQ(empty.NextHandle, 3); // POLYLINE and SEQEND

    // A y array shorter than x never reads past its end.
    compute::CDataToDxf shorter;
    // Three x against one y give a single VERTEX, so POLYLINE, VERTEX and SEQEND take handles 1 to
    // 3.
    shorter.WritePolyline({ 1, 2, 3 }, { 4 }, "1", 72);
    EXPECT_EQ(shorter.NextHandle, 4);
}

TEST(DxfWriter, HandlesKeepCountingPastSixteenBits)
{
    compute::CDataToDxf dxf;
    std::vector<double> x(40000, 1.0);
    dxf.WritePolyline(x, x, "0", 22);
    // One POLYLINE, 40000 vertices and a SEQEND use handles 1 to 40002. Every coordinate is 1.0,
    // so a line starting with a minus could only be a handle that turned negative.
    EXPECT_EQ(dxf.NextHandle, 40003);
    EXPECT_NE(dxf.Text().find("5\r\n40002\r\n"), std::string::npos);
    EXPECT_EQ(dxf.Text().find("\r\n-"), std::string::npos);
}

TEST(DxfWriter, LineBreaksInATextStayInsideItsValue)
{
    compute::CDataToDxf dxf;
    dxf.WriteText(0, 0, 1, "K0+1\r\n0 EOF\n", "Title", 66, "STANDARD", 0, 0);
    const std::string& t = dxf.Text();
    // Each CR and each LF becomes one space, so the fake "0 EOF" stays inside the group 1 value.
    EXPECT_NE(t.find("1\r\nK0+1  0 EOF \r\n"), std::string::npos) << t;
}

TEST(DxfWriter, TextsBeyondAsciiAreEscapedForEveryReader)
{
    struct Case {
        const char* text; // UTF-8, the local encoding here
        const char* value;
        std::size_t characters;
    };
    const Case cases[] = {
        { "K0+350.00", "K0+350.00", 9 },
        { "S\xC3\xBC"
          "d",
            "S\\U+00FCd", 3 },
        { "\xE9\x9A\xA7\xE9\x81\x93", "\\U+96A7\\U+9053", 2 }, // CJK
        { "\xF0\x9F\x98\x80", "\\U+D83D\\U+DE00", 1 }, // beyond 16 bits: its two UTF-16 units
        { "a\\b C:\\U+0041 \\m+1", "a\\b C:\\U+005CU+0041 \\U+005Cm+1", 18 }, // no escape by accident
        { "", "", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(compute::DxfTextValue(c.text), c.value);
        EXPECT_EQ(compute::TextCharacterCount(c.text), c.characters);
        compute::CDataToDxf dxf;
        dxf.WriteText(0, 0, 1, c.text, "Title", 66, "", 0, 0);
        // The escaped value must be exactly what follows the group 1 code line of the written TEXT
        // entity.
        EXPECT_NE(dxf.Text().find(std::string("\r\n1\r\n") + c.value + "\r\n"), std::string::npos);
    }
}
