#include "design/SectionDxfImport.h"

#include "design/DxfPairs.h"
#include "design/ImportFile.h"
#include "design/ImportNumbers.h"
#include "design/SectionChain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

namespace design {

namespace {

    constexpr double kPi = 3.14159265358979323846;

    // One entity as its pairs arrive: its type (the value of group 0) and the
    // first value of each group the import uses. Integer groups are checked
    // as they come; one that fails makes the entity unusable.
    class Entity {
    public:
        void Begin(std::string_view type)
        {
            m_type.assign(type);
            m_name.clear();
            m_have = 0;
            m_flags = 0;
            m_paperSpace = false;
            m_usable = true;
        }

        void Add(int code, std::string_view value)
        {
            std::int64_t min = 0, max = 0;
            if (DxfIntegerRange(code, min, max)) {
                std::int64_t v = 0;
                if (!ReadDxfInteger(value, min, max, v))
                    m_usable = false;
                else if (code == 70 && !Take(kFlagsSlot))
                    m_flags = static_cast<int>(v); // a 16-bit group
                else if (code == 67)
                    m_paperSpace = v != 0;
                return;
            }
            if (code == 2) {
                if (!Take(kNameSlot))
                    m_name.assign(value);
                return;
            }
            const int slot = NumberSlot(code);
            if (slot >= 0 && !Take(slot))
                m_numbers[slot] = LeadingNumber(value);
        }

        std::string_view Type() const { return m_type; }
        std::string_view Name() const { return m_name; }
        bool Usable() const { return m_usable; }
        double Number(int code, double fallback = 0) const
        {
            const int slot = NumberSlot(code);
            return (m_have & (1u << slot)) ? m_numbers[slot] : fallback;
        }
        int Flags() const { return m_flags; }
        // Group 67 = 1: the entity belongs to a paper-space layout (a sheet
        // frame, a title block), not to the drawing itself.
        bool PaperSpace() const { return m_paperSpace; }
        // Entities whose extrusion points down are drawn mirrored in x.
        bool Mirrored() const { return Number(230, 1) < 0; }

    private:
        static constexpr int kNumberCodes[] = { 10, 20, 11, 21, 40, 42, 50, 51, 230 };
        static constexpr int kNameSlot = std::size(kNumberCodes);
        static constexpr int kFlagsSlot = kNameSlot + 1;

        static int NumberSlot(int code)
        {
            for (int i = 0; i < static_cast<int>(std::size(kNumberCodes)); ++i)
                if (kNumberCodes[i] == code)
                    return i;
            return -1;
        }
        // Marks the slot as filled; true when it was filled before (only the
        // first group of a code counts).
        bool Take(int slot)
        {
            const unsigned bit = 1u << slot;
            const bool had = (m_have & bit) != 0;
            m_have |= bit;
            return had;
        }

        std::string m_type;
        std::string m_name;
        double m_numbers[std::size(kNumberCodes)] = {};
        unsigned m_have = 0;
        int m_flags = 0;
        bool m_paperSpace = false;
        bool m_usable = true;
    };

    bool SameRounded(double x1, double y1, double x2, double y2)
    {
        return RoundToRecord(x1) == RoundToRecord(x2) && RoundToRecord(y1) == RoundToRecord(y2);
    }

    class DrawingReader {
    public:
        std::vector<SectionElement> elements;

        int unusable = 0;
        // Metres per drawing unit, from the header's $INSUNITS.
        double scale = 1;

