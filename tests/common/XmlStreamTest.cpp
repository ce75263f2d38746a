// The streaming reader under the LandXML imports: values as written, any
// layout, several top-level elements, input that stops being XML.
#include "common/XmlStream.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <type_traits>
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

TEST(XmlElementReader, AttributesAsXmlGivesThemInAnyLayout)
{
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
            "<?xml version=\"1.0\"?>\n<!DOCTYPE a SYSTEM \"a[1].dtd\">\n<!-- <b> -->\n<a>x</a>",
            { "<1", "/1:x" }, false },
        { "nothing but a declaration and a comment", "<?xml version=\"1.0\"?>\n<!-- x -->\n", {}, false },
        { "blanks", " \r\n", {}, false },
        { "a stray end tag after the last element", "<a/>\n</b>", { "<1", "/1:" }, true },
        { "a byte order mark", "\xEF\xBB\xBF<a>x</a>", { "<1", "/1:x" }, false },
        { "a wrong end tag ends the reading", "<a><b></a><c/>", { "<1", "<2" }, true },
        { "a file cut short", "<a><b>1 2</b><b>3", { "<1", "<2", "/2:1 2", "<2" }, true },
        { "no element at all: nothing to read", "no profiles here\n", {}, false },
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
    const QString text = QString::fromUtf8("<a n=\"Tunnel \xC3\xA4\xE2\x88\x9E\">5000.5 2000\xC2\xB0</a>");
    auto withDeclaration = [&](const char* encoding) {
        return QString("<?xml version=\"1.0\" encoding=\"%1\"?>\n").arg(encoding) + text;
    };
    auto bytes = [](const QString& s, QStringConverter::Encoding e, bool bom) {
        QStringEncoder encoder(e, bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return QByteArray(encoder.encode(s)).toStdString();
    };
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
            const std::string xml = tag(limit - 1, prefix); // with xmlns:p on the root
            XmlElementReader reader(xml);
            ASSERT_EQ(reader.Next(), Token::Start);
            ASSERT_EQ(reader.Next(), Token::Start);
            if (*prefix == '\0') {
                EXPECT_EQ(reader.Attribute("k200"), "v=200");
            }
            EXPECT_EQ(reader.Next(), Token::End);
            EXPECT_FALSE(reader.Failed());
        }
        const std::string xml = tag(limit + 1, prefix);
        XmlElementReader reader(xml);
        while (reader.Next() != Token::Done) { }
        EXPECT_EQ(reader.Failure(), XmlElementReader::Fault::TooManyAttributes);
    }
}

// The reader keeps a view of its text: a temporary string cannot be given.
static_assert(!std::is_constructible_v<XmlElementReader, std::string>);
static_assert(!std::is_constructible_v<XmlElementReader, const std::string&&>);
static_assert(std::is_constructible_v<XmlElementReader, const std::string&>);

