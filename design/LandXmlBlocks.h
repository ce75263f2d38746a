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
    // Only the point's first two values are kept: a reference reads no more.
    void Add(std::string name, std::string_view text)
    {
        if (m_points.contains(name))
            return;
        std::string_view values[2];
        const int n = common::SplitXmlValues(text, values, 2);
        std::string kept(n > 0 ? values[0] : std::string_view());
        if (n == 2)
            (kept += ' ') += values[1];
        m_points.emplace(std::move(name), std::move(kept));
    }

    // The text of point `name` (its first two values, separated by a blank),
    // valid until the next Add; "" when the file holds no such point.
    std::string_view Find(const std::string& name) const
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
// The view is valid while `text` is and until the next point is added.
inline std::string_view PointText(
    std::string_view text, const std::string& pntRef, const LandXmlPoints& points)
{
    std::string_view value;
    if (common::SplitXmlValues(text, &value, 1) > 0 || pntRef.empty())
        return text;
    return points.Find(pntRef);
}

// Why the reading of a LandXML file stopped before its end, for the import's
// error: where in the file, and what was found there.
QString LandXmlFault(const common::XmlElementReader& xml);

// The result of a file that was not read whole: nothing of it is kept, and
// `error` says why.
template <class Result> Result FailedLandXml(const QString& error)
{
    Result failed;
    failed.ok = false;
    failed.error = error;
    return failed;
}

// Reads `bytes` and gives each element named `name` to a Reader made at its
// start tag as Reader(xml, points, args...): the reader gets every tag inside
// it (Start(xml), End(xml)) and then Finish(), which returns the block. At
// most `slotCount` blocks are kept; the others are counted in `dropped`.
// An element of the same name inside an open one either finishes that one
// and starts the next, or is an ordinary tag inside it. Returns "" when the
// file was read to its end; otherwise, with no blocks, what stopped the
// reading (LandXmlFault): a file that is not well-formed XML, or one refused
// before the XML reader reads it, is not read at all.
enum class SameNameInside { StartsNext, IsContent };

template <class Reader, class... Args>
QString ReadLandXmlBlocks(std::string_view bytes, std::string_view name, int slotCount, SameNameInside nested,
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
    if (xml.Failed()) {
        blocks.clear();
        dropped = 0;
        return LandXmlFault(xml);
    }
    return {};
}

} // namespace design
