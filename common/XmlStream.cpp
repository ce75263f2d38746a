#include "common/XmlStream.h"

#include <QByteArrayView>
#include <QString>
#include <QXmlStreamEntityResolver>
#include <QXmlStreamReader>

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

namespace common {

namespace {

    // Input goes to the reader in pieces, so its copy of the text stays small.
    constexpr std::size_t kFirstChunk = 4096;
    constexpr std::size_t kMaxChunk = 1 << 20;

    // Several top-level elements are read inside a root of our own.
    constexpr char16_t kWrapperStart[] = u"<_>";
    constexpr char16_t kWrapperEnd[] = u"</_>";

    bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    // The encoding an XML declaration names ("" when there is none), read
    // from the first bytes of an ASCII-compatible file.
    std::string DeclaredEncoding(std::string_view bytes)
    {
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
            bytes.remove_prefix(3);
        if (bytes.substr(0, 5) != "<?xml")
            return {};
        const std::size_t end = bytes.find("?>");
        const std::string_view decl = bytes.substr(0, std::min(end, std::size_t { 200 }));
        const std::size_t key = decl.find("encoding");
        if (key == std::string_view::npos)
            return {};
        std::size_t i = key + 8;
        while (i < decl.size() && (IsXmlSpace(decl[i]) || decl[i] == '='))
            ++i;
        if (i >= decl.size() || (decl[i] != '"' && decl[i] != '\''))
            return {};
        const std::size_t close = decl.find(decl[i], i + 1);
        if (close == std::string_view::npos)
            return {};
        return std::string(decl.substr(i + 1, close - i - 1));
    }

    // The decoder of the file: a byte order mark or the UTF-16 form of its
    // first "<" first, then its declaration; UTF-8 when it says nothing. An
    // encoding this platform cannot decode is read as local 8-bit text.
    QStringDecoder DecoderFor(std::string_view bytes)
    {
        const QByteArrayView head(
            bytes.data(), static_cast<qsizetype>(std::min<std::size_t>(bytes.size(), 4)));
        const std::optional<QStringConverter::Encoding> detected
            = QStringConverter::encodingForData(head, u'<');
        if (detected && *detected != QStringConverter::Utf8)
            return QStringDecoder(*detected);
        const std::string declared = DeclaredEncoding(bytes);
        if (!declared.empty()) {
            QStringDecoder named(declared.c_str());
            if (named.isValid())
                return named;
            return QStringDecoder(QStringConverter::System);
        }
        return QStringDecoder(QStringConverter::Utf8);
    }

} // namespace

// A look at the text before the XML reader gets it, one piece at a time:
// start tags with far too many attributes, far too many namespace
// declarations in scope, and a document type with declarations of its own
// (entities that could expand without bound, attribute defaults) are
// refused; comments reach the reader without their contents (however long,
// they cost nothing to keep); and our own root goes in before the first
// element. It keeps where what it hands on stands in the file, so that a
// fault the reader finds is told at its place in the file.
class XmlScanner {
public:
    using Fault = XmlElementReader::Fault;

