// The ProfileRecord: which records get a row, the texts the page writes, and
// the check of Add.
#include "design/VerticalRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using design::ProfilePoint;

// The split is on every comma, so an empty field or a trailing comma still counts. A record is
// listed only when that gives exactly four fields: "1,2,3,4," splits into five and is refused.
TEST(VerticalRecord, OnlyFourFieldRecordsAreListed)
{
    struct Case {
        const char* record;
        bool listed;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        { "1250.0000,102.3500,0.0000,0.0000", true, { "1250.0000", "102.3500", "0.0000", "0.0000" } },
        { "1,2,3,4", true, { "1", "2", "3", "4" } },
        { ",,,", true, { "", "", "", "" } }, // empty fields count
        { "1,2,3,", true, { "1", "2", "3", "" } }, // a trailing comma gives a field
        { "abc,x,,y", true, { "abc", "x", "", "y" } }, // texts are not judged here
        { "", false, {} },
        { "1,2,3", false, {} },
        { "1,2,3,4,5", false, {} },
        { "1,2,3,4,", false, {} },
        { "1250.0000", false, {} },
    };
    for (const Case& c : cases) {
        // The vector starts with a sentinel, so a refused record can be seen to leave it as it was
        // rather than clear or part-fill it.
        std::vector<std::string> fields = { "untouched" };
        EXPECT_EQ(design::SplitProfileRecord(c.record, fields), c.listed) << c.record;
        if (c.listed)
            EXPECT_EQ(fields, c.fields) << c.record;
        else
            EXPECT_EQ(fields, std::vector<std::string> { "untouched" }) << c.record;
    }
}

// ProfileCells writes every value with four decimals and rounds: 12.34567 becomes "12.3457" and
// 100.00004 becomes "100.0000". ProfilePointOfCells reads only the leading number of each cell, so
// "12abc" gives 12, while an empty cell or "K1+5" gives 0.
TEST(VerticalRecord, PageWritesFourDecimalsAndReadsLeadingNumbers)
{
    EXPECT_EQ(design::ProfileCells({ 1250, 102.35, 0, 0 }),
        (std::vector<std::string> { "1250.0000", "102.3500", "0.0000", "0.0000" }));
    EXPECT_EQ(design::ProfileCells({ 100.00004, -3.25, -2000, 12.34567 }),
        (std::vector<std::string> { "100.0000", "-3.2500", "-2000.0000", "12.3457" }));

    const ProfilePoint p = design::ProfilePointOfCells({ "500.083417", "12abc", "", "K1+5" });
    EXPECT_DOUBLE_EQ(p.chainage, 500.083417);
    EXPECT_DOUBLE_EQ(p.height, 12);
    EXPECT_EQ(p.radius, 0);
    EXPECT_EQ(p.tangentLength, 0);
    // Missing cells read as 0.
    const ProfilePoint short_ = design::ProfilePointOfCells({ "7" });
    EXPECT_EQ(short_.chainage, 7);
    EXPECT_EQ(short_.tangentLength, 0);
}

// A point is refused when all four values are zero, with negative zero counted as zero. It is also
// refused when any value is infinite or NaN. One nonzero value, however small (1e-9 here), is
// enough for it to pass.
TEST(VerticalRecord, AddRefusesAllZeroAndUnwritableValues)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        ProfilePoint p;
        bool valid;
    };
    const Case cases[] = {
        { { 0, 0, 0, 0 }, false },
        { { -0.0, 0, -0.0, 0 }, false },
        { { 0, 0, 0, 5 }, true }, // any one value is enough
        { { 0, 0, -1, 0 }, true },
        { { 0, 1e-9, 0, 0 }, true },
        { { 100, 102, 0, 0 }, true },
        { { inf, 102, 0, 0 }, false },
        { { 100, std::nan(""), 0, 0 }, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(design::IsNewPointValid(c.p), c.valid)
            << c.p.chainage << "," << c.p.height << "," << c.p.radius << "," << c.p.tangentLength;
}
