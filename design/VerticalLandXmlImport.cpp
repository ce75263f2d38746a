#include "design/VerticalLandXmlImport.h"

#include "common/BlockHeader.h"
#include "common/XmlStream.h"
#include "design/ImportFile.h"
#include "design/ImportNumbers.h"
#include "design/LandXmlBlocks.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace design {

namespace {

    constexpr double kTwoPi = 6.283185307179586;

    enum class Kind { Pvi, ParaCurve, CircCurve };

    struct KindTags {
        Kind kind;
        const char* name;
    };
    constexpr KindTags kKinds[] = {
        { Kind::Pvi, "PVI" },
        { Kind::ParaCurve, "ParaCurve" },
        { Kind::CircCurve, "CircCurve" },
    };

    // Values are read as the page reads its fields.
    double Number(const std::string& text) { return plat::ParseLeadingDouble(text); }

    // An element of a profile with the point its text holds.
    struct Item {
        Kind kind = Kind::Pvi;
        std::string station, elevation; // the first two values, as written
        double s = 0, e = 0;
        double desc = 0, length = 0, radius = 0; // its attributes as numbers
    };

    // A value text a record may carry as written: a plain decimal number
    // that a reader takes whole.
    bool IsPlainNumber(std::string_view text)
    {
        return text.find_first_not_of("0123456789+-.eE") == std::string_view::npos && IsNumberText(text);
    }

    // The station and elevation of an element: the first two values of its
    // text, separated by any run of white space. False unless both are
    // plain numbers: the record carries them as written.
    bool ReadPoint(std::string_view text, Item& item)
    {
        std::string_view values[2];
        if (common::SplitXmlValues(text, values, 2) < 2 || !IsPlainNumber(values[0])
            || !IsPlainNumber(values[1]))
            return false;
        item.station = std::string(values[0]);
        item.elevation = std::string(values[1]);
        item.s = Number(item.station);
        item.e = Number(item.elevation);
        return true;
    }

    std::string Fixed6(double v) { return FormatDecimals(std::isfinite(v) ? v : 0.0, 6); }

    std::string PlainRecord(const Item& item)
    {
        return item.station + "," + item.elevation + ",0.0000,0.0000";
    }

    std::string Record(double station, double elevation, double radius, double tangent)
    {
        return Fixed6(station) + "," + Fixed6(elevation) + "," + Fixed6(radius) + "," + Fixed6(tangent);
    }

    // The central angle of an arc of length L on radius R, as a share of
    // the full circle.
    double CentralAngle(double length, double radius) { return length / (kTwoPi * radius) * kTwoPi; }

    // A ParaCurve with a radius that waits for the elevation after it; the
    // reference is the point where it starts.
    struct PendingCurve {
        double d = 0, r = 0, theta = 0, t = 0, ev = 0, station = 0, referenceElevation = 0;
    };

    struct Reference {
        double station = 0, elevation = 0;
    };

    std::string CompleteCurve(const PendingCurve& c, double en)
    {
        const double chord = 2 * c.r * std::sin(c.theta / 2);
        // An elevation change beyond the chord (or no chord) has no angle:
        // take the nearest one.
        double sine = chord > 0 ? (en - c.referenceElevation) / chord : 0.0;
        sine = std::isfinite(sine) ? std::clamp(sine, -1.0, 1.0) : 0.0;
        const double phi = std::asin(sine);
        const double e = std::sqrt(c.t * c.t + c.r * c.r) - c.r;
        const double correction = phi == 0 ? 0.0 : e * std::sin(phi);
        const double elevation = c.d < 0 ? c.ev + correction : c.ev - correction;
        return Record(c.station, elevation, -c.d, c.t);
    }

    // How much the grade falls at element i: g1 - g2 of the grades from the
    // element before it and to the element after it; 0 where they do not
    // tell (no neighbour on a side, equal stations, equal grades).
    double GradeFall(const std::vector<Item>& items, std::size_t i)
    {
        if (i == 0 || i + 1 >= items.size())
            return 0;
        const Item& a = items[i - 1];
        const Item& p = items[i];
        const Item& b = items[i + 1];
        const double g1 = (p.e - a.e) / (p.s - a.s);
        const double g2 = (b.e - p.e) / (b.s - p.s);
        const double fall = g1 - g2;
        return std::isfinite(fall) ? fall : 0.0;
    }

    // A curve without a radius: its radius from the grades on both sides,
    // signed as a curve with a radius in desc gives it (-desc): positive for
    // a crest, where the grade falls, negative for a sag.
    std::string CurveFromGrades(const std::vector<Item>& items, std::size_t i, double length)
    {
        const Item& p = items[i];
        const double fall = GradeFall(items, i);
        const double radius = length > 0 && fall != 0 ? length / fall : 0.0;
        return Record(p.s, p.e, radius, length > 0 ? length / 2 : 0.0);
    }