    // Appends what the reader is to get of `in` to `out`; false at a refused
    // tag or document type (Refusal() and RefusalAt() say which and where).
    bool Scan(QStringView in, QString& out)
    {
        const qsizetype outStart = out.size();
        // Where the text handed on and the text read stand, counted from the
        // start of each.
        auto outAt = [&] { return m_outTotal + static_cast<std::size_t>(out.size() - outStart); };
        auto inAt = [&](qsizetype i) { return m_inTotal + static_cast<std::size_t>(i); };
        for (qsizetype i = 0; i < in.size(); ++i) {
            const QChar qc = in[i];
            const char16_t c = qc.unicode();
            switch (m_state) {
            case State::Text: {
                // Text goes out whole up to the next tag.
                qsizetype lt = in.indexOf(u'<', i);
                if (lt < 0)
                    lt = in.size();
                out += in.sliced(i, lt - i);
                i = lt;
                if (i < in.size())
                    m_state = State::Lt; // what it opens decides what goes out
                continue;
            }
            case State::Lt:
                if (c == u'!') {
                    out += u"<!";
                    m_state = State::Bang;
                } else if (c == u'?') {
                    out += u"<?";
                    m_state = State::Pi;
                    m_count = 0;
                } else if (c == u'/') {
                    out += u"</";
                    m_state = State::EndTag;
                } else {
                    if (!m_rootSeen) {
                        out += kWrapperStart;
                        Shift(outAt(), inAt(i) - 1); // the '<' before this character
                    }
                    m_rootSeen = true;
                    out += u'<';
                    out += qc;
                    m_count = 0;
                    m_declared = 0;
                    m_name.clear();
                    m_state = State::StartTag;
                    if (c == u'>' && !EndStartTag(false, inAt(i)))
                        return false;
                }
                break;
            case State::Bang:
                if (c == u'-') {
                    m_state = State::BangDash;
                } else {
                    out += qc;
                    EnterDeclaration(c);
                }
                break;
            case State::BangDash:
                if (c == u'-') {
                    out += u"--";
                    m_state = State::Comment;
                    m_count = 0;
                } else {
                    out += u'-';
                    out += qc;
                    EnterDeclaration(c);
                }
                break;
            case State::Comment:
                if (c == u'-') {
                    ++m_count;
                } else if (c == u'>' && m_count >= 2) {
                    out += u"-->";
                    Shift(outAt(), inAt(i) + 1);
                    m_state = State::Text;
                } else {
                    m_count = 0;
                }
                break;
            case State::CData:
                out += qc;
                if (c == u']')
                    ++m_count;
                else if (c == u'>' && m_count >= 2)
                    m_state = State::Text;
                else
                    m_count = 0;
                break;
            case State::Declaration:
                out += qc;
                if (m_quote) {
                    if (c == m_quote)
                        m_quote = 0;
                } else if (c == u'"' || c == u'\'') {
                    m_quote = c;
                } else if (c == u'[') {
                    // The internal subset of a document type: LandXML needs
                    // none, and what it may declare is never read.
                    return Refuse(Fault::InternalSubset, inAt(i));
                } else if (c == u'>') {
                    m_state = State::Text;
                }
                break;
            case State::Pi:
                out += qc;
                if (c == u'>' && m_count == 1)
                    m_state = State::Text;
                m_count = c == u'?' ? 1 : 0;
                break;
            case State::StartTag:
                out += qc;
                if (c == u'"' || c == u'\'') {
                    m_quote = c;
                    m_state = State::Quoted;
                } else if (c == u'=') {
                    if (++m_count > XmlElementReader::kMaxAttributes)
                        return Refuse(Fault::TooManyAttributes, inAt(i));
                    // "xmlns" or "xmlns:prefix" declares a namespace.
                    if (m_name.startsWith(u"xmlns") && (m_name.size() == 5 || m_name[5] == u':'))
                        ++m_declared;
                    m_name.clear();
                } else if (c == u'>') {
                    if (!EndStartTag(m_last == u'/', inAt(i)))
                        return false;
                } else if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') {
                    m_name.clear();
                } else if (m_name.size() < 6) {
                    m_name += qc;
                }
                break;
            case State::Quoted: {
                // A value goes out whole up to its closing quote.
                qsizetype close = in.indexOf(QChar(m_quote), i);
                if (close < 0)
                    close = in.size() - 1;
                else
                    m_state = State::StartTag;
                out += in.sliced(i, close - i + 1);
                i = close;
                m_last = m_quote;
                continue;
            }
            case State::EndTag:
                out += qc;
                if (c == u'>') {
                    m_state = State::Text;
                    if (!m_open.empty()) {
                        m_inScope -= m_open.back();
                        m_open.pop_back();
                    }
                }
                break;
            }
            m_last = c;
        }
        m_inTotal += static_cast<std::size_t>(in.size());
        m_outTotal += static_cast<std::size_t>(out.size() - outStart);
        return true;
    }

