// Reading LandXML element by element with Qt's streaming XML reader. Values
// are what XML makes of the file: the text decoded from its encoding (UTF-8,
// UTF-16 or the one its declaration names), entities and character
// references replaced, CDATA sections taken as text, comments left out, and
// line breaks and tabs in attribute values read as blanks.
#pragma once

#include <QStringDecoder>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class QXmlStreamReader;

namespace common {

class XmlScanner;

class XmlElementReader {
public:
    // `bytes` must outlive the reader.
    explicit XmlElementReader(std::string_view bytes);
    ~XmlElementReader();
    XmlElementReader(const XmlElementReader&) = delete;
    XmlElementReader& operator=(const XmlElementReader&) = delete;

    // A start tag with more attributes than this is refused: no LandXML tag
    // comes near it, and the XML reader's checks grow with its square.
    static constexpr int kMaxAttributes = 256;
    // So are namespace declarations beyond this many in scope at once: the
    // XML reader looks a prefix up through all of them.
    static constexpr int kMaxNamespaces = 256;

    enum class Token { Start, End, Done };

    // The next start or end tag (an empty element gives both). Done at the
    // end of the text, at the first fault that ends the XML, at an element
    // nested more than 10000 deep or at a refused tag; what came before stays
    // read. Several elements at the top level are all read.
    Token Next();

    // The element of the tag just read: its name without namespace prefix,
    // and its depth (1 for a top-level element).
    bool Is(std::string_view name) const;
    int Depth() const { return m_depth; }

    // At Start: the value of attribute `name` (written without prefix) in
    // the local 8-bit encoding; "" when the element has no such attribute.
    std::string Attribute(std::string_view name) const;

    // At End: the character data after the last tag inside the element, in
    // the local 8-bit encoding; for an element without child elements, all
    // of its text. "" for an empty element.
    const std::string& Text() const;

    // True when the XML ended on a fault rather than at its end.
    bool Failed() const { return m_failed; }
    // True when it ended at a tag refused for its attributes or namespace
    // declarations (Failed too).
    bool Refused() const { return m_refused; }

private:
    bool Feed();

    std::string_view m_bytes;
    std::unique_ptr<QXmlStreamReader> m_reader;
    std::unique_ptr<XmlScanner> m_scanner;
    QStringDecoder m_decoder;
    std::size_t m_fed = 0; // bytes of m_bytes decoded and handed on
    std::size_t m_chunk = 0;
    std::size_t m_handed = 0; // characters given to the reader since its last token
    bool m_progress = false; // a token came out since the last piece was fed
    bool m_ended = false; // everything, our own root's end included, is fed
    bool m_skipWrapper = true;
    bool m_closing = false;
    bool m_failed = false;
    bool m_refused = false;
    bool m_done = false;
    int m_depth = 0;
    QString m_chars; // character data since the last tag
    QString m_endText; // that of the element just ended
    mutable std::string m_text; // m_endText converted when first asked for
    mutable bool m_textReady = true;
};

// The values of an element's text separated by XML white space (blanks,
// tabs, line ends, any number of them): up to `max` of them go to `values`;
// returns how many did.
int SplitXmlValues(std::string_view text, std::string_view* values, int max);

// The first two values of an element's text joined by a comma ("5000.5
// 2000.25" gives "5000.5,2000.25", a single value stays alone, none gives "").
std::string XmlPointText(std::string_view text);

} // namespace common
