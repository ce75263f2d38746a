#include "design/VerticalLandXmlImport.h"

#include "common/LineReader.h"
#include "common/XmlLine.h"
#include "design/ImportFile.h"
#include "design/ImportNumbers.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace design {

namespace {

    constexpr std::string_view kProfileStart = "<ProfAlign ";
    constexpr std::string_view kProfileEnd = "</ProfAlign>";
    constexpr double kTwoPi = 6.283185307179586;

    enum class Kind { Pvi, ParaCurve, CircCurve };

    struct KindTags {
        Kind kind;
        std::string_view start;
        std::string_view closing;
    };
    constexpr KindTags kKinds[] = {
        { Kind::Pvi, "<PVI", "</PVI>" },
        { Kind::ParaCurve, "<ParaCurve", "</ParaCurve>" },
        { Kind::CircCurve, "<CircCurve", "</CircCurve>" },
    };

    // Values are read as the page reads its fields.
    double Number(const std::string& text) { return plat::ParseLeadingDouble(text); }

    bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

    std::string_view Trim(std::string_view s)
    {
        while (!s.empty() && IsSpace(s.front()))
            s.remove_prefix(1);
        while (!s.empty() && IsSpace(s.back()))
            s.remove_suffix(1);
        return s;
    }

    // An element of a profile with the point its text holds.
    struct Item {
        Kind kind = Kind::Pvi;
        std::string_view text; // from its start tag to its closing tag
        std::string station, elevation; // the first two values, as written
        double s = 0, e = 0;
    };

    // The station and elevation of an element: the first two values of its
    // content, separated by any run of white space. False without two.
    bool ReadPoint(Item& item)
    {
        const std::size_t gt = item.text.find('>');
        const std::size_t lt = item.text.rfind("</");
        if (gt == std::string_view::npos || lt == std::string_view::npos || lt < gt)
            return false;
        std::string_view content = item.text.substr(gt + 1, lt - gt - 1);
        std::string* values[] = { &item.station, &item.elevation };
        for (std::string* value : values) {
            content = Trim(content);
            std::size_t end = 0;
            while (end < content.size() && !IsSpace(content[end]))
                ++end;
            if (end == 0)
                return false;
            *value = std::string(content.substr(0, end));
            content.remove_prefix(end);
        }
        item.s = Number(item.station);
        item.e = Number(item.elevation);
        return true;
    }

    // The recognised elements of a profile's content, in order: each runs
    // from the last start tag of its kind before its closing tag. Other
    // elements, and closing tags without their start, are passed over.
    std::vector<Item> Items(std::string_view body)
    {
        std::vector<Item> items;
        std::size_t pos = 0;
        while (true) {
            const std::size_t lt = body.find("</", pos);
            if (lt == std::string_view::npos)
                break;
            const std::size_t gt = body.find('>', lt);
            const std::size_t end = gt == std::string_view::npos ? body.size() : gt + 1;
            const std::string_view closing = body.substr(lt, end - lt);
            const std::string_view chunk = body.substr(pos, end - pos);
            pos = end;
            for (const KindTags& k : kKinds) {
                if (closing != k.closing)
                    continue;
                const std::size_t start = chunk.rfind(k.start);
                if (start == std::string_view::npos)
                    break;
                Item item;
                item.kind = k.kind;
                item.text = chunk.substr(start);
                if (ReadPoint(item))
                    items.push_back(std::move(item));
                break;
            }
        }
        return items;
    }

    std::string Fixed6(double v) { return FormatDecimals(std::isfinite(v) ? v : 0.0, 6); }

    // A value text a record may carry as written: a plain decimal number
    // that a reader takes whole.
    bool IsPlainNumber(const std::string& text)
    {
        if (text.find_first_not_of("0123456789+-.eE") != std::string::npos)
            return false;
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        return end != text.c_str() && *end == '\0' && std::isfinite(v);
    }

    std::string ValueText(const std::string& text)
    {
        return IsPlainNumber(text) ? text : Fixed6(Number(text));
    }