    // After the last piece: what is still held back, and the end of our root
    // when every element is closed. A text cut inside a tag, a comment or an
    // element gets no end of ours, so that the reader finds it cut short.
    void Finish(QString& out)
    {
        if (m_state == State::Lt)
            out += u'<';
        if (m_rootSeen && m_state == State::Text && m_open.empty())
            out += kWrapperEnd;
    }

    // True once an element has started.
    bool RootSeen() const { return m_rootSeen; }

    Fault Refusal() const { return m_refusal; }
    // The characters of the file up to and including the one refused.
    std::size_t RefusalAt() const { return m_refusalAt; }

    // The characters of the file that stand before `handed` characters of
    // what was handed on (the file's length at most).
    std::size_t FileOffset(std::size_t handed) const
    {
        std::size_t at = handed;
        for (auto s = m_shifts.rbegin(); s != m_shifts.rend(); ++s) {
            if (s->handed <= handed) {
                at = s->file + (handed - s->handed);
                break;
            }
        }
        return std::min(at, m_inTotal);
    }

    // The reader has gone past `handed` characters and never looks back:
    // the places before it are no longer needed.
    void Forget(std::size_t handed)
    {
        while (m_shifts.size() > 1 && m_shifts[1].handed <= handed)
            m_shifts.pop_front();
    }

private:
    // Where the text handed on and the file part ways (our root put in, a
    // comment's body left out): from `handed` characters on, they run
    // alike again from `file`.
    struct Place {
        std::size_t handed, file;
    };
    void Shift(std::size_t handed, std::size_t file) { m_shifts.push_back({ handed, file }); }

    bool Refuse(Fault fault, std::size_t offset)
    {
        m_refusal = fault;
        m_refusalAt = offset + 1;
        return false;
    }

    // The end of a start tag: its namespace declarations join those of the
    // elements it is inside, while it is open. False when they are too many.
    bool EndStartTag(bool empty, std::size_t offset)
    {
        m_state = State::Text;
        if (m_inScope + m_declared > XmlElementReader::kMaxNamespaces)
            return Refuse(Fault::TooManyAttributes, offset);
        if (!empty) {
            m_open.push_back(m_declared);
            m_inScope += m_declared;
        }
        return true;
    }

    enum class State { Text, Lt, Bang, BangDash, Comment, CData, Declaration, Pi, StartTag, Quoted, EndTag };

    // "<!" followed by anything but a comment: a CDATA section, a DOCTYPE or
    // another declaration.
    void EnterDeclaration(char16_t c)
    {
        m_count = 0;
        m_quote = 0;
        if (c == u'[') {
            m_state = State::CData;
        } else if (c == u'>') {
            m_state = State::Text;
        } else {
            m_state = State::Declaration;
        }
    }

    State m_state = State::Text;
    int m_count = 0; // attributes, dashes, brackets or a '?', as the state needs
    char16_t m_quote = 0;
    char16_t m_last = 0;
    bool m_rootSeen = false;
    QString m_name; // the first characters of the attribute name being read
    int m_declared = 0; // namespace declarations of the start tag being read
    std::vector<int> m_open; // those of each open element (the XML reader stops at 10000)
    int m_inScope = 0;
    std::size_t m_inTotal = 0; // characters of the file scanned
    std::size_t m_outTotal = 0; // characters handed on
    std::deque<Place> m_shifts; // from the reader's place on
    Fault m_refusal = Fault::None;
    std::size_t m_refusalAt = 0;
};

// An entity the file uses without declaring it (an HTML name such as &deg;)
// would end the reading; it stands for a blank instead.
class XmlEntityKeeper : public QXmlStreamEntityResolver {
public:
    QString resolveUndeclaredEntity(const QString&) override { return QStringLiteral(" "); }
};

