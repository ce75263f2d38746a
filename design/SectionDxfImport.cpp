#include "design/SectionDxfImport.h"

#include "design/DxfPairs.h"
#include "design/ImportFile.h"
#include "design/ImportNumbers.h"
#include "design/SectionChain.h"

#include <cmath>
#include <span>

namespace design {

namespace {

    constexpr double kPi = 3.14159265358979323846;

    // One entity: its type (the value of group 0) and the groups after it.
    struct Entity {
        std::string_view type;
        std::span<const DxfPair> groups;

        bool Has(int code) const
        {
            for (const DxfPair& p : groups)
                if (p.code == code)
                    return true;
            return false;
        }
        // The value of the first group `code`; "" when there is none.
        std::string_view Text(int code) const
        {
            for (const DxfPair& p : groups)
                if (p.code == code)
                    return p.value;
            return {};
        }
        double Number(int code, double fallback = 0) const
        {
            return Has(code) ? LeadingNumber(Text(code)) : fallback;
        }
        int Flags() const { return static_cast<int>(Number(70)); }
        // Entities whose extrusion points down are drawn mirrored in x.
        bool Mirrored() const { return Number(230, 1) < 0; }
    };

    bool SameRounded(double x1, double y1, double x2, double y2)
    {
        return RoundToRecord(x1) == RoundToRecord(x2) && RoundToRecord(y1) == RoundToRecord(y2);
    }

    class DrawingReader {
    public:
        std::vector<SectionElement> elements;

        void Add(const Entity& e)
        {
            if (e.type == "POLYLINE") {
                EndPolyline();
                m_inPolyline = true;
                int flags = e.Flags();
                m_closed = (flags & 1) != 0;
                m_mesh = (flags & (16 | 64)) != 0;
                m_mirrored = e.Mirrored();
                m_vertices.clear();
                return;
            }
            if (e.type == "VERTEX" && m_inPolyline) {
                // Frame points of a spline fit lie off the drawn line.
                if ((e.Flags() & 16) == 0)
                    m_vertices.push_back({ e.Number(10), e.Number(20), e.Number(42) });
                return;
            }
            EndPolyline(); // SEQEND, or a polyline that lost its SEQEND
            if (e.type == "LINE")
                AddLine(e.Number(10), e.Number(20), e.Number(11), e.Number(21));
            else if (e.type == "ARC")
                AddArc(e);
        }

        void EndPolyline()
        {
            if (!m_inPolyline)
                return;
            m_inPolyline = false;
            if (m_mesh)
                return;
            std::size_t n = m_vertices.size();
            for (std::size_t i = 0; i + 1 < n; ++i)
                AddSegment(m_vertices[i], m_vertices[i + 1]);
            if (m_closed && n > 2)
                AddSegment(m_vertices[n - 1], m_vertices[0]);
        }

    private:
        struct Vertex {
            double x, y, bulge;
        };

        void AddLine(double x1, double y1, double x2, double y2)
        {
            if (SameRounded(x1, y1, x2, y2))
                return;
            elements.push_back(SectionElement::Line(x1, y1, x2, y2));
        }

        void AddSegment(const Vertex& a, const Vertex& b)
        {
            double sign = m_mirrored ? -1.0 : 1.0;
            double x1 = sign * a.x, y1 = a.y, x2 = sign * b.x, y2 = b.y;
            if (std::fabs(a.bulge) < 1e-7) {
                AddLine(x1, y1, x2, y2);
                return;
            }
            if (SameRounded(x1, y1, x2, y2))
                return;
            double angle = 4 * std::atan(std::fabs(a.bulge));
            double chord = std::hypot(x2 - x1, y2 - y1);
            double radius = chord / 2 / std::sin(angle / 2);
            // A positive bulge turns counter-clockwise from this vertex to
            // the next (clockwise once mirrored); the element always runs the
            // way the arc turns clockwise.
            bool counterClockwise = (a.bulge > 0) != m_mirrored;
            if (counterClockwise)
                elements.push_back(SectionElement::Arc(x2, y2, x1, y1, angle, FormatDecimals(radius, 4)));
            else
                elements.push_back(SectionElement::Arc(x1, y1, x2, y2, angle, FormatDecimals(radius, 4)));
        }

        void AddArc(const Entity& e)
        {
            double r = e.Number(40);
            if (!(r > 0))
                return;
            double cx = e.Number(10), cy = e.Number(20);
            double startDeg = e.Number(50), endDeg = e.Number(51);
            double sweep = std::fmod(endDeg - startDeg, 360.0);
            if (sweep <= 0)
                sweep += 360.0;
            double s = startDeg * kPi / 180, t = endDeg * kPi / 180;
            double sign = e.Mirrored() ? -1.0 : 1.0;
            double sx = sign * (cx + r * std::cos(s)), sy = cy + r * std::sin(s);
            double ex = sign * (cx + r * std::cos(t)), ey = cy + r * std::sin(t);
            if (sweep < 360.0 && SameRounded(sx, sy, ex, ey))
                return; // too small to show in a record
            double angle = sweep * kPi / 180;
            // Counter-clockwise from start to end angle, so clockwise from the
            // end angle's point back to the start's; mirrored, the other way.
            if (e.Mirrored())
                elements.push_back(SectionElement::Arc(sx, sy, ex, ey, angle, FormatDecimals(r, 4)));
            else
                elements.push_back(SectionElement::Arc(ex, ey, sx, sy, angle, FormatDecimals(r, 4)));
        }

        bool m_inPolyline = false;
        bool m_closed = false;
        bool m_mesh = false;
        bool m_mirrored = false;
        std::vector<Vertex> m_vertices;
    };

} // namespace

SectionDxfResult ReadSectionDxf(std::string_view text)
{
    SectionDxfResult result;
    DxfPairList list = ReadDxfPairs(text);
    result.malformed = list.malformed;

    DrawingReader reader;
    std::string section;
    const std::vector<DxfPair>& pairs = list.pairs;
    std::size_t i = 0;
    while (i < pairs.size()) {
        if (pairs[i].code != 0) {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < pairs.size() && pairs[j].code != 0)
            ++j;
        Entity e { pairs[i].value, std::span<const DxfPair>(pairs.data() + i + 1, j - i - 1) };
        i = j;
        if (e.type == "SECTION") {
            reader.EndPolyline();
            section = std::string(e.Text(2));
        } else if (e.type == "ENDSEC") {
            reader.EndPolyline();
            section.clear();
        } else if (section != "BLOCKS") {
            reader.Add(e);
        }
    }
    reader.EndPolyline();

    result.found = std::move(reader.elements);
    ChainedOutline outline = ChainOutline(result.found);
    result.records = OutlineRecords(outline.elements);
    result.unjoined = outline.unjoined;
    return result;
}

SectionDxfResult ReadSectionDxfFile(const QString& path)
{
    return ReadImportFile<SectionDxfResult>(
        path, [](std::string_view bytes) { return ReadSectionDxf(bytes); });
}

} // namespace design