// Namespace declarations count while their element is open: many on
// siblings are read, too many in scope at once are refused.
TEST(XmlElementReader, RefusesFarTooManyNamespacesInScope)
{
    auto read = [](const std::string& xml, int* starts) {
        XmlElementReader reader(xml);
        *starts = 0;
        for (Token t = reader.Next(); t != Token::Done; t = reader.Next())
            *starts += t == Token::Start;
        return reader.Failure() == XmlElementReader::Fault::TooManyAttributes;
    };
    const int limit = XmlElementReader::kMaxNamespaces;
    auto nested = [](int n) {
        std::string xml = "<r xmlns:p=\"u\">";
        for (int i = 1; i < n; ++i)
            xml += "<p:e xmlns:q" + std::to_string(i) + "=\"u\">";
        for (int i = 1; i < n; ++i)
            xml += "</p:e>";
        return xml + "</r>";
    };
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
    EXPECT_EQ(starts, 5 * limit + 1);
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

// A document type with declarations of its own is refused before anything
// is read: its entities could expand without bound, its attribute defaults
// would be added to every tag.
TEST(XmlElementReader, DocumentTypesWithDeclarationsAreRefused)
{
    // Each level ten times the one before: 10^9 characters if expanded.
    std::string entities = "<!DOCTYPE r [<!ENTITY e0 \"xxxxxxxxxx\">";
    for (int i = 1; i < 9; ++i) {
        entities += "<!ENTITY e" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k)
            entities += "&e" + std::to_string(i - 1) + ";";
        entities += "\">";
    }
    const std::pair<const char*, std::string> cases[] = {
        { "nested entities", entities + "]>\n<r><a n=\"1\">&e8;</a></r>" },
        { "attribute defaults", "<!DOCTYPE r [<!ATTLIST a x CDATA \"v\">]>\n<r><a/></r>" },
        { "an empty subset", "<!DOCTYPE r []>\n<r/>" },
    };
    for (const auto& [what, xml] : cases) {
        SCOPED_TRACE(what);
        XmlElementReader reader(xml);
        EXPECT_EQ(reader.Next(), Token::Done);
        EXPECT_EQ(reader.Failure(), XmlElementReader::Fault::InternalSubset);
        EXPECT_EQ(reader.FaultLine(), 1);
        EXPECT_EQ(reader.FaultColumn(), 13); // the '['
    }
}

