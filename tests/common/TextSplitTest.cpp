/*
 * Tests the comma splitters. SplitByComma fills a given container and a comma count, or returns a
 * new vector. LeadingFields cuts only the first few fields into views, and SplitRecord fills
 * fields and reports whether the record has six commas or more. Fields keep their bytes and blanks
 * as they are.
 */
#include "common/TextSplit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace common;

namespace {

using Fields = std::vector<std::string>;

TEST(SplitByComma, FieldsAndCommaCount)
{
    struct Case {
        std::string text;
        Fields fields;
        int commas;
    };
    const Case cases[] = {
        { "abc", { "abc" }, 0 }, { "a,,b", { "a", "", "b" }, 2 }, { "a,b,", { "a", "b", "" }, 2 },
        { ",", { "", "" }, 1 }, { ",x", { "", "x" }, 1 },
        { " a , b ", { " a ", " b " }, 1 }, // blanks are kept
        { "P1,1.0,2.0,0,P2,3.0,4.0,,", { "P1", "1.0", "2.0", "0", "P2", "3.0", "4.0", "", "" }, 8 },
        { "\xB5\xE3,\xA1\xDE", { "\xB5\xE3", "\xA1\xDE" }, 1 }, // bytes as they are
    };
    for (const Case& c : cases) {
        // Ten stale entries are more than most cases produce, so the splitter must shrink the
        // container to the fields found, not just overwrite the first ones.
        Fields fields { "stale", "stale", "stale", "stale", "stale", "stale", "stale", "stale", "stale",
            "stale" };
        // The count starts at -1, so a case in which the splitter never sets it fails.
        int commas = -1;
        SplitByComma(c.text, fields, commas);
        EXPECT_EQ(fields, c.fields) << c.text;
        EXPECT_EQ(commas, c.commas) << c.text;
        EXPECT_EQ(SplitByComma(c.text), c.fields) << c.text;
    }
}

TEST(SplitByComma, EmptyTextLeavesFieldsAndCountUntouched)
{
    Fields fields { "keep", "me" };
    int commas = 42;
    SplitByComma("", fields, commas);
    EXPECT_EQ(fields, (Fields { "keep", "me" }));
    EXPECT_EQ(commas, 42);
    EXPECT_TRUE(SplitByComma("").empty());
}

TEST(SplitByComma, ManyFieldsGrowTheContainer)
{
    // Fixed tables of 10 or 13 fields overflowed on such records.
    std::string text;
    // 500 values, each followed by a comma, give 500 commas and 501 fields, the last one empty,
    // although the container given holds only 13.
    for (int i = 0; i < 500; ++i)
        text += std::to_string(i) + ",";
    Fields fields(13);
    int commas = 0;
    SplitByComma(text, fields, commas);
    ASSERT_EQ(commas, 500);
    ASSERT_EQ(fields.size(), 501u);
    EXPECT_EQ(fields[0], "0");
    EXPECT_EQ(fields[499], "499");
    EXPECT_EQ(fields[500], "");
}

TEST(LeadingFields, OnlyTheFirstFieldsAreCut)
{
    const struct {
        std::string text;
        Fields fields;
    } cases[] = {
        { "P1,-1.5,2.5,x,y,z", { "P1", "-1.5", "2.5" } },
        { "P1,-1.5,2.5", { "P1", "-1.5", "2.5" } },
        { "P1,,", { "P1", "", "" } },
        { "P1,-1.5", { "P1", "-1.5" } },
        { "P1", { "P1" } },
        { "", { "" } },
    };
    for (const auto& c : cases) {
        std::string_view fields[3];
        // The return value is how many fields were written, at most 3 here; empty text still gives
        // one empty field.
        const int n = LeadingFields(c.text, fields, 3);
        EXPECT_EQ(Fields(fields, fields + n), c.fields) << c.text;
    }
}

TEST(SplitRecord, TrueFromSixCommasOn)
{
    struct Case {
        std::string text;
        bool more;
        size_t fieldCount;
    };
    // a,b,c,d,e,f has five commas and gives false, while a,b,c,d,e,f,g has six and gives true.
    const Case cases[] = {
        { "P1,1.0,2.0,0,P2,3.0,4.0,,", true, 9 },
        { "A,1.0,0.0,1,B,0.0,1.0,1.570796,1.0", true, 9 },
        { "a,b,c,d,e,f", false, 6 },
        { "a,b,c,d,e,f,g", true, 7 },
        { "a", false, 1 },
        { "a,b,c,d,e,f,g,h,i,j,k,l,m,n", true, 14 },
    };
    for (const Case& c : cases) {
        Fields fields;
        EXPECT_EQ(SplitRecord(c.text, fields), c.more) << c.text;
        EXPECT_EQ(fields.size(), c.fieldCount) << c.text;
    }
    Fields fields;
    SplitRecord("P1,1.0,2.0,0,P2,3.0,4.0,,", fields);
    EXPECT_EQ(fields, (Fields { "P1", "1.0", "2.0", "0", "P2", "3.0", "4.0", "", "" }));
}

TEST(SplitRecord, EmptyTextIsFalseAndWritesNothing)
{
    Fields fields { "old" };
    // Empty text returns false and, as with SplitByComma, leaves the container untouched.
    EXPECT_FALSE(SplitRecord("", fields));
    EXPECT_EQ(fields, (Fields { "old" }));
}

} // namespace
