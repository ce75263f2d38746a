#include "common/XmlStream.h"

#include <QString>
#include <QXmlStreamEntityResolver>
#include <QXmlStreamReader>

#include <algorithm>

namespace common {

namespace {

    // Input goes to the reader in pieces, so its copy of the text stays small.
    constexpr std::size_t kFirstChunk = 4096;
    constexpr std::size_t kMaxChunk = 1 << 20;

    // The XML reader keeps every open element; no LandXML nests more than a
    // few levels, so a file nested deeper ends there rather than fill memory.
    constexpr int kMaxDepth = 10000;

    // Several top-level elements are read inside a root of our own.
    constexpr std::string_view kWrapperStart = "<_>";
    constexpr std::string_view kWrapperEnd = "</_>";

    bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    bool IsNameEnd(char c) { return IsXmlSpace(c) || c == '=' || c == '/' || c == '>'; }

} // namespace

// An entity the file uses without declaring it (an HTML name such as &deg;)
// would end the reading; it stands for a blank instead. The texts handed out
// are the file's own, with the reference as written.
class XmlEntityKeeper : public QXmlStreamEntityResolver {
public:
    QString resolveUndeclaredEntity(const QString&) override { return QStringLiteral(" "); }
};

XmlElementReader::XmlElementReader(std::string_view bytes)
    : m_bytes(bytes)
    , m_entities(std::make_unique<XmlEntityKeeper>())
{
    // A UTF-8 byte order mark is no character of the text.
    Restart(bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0);
}

XmlElementReader::~XmlElementReader() = default;

void XmlElementReader::Restart(std::size_t at)
{
    m_reader = std::make_unique<QXmlStreamReader>();
    m_reader->setEntityResolver(m_entities.get());
    m_base = at;
    m_fed = at;
    m_chunk = kFirstChunk;
    m_shift = 0;
    if (m_wrapped) {
        m_skipWrapper = true;
        m_reader->addData(QString::fromLatin1(kWrapperStart.data(), kWrapperStart.size()));
        m_shift = static_cast<std::ptrdiff_t>(kWrapperStart.size());
    }
    Feed();
}

void XmlElementReader::Feed()
{
    if (m_fed < m_bytes.size()) {
        const std::size_t n = std::min(m_chunk, m_bytes.size() - m_fed);
        // One character per byte: the reader's offsets are byte offsets.
        m_reader->addData(QString::fromLatin1(m_bytes.data() + m_fed, static_cast<qsizetype>(n)));
        m_fed += n;
        m_chunk = std::min(m_chunk * 2, kMaxChunk);
    }
    if (m_fed == m_bytes.size() && m_wrapped && !m_wrapperClosed) {
        m_reader->addData(QString::fromLatin1(kWrapperEnd.data(), kWrapperEnd.size()));
        m_wrapperClosed = true;
    }
}

std::size_t XmlElementReader::Offset() const
{
    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(m_base)
        + static_cast<std::ptrdiff_t>(m_reader->characterOffset()) - m_shift;
    return static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(at, 0, static_cast<std::ptrdiff_t>(m_bytes.size())));
}

std::size_t XmlElementReader::TagStart(std::size_t end) const
{
    // No '<' can stand inside a tag, so the last one before its end opens it.
    if (end == 0)
        return 0;
    const std::size_t lt = m_bytes.rfind('<', end - 1);
    return lt == std::string_view::npos ? 0 : lt;
}

XmlElementReader::Token XmlElementReader::Next()
{
    if (m_closing) {
        // The element closed by the last token is left now.
        m_closing = false;
        --m_depth;
    }
    while (!m_done) {
        switch (m_reader->readNext()) {
        case QXmlStreamReader::StartElement:
            if (m_skipWrapper) {
                m_skipWrapper = false; // our own root
                continue;
            }
            if (m_depth >= kMaxDepth) {
                m_failed = true;
                m_done = true;
                return Token::Done;
            }
            m_tagEnd = Offset();
            m_tagStart = TagStart(m_tagEnd);
            ++m_depth;
            m_contentStart.push_back(m_tagEnd);
            m_text = {};
            return Token::Start;
        case QXmlStreamReader::EndElement: {
            if (m_depth == 0) {
                m_done = true; // the end of our own root
                return Token::Done;
            }
            const std::size_t end = Offset();
            const std::size_t contentStart = m_contentStart.back();
            m_contentStart.pop_back();
            const std::size_t endTag = TagStart(end);
            m_text = endTag > contentStart ? m_bytes.substr(contentStart, endTag - contentStart)
                                           : std::string_view();
            if (m_depth == 1) {
                ++m_closedTopLevel;
                m_topLevelEnd = end;
            }
            m_closing = true;
            return Token::End;
        }
        case QXmlStreamReader::Invalid:
            if (m_reader->error() == QXmlStreamReader::PrematureEndOfDocumentError
                && (m_fed < m_bytes.size() || (m_wrapped && !m_wrapperClosed))) {
                Feed();
                continue;
            }
            if (!m_wrapped && m_closedTopLevel > 0 && m_depth == 0) {
                // More after the first top-level element: the rest is read
                // as the children of a root of our own.
                m_wrapped = true;
                Restart(m_topLevelEnd);
                continue;
            }
            m_failed = true;
            m_done = true;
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

bool XmlElementReader::Is(std::string_view name) const
{
    return m_reader->name() == QLatin1StringView(name.data(), static_cast<qsizetype>(name.size()));
}

std::string XmlElementReader::Attribute(std::string_view name) const
{
    // The start tag as written; the reader has checked it is well formed.
    const std::string_view tag = m_bytes.substr(m_tagStart, m_tagEnd - m_tagStart);
    std::size_t i = 1;
    while (i < tag.size() && !IsNameEnd(tag[i]))
        ++i;
    for (;;) {
        while (i < tag.size() && IsXmlSpace(tag[i]))
            ++i;
        const std::size_t nameStart = i;
        while (i < tag.size() && !IsNameEnd(tag[i]))
            ++i;
        if (i == nameStart)
            return {};
        const std::string_view key = tag.substr(nameStart, i - nameStart);
        while (i < tag.size() && IsXmlSpace(tag[i]))
            ++i;
        if (i >= tag.size() || tag[i] != '=')
            return {};
        ++i;
        while (i < tag.size() && IsXmlSpace(tag[i]))
            ++i;
        if (i >= tag.size())
            return {};
        const char quote = tag[i++];
        const std::size_t close = tag.find(quote, i);
        if (close == std::string_view::npos)
            return {};
        if (key == name)
            return std::string(tag.substr(i, close - i));
        i = close + 1;
    }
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
