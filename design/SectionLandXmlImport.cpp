#include "design/SectionLandXmlImport.h"

#include "common/BlockHeader.h"
#include "common/Geometry.h"
#include "common/XmlStream.h"
#include "design/ImportFile.h"
#include "design/ImportNumbers.h"
#include "design/LandXmlBlocks.h"
#include "design/SectionChain.h"
#include "design/SectionElement.h"

#include <cmath>
#include <optional>
#include <string>

namespace design {

namespace {

    constexpr double kTwoPi = 2 * 3.14159265358979323846;

    struct Point {
        double north = 0, east = 0;
    };

    // A point child such as <Start>: whether the element has it, and its
    // point when its first two values are numbers ("northing easting").
    struct ChildPoint {
        bool given = false;
        std::optional<Point> point;
    };

    std::optional<Point> ReadPoint(std::string_view text)
    {
        std::string_view values[2];
        if (common::SplitXmlValues(text, values, 2) < 2 || !IsNumberText(values[0])
            || !IsNumberText(values[1]))
            return std::nullopt;
        return Point { LeadingNumber(values[0]), LeadingNumber(values[1]) };
    }

    // A radius text that a record can carry as it is: a positive number, as
    // a typed radius is.
    bool FitRadiusText(const std::string& text) { return IsNumberText(text) && LeadingNumber(text) > 0; }

    // One child element of a section: its kind, the attributes a curve
    // needs and the texts of its points.
    struct Child {
        int depth = 0;
        bool curve = false, line = false;
        std::string rot, radius;
        ChildPoint start, centre, end;
        std::string pointRef; // pntRef of the point being read
    };

    bool ReadCurve(const Child& c, SectionElement& e)
    {
        if (!c.start.point || !c.centre.point || !c.end.point)
            return false;
        const Point start = *c.start.point, centre = *c.centre.point, end = *c.end.point;
        // Bearings about the centre, from north towards east.
        double a1 = common::CalcAzimuth(centre.north, centre.east, start.north, start.east);
        double a2 = common::CalcAzimuth(centre.north, centre.east, end.north, end.east);
        bool clockwise = c.rot == "cw";
        double angle;
        if (clockwise) {
            if (a2 < a1)
                a2 += kTwoPi;
            angle = a2 - a1;
        } else {
            if (a1 < a2)
                a1 += kTwoPi;
            angle = a1 - a2;
        }
        if (angle == 0)
            angle = kTwoPi; // back where it started: once round
        std::string radius = c.radius;
        if (!FitRadiusText(radius))
            radius
                = FormatDecimals(common::CalcDistance(centre.north, centre.east, start.north, start.east), 4);
        e = SectionElement::Arc(start.east, start.north, end.east, end.north, angle, radius);
        e.clockwise = clockwise;
        return true;
    }

    bool ReadLine(const Child& c, SectionElement& e)
    {
        if (!c.start.point || !c.end.point)
            return false;
        const Point start = *c.start.point, end = *c.end.point;
        e = SectionElement::Line(start.east, start.north, end.east, end.north);
        return true;
    }

    // The section being read: its name and the elements of its children.
    class SectionReader {
    public:
        // What the sections of one file share.
        struct Totals {
            LeftOutElements& skipped; // children not read
            std::vector<std::string>& notClockwise; // sections no direction makes clockwise
            int nextName = 0; // the point names run on through the whole file
        };

        SectionReader(const common::XmlElementReader& xml, const LandXmlPoints& points, Totals& totals)
            : m_points(points)
            , m_totals(totals)
            , m_depth(xml.Depth())
            , m_name(common::HeaderSafeName(xml.Attribute("name")))
        {
        }

        void Start(const common::XmlElementReader& xml)
        {
            const int depth = xml.Depth();
            if (depth == m_depth + 1) {
                ++m_children;
                m_child.emplace();
                m_child->depth = depth;
                m_child->curve = xml.Is("Curve");
                m_child->line = xml.Is("Line");
                m_child->rot = xml.Attribute("rot");
                m_child->radius = xml.Attribute("radius");
            } else if (m_child && depth == m_child->depth + 1) {
                m_point = xml.Is("Start") ? &m_child->start
                    : xml.Is("Center")    ? &m_child->centre
                    : xml.Is("End")       ? &m_child->end
                                          : nullptr;
                if (m_point && m_point->given)
                    m_point = nullptr; // the first of each counts
                if (m_point)
                    m_child->pointRef = xml.Attribute("pntRef");
            }
        }

        void End(const common::XmlElementReader& xml)
        {
            const int depth = xml.Depth();
            if (m_child && depth == m_child->depth + 1 && m_point) {
                m_point->given = true;
                m_point->point = ReadPoint(PointText(xml.Text(), m_child->pointRef, m_points));
                m_point = nullptr;
            } else if (m_child && depth == m_child->depth) {
                SectionElement e;
                const bool read
                    = (m_child->curve && ReadCurve(*m_child, e)) || (m_child->line && ReadLine(*m_child, e));
                // Nothing is made up for what cannot be read: the element is
                // left out and named.
                if (read)
                    m_outline.push_back(e);
                else
                    m_totals.skipped.Add(
                        m_name, { "element ", std::to_string(m_children), " (", xml.Name(), ")" });
                m_child.reset();
            }
        }

        // The section's records, its point names going on from those of the
        // sections before it.
        common::Block Finish()
        {
            if (!m_outline.empty()) {
                OrientOutline(m_outline);
                if (!RunsClockwise(m_outline))
                    m_totals.notClockwise.push_back(m_name);
            }
            common::Block section { std::move(m_name), OutlineRecords(m_outline, m_totals.nextName) };
            m_totals.nextName += static_cast<int>(m_outline.size());
            return section;
        }

    private:
        const LandXmlPoints& m_points;
        Totals& m_totals;
        int m_depth;
        std::string m_name;
        std::vector<SectionElement> m_outline;
        std::optional<Child> m_child;
        int m_children = 0; // child elements so far
        ChildPoint* m_point = nullptr;
    };

} // namespace

SectionLandXmlResult ReadSectionLandXml(std::string_view text, int slotCount)
{
    LandXmlPoints points;
    for (;;) {
        SectionLandXmlResult result;
        SectionReader::Totals totals { result.skippedElements, result.notClockwise };
        const QString fault = ReadLandXmlBlocks<SectionReader>(text, "TunnelCoordGeom", slotCount,
            SameNameInside::IsContent, result.sections, result.droppedSections, points, totals);
        if (!fault.isEmpty())
            return FailedLandXml<SectionLandXmlResult>(fault);
        if (!points.NeedsSecondPass())
            return result;
    }
}

SectionLandXmlResult ReadSectionLandXmlFile(const QString& path, int slotCount)
{
    return ReadImportFile<SectionLandXmlResult>(
        path, [slotCount](std::string_view bytes) { return ReadSectionLandXml(bytes, slotCount); });
}

} // namespace design
