// The streaming reader under the LandXML imports: values as written, any
// layout, several top-level elements, input that stops being XML.
#include "common/XmlStream.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using common::XmlElementReader;
using Token = XmlElementReader::Token;

namespace {

// "<name" for a start tag (with depth), "/name:text" for an end tag.
std::vector<std::string> Tokens(const std::string& xml, bool* failed = nullptr)
{
    // A start tag becomes < plus its depth, and an end tag becomes / plus its depth, a colon and
    // the element's text. Failed is read only once Done has been returned.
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

TEST(XmlElementReader, AttributesAsXmlGivesThemInAnyLayout)
{
    // One start tag holds each attribute layout to check: an entity, single quotes around double
    // quotes, a > inside a value, an empty value, a name that ends another name, line breaks and
    // tabs, and character references.
    const std::string xml = "<a x=\"1&amp;2\"\n\ty = 'say \"hi\"' z=\"a>b\" w=\"\" name=\"n\" xname=\"no\""
                            " br=\"1\n2\r\n3\t4\" ref=\"&#65;&#x42;\" keep=\"a&#10;b\"/>";
    XmlElementReader reader(xml);
    ASSERT_EQ(reader.Next(), Token::Start);
    EXPECT_TRUE(reader.Is("a"));
    const std::pair<const char*, const char*> cases[] = {
        { "x", "1&2" }, // the entity replaced
        { "y", "say \"hi\"" }, { "z", "a>b" }, { "w", "" },
        { "name", "n" }, // a whole attribute name, not the end of another
        { "missing", "" }, { "br", "1 2 3 4" }, // line breaks and tabs read as blanks
        { "ref", "AB" }, { "keep", "a\nb" }, // a line break written as a reference stays one
    };
    for (const auto& [name, value] : cases)
        EXPECT_EQ(reader.Attribute(name), value) << name;
    // A self-closing tag still gives an End token, with empty text.
    ASSERT_EQ(reader.Next(), Token::End);
    EXPECT_EQ(reader.Text(), "");
    EXPECT_EQ(reader.Next(), Token::Done);
    EXPECT_FALSE(reader.Failed());
}

TEST(XmlElementReader, TextsDepthsAndTheEndOfTheXml)
{
    // Each case lists the tokens expected and whether the reader ends up Failed. Tokens read
    // before a failure stay in the list, so a wrong end tag or a cut file still shows the elements
    // opened before it.
    struct Case {
        const char* what;
        std::string xml;
        std::vector<std::string> tokens;
        bool failed;
    } cases[] = {
        { "nested, line ends kept", "<a>\r\n <b>1\t 2</b>\r\n</a>\r\n", { "<1", "<2", "/2:1\t 2", "/1:\n" },
            false },
        { "an undeclared entity is a blank and the reading goes on", "<a><b>1&deg;2</b><c/></a>",
            { "<1", "<2", "/2:1 2", "<2", "/2:", "/1:" }, false },
        { "entities, references, CDATA and comments", "<a>1&amp;<!-- 3 4 --><![CDATA[<5>]]>&#54;</a>",
            { "<1", "/1:1&<5>6" }, false },
        { "a comment instead of a value", "<b><!--,bp-->5 6</b>", { "<1", "/1:5 6" }, false },
        { "several top-level elements", "<?xml version=\"1.0\"?><a>x</a>\n<b/>\n<c>y</c>",
            { "<1", "/1:x", "<1", "/1:", "<1", "/1:y" }, false },
        { "a declaration, a document type and a comment before the root",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY e \"[x]\">]>\n<!-- <b> -->\n<a>&e;</a>",
            { "<1", "/1:[x]" }, false },
        { "a byte order mark", "\xEF\xBB\xBF<a>x</a>", { "<1", "/1:x" }, false },
        { "a wrong end tag ends the reading", "<a><b></a><c/>", { "<1", "<2" }, true },
        { "a file cut short", "<a><b>1 2</b><b>3", { "<1", "<2", "/2:1 2", "<2" }, true },
        { "not XML at all", "no profiles here\n", {}, true },
        { "an unclosed start tag", "<TunnelCoordGeom name=\"open\"", {}, true },
        { "an unclosed comment", "<a>1<!-- 2</a>", { "<1" }, true },
    };
    for (const Case& c : cases) {
        bool failed = false;
        EXPECT_EQ(Tokens(c.xml, &failed), c.tokens) << c.what;
        EXPECT_EQ(failed, c.failed) << c.what;
    }
}

// The same document in each encoding a LandXML file may come in.
TEST(XmlElementReader, DecodesTheFilesEncoding)
{
    // The name and the content both hold non-ASCII characters, so a wrong decoding changes both of
    // them.
    const QString text = QString::fromUtf8("<a n=\"Tunnel \xC3\xA4\xE2\x88\x9E\">5000.5 2000\xC2\xB0</a>");
    auto withDeclaration = [&](const char* encoding) {
        // All UTF-16 cases except big-endian without a mark carry a declaration naming UTF-16;
        // that last one has to be recognised from its bytes alone.
        return QString("<?xml version=\"1.0\" encoding=\"%1\"?>\n").arg(encoding) + text;
    };
    auto bytes = [](const QString& s, QStringConverter::Encoding e, bool bom) {
        QStringEncoder encoder(e, bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return QByteArray(encoder.encode(s)).toStdString();
    };
    // Attribute values and text come back as UTF-8 bytes whatever the file's encoding, as the
    // Latin-1 case below also shows.
    const std::string name = "Tunnel \xC3\xA4\xE2\x88\x9E"; // local 8-bit: UTF-8
    const std::pair<const char*, std::string> cases[] = {
        { "UTF-8", text.toUtf8().toStdString() },
        { "UTF-8 with BOM", bytes(text, QStringConverter::Utf8, true) },
        { "UTF-16LE with BOM", bytes(withDeclaration("UTF-16"), QStringConverter::Utf16LE, true) },
        { "UTF-16BE with BOM", bytes(withDeclaration("UTF-16"), QStringConverter::Utf16BE, true) },
        { "UTF-16LE without BOM", bytes(withDeclaration("UTF-16"), QStringConverter::Utf16LE, false) },
        { "UTF-16BE without BOM", bytes(text, QStringConverter::Utf16BE, false) },
    };
    for (const auto& [what, file] : cases) {
        XmlElementReader reader(file);
        ASSERT_EQ(reader.Next(), Token::Start) << what;
        EXPECT_EQ(reader.Attribute("n"), name) << what;
        ASSERT_EQ(reader.Next(), Token::End) << what;
        EXPECT_EQ(reader.Text(), "5000.5 2000\xC2\xB0") << what;
        EXPECT_EQ(reader.Next(), Token::Done) << what;
        EXPECT_FALSE(reader.Failed()) << what;
    }

    // A declared 8-bit encoding: "\xE4" is a-umlaut in Latin-1.
    const std::string latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a n=\"\xE4\"/>";
    XmlElementReader reader(latin1);
    ASSERT_EQ(reader.Next(), Token::Start);
    EXPECT_EQ(reader.Attribute("n"), "\xC3\xA4");
}

// A start tag far beyond what LandXML writes is refused before the XML reader
// compares its attributes; up to the limit every attribute is read.
TEST(XmlElementReader, RefusesTagsWithFarTooManyAttributes)
{
    // Builds a root that declares prefix p, with a child a holding the given number of attributes
    // named from the prefix, k and the index. The three prefixes cover plain attributes, prefixed
    // attributes and namespace declarations.
    auto tag = [](int attributes, const char* prefix) {
        std::string xml = "<r xmlns:p=\"u\"><a";
        for (int i = 0; i < attributes; ++i)
            xml += std::string(" ") + prefix + "k" + std::to_string(i) + "=\"v=" + std::to_string(i) + "\"";
        return xml + ">t</a></r>";
    };
    for (const char* prefix : { "", "p:", "xmlns:q" }) {
        SCOPED_TRACE(prefix);
        const int limit = XmlElementReader::kMaxAttributes;
        {
            // One attribute below the limit must be read in full; the value check runs only for
            // the unprefixed names, which are looked up without a prefix.
            XmlElementReader reader(tag(limit - 1, prefix)); // with xmlns:p on the root
            ASSERT_EQ(reader.Next(), Token::Start);
            ASSERT_EQ(reader.Next(), Token::Start);
            if (*prefix == '\0') {
                EXPECT_EQ(reader.Attribute("k200"), "v=200");
            }
            EXPECT_EQ(reader.Next(), Token::End);
            EXPECT_FALSE(reader.Failed());
        }
        // One attribute above the limit must set Refused as well as Failed.
        XmlElementReader reader(tag(limit + 1, prefix));
        while (reader.Next() != Token::Done) { }
        EXPECT_TRUE(reader.Failed());
        EXPECT_TRUE(reader.Refused());
    }
}

// Namespace declarations count while their element is open: many on
// siblings are read, too many in scope at once are refused.
TEST(XmlElementReader, RefusesFarTooManyNamespacesInScope)
{
    // read counts the start tags through starts and returns Refused, so the caller can see how far
    // reading got.
    auto read = [](const std::string& xml, int* starts) {
        XmlElementReader reader(xml);
        *starts = 0;
        for (Token t = reader.Next(); t != Token::Done; t = reader.Next())
            *starts += t == Token::Start;
        return reader.Refused();
    };
    const int limit = XmlElementReader::kMaxNamespaces;
    // Each inner element declares one more namespace while all its ancestors stay open, so n
    // declarations are in scope at the deepest point, counting the root's.
    auto nested = [](int n) {
        std::string xml = "<r xmlns:p=\"u\">";
        for (int i = 1; i < n; ++i)
            xml += "<p:e xmlns:q" + std::to_string(i) + "=\"u\">";
        for (int i = 1; i < n; ++i)
            xml += "</p:e>";
        return xml + "</r>";
    };
    // Each sibling declares namespaces but closes at once, so few are in scope at any moment even
    // though their total is far above the limit.
    std::string siblings = "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\">";
    for (int i = 0; i < 5 * limit; ++i)
        siblings
            += "<Alignment xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" xmlns:x=\"u\" name=\"A\"/>";
    siblings += "</LandXML>";
    int starts = 0;
    EXPECT_FALSE(read(nested(limit), &starts));
    EXPECT_EQ(starts, limit);
    EXPECT_TRUE(read(nested(limit + 1), &starts));
    EXPECT_FALSE(read(siblings, &starts));
    // All 5 times limit siblings are read, plus the root.
    EXPECT_EQ(starts, 5 * limit + 1);
}

TEST(XmlElementReader, LargeInputReadAcrossItsPieces)
{
    // Values of every length straddle the places where the input is handed
    // to the XML reader in pieces.
    std::string xml = "<r>";
    // Values whose lengths change with i make the input long enough to be passed on in pieces, so
    // value boundaries land at many offsets.
    for (int i = 0; i < 60000; ++i)
        xml += "<e v=\"" + std::string(i % 13, 'v') + std::to_string(i) + "\">" + std::to_string(i) + " "
            + std::string(i % 7, 't') + "</e>\n";
    xml += "</r>";
    XmlElementReader reader(xml);
    ASSERT_EQ(reader.Next(), Token::Start);
    int i = 0;
    for (Token t = reader.Next(); t != Token::Done; t = reader.Next()) {
        // Only the e elements at depth 2 are checked; the root's own tokens are skipped.
        if (reader.Depth() != 2)
            continue;
        if (t == Token::Start) {
            ASSERT_EQ(reader.Attribute("v"), std::string(i % 13, 'v') + std::to_string(i));
        } else {
            ASSERT_EQ(reader.Text(), std::to_string(i) + " " + std::string(i % 7, 't'));
            // The text check runs at each End, so i counts finished elements and must reach 60000.
            ++i;
        }
    }
    EXPECT_EQ(i, 60000);
    EXPECT_FALSE(reader.Failed());
}

TEST(XmlElementReader, NestingEndsTenThousandLevelsDown)
{
    std::string deep;
    // 20000 start tags that are never closed: the reader must stop with a failure after 10000
    // levels.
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
    // Each of e1 to e8 refers ten times to the level below, so e8 would expand to 10^9 characters.
    // The reader must fail instead, after starting at most the root and a.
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
    // XmlPointText joins the first two values, split by any whitespace, with a comma. A single
    // value stays alone, and blank or empty text gives an empty result.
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
