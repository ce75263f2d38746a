// Reading LandXML element by element with Qt's streaming XML reader, keeping
// every attribute value and element text as the file writes it: entity
// references stay unexpanded, so the imports copy exactly what the file holds.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QXmlStreamReader;

namespace common {

class XmlElementReader {
public:
    // `bytes` must outlive the reader; it is read as 8-bit text whatever the
    // declared encoding, so every byte keeps its place.
    explicit XmlElementReader(std::string_view bytes);
    ~XmlElementReader();
    XmlElementReader(const XmlElementReader&) = delete;
    XmlElementReader& operator=(const XmlElementReader&) = delete;

    enum class Token { Start, End, Done };

    // The next start or end tag (an empty element gives both). Done at the
    // end of the text, at the first fault that ends the XML, or at an element
    // nested more than 10000 deep; what came before stays read. Several
    // elements at the top level are all read.
    Token Next();

    // The element of the tag just read: its name without namespace prefix,
    // and its depth (1 for a top-level element).
    bool Is(std::string_view name) const;
    int Depth() const { return m_depth; }

    // At Start: the value of attribute `name` as written between its quotes;
    // "" when the element has no such attribute.
    std::string Attribute(std::string_view name) const;

    // At End: the text between the element's start and end tags as written
    // (tags of child elements included); "" for an empty element.
    std::string_view Text() const { return m_text; }

    // True when the XML ended on a fault rather than at its end.
    bool Failed() const { return m_failed; }

private:
    void Feed();
    void Restart(std::size_t at);
    std::size_t Offset() const; // in `m_bytes`, just after the last token
    std::size_t TagStart(std::size_t end) const;

    std::string_view m_bytes;
    std::unique_ptr<QXmlStreamReader> m_reader;
    std::unique_ptr<class XmlEntityKeeper> m_entities;
    std::size_t m_base = 0; // where the reader's input starts in m_bytes
    std::ptrdiff_t m_shift = 0; // characters of our own before it
    std::size_t m_fed = 0; // bytes of m_bytes given to the reader
    std::size_t m_chunk = 0;
    bool m_wrapped = false;
    bool m_wrapperClosed = false;
    bool m_skipWrapper = false;
    bool m_closing = false;
    bool m_failed = false;
    bool m_done = false;
    int m_depth = 0;
    int m_closedTopLevel = 0;
    std::size_t m_topLevelEnd = 0;
    std::size_t m_tagStart = 0, m_tagEnd = 0;
    std::vector<std::size_t> m_contentStart;
    std::string_view m_text;
};

// The values of an element's text separated by XML white space (blanks,
// tabs, line ends, any number of them): up to `max` of them go to `values`;
// returns how many did.
int SplitXmlValues(std::string_view text, std::string_view* values, int max);

// The first two values of an element's text joined by a comma ("5000.5
// 2000.25" gives "5000.5,2000.25", a single value stays alone, none gives "").
std::string XmlPointText(std::string_view text);

} // namespace common
