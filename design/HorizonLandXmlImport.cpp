#include "design/HorizonLandXmlImport.h"

#include "common/BlockHeader.h"
#include "common/InfiniteRadius.h"
#include "common/XmlStream.h"
#include "design/HorizonRecord.h"
#include "design/ImportFile.h"
#include "design/ImportNumbers.h"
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
        const char* kind = "";
        std::string station, radius;
        double length = 0;
        std::optional<std::string> start, end; // the texts of its first Start and End
        std::string startRef, endRef; // their pntRef attributes
    };

    // A radius as the record holds it: "-" for a counter-clockwise turn in
    // front of the size, whatever sign the file wrote.
    std::string SignedRadius(const XmlElementReader& xml, const std::string& radius)
    {
        return (xml.Attribute("rot") == "ccw" ? "-" : "") + UnsignedText(radius);
    }

    // A record that the .HLN file reads back as it is and whose fields pass
    // the checks of typed ones: chainage, N and E numbers, a storable radius
    // (which LandXML writes as a number).
    bool IsStorableRecord(const std::string& record)
    {
        std::vector<std::string> f;
        return SplitAlignmentRecord(record, f) && IsNumberText(f[kHorizonChainage])
            && IsStorableRadiusText(f[kHorizonRadius]) && IsNumberText(f[kHorizonRadius])
            && IsNumberText(f[kHorizonNorth]) && IsNumberText(f[kHorizonEast]);
    }

    // Builds one alignment from the tags inside its element.
    class AlignmentReader {
    public:
        AlignmentReader(const XmlElementReader& xml, const LandXmlPoints& points, LeftOutElements& refused)
            : m_points(points)
            , m_refused(refused)
            , m_chainage(plat::ParseLeadingDouble(xml.Attribute("staStart")))
            , m_end(m_chainage + plat::ParseLeadingDouble(xml.Attribute("length")))
        {
            // As the .HLN file can hold it.
            m_alignment.name = common::HeaderSafeName(xml.Attribute("name"));
        }

        void Start(const XmlElementReader& xml)
        {
            const int depth = xml.Depth();
            if (!m_geometry && !m_geometryDone && xml.Is("CoordGeom")) {
                m_geometry = depth;
            } else if (m_geometry && !m_element && depth == *m_geometry + 1) {
                m_element = StartElement(xml);
            } else if (m_element && depth == m_element->depth + 1) {
                if (xml.Is("Start") && !m_element->start) {
                    m_point = &m_element->start;
                    m_element->startRef = xml.Attribute("pntRef");
                } else if (xml.Is("End") && !m_element->end) {
                    m_point = &m_element->end;
                    m_element->endRef = xml.Attribute("pntRef");
                }
            }
        }

        void End(const XmlElementReader& xml)
        {
            const int depth = xml.Depth();
            if (m_element && depth == m_element->depth + 1 && m_point) {
                const std::string& ref
                    = m_point == &m_element->start ? m_element->startRef : m_element->endRef;
                *m_point = common::XmlPointText(PointText(xml.Text(), ref, m_points));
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
                Keep(plat::Format("%.6f", m_end) + ",3," + std::string(common::kInfiniteRadiusText) + ","
                        + m_lastEnd,
                    nullptr);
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
                e.kind = "Curve";
                e.radius = SignedRadius(xml, xml.Attribute("radius"));
            } else if (xml.Is("Spiral")) {
                e.type = ",2,";
                e.kind = "Spiral";
                const std::string start = xml.Attribute("radiusStart");
                e.radius = IsInfiniteText(start) ? std::string(common::kInfiniteRadiusText)
                                                 : SignedRadius(xml, start);
            } else if (xml.Is("Line")) {
                e.type = ",0,";
                e.kind = "Line";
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
            Keep(station + e.type + e.radius + "," + e.start.value_or(std::string()), e.kind);
        }

        // A record the file could not read back, or that a typed element
        // could not hold, is left out and named: the element of `kind`
        // just counted, or the end point without one.
        void Keep(std::string record, const char* kind)
        {
            if (IsStorableRecord(record))
                m_alignment.records.push_back(std::move(record));
            else if (kind)
                m_refused.Add(m_alignment.name, { "element ", std::to_string(m_elements), " (", kind, ")" });
            else
                m_refused.Add(m_alignment.name, { "end point" });
        }

        const LandXmlPoints& m_points;
        LeftOutElements& m_refused;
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
    LandXmlPoints points;
    for (;;) {
        HorizonLandXmlResult result;
        // An alignment never runs into the next one.
        const QString fault
            = ReadLandXmlBlocks<AlignmentReader>(bytes, "Alignment", slotCount, SameNameInside::StartsNext,
                result.alignments, result.droppedAlignments, points, result.refusedElements);
        if (!fault.isEmpty())
            return FailedLandXml<HorizonLandXmlResult>(fault);
        if (!points.NeedsSecondPass())
            return result;
    }
}

HorizonLandXmlResult ReadHorizonLandXmlFile(const QString& path, int slotCount)
{
    return ReadImportFile<HorizonLandXmlResult>(
        path, [slotCount](std::string_view bytes) { return ReadHorizonLandXml(bytes, slotCount); });
}

} // namespace design