        void Add(const Entity& e)
        {
            const std::string_view type = e.Type();
            if (type == "POLYLINE") {
                EndPolyline();
                m_inPolyline = true;
                m_paperSpace = e.PaperSpace();
                m_spoiled = !e.Usable();
                int flags = e.Flags();
                m_closed = (flags & 1) != 0;
                m_mesh = (flags & (16 | 64)) != 0;
                m_mirrored = e.Mirrored();
                m_vertices.clear();
                return;
            }
            if (type == "VERTEX" && m_inPolyline) {
                // A vertex that cannot be read would change the line: the
                // whole polyline is left out.
                if (!e.Usable())
                    m_spoiled = true;
                // Frame points of a spline fit lie off the drawn line.
                else if ((e.Flags() & 16) == 0)
                    m_vertices.push_back({ e.Number(10), e.Number(20), e.Number(42) });
                return;
            }
            EndPolyline(); // SEQEND, or a polyline that lost its SEQEND
            if ((type != "LINE" && type != "ARC") || e.PaperSpace())
                return;
            if (!e.Usable())
                ++unusable;
            else if (type == "LINE")
                AddLine(
                    Scaled(e.Number(10)), Scaled(e.Number(20)), Scaled(e.Number(11)), Scaled(e.Number(21)));
            else
                AddArc(e);
        }

        void EndPolyline()
        {
            if (!m_inPolyline)
                return;
            m_inPolyline = false;
            std::vector<Vertex> vertices;
            vertices.swap(m_vertices); // let a long polyline's vertices go at the end
            if (m_paperSpace)
                return;
            if (m_spoiled) {
                ++unusable;
                return;
            }
            if (m_mesh)
                return;
            const std::size_t n = vertices.size();
            // One growth for the segments of a long polyline, keeping the
            // doubling for many short ones.
            if (elements.capacity() < elements.size() + n)
                elements.reserve(std::max(elements.size() + n, 2 * elements.capacity()));
            for (std::size_t i = 0; i + 1 < n; ++i)
                AddSegment(vertices[i], vertices[i + 1]);
            // Two vertices close too: there and back, bulged as each says.
            if (m_closed && n >= 2)
                AddSegment(vertices[n - 1], vertices[0]);
        }

    private:
        struct Vertex {
            double x, y, bulge;
        };

        // A length in metres; one that the units make too large for a double
        // counts as 0, as hostile numbers do.
        double Scaled(double v) const
        {
            const double m = v * scale;
            return std::isfinite(m) ? m : 0.0;
        }

        void AddLine(double x1, double y1, double x2, double y2)
        {
            if (SameRounded(x1, y1, x2, y2))
                return;
            elements.push_back(SectionElement::Line(x1, y1, x2, y2));
        }

        void AddSegment(const Vertex& a, const Vertex& b)
        {
            double sign = m_mirrored ? -1.0 : 1.0;
            double x1 = sign * Scaled(a.x), y1 = Scaled(a.y), x2 = sign * Scaled(b.x), y2 = Scaled(b.y);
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
            double r = Scaled(e.Number(40));
            if (!(r > 0))
                return;
            double cx = Scaled(e.Number(10)), cy = Scaled(e.Number(20));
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
        bool m_paperSpace = false;
        bool m_spoiled = false;
        bool m_closed = false;
        bool m_mesh = false;
        bool m_mirrored = false;
        std::vector<Vertex> m_vertices;
    };

    // Metres per unit of a $INSUNITS code; 0 for unitless and for codes
    // this reader does not know, whose numbers are kept as they are.
    double MetresPerUnit(std::int64_t units)
    {
        switch (units) {
        case 1:
            return 0.0254; // inches
        case 2:
            return 0.3048; // feet
        case 3:
            return 1609.344; // miles
        case 4:
            return 0.001; // millimetres
        case 5:
            return 0.01; // centimetres
        case 6:
            return 1; // metres
        case 7:
            return 1000; // kilometres
        case 8:
            return 0.0254e-6; // microinches
        case 9:
            return 0.0254e-3; // mils
        case 10:
            return 0.9144; // yards
        case 11:
            return 1e-10; // angstroms
        case 12:
            return 1e-9; // nanometres
        case 13:
            return 1e-6; // microns
        case 14:
            return 0.1; // decimetres
        case 15:
            return 10; // decametres
        case 16:
            return 100; // hectometres
        case 17:
            return 1e9; // gigametres
        case 18:
            return 149597870700.0; // astronomical units
        case 19:
            return 9460730472580800.0; // light years
        case 20:
            return 3.0856775814913673e16; // parsecs
        case 21:
            return 1200.0 / 3937; // US survey feet
        case 22:
            return 100.0 / 3937; // US survey inches
        case 23:
            return 3600.0 / 3937; // US survey yards
        case 24:
            return 6336000.0 / 3937; // US survey miles
        default:
            return 0;
        }
    }

