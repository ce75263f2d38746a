// The streaming reader under the LandXML imports: values as written, any
// layout, several top-level elements, input that stops being XML.
#include "common/XmlStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using common::XmlElementReader;
using Token = XmlElementReader::Token;

namespace {

// "<name" for a start tag (with depth), "/name:text" for an end tag.
std::vector<std::string> Tokens(const std::string& xml, bool* failed = nullptr)
{
    XmlElementReader reader(xml);
    std::vector<std::string> out;
    for (Token t = reader.Next(); t != Token::Done; t = reader.Next()) {
        if (t == Token::Start)
            out.push_back("<" + std::to_string(reader.Depth()));
        else
            out.push_back("/" + std::to_string(reader.Depth()) + ":" + std::string(reader.Text()));
    }
    if (failed)
        *failed = reader.Failed();
    return out;
}

} // namespace

TEST(XmlElementReader, AttributesAsWrittenInAnyLayout)
{
    const std::string xml = "<a x=\"1&amp;2\"\n\ty = 'say \"hi\"' z=\"a>b\" w=\"\" name=\"n\" xname=\"no\"/>";
    XmlElementReader reader(xml);
    ASSERT_EQ(reader.Next(), Token::Start);
    EXPECT_TRUE(reader.Is("a"));
    const std::pair<const char*, const char*> cases[] = {
        { "x", "1&amp;2" }, // the entity as written
        { "y", "say \"hi\"" },
        { "z", "a>b" },
        { "w", "" },
        { "name", "n" }, // a whole attribute name, not the end of another
        { "missing", "" },
    };
    for (const auto& [name, value] : cases)
        EXPECT_EQ(reader.Attribute(name), value) << name;
    ASSERT_EQ(reader.Next(), Token::End);
    EXPECT_EQ(reader.Text(), "");
    EXPECT_EQ(reader.Next(), Token::Done);
    EXPECT_FALSE(reader.Failed());
}

TEST(XmlElementReader, TextsDepthsAndTheEndOfTheXml)
{
    struct Case {
        const char* what;
        std::string xml;
        std::vector<std::string> tokens;
        bool failed;
    } cases[] = {
        { "nested, line ends kept", "<a>\r\n <b>1\t 2</b>\r\n</a>\r\n",
            { "<1", "<2", "/2:1\t 2", "/1:\r\n <b>1\t 2</b>\r\n" }, false },
        { "an undeclared entity is kept and the reading goes on", "<a><b>1 &deg; 2</b><c/></a>",
            { "<1", "<2", "/2:1 &deg; 2", "<2", "/2:", "/1:<b>1 &deg; 2</b><c/>" }, false },
        { "several top-level elements", "<?xml version=\"1.0\"?><a>x</a>\n<b/>\n<c>y</c>",
            { "<1", "/1:x", "<1", "/1:", "<1", "/1:y" }, false },
        { "a byte order mark", "\xEF\xBB\xBF<a>x</a>", { "<1", "/1:x" }, false },
        { "a wrong end tag ends the reading", "<a><b></a><c/>", { "<1", "<2" }, true },
        { "a file cut short", "<a><b>1 2</b><b>3", { "<1", "<2", "/2:1 2", "<2" }, true },
        { "not XML at all", "no profiles here\n", {}, true },
        { "an unclosed start tag", "<TunnelCoordGeom name=\"open\"", {}, true },
    };
    for (const Case& c : cases) {
        bool failed = false;
        EXPECT_EQ(Tokens(c.xml, &failed), c.tokens) << c.what;
        EXPECT_EQ(failed, c.failed) << c.what;
    }
}

TEST(XmlElementReader, LargeInputReadAcrossItsPieces)
{
    // Values of every length straddle the places where the input is handed
    // to the XML reader in pieces.
    std::string xml = "<r>";
    for (int i = 0; i < 60000; ++i)
        xml += "<e v=\"" + std::string(i % 13, 'v') + std::to_string(i) + "\">" + std::to_string(i) + " "
            + std::string(i % 7, 't') + "</e>\n";
    xml += "</r>";
    XmlElementReader reader(xml);
    ASSERT_EQ(reader.Next(), Token::Start);
    int i = 0;
    for (Token t = reader.Next(); t != Token::Done; t = reader.Next()) {
        if (reader.Depth() != 2)
            continue;
        if (t == Token::Start) {
            ASSERT_EQ(reader.Attribute("v"), std::string(i % 13, 'v') + std::to_string(i));
        } else {
            ASSERT_EQ(reader.Text(), std::to_string(i) + " " + std::string(i % 7, 't'));
            ++i;
        }
    }
    EXPECT_EQ(i, 60000);
    EXPECT_FALSE(reader.Failed());
}

TEST(XmlElementReader, NestingEndsTenThousandLevelsDown)
{
    std::string deep;
    for (int i = 0; i < 20000; ++i)
        deep += "<a>";
    XmlElementReader reader(deep);
    int starts = 0;
    while (reader.Next() == Token::Start)
        ++starts;
    EXPECT_EQ(starts, 10000);
    EXPECT_TRUE(reader.Failed());
}

TEST(XmlElementReader, EntityDefinitionsCannotBlowUp)
{
    // Each level ten times the one before: 10^9 characters if expanded.
    std::string dtd = "<!DOCTYPE r [<!ENTITY e0 \"xxxxxxxxxx\">";
    for (int i = 1; i < 9; ++i) {
        dtd += "<!ENTITY e" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k)
            dtd += "&e" + std::to_string(i - 1) + ";";
        dtd += "\">";
    }
    dtd += "]>";
    bool failed = false;
    const auto tokens = Tokens(dtd + "<r><a n=\"1\">&e8;</a></r>", &failed);
    EXPECT_TRUE(failed);
    EXPECT_LE(tokens.size(), 2u);
}

TEST(SplitXmlValues, AnyWhiteSpaceBetweenValues)
{
    const std::pair<std::string, std::string> cases[] = {
        { "5000.5 2000.25", "5000.5,2000.25" },
        { "5000.5\t2000.25", "5000.5,2000.25" },
        { "  5000.5  \r\n 2000.25 12.5 ", "5000.5,2000.25" },
        { "7", "7" },
        { " \t\n", "" },
        { "", "" },
    };
    for (const auto& [text, point] : cases)
        EXPECT_EQ(common::XmlPointText(text), point) << text;
}