// Where the reading stopped is told in the file's own lines and columns,
// whatever the reader was handed instead (comments without their bodies,
// a root of our own); the column is the character where the fault was found.
TEST(XmlElementReader, FaultsAreToldAtTheirPlaceInTheFile)
{
    using Fault = XmlElementReader::Fault;
    std::string deep = "<r>\n";
    for (int i = 0; i < XmlElementReader::kMaxDepth; ++i)
        deep += "<a>";
    struct Case {
        const char* what;
        std::string xml;
        Fault fault;
        int line, column;
    } cases[] = {
        { "a bare ampersand", "<a>\n<b desc=\"Ramp A & B\"/></a>", Fault::NotWellFormed, 2, 18 },
        { "a stray end tag, CR LF lines", "<a>\r\n<b>1 2</b></c>\r\n</a>", Fault::NotWellFormed, 2, 14 },
        { "cut short", "<a>\n<b>1 2</b>\n<c>3", Fault::NotWellFormed, 3, 4 },
        { "after long comments", "<!-- one\ntwo -->\n<a><!-- x\n\n -->\n<b>&</b></a>", Fault::NotWellFormed,
            6, 5 },
        { "after wide characters", "<a>\xC3\xA4\xE2\x88\x9E <b x='&'/></a>", Fault::NotWellFormed, 1, 14 },
        { "a lone CR ends a line", "<a>\r<b>\r&</b></a>", Fault::NotWellFormed, 3, 2 },
        { "a subset after a declaration",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE a\n [<!ENTITY e \"x\">]><a>&e;</a>", Fault::InternalSubset, 3,
            2 },
        // Ends at the start tag one level too deep.
        { "nested too deep", deep, Fault::TooDeep, 2, 3 * XmlElementReader::kMaxDepth },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XmlElementReader reader(c.xml);
        while (reader.Next() != Token::Done) { }
        EXPECT_EQ(reader.Failure(), c.fault);
        EXPECT_EQ(reader.FaultLine(), c.line);
        EXPECT_EQ(reader.FaultColumn(), c.column);
        EXPECT_EQ(reader.FaultDetail().isEmpty(), c.fault != Fault::NotWellFormed);
    }
}

namespace {

// Random well-formed documents of the kinds of markup a file may hold:
// elements, attributes in either quote, references, comments, CDATA
// sections, processing instructions, a document type without declarations,
// some texts long enough to span the pieces the reader is handed.
class RandomDocument {
public:
    explicit RandomDocument(unsigned seed)
        : m_rng(seed)
    {
    }

    std::string Make()
    {
        std::string doc;
        if (Chance(2))
            doc += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        if (Chance(4))
            doc += "<!DOCTYPE LandXML>\n";
        doc += Misc();
        m_elements = 0;
        Element(doc, 0);
        doc += Misc();
        return doc;
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    bool Chance(int oneIn) { return Pick(oneIn) == 0; }

    template <std::size_t N> const char* From(const char* const (&pieces)[N]) { return pieces[Pick(N)]; }

    // Comments and processing instructions, between elements or outside
    // the root.
    std::string Misc()
    {
        std::string out;
        while (Chance(3))
            out += Chance(2) ? Comment() : Instruction();
        if (Chance(2))
            out += From({ "\n", " ", "\r\n", "\t" });
        return out;
    }

    std::string Comment()
    {
        static const char* const pieces[] = { "a", " ", "-", " -> ", ">", "<b>", "&", "\n", "]]>", "x-y" };
        std::string body;
        for (int n = Pick(8); n > 0; --n) {
            const std::string piece = From(pieces);
            if (!body.empty() && body.back() == '-' && piece.front() == '-')
                continue; // "--" may not stand in a comment
            body += piece;
        }
        if (!body.empty() && body.back() == '-')
            body += ' ';
        return "<!--" + body + "-->";
    }

    std::string Instruction()
    {
        static const char* const pieces[] = { "a", " ", ">", "?", "<x>", "&", "\"" };
        std::string body;
        for (int n = Pick(6); n > 0; --n) {
            const std::string piece = From(pieces);
            if (!body.empty() && body.back() == '?' && piece.front() == '>')
                continue;
            body += piece;
        }
        if (!body.empty() && body.back() == '?')
            body += ' ';
        return "<?pi " + body + "?>";
    }

    std::string CData()
    {
        static const char* const pieces[]
            = { "1 2", "<a>", "&amp;", "]", "> ", "--", "<!-- -->", "\n", "\xC3\xA4" };
        std::string body;
        for (int n = Pick(6); n > 0; --n) {
            const std::string piece = From(pieces);
            if ((body + piece).find("]]>") != std::string::npos)
                continue;
            body += piece;
        }
        if (!body.empty() && body.back() == ']')
            body += ' ';
        return "<![CDATA[" + body + "]]>";
    }

    std::string Text()
    {
        static const char* const pieces[]
            = { "5000.5", " ", "2000.25", "\n", "\t", "\r\n", "&amp;", "&lt;", "&gt;", "&quot;", "&apos;",
                  "&#65;", "&#x42;", ">", "] ", "-", "'", "\"", "\xC3\xA4", "\xE2\x88\x9E" };
        std::string text;
        for (int n = Pick(6); n > 0; --n)
            text += From(pieces);
        if (Chance(40))
            text += std::string(static_cast<std::size_t>(2000 + Pick(6000)), 'v');
        return text;
    }

    std::string Value(char quote)
    {
        static const char* const pieces[]
            = { "A", "1.5", " ", "\n", "\t", "\r\n", "&amp;", "&lt;", "&#10;", "&#9;", ">", "=", "\xC3\xA4" };
        std::string value;
        for (int n = Pick(5); n > 0; --n)
            value += From(pieces);
        if (Chance(3))
            value += quote == '"' ? '\'' : '"';
        return value;
    }

    void Element(std::string& doc, int depth)
    {
        static const char* const names[]
            = { "LandXML", "Alignment", "CoordGeom", "Line", "Start", "End", "P", "q1" };
        static const char* const attributes[] = { "name", "staStart", "length", "x", "pntRef", "desc" };
        ++m_elements;
        const std::string name = From(names);
        doc += "<" + name;
        const int count = Pick(4);
        for (int i = 0; i < count; ++i) {
            const char quote = Chance(2) ? '"' : '\'';
            doc += From({ " ", "\n  ", "\t" });
            doc += std::string(attributes[i]) + From({ "=", " = " }) + quote + Value(quote) + quote;
        }
        if (Chance(5)) {
            doc += Chance(2) ? "/>" : " />";
            return;
        }
        doc += ">";
        const int children = depth < 5 && m_elements < 300 ? Pick(5) : 0;
        for (int i = 0; i <= children; ++i) {
            doc += Text();
            if (Chance(6))
                doc += Comment();
            if (Chance(8))
                doc += CData();
            if (Chance(10))
                doc += Instruction();
            if (i < children)
                Element(doc, depth + 1);
        }
        doc += "</" + name + ">";
    }

    std::mt19937 m_rng;
    int m_elements = 0;
};

// What Qt's reader alone makes of a document, in the reader's terms: each
// start tag with its attributes, each end tag with the character data
// since the last tag. Empty with *ok false when Qt finds it not well-formed.
struct QtToken {
    bool start;
    std::string name;
    int depth;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
};

std::vector<QtToken> QtTokens(const std::string& doc, bool* ok)
{
    QXmlStreamReader qt(QByteArray::fromStdString(doc));
    std::vector<QtToken> tokens;
    QString chars;
    int depth = 0;
    auto local = [](QStringView s) { return s.toString().toLocal8Bit().toStdString(); };
    while (!qt.atEnd()) {
        switch (qt.readNext()) {
        case QXmlStreamReader::StartElement: {
            QtToken t { true, local(qt.name()), ++depth, {}, {} };
            for (const QXmlStreamAttribute& a : qt.attributes())
                t.attributes.emplace_back(local(a.qualifiedName()), local(a.value()));
            tokens.push_back(std::move(t));
            chars.clear();
            break;
        }
        case QXmlStreamReader::Characters:
            chars += qt.text();
            break;
        case QXmlStreamReader::EndElement:
            tokens.push_back({ false, local(qt.name()), depth--, {}, chars.toLocal8Bit().toStdString() });
            chars.clear();
            break;
        default:
            break;
        }
    }
    *ok = !qt.hasError();
    return tokens;
}

// "" when the reader gives what Qt's reader gives; otherwise the first
// difference.
std::string Difference(const std::string& doc, const std::vector<QtToken>& expected)
{
    XmlElementReader reader(doc);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QtToken& want = expected[i];
        const std::string at = "token " + std::to_string(i) + " (" + want.name + "): ";
        const Token t = reader.Next();
        if (t != (want.start ? Token::Start : Token::End))
            return at + "another kind of token";
        if (reader.Name() != want.name || reader.Depth() != want.depth)
            return at + "name or depth " + reader.Name() + " " + std::to_string(reader.Depth());
        for (const auto& [name, value] : want.attributes)
            if (reader.Attribute(name) != value)
                return at + "attribute " + name + " [" + reader.Attribute(name) + "]";
        if (!want.start && reader.Text() != want.text)
            return at + "text [" + reader.Text() + "] instead of [" + want.text + "]";
    }
    if (reader.Next() != Token::Done)
        return "more tokens";
    if (reader.Failed())
        return "failed: " + reader.FaultDetail().toStdString();
    return {};
}

} // namespace

// The pre-scanner hands the XML reader the same document: random valid
// documents read alike through it and through Qt's reader alone.
TEST(XmlElementReader, RandomDocumentsReadAsQtReadsThem)
{
    RandomDocument random(20261213);
    int differing = 0;
    std::string first;
    for (int i = 0; i < 1500; ++i) {
        const std::string doc = random.Make();
        bool ok = false;
        const std::vector<QtToken> expected = QtTokens(doc, &ok);
        ASSERT_TRUE(ok) << doc; // the generator writes well-formed XML only
        const std::string difference = Difference(doc, expected);
        if (!difference.empty() && differing++ == 0)
            first = difference + "\nin\n" + doc.substr(0, 3000);
    }
    EXPECT_EQ(differing, 0) << first;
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
