#include "design/HorizonLandXmlImport.h"

#include "common/InfiniteRadius.h"
#include "common/LineReader.h"
#include "common/XmlLine.h"
#include "design/ImportFile.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cctype>

namespace design {

namespace {

    bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

    std::string Trimmed(const std::string& text)
    {
        std::size_t begin = 0, end = text.size();
        while (begin < end && IsSpace(text[begin]))
            ++begin;
        while (end > begin && IsSpace(text[end - 1]))
            --end;
        return text.substr(begin, end - begin);
    }

    bool Contains(std::string_view text, std::string_view part)
    {
        return text.find(part) != std::string_view::npos;
    }

    std::string Sign(std::string_view element)
    {
        return common::GetXmlAttribute(element, "rot=") == "ccw" ? "-" : "";
    }

    // Builds the records of one alignment's text.
    class AlignmentReader {
    public:
        explicit AlignmentReader(const std::string& text)
            : m_text(text)
        {
        }

        std::vector<std::string> Records()
        {
            const std::size_t geom = m_text.find("<CoordGeom");
            if (geom == std::string::npos)
                return {};
            const std::size_t open = m_text.find('>', geom);
            if (open == std::string::npos)
                return {};
            m_chainage = plat::ParseLeadingDouble(common::GetXmlAttribute(m_text, "staStart="));
            const double end
                = m_chainage + plat::ParseLeadingDouble(common::GetXmlAttribute(m_text, "length="));
            ReadElements(open + 1);
            if (m_elements > 0)
                m_records.push_back(plat::Format("%.6f", end) + ",3,"
                    + std::string(common::kInfiniteRadiusText) + "," + m_lastEnd);
            return std::move(m_records);
        }

    private:
        void ReadElements(std::size_t pos)
        {
            const std::size_t size = m_text.size();
            while (pos < size) {
                const std::size_t lt = m_text.find('<', pos);
                if (lt == std::string::npos || lt + 1 >= size || m_text[lt + 1] == '/')
                    return; // "</CoordGeom>": the geometry ends
                if (m_text.compare(lt, 4, "<!--") == 0) {
                    const std::size_t close = m_text.find("-->", lt);
                    if (close == std::string::npos)
                        return;
                    pos = close + 3;
                    continue;
                }
                const std::size_t nameEnd = m_text.find_first_of(" \t\r\n/>", lt + 1);
                const std::size_t gt = m_text.find('>', lt);
                if (nameEnd == std::string::npos || gt == std::string::npos)
                    return;
                if (m_text[gt - 1] == '/') { // an empty element <X ... />
                    pos = gt + 1;
                    continue;
                }
                const std::string closing = "</" + m_text.substr(lt + 1, nameEnd - lt - 1) + ">";
                const std::size_t close = m_text.find(closing, gt);
                if (close == std::string::npos)
                    return;
                const std::size_t after = close + closing.size();
                Element(std::string_view(m_text).substr(lt, after - lt));
                pos = after;
            }
        }

        void Element(std::string_view element)
        {
            const char* type = nullptr;
            std::string radius;
            if (Contains(element, "</Curve>")) {
                type = ",1,";
                radius = Sign(element) + common::GetXmlAttribute(element, "radius=");
            } else if (Contains(element, "</Spiral>")) {
                type = ",2,";
                const std::string start = common::GetXmlAttribute(element, "radiusStart=");
                radius = start == "INF" ? std::string(common::kInfiniteRadiusText) : Sign(element) + start;
            } else if (Contains(element, "</Line>")) {
                type = ",0,";
                radius = std::string(common::kInfiniteRadiusText);
            } else {
                return;
            }
            ++m_elements;
            std::string station = common::GetXmlAttribute(element, "staStart=");
            if (station.empty())
                station = plat::Format("%.6f", m_chainage);
            else
                m_chainage = plat::ParseLeadingDouble(station);
            m_chainage += plat::ParseLeadingDouble(common::GetXmlAttribute(element, "length="));
            m_lastEnd = common::GetXmlPointText(element, "<End");
            m_records.push_back(station + type + radius + "," + common::GetXmlPointText(element, "<Start"));
        }

        const std::string& m_text;
        std::vector<std::string> m_records;
        std::string m_lastEnd;
        double m_chainage = 0;
        int m_elements = 0;
    };

} // namespace

HorizonLandXmlResult ReadHorizonLandXml(std::string_view bytes, int slotCount)
{
    // The lines joined by blanks, as XML takes a line end for a blank: an
    // element spread over several lines reads as one written on one line,
    // and several alignments on one line are all found.
    std::string all;
    all.reserve(bytes.size());
    common::LineReader lines(bytes);
    std::string_view line;
    while (lines.Next(line)) {
        all.append(line);
        all.push_back(' ');
    }

    static constexpr std::string_view kStart = "<Alignment ";
    HorizonLandXmlResult result;
    std::size_t start = all.find(kStart);
    while (start != std::string::npos) {
        // An alignment runs to the end of its geometry, or to its own end
        // when it has none, and never into the next alignment.
        const std::size_t next = all.find(kStart, start + kStart.size());
        std::size_t end = std::min(next, all.size());
        for (std::string_view close :
            { std::string_view("</CoordGeom>"), std::string_view("</Alignment>") }) {
            const std::size_t at = all.find(close, start);
            if (at != std::string::npos)
                end = std::min(end, at + close.size());
        }
        const std::string text = Trimmed(all.substr(start, end - start));
        start = next;
        if (static_cast<int>(result.alignments.size()) >= slotCount) {
            ++result.droppedAlignments;
            continue;
        }
        common::Block alignment;
        alignment.name = common::GetXmlAttribute(text, "name=");
        alignment.records = AlignmentReader(text).Records();
        result.alignments.push_back(std::move(alignment));
    }
    return result;
}

HorizonLandXmlResult ReadHorizonLandXmlFile(const QString& path, int slotCount)
{
    return ReadImportFile<HorizonLandXmlResult>(
        path, [slotCount](std::string_view bytes) { return ReadHorizonLandXml(bytes, slotCount); });
}

} // namespace design
