// The walk the three LandXML imports share: every element of one name, found
// at any depth, is read by a reader of its own into one block; the file's
// CgPoint elements are kept by name for the points given by pntRef.
#pragma once

#include "common/Block.h"
#include "common/XmlStream.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace design {

// The texts of the file's CgPoint elements by their name attribute (the
// first of each name counts). A point may be referred to before it is
// defined: a look-up that fails is remembered, and the import then reads
// the file a second time with every point known.
class LandXmlPoints {
public:
    void Add(std::string name, std::string text) { m_points.emplace(std::move(name), std::move(text)); }

    // The text of point `name`; "" when the file holds no such point.
    std::string Find(const std::string& name) const
    {
        const auto it = m_points.find(name);
        if (it != m_points.end())
            return it->second;
        m_missed = true;
        return {};
    }

    // True once after a pass in which a look-up failed for a point that the
    // file defines later; clears that mark for the next pass.
    bool NeedsSecondPass()
    {
        const bool again = m_missed && m_points.size() > m_knownAtStart;
        m_missed = false;
        m_knownAtStart = m_points.size();
        return again;
    }

private:
    std::unordered_map<std::string, std::string> m_points;
    mutable bool m_missed = false;
    std::size_t m_knownAtStart = 0;
};

// The text of a point element such as <Start>: its own text, or when it
// holds no value, the text of the CgPoint its pntRef attribute names.
inline std::string PointText(const std::string& text, const std::string& pntRef, const LandXmlPoints& points)
{
    std::string_view value;
    if (common::SplitXmlValues(text, &value, 1) > 0 || pntRef.empty())
        return text;
    return points.Find(pntRef);
}

// The result of a file the XML reader refused: not read at all.
template <class Result> Result RefusedLandXml()
{
    Result refused;
    refused.ok = false;
    // Both limits are the same number.
    static_assert(common::XmlElementReader::kMaxAttributes == common::XmlElementReader::kMaxNamespaces);
    refused.error = QStringLiteral(
        "a tag holds more than %1 attributes or namespace declarations; the file is not read as LandXML.")
                        .arg(common::XmlElementReader::kMaxAttributes);
    return refused;
}

// Reads `bytes` and gives each element named `name` to a Reader made at its
// start tag as Reader(xml, points, args...): the reader gets every tag inside
// it (Start(xml), End(xml)) and then Finish(), which returns the block. At
// most `slotCount` blocks are kept; the others are counted in `dropped`. An
// element cut short by the end of the XML is finished with what it holds.
// An element of the same name inside an open one either finishes that one
// and starts the next, or is an ordinary tag inside it. False, with no
// blocks, when the XML reader refused the file (a tag far beyond LandXML).
enum class SameNameInside { StartsNext, IsContent };

template <class Reader, class... Args>
bool ReadLandXmlBlocks(std::string_view bytes, std::string_view name, int slotCount, SameNameInside nested,
    std::vector<common::Block>& blocks, int& dropped, LandXmlPoints& points, Args&... args)
{
    common::XmlElementReader xml(bytes);
    std::optional<Reader> current;
    int depth = 0;
    std::optional<std::string> pointName; // of the CgPoint being read
    int pointDepth = 0;
    auto finish = [&] {
        if (static_cast<int>(blocks.size()) < slotCount)
            blocks.push_back(current->Finish());
        else
            ++dropped;
        current.reset();
    };
    using Token = common::XmlElementReader::Token;
    for (Token t = xml.Next(); t != Token::Done; t = xml.Next()) {
        if (t == Token::Start) {
            if (!pointName && xml.Is("CgPoint")) {
                pointName = xml.Attribute("name");
                pointDepth = xml.Depth();
            }
            if (xml.Is(name) && (!current || nested == SameNameInside::StartsNext)) {
                if (current)
                    finish();
                current.emplace(xml, points, args...);
                depth = xml.Depth();
            } else if (current) {
                current->Start(xml);
            }
        } else {
            if (pointName && xml.Depth() == pointDepth) {
                points.Add(std::move(*pointName), xml.Text());
                pointName.reset();
            }
            if (current) {
                if (xml.Depth() == depth)
                    finish();
                else
                    current->End(xml);
            }
        }
    }
    if (current)
        finish();
    if (xml.Refused()) {
        blocks.clear();
        dropped = 0;
        return false;
    }
    return true;
}

} // namespace design
