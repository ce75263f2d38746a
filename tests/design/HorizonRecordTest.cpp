// AlignmentRecord splitting, row cells, records and chainage order.
#include "design/HorizonRecord.h"

#include "common/RoadFile.h"

#include <gtest/gtest.h>

using namespace design;

TEST(HorizonRecord, SplitAcceptsExactlyFiveFields)
{
    struct Case {
        const char* record;
        bool accepted;
        std::size_t fields;
    } cases[] = {
        { "100.0000,0,99999999.999,10.0000,20.0000", true, 5 },
        { ",,,,", true, 5 }, // empty fields count
        { "1,2,3,4", false, 4 },
        { "1,2,3,4,5,6", false, 6 },
        { "no commas", false, 1 },
    };
    for (const Case& c : cases) {
        std::vector<std::string> fields;
        EXPECT_EQ(SplitAlignmentRecord(c.record, fields), c.accepted) << c.record;
        EXPECT_EQ(fields.size(), c.fields) << c.record;
    }
    std::vector<std::string> untouched { "kept" };
    EXPECT_FALSE(SplitAlignmentRecord("", untouched));
    EXPECT_EQ(untouched, std::vector<std::string> { "kept" });
}

TEST(HorizonRecord, CellsShowTheTypeNameAndRecordsTurnItBack)
{
    struct Case {
        const char* record;
        std::vector<std::string> cells;
        const char* rebuilt;
    } cases[] = {
        { "0,0,99999999.999,1,2", { "0", "Line", "99999999.999", "1", "2" }, "0,0,99999999.999,1,2" },
        { "10,1,-250.,1,2", { "10", "Curve", "-250.", "1", "2" }, "10,1,-250.,1,2" },
        { "20,2,500,1,2", { "20", "Clothoid", "500", "1", "2" }, "20,2,500,1,2" },
        { "30,3,99999999.999,1,2", { "30", "End Point", "99999999.999", "1", "2" }, "30,3,99999999.999,1,2" },
        // A type the page does not know is kept as written.
        { "40,7,5,1,2", { "40", "7", "5", "1", "2" }, "40,7,5,1,2" },
        { "40,01,5,1,2", { "40", "01", "5", "1", "2" }, "40,01,5,1,2" },
        { "40,,5,1,2", { "40", "", "5", "1", "2" }, "40,,5,1,2" },
    };
    for (const Case& c : cases) {
        std::vector<std::string> cells;
        ASSERT_TRUE(HorizonCellsFromRecord(c.record, cells)) << c.record;
        EXPECT_EQ(cells, c.cells) << c.record;
        EXPECT_EQ(HorizonRecordFromCells(cells), c.rebuilt) << c.record;
    }
    std::vector<std::string> cells;
    EXPECT_FALSE(HorizonCellsFromRecord("1,0,2,3", cells));
    EXPECT_EQ(HorizonRecordFromCells({ "1", "Line", "2", "3", "4\r\n" }), "1,0,2,3,4");
    // A type name in another cell is that cell's text, not a type.
    EXPECT_EQ(HorizonRecordFromCells({ "1", "Curve", "Line", "3", "4" }), "1,1,Line,3,4");
}

TEST(HorizonRecord, ChainageKeyComparesToFourDecimals)
{
    EXPECT_EQ(ChainageKey("100.000000"), "100.0000");
    EXPECT_EQ(ChainageKey("100"), ChainageKey("100.0000"));
    EXPECT_NE(ChainageKey("100.0001"), ChainageKey("100.0000"));
    EXPECT_EQ(ChainageKey("K12+5"), "0.0000");
    EXPECT_EQ(ChainageKey(""), "0.0000");
}

TEST(HorizonRecord, ARadiusTextIsStorableExactlyWhenTheFileReadsItBack)
{
    // Each text as the radius of a record followed by another, written to a
    // .HLN file and read back: accepted texts come back as the same field of
    // the same record, refused ones would not.
    const struct {
        const char* radius;
        bool storable;
    } cases[] = {
        { "99999999.9990", true },
        { "abc", true },
        { " 50 ", true },
        { ">>5", true },
        { "End Road", true },
        { "1,5", false },
        { "15\n", false },
        { "EndRoad", false },
        { "50 EndRoad", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        EXPECT_EQ(IsStorableRadiusText(c.radius), c.storable);
        const std::string record = std::string("100.0000,1,") + c.radius + ",10.0000,20.0000";
        const std::string end = "200.0000,3,99999999.999,30.0000,40.0000";
        const common::BlockReadResult read
            = common::RoadFile::Read(common::RoadFile::Format({ { "Main", { record, end } } }));
        std::vector<std::string> fields;
        const bool readBack = read.blocks.size() == 1 && read.blocks[0].records.size() == 2
            && read.blocks[0].records[1] == end && SplitAlignmentRecord(read.blocks[0].records[0], fields)
            && fields[kHorizonRadius] == c.radius;
        EXPECT_EQ(readBack, c.storable);
    }
    // An empty radius reads back, but it is no radius at all.
    EXPECT_FALSE(IsStorableRadiusText(""));
}

TEST(HorizonRecord, ChainageOrderIsAscendingAndStable)
{
    EXPECT_EQ(ChainageOrder({ "250", "100", "175" }), (std::vector<int> { 1, 2, 0 }));
    // Equal chainages keep their order, also when written differently.
    EXPECT_EQ(
        ChainageOrder({ "5", "100.000000", "3", "100", "100.0000" }), (std::vector<int> { 2, 0, 1, 3, 4 }));
    EXPECT_EQ(ChainageOrder({ "-1", "x" }), (std::vector<int> { 0, 1 })); // "x" reads as 0
    EXPECT_TRUE(ChainageOrder({}).empty());
}
