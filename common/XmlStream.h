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
    // `bytes` must outlive the reader: it keeps a view of them, so a
    // temporary string is refused.
    explicit XmlElementReader(std::string_view bytes);
    XmlElementReader(std::string&&) = delete;
    XmlElementReader(const std::string&&) = delete;
    ~XmlElementReader();
    XmlElementReader(const XmlElementReader&) = delete;
    XmlElementReader& operator=(const XmlElementReader&) = delete;

    // A start tag with more attributes than this is refused: no LandXML tag
    // comes near it, and the XML reader's checks grow with its square.
    static constexpr int kMaxAttributes = 256;
    // So are namespace declarations beyond this many in scope at once: the
    // XML reader looks a prefix up through all of them.
    static constexpr int kMaxNamespaces = 256;

    // Elements nested deeper than this end the reading: the XML reader
    // keeps every open element, and no LandXML nests more than a few levels.
    static constexpr int kMaxDepth = 10000;

    enum class Token { Start, End, Done };

    // Why the reading ended before the end of the text.
    enum class Fault {
        None,
        NotWellFormed, // the XML reader's error (FaultDetail), a cut file among them
        InternalSubset, // a document type with declarations of its own: entities are never expanded
        TooManyAttributes, // a start tag beyond kMaxAttributes or kMaxNamespaces
        TooDeep, // elements nested deeper than kMaxDepth
    };

    // The next start or end tag (an empty element gives both). Done at the
    // end of the text or at the first fault (see Failure()); what came
    // before stays read. Several elements at the top level are all read; a
    // text in which no element starts (empty, blanks, a declaration alone,
    // a file of another kind) holds nothing to read and is no fault.
    Token Next();

    // The element of the tag just read: its name without namespace prefix,
    // and its depth (1 for a top-level element).
    bool Is(std::string_view name) const;
    // That name in the local 8-bit encoding.
    std::string Name() const;
    int Depth() const { return m_depth; }

    // At Start: the value of attribute `name` (written without prefix) in
    // the local 8-bit encoding; "" when the element has no such attribute.
    std::string Attribute(std::string_view name) const;

    // At End: the character data after the last tag inside the element, in
    // the local 8-bit encoding; for an element without child elements, all
    // of its text. "" for an empty element.
    const std::string& Text() const;

    // After Done: the fault that ended the reading, None at the end of the
    // text; its line and column in the file (1-based, the column being the
    // character at which it was found, counted in UTF-16 units from the
    // start of the line; any line end counts as one), and for NotWellFormed
    // the XML reader's own description.
    Fault Failure() const { return m_fault; }
    bool Failed() const { return m_fault != Fault::None; }
    int FaultLine() const { return m_faultLine; }
    int FaultColumn() const { return m_faultColumn; }
    const QString& FaultDetail() const { return m_faultDetail; }

private:
    bool Feed();
    // After the XML reader failed before any element: whether one starts
    // in the rest of the text, which is scanned for it.
    bool ElementAhead();
    // Ends the reading on `fault`, found at `offset` characters into the
    // decoded text.
    void Fail(Fault fault, std::size_t offset);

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
    bool m_rootClosed = false;
    bool m_closing = false;
    bool m_done = false;
    Fault m_fault = Fault::None;
    int m_faultLine = 0;
    int m_faultColumn = 0;
    QString m_faultDetail;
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