namespace {
    XmlEntityKeeper& EntityKeeper()
    {
        static XmlEntityKeeper keeper;
        return keeper;
    }
} // namespace

XmlElementReader::XmlElementReader(std::string_view bytes)
    : m_bytes(bytes)
    , m_reader(std::make_unique<QXmlStreamReader>())
    , m_scanner(std::make_unique<XmlScanner>())
    , m_decoder(DecoderFor(bytes))
    , m_chunk(kFirstChunk)
{
    m_reader->setEntityResolver(&EntityKeeper());
    Feed();
}

XmlElementReader::~XmlElementReader() = default;

bool XmlElementReader::Feed()
{
    if (m_ended || m_scanner->Refusal() != Fault::None)
        return false;
    // The XML reader copies again what it holds of an unfinished token (a
    // long CDATA section or text) with each piece: a piece at least as
    // large as that keeps the copies a few times the token's length.
    // Comments cost nothing here: their bodies never reach the reader.
    if (m_progress)
        m_handed = 0;
    m_progress = false;
    const std::size_t want = std::max(m_chunk, m_handed);
    m_chunk = std::min(m_chunk * 2, kMaxChunk);
    const std::size_t n = std::min(want, m_bytes.size() - m_fed);

    const QString decoded
        = m_decoder.decode(QByteArrayView(m_bytes.data() + m_fed, static_cast<qsizetype>(n)));
    m_fed += n;
    QString piece;
    piece.reserve(decoded.size() + 8);
    if (!m_scanner->Scan(decoded, piece))
        return false;
    if (m_fed == m_bytes.size()) {
        m_scanner->Finish(piece);
        m_ended = true;
    }
    m_handed += static_cast<std::size_t>(piece.size());
    m_scanner->Forget(static_cast<std::size_t>(m_reader->characterOffset()));
    m_reader->addData(piece);
    return true;
}

bool XmlElementReader::ElementAhead()
{
    QString scanned;
    while (!m_scanner->RootSeen() && m_fed < m_bytes.size()) {
        const std::size_t n = std::min(kMaxChunk, m_bytes.size() - m_fed);
        const QString decoded
            = m_decoder.decode(QByteArrayView(m_bytes.data() + m_fed, static_cast<qsizetype>(n)));
        m_fed += n;
        scanned.clear();
        if (!m_scanner->Scan(decoded, scanned))
            break;
    }
    return m_scanner->RootSeen();
}

void XmlElementReader::Fail(Fault fault, std::size_t offset)
{
    m_fault = fault;
    m_done = true;
    // The file is decoded again up to the fault to find its line: only a
    // failed reading pays for it.
    QStringDecoder decoder = DecoderFor(m_bytes);
    int line = 1;
    int column = 0;
    bool afterCr = false;
    std::size_t seen = 0;
    for (std::size_t at = 0; at < m_bytes.size() && seen < offset;) {
        const std::size_t n = std::min(kMaxChunk, m_bytes.size() - at);
        const QString text = decoder.decode(QByteArrayView(m_bytes.data() + at, static_cast<qsizetype>(n)));
        at += n;
        for (qsizetype i = 0; i < text.size() && seen < offset; ++i, ++seen) {
            const QChar c = text[i];
            if (c == u'\n' && afterCr) {
                afterCr = false; // the second half of a CR LF
            } else if (c == u'\n' || c == u'\r') {
                ++line;
                column = 0;
                afterCr = c == u'\r';
            } else {
                ++column;
                afterCr = false;
            }
        }
    }
    m_faultLine = line;
    m_faultColumn = column;
}