    std::vector<std::string> ProfileRecords(const std::vector<Item>& items)
    {
        std::vector<std::string> records;
        std::optional<PendingCurve> pending;
        std::optional<Reference> reference;
        auto complete = [&](double en) {
            if (pending)
                records.push_back(CompleteCurve(*pending, en));
            pending.reset();
        };

        for (std::size_t i = 0; i < items.size(); ++i) {
            const Item& item = items[i];
            const bool last = i + 1 == items.size();
            switch (item.kind) {
            case Kind::Pvi: {
                const bool endsCurve = pending.has_value();
                complete(item.e);
                const bool startsCurve
                    = !last && items[i + 1].kind == Kind::ParaCurve && items[i + 1].desc != 0;
                if (records.empty() || (!endsCurve && !startsCurve && !last))
                    records.push_back(PlainRecord(item));
                reference = Reference { item.s, item.e };
                break;
            }
            case Kind::ParaCurve: {
                complete(item.e);
                const double d = item.desc;
                const double length = item.length;
                if (d == 0) {
                    records.push_back(CurveFromGrades(items, i, length));
                    break;
                }
                PendingCurve c;
                c.d = d;
                c.r = std::fabs(d);
                c.theta = CentralAngle(length, c.r);
                c.t = c.r * std::tan(c.theta / 2);
                c.ev = item.e;
                // Without a point before it, the curve starts at its own point.
                c.station = reference ? reference->station + c.t : item.s;
                c.referenceElevation = reference ? reference->elevation : item.e;
                pending = c;
                break;
            }
            case Kind::CircCurve: {
                complete(item.e);
                const double d = item.radius;
                const double length = item.length;
                if (d == 0) {
                    records.push_back(CurveFromGrades(items, i, length));
                    break;
                }
                const double r = std::fabs(d);
                // LandXML writes a circular curve's radius without a sign;
                // a positive one is signed by the grades beside it, as a
                // curve without a radius is, so a crest is positive. A
                // negative one was signed as desc is and keeps -radius.
                const double radius = d > 0 && GradeFall(items, i) > 0 ? r : -d;
                records.push_back(Record(item.s, item.e, radius, r * std::tan(CentralAngle(length, r) / 2)));
                break;
            }
            }
        }
        // A curve still waiting at the end has no elevation after it: no
        // correction.
        if (pending)
            complete(pending->referenceElevation);
        if (!items.empty())
            records.push_back(PlainRecord(items.back()));
        return records;
    }

    // The profile being read: its name and the recognised elements inside
    // it, at any depth.
    class ProfileReader {
    public:
        ProfileReader(const common::XmlElementReader& xml, const LandXmlPoints&, LeftOutElements& refused)
            : m_name(common::HeaderSafeName(xml.Attribute("name"))) // as the .VLN file can hold it
            , m_refused(refused)
        {
        }

        void Start(const common::XmlElementReader& xml)
        {
            if (m_item)
                return;
            for (const KindTags& k : kKinds) {
                if (!xml.Is(k.name))
                    continue;
                m_item.emplace();
                m_item->kind = k.kind;
                m_itemName = k.name;
                ++m_elements;
                m_item->desc = Number(xml.Attribute("desc"));
                m_item->length = Number(xml.Attribute("length"));
                m_item->radius = Number(xml.Attribute("radius"));
                m_itemDepth = xml.Depth();
                return;
            }
        }

        void End(const common::XmlElementReader& xml)
        {
            if (!m_item || xml.Depth() != m_itemDepth)
                return;
            // A point that is not two numbers is never made up: the element
            // is left out and named.
            if (ReadPoint(xml.Text(), *m_item))
                m_items.push_back(std::move(*m_item));
            else
                m_refused.Add(m_name, { "element ", std::to_string(m_elements), " (", m_itemName, ")" });
            m_item.reset();
        }

        common::Block Finish() { return { std::move(m_name), ProfileRecords(m_items) }; }

    private:
        std::string m_name;
        LeftOutElements& m_refused;
        std::vector<Item> m_items;
        std::optional<Item> m_item; // the element being read
        const char* m_itemName = "";
        int m_itemDepth = 0;
        int m_elements = 0; // PVI, ParaCurve and CircCurve elements so far
    };

} // namespace

VerticalLandXmlResult ReadVerticalLandXml(std::string_view bytes, int slotCount)
{
    VerticalLandXmlResult result;
    LandXmlPoints points; // a profile's points are its elements' own texts
    const QString fault = ReadLandXmlBlocks<ProfileReader>(bytes, "ProfAlign", slotCount,
        SameNameInside::IsContent, result.profiles, result.droppedProfiles, points, result.refusedElements);
    if (!fault.isEmpty())
        return FailedLandXml<VerticalLandXmlResult>(fault);
    return result;
}

VerticalLandXmlResult ReadVerticalLandXmlFile(const QString& path, int slotCount)
{
    return ReadImportFile<VerticalLandXmlResult>(
        path, [slotCount](std::string_view bytes) { return ReadVerticalLandXml(bytes, slotCount); });
}

} // namespace design