    std::string PlainRecord(const Item& item)
    {
        return ValueText(item.station) + "," + ValueText(item.elevation) + ",0.0000,0.0000";
    }

    std::string Record(double station, double elevation, double radius, double tangent)
    {
        return Fixed6(station) + "," + Fixed6(elevation) + "," + Fixed6(radius) + "," + Fixed6(tangent);
    }

    double Attribute(const Item& item, std::string_view key)
    {
        return Number(common::GetXmlAttribute(item.text, key));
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

    // A curve without a radius: its radius from the grades on both sides.
    std::string CurveFromGrades(const std::vector<Item>& items, std::size_t i, double length)
    {
        const Item& p = items[i];
        double radius = 0;
        if (i > 0 && i + 1 < items.size() && length > 0) {
            const Item& a = items[i - 1];
            const Item& b = items[i + 1];
            const double g1 = (p.e - a.e) / (p.s - a.s);
            const double g2 = (b.e - p.e) / (b.s - p.s);
            if (std::isfinite(g1) && std::isfinite(g2) && g2 != g1)
                radius = length / (g2 - g1);
        }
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
                    = !last && items[i + 1].kind == Kind::ParaCurve && Attribute(items[i + 1], "desc=") != 0;
                if (records.empty() || (!endsCurve && !startsCurve && !last))
                    records.push_back(PlainRecord(item));
                reference = Reference { item.s, item.e };
                break;
            }
            case Kind::ParaCurve: {
                complete(item.e);
                const double d = Attribute(item, "desc=");
                const double length = Attribute(item, "length=");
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
                const double d = Attribute(item, "radius=");
                const double length = Attribute(item, "length=");
                if (d == 0) {
                    records.push_back(CurveFromGrades(items, i, length));
                    break;
                }
                const double r = std::fabs(d);
                records.push_back(Record(item.s, item.e, -d, r * std::tan(CentralAngle(length, r) / 2)));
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

    // A profile's name as the .VLN file can hold it.
    std::string ProfileName(std::string_view startTag)
    {
        std::string name = common::GetXmlAttribute(startTag, " name");
        std::replace_if(
            name.begin(), name.end(), [](char c) { return c == ',' || c == '\r' || c == '\n'; }, ' ');
        return name;
    }

    common::Block ReadProfile(std::string_view text)
    {
        text = Trim(text);
        const std::size_t gt = text.find('>');
        const std::string_view startTag = text.substr(0, gt);
        const std::string_view body = gt == std::string_view::npos ? std::string_view() : text.substr(gt + 1);
        return { ProfileName(startTag), ProfileRecords(Items(body)) };
    }

} // namespace

VerticalLandXmlResult ReadVerticalLandXml(std::string_view bytes, int slotCount)
{
    VerticalLandXmlResult result;
    common::LineReader reader(bytes);
    std::string_view line;
    while (reader.Next(line)) {
        std::string rest(line);
        // A line may close one profile and open the next.
        while (true) {
            const std::size_t at = rest.find(kProfileStart);
            if (at == std::string::npos)
                break;
            std::string text = rest.substr(at);
            std::size_t searched = 0;
            std::size_t end = text.find(kProfileEnd);
            std::string_view next;
            while (end == std::string::npos && reader.Next(next)) {
                // Only the joined part can hold the closing tag now.
                searched = text.size() < kProfileEnd.size() ? 0 : text.size() - kProfileEnd.size() + 1;
                text.append(next);
                end = text.find(kProfileEnd, searched);
            }
            if (end != std::string::npos) {
                rest = text.substr(end + kProfileEnd.size());
                text.resize(end + kProfileEnd.size());
            } else {
                rest.clear();
            }
            if (static_cast<int>(result.profiles.size()) < slotCount)
                result.profiles.push_back(ReadProfile(text));
            else
                ++result.droppedProfiles;
        }
    }
    return result;
}

VerticalLandXmlResult ReadVerticalLandXmlFile(const QString& path, int slotCount)
{
    return ReadImportFile<VerticalLandXmlResult>(
        path, [slotCount](std::string_view bytes) { return ReadVerticalLandXml(bytes, slotCount); });
}

} // namespace design
