#include "common/XmlLine.h"

#include <gtest/gtest.h>

#include <string>

using namespace common;

namespace {

TEST(GetXmlAttribute, ValueBetweenQuotes)
{
    struct Case {
        std::string line, key, expected;
    };
    const Case cases[] = {
        { R"(<Alignment name="A1" length="523.4" staStart="0.000">)", "staStart", "0.000" },
        { R"(<Alignment name="A1" length="523.4" staStart="0.000">)", "staStart=", "0.000" },
        { R"(<Alignment name="A1" length="523.4" staStart="0.000">)", "name=", "A1" },
        { R"(<Curve rot="cw" radius="250.">)", "rot=", "cw" },
        { R"(<Curve rot="cw" radius="250.">)", "radius", "250." },
        { R"(<Curve rot='cw' radius="250.">)", "rot", "cw' radius=" }, // any opening mark is skipped
        { R"(<Curve rot=cw radius="250.">)", "rot=", "w radius=" }, // unquoted: from the second character
        { R"(<Curve rot=cw>)", "rot=", "" }, // no double quote after it
        { R"(<Curve rot="cw>)", "rot=", "" }, // no closing quote
        { R"(<Curve rot="cw">)", "radius=", "" }, // key missing
        { R"(<X mystaStart="5" staStart="7">)", "staStart", "5" }, // first occurrence, inside a word
        { R"(<X Name="a" name="b">)", "name", "b" }, // case-sensitive
        { R"(<X name="">)", "name", "" },
        { R"(<X name=)", "name", "" }, // key at the end of the line
        { "", "name", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetXmlAttribute(c.line, c.key), c.expected) << c.line << " / " << c.key;
}

TEST(GetXmlPointText, FirstTwoValuesJoinedByComma)
{
    struct Case {
        std::string line, tag, expected;
    };
    const Case cases[] = {
        { "<Start>1000.5 2000.25</Start>", "<Start", "1000.5,2000.25" },
        { "  <Start>  1000.5 2000.25  </Start>", "<Start", "1000.5,2000.25" },
        { "<Start>a b c</Start>", "<Start", "a,b" }, { "<Start>1  2</Start>", "<Start", "1," },
        { "<End>5</End>", "<End", "5" },
        { R"(<Curve rot="cw"><Start>1 2</Start><Center>3 4</Center><End>5 6</End></Curve>)", "<Center",
            "3,4" },
        { R"(<Curve rot="cw"><Start>1 2</Start><Center>3 4</Center><End>5 6</End></Curve>)", "<End", "5,6" },
        { R"(<PVI code="x">10.0 20.0</PVI>)", "<PVI", "10.0,20.0" },
        { "<Center>1 2", "<Center", "" }, // closing tag on the next line
        { "<Center>", "<Center", "" }, // nothing after the tag
        { "<Center 1 2 </Center>", "<Center", "" }, // the first ">" is the closing tag's: no content left
        { "<Start>1 2</Start>", "<Center", "" }, // tag missing
        { "<Start 1 2", "<Start", "" }, // no ">"
        { "<Start>1 2</Start>", "", "" }, // empty tag
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetXmlPointText(c.line, c.tag), c.expected) << c.line << " / " << c.tag;
}

} // namespace