    // The header variables the import uses, as their pairs arrive: a
    // variable's name (group 9), then its value.
    class HeaderReader {
    public:
        // True when the pair set the drawing's units.
        bool Add(int code, std::string_view value)
        {
            if (code == 9) {
                m_variable.assign(value);
                return false;
            }
            std::int64_t units = 0;
            if (code != 70 || m_variable != "$INSUNITS" || !ReadDxfInteger(value, -32768, 32767, units))
                return false;
            m_variable.clear(); // its first value only
            this->units = static_cast<int>(units);
            return true;
        }

        int units = 0;

    private:
        std::string m_variable;
    };

    struct Drawing {
        std::vector<SectionElement> elements;
        int unusable = 0;
        bool malformed = false;
        int units = 0;
        bool unitsKnown = false;
    };

    // The elements of the drawing, reading its pairs one at a time.
    Drawing ReadDrawing(std::string_view text)
    {
        DxfPairReader pairs(text);
        DrawingReader reader;
        HeaderReader header;
        Entity entity;
        bool inEntity = false;
        std::string section;
        auto finish = [&] {
            if (!inEntity)
                return;
            if (entity.Type() == "SECTION") {
                reader.EndPolyline();
                section.assign(entity.Name());
            } else if (entity.Type() == "ENDSEC") {
                reader.EndPolyline();
                section.clear();
            } else if (section != "BLOCKS") {
                reader.Add(entity);
            }
        };
        int code = 0;
        std::string_view value;
        while (pairs.Next(code, value)) {
            if (code == 0) {
                finish();
                entity.Begin(value);
                inEntity = true;
            } else if (inEntity) {
                // The header comes before the entities, so its units apply
                // to every element read.
                if (entity.Type() == "SECTION" && entity.Name() == "HEADER" && header.Add(code, value)) {
                    const double metres = MetresPerUnit(header.units);
                    reader.scale = metres > 0 ? metres : 1;
                }
                entity.Add(code, value);
            }
        }
        finish();
        reader.EndPolyline();
        return { std::move(reader.elements), reader.unusable, pairs.malformed(), header.units,
            MetresPerUnit(header.units) > 0 };
    }

    SectionDxfResult OutlineOf(Drawing drawing)
    {
        SectionDxfResult result;
        result.malformed = drawing.malformed;
        result.unusableEntities = drawing.unusable;
        result.units = drawing.units;
        result.unitsKnown = drawing.unitsKnown;
        RemoveDuplicateElements(drawing.elements);
        result.found = static_cast<int>(drawing.elements.size());
        ChainedOutline outline = ChainOutline(std::move(drawing.elements));
        result.records = OutlineRecords(outline.elements);
        result.unjoined = outline.unjoined;
        result.clockwise = outline.clockwise;
        // Joined all through, the outline must still end where it began.
        if (outline.unjoined == 0 && !outline.elements.empty()) {
            const SectionElement& first = outline.elements.front();
            const SectionElement& last = outline.elements.back();
            result.open = last.endX != first.startX || last.endY != first.startY;
        }
        return result;
    }

} // namespace

SectionDxfResult ReadSectionDxf(std::string_view text) { return OutlineOf(ReadDrawing(text)); }

SectionDxfResult ReadSectionDxfFile(const QString& path)
{
    return ReadImportFile<SectionDxfResult>(path, [](std::string&& bytes) {
        Drawing drawing = ReadDrawing(bytes);
        std::string().swap(bytes); // the elements hold all that is needed now
        return OutlineOf(std::move(drawing));
    });
}

} // namespace design