XmlElementReader::Token XmlElementReader::Next()
{
    if (m_closing) {
        // The element closed by the last token is left now.
        m_closing = false;
        --m_depth;
    }
    while (!m_done) {
        const QXmlStreamReader::TokenType token = m_reader->readNext();
        if (token != QXmlStreamReader::Invalid)
            m_progress = true;
        switch (token) {
        case QXmlStreamReader::StartElement:
            if (m_skipWrapper) {
                m_skipWrapper = false; // our own root
                continue;
            }
            if (m_depth >= kMaxDepth) {
                Fail(Fault::TooDeep,
                    m_scanner->FileOffset(static_cast<std::size_t>(m_reader->characterOffset())));
                return Token::Done;
            }
            ++m_depth;
            m_chars.clear();
            return Token::Start;
        case QXmlStreamReader::Characters:
            m_chars += m_reader->text();
            continue;
        case QXmlStreamReader::EntityReference:
            // A declared entity the reader does not replace itself.
            m_chars += m_reader->text();
            continue;
        case QXmlStreamReader::EndElement:
            if (m_depth == 0) {
                // The end of our own root: only the end of the text may
                // follow, which the reader checks.
                m_rootClosed = true;
                continue;
            }
            // Most end tags are never asked for their text: it is converted
            // when it is.
            m_endText.swap(m_chars);
            m_chars.clear();
            m_textReady = false;
            m_closing = true;
            return Token::End;
        case QXmlStreamReader::Invalid:
            if (m_reader->error() == QXmlStreamReader::PrematureEndOfDocumentError) {
                if (Feed())
                    continue;
                if (m_scanner->Refusal() != Fault::None) {
                    Fail(m_scanner->Refusal(), m_scanner->RefusalAt());
                    return Token::Done;
                }
                if (m_rootClosed || !m_scanner->RootSeen()) {
                    m_done = true;
                    return Token::Done;
                }
            } else if (!m_scanner->RootSeen() && !ElementAhead()) {
                // A text in which no element starts (another kind of file)
                // holds nothing to read.
                m_done = true;
                return Token::Done;
            }
            m_faultDetail = m_reader->errorString();
            Fail(Fault::NotWellFormed,
                m_scanner->FileOffset(static_cast<std::size_t>(m_reader->characterOffset())));
            return Token::Done;
        case QXmlStreamReader::EndDocument:
            m_done = true;
            return Token::Done;
        default:
            continue;
        }
    }
    return Token::Done;
}

const std::string& XmlElementReader::Text() const
{
    if (!m_textReady) {
        m_text = m_endText.toLocal8Bit().toStdString();
        m_textReady = true;
    }
    return m_text;
}

bool XmlElementReader::Is(std::string_view name) const
{
    return m_reader->name() == QLatin1StringView(name.data(), static_cast<qsizetype>(name.size()));
}

std::string XmlElementReader::Name() const { return m_reader->name().toString().toLocal8Bit().toStdString(); }

std::string XmlElementReader::Attribute(std::string_view name) const
{
    const QLatin1StringView key(name.data(), static_cast<qsizetype>(name.size()));
    const QXmlStreamAttributes attributes = m_reader->attributes(); // const: read in place
    for (const QXmlStreamAttribute& a : attributes) {
        if (a.qualifiedName() == key)
            return a.value().toString().toLocal8Bit().toStdString();
    }
    return {};
}

int SplitXmlValues(std::string_view text, std::string_view* values, int max)
{
    int count = 0;
    std::size_t i = 0;
    while (count < max) {
        while (i < text.size() && IsXmlSpace(text[i]))
            ++i;
        if (i == text.size())
            break;
        const std::size_t start = i;
        while (i < text.size() && !IsXmlSpace(text[i]))
            ++i;
        values[count++] = text.substr(start, i - start);
    }
    return count;
}

std::string XmlPointText(std::string_view text)
{
    std::string_view values[2];
    const int n = SplitXmlValues(text, values, 2);
    if (n == 0)
        return {};
    std::string point(values[0]);
    if (n == 2) {
        point += ',';
        point += values[1];
    }
    return point;
}

} // namespace common
