#include "design/HorizonLandXmlImport.h"

#include "common/InfiniteRadius.h"
#include "common/XmlStream.h"
#include "design/ImportFile.h"
#include "design/LandXmlBlocks.h"
#include "platform/Numbers.h"

#include <optional>

namespace design {

namespace {

    using common::XmlElementReader;

    // The element of the geometry being read, with what its record needs.
    struct Element {
        int depth = 0;
        const char* type = nullptr; // ",0," line, ",1," curve, ",2," spiral; null: passed over
        std::string station, radius;
        double length = 0;
        std::optional<std::string> start, end; // the texts of its first Start and End
    };

    std::string Sign(const XmlElementReader& xml) { return xml.Attribute("rot") == "ccw" ? "-" : ""; }

    // Builds one alignment from the tags inside its element.
    class AlignmentReader {
    public:
        explicit AlignmentReader(const XmlElementReader& xml)
            : m_chainage(plat::ParseLeadingDouble(xml.Attribute("staStart")))
            , m_end(m_chainage + plat::ParseLeadingDouble(xml.Attribute("length")))
        {
            m_alignment.name = xml.Attribute("name");
        }

        void Start(const XmlElementReader& xml)
        {
            const int depth = xml.Depth();
            if (!m_geometry && !m_geometryDone && xml.Is("CoordGeom")) {
                m_geometry = depth;
            } else if (m_geometry && !m_element && depth == *m_geometry + 1) {
                m_element = StartElement(xml);
            } else if (m_element && depth == m_element->depth + 1) {
                if (xml.Is("Start") && !m_element->start)
                    m_point = &m_element->start;
                else if (xml.Is("End") && !m_element->end)
                    m_point = &m_element->end;
            }
        }

        void End(const XmlElementReader& xml)
        {
            const int depth = xml.Depth();
            if (m_element && depth == m_element->depth + 1 && m_point) {
                *m_point = common::XmlPointText(xml.Text());
                m_point = nullptr;
            } else if (m_element && depth == m_element->depth) {
                AddRecord(*m_element);
                m_element.reset();
            } else if (m_geometry && depth == *m_geometry) {
                m_geometry.reset();
                m_geometryDone = true;
            }
        }

        // The alignment with its end record; elements left open by the end
        // of the file give no record.
        common::Block Finish()
        {
            if (m_elements > 0)
                m_alignment.records.push_back(plat::Format("%.6f", m_end) + ",3,"
                    + std::string(common::kInfiniteRadiusText) + "," + m_lastEnd);
            return std::move(m_alignment);
        }

    private:
        static Element StartElement(const XmlElementReader& xml)
        {
            Element e;
            e.depth = xml.Depth();
            e.station = xml.Attribute("staStart");
            e.length = plat::ParseLeadingDouble(xml.Attribute("length"));
            if (xml.Is("Curve")) {
                e.type = ",1,";
                e.radius = Sign(xml) + xml.Attribute("radius");
            } else if (xml.Is("Spiral")) {
                e.type = ",2,";
                const std::string start = xml.Attribute("radiusStart");
                e.radius = start == "INF" ? std::string(common::kInfiniteRadiusText) : Sign(xml) + start;
            } else if (xml.Is("Line")) {
                e.type = ",0,";
                e.radius = std::string(common::kInfiniteRadiusText);
            }
            return e;
        }

        void AddRecord(const Element& e)
        {
            if (!e.type)
                return;
            ++m_elements;
            std::string station = e.station;
            if (station.empty())
                station = plat::Format("%.6f", m_chainage);
            else
                m_chainage = plat::ParseLeadingDouble(station);
            m_chainage += e.length;
            m_lastEnd = e.end.value_or(std::string());
            m_alignment.records.push_back(
                station + e.type + e.radius + "," + e.start.value_or(std::string()));
        }

        double m_chainage;
        double m_end;
        common::Block m_alignment;
        std::optional<int> m_geometry; // depth of the CoordGeom being read
        bool m_geometryDone = false;
        std::optional<Element> m_element;
        std::optional<std::string>* m_point = nullptr; // the Start or End being read
        std::string m_lastEnd;
        int m_elements = 0;
    };

} // namespace

HorizonLandXmlResult ReadHorizonLandXml(std::string_view bytes, int slotCount)
{
    HorizonLandXmlResult result;
    // An alignment never runs into the next one, even unclosed.
    ReadLandXmlBlocks<AlignmentReader>(bytes, "Alignment", slotCount, SameNameInside::StartsNext,
        result.alignments, result.droppedAlignments);
    return result;
}

HorizonLandXmlResult ReadHorizonLandXmlFile(const QString& path, int slotCount)
{
    return ReadImportFile<HorizonLandXmlResult>(
        path, [slotCount](std::string_view bytes) { return ReadHorizonLandXml(bytes, slotCount); });
}

} // namespace design
