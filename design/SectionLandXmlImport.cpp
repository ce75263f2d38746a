#include "design/SectionLandXmlImport.h"

#include "common/Geometry.h"
#include "common/XmlLine.h"
#include "design/ImportFile.h"
#include "design/ImportNumbers.h"
#include "design/SectionChain.h"
#include "design/SectionElement.h"

#include <cmath>
#include <string>

namespace design {

namespace {

    constexpr double kTwoPi = 2 * 3.14159265358979323846;
    constexpr std::string_view kSectionTag = "<TunnelCoordGeom";
    constexpr std::string_view kSectionEnd = "</TunnelCoordGeom>";

    bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

    // White space of any kind, runs of it included, becomes one blank, so
    // that the one-line helpers read elements that span lines.
    std::string OneLine(std::string_view s)
    {
        std::string out;
        out.reserve(s.size());
        for (char c : s) {
            if (!IsSpace(c))
                out += c;
            else if (!out.empty() && out.back() != ' ')
                out += ' ';
        }
        return out;
    }

    struct Point {
        double north = 0, east = 0;
    };

    // The "northing easting" text of a child such as <Start>; false when the
    // child is missing or empty.
    bool ReadPoint(const std::string& element, std::string_view tag, Point& p)
    {
        std::string text = common::GetXmlPointText(element, tag);
        if (text.empty())
            return false;
        std::size_t comma = text.find(',');
        p.north = LeadingNumber(std::string_view(text).substr(0, comma));
        p.east = comma == std::string::npos ? 0.0 : LeadingNumber(std::string_view(text).substr(comma + 1));
        return true;
    }

    // A radius text that a record can carry as it is.
    bool FitRadiusText(const std::string& text)
    {
        return !text.empty() && text.find_first_of(",\r\n") == std::string::npos && LeadingNumber(text) > 0;
    }

    // One child element of a section: its start tag and its whole text.
    struct Child {
        std::string name;
        std::string startTag;
        std::string text;
    };

    // The children of a section's content, in order. A child whose closing
    // tag is missing ends the section's content.
    std::vector<Child> Children(std::string_view content)
    {
        std::vector<Child> children;
        std::size_t pos = 0;
        while (true) {
            std::size_t lt = content.find('<', pos);
            if (lt == std::string_view::npos)
                break;
            std::size_t gt = content.find('>', lt);
            if (gt == std::string_view::npos)
                break;
            char first = lt + 1 < content.size() ? content[lt + 1] : '\0';
            if (first == '/' || first == '!' || first == '?') { // stray end tag, comment, declaration
                pos = gt + 1;
                continue;
            }
            std::size_t nameEnd = lt + 1;
            while (nameEnd < gt && !IsSpace(content[nameEnd]) && content[nameEnd] != '/')
                ++nameEnd;
            Child child;
            child.name = std::string(content.substr(lt + 1, nameEnd - lt - 1));
            child.startTag = OneLine(content.substr(lt, gt + 1 - lt));
            if (content[gt - 1] == '/') { // <Name ... /> has no content
                child.text = child.startTag;
                children.push_back(std::move(child));
                pos = gt + 1;
                continue;
            }
            std::string closing = "</" + child.name + ">";
            std::size_t end = content.find(closing, gt + 1);
            if (end == std::string_view::npos)
                break;
            end += closing.size();
            child.text = OneLine(content.substr(lt, end - lt));
            children.push_back(std::move(child));
            pos = end;
        }
        return children;
    }

    bool ReadCurve(const Child& c, SectionElement& e)
    {
        Point start, centre, end;
        if (!ReadPoint(c.text, "<Start", start) || !ReadPoint(c.text, "<Center", centre)
            || !ReadPoint(c.text, "<End", end))
            return false;
        // Bearings about the centre, from north towards east.
        double a1 = common::CalcAzimuth(centre.north, centre.east, start.north, start.east);
        double a2 = common::CalcAzimuth(centre.north, centre.east, end.north, end.east);
        bool clockwise = common::GetXmlAttribute(c.startTag, " rot") == "cw";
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
        std::string radius = common::GetXmlAttribute(c.startTag, " radius");
        if (!FitRadiusText(radius))
            radius
                = FormatDecimals(common::CalcDistance(centre.north, centre.east, start.north, start.east), 4);
        e = SectionElement::Arc(start.east, start.north, end.east, end.north, angle, radius);
        e.clockwise = clockwise;
        return true;
    }

    bool ReadLine(const Child& c, SectionElement& e)
    {
        Point start, end;
        if (!ReadPoint(c.text, "<Start", start) || !ReadPoint(c.text, "<End", end))
            return false;
        e = SectionElement::Line(start.east, start.north, end.east, end.north);
        return true;
    }

} // namespace

SectionLandXmlResult ReadSectionLandXml(std::string_view text, int slotCount)
{
    SectionLandXmlResult result;
    int nextName = 0;
    std::size_t pos = 0;
    while (true) {
        std::size_t at = text.find(kSectionTag, pos);
        if (at == std::string_view::npos)
            break;
        std::size_t after = at + kSectionTag.size();
        // The tag itself, not a longer name that begins alike.
        if (after < text.size() && !IsSpace(text[after]) && text[after] != '>' && text[after] != '/') {
            pos = after;
            continue;
        }
        std::size_t gt = text.find('>', after);
        if (gt == std::string_view::npos)
            break;
        std::string startTag = OneLine(text.substr(at, gt + 1 - at));
        std::size_t end = text.find(kSectionEnd, gt + 1);
        bool empty = text[gt - 1] == '/';
        std::string_view content;
        if (!empty)
            content = text.substr(gt + 1, (end == std::string_view::npos ? text.size() : end) - gt - 1);
        pos = empty ? gt + 1 : (end == std::string_view::npos ? text.size() : end + kSectionEnd.size());

        if (static_cast<int>(result.sections.size()) >= slotCount) {
            ++result.droppedSections;
            continue;
        }
        std::vector<SectionElement> outline;
        for (const Child& c : Children(content)) {
            SectionElement e;
            bool read = false;
            if (c.name == "Curve")
                read = ReadCurve(c, e);
            else if (c.name == "Line")
                read = ReadLine(c, e);
            if (read)
                outline.push_back(e);
            else
                ++result.skippedElements;
        }
        if (!outline.empty())
            OrientOutline(outline);
        common::Block section;
        section.name = common::GetXmlAttribute(startTag, " name");
        section.records = OutlineRecords(outline, nextName);
        nextName += static_cast<int>(outline.size());
        result.sections.push_back(std::move(section));
    }
    return result;
}

SectionLandXmlResult ReadSectionLandXmlFile(const QString& path, int slotCount)
{
    return ReadImportFile<SectionLandXmlResult>(
        path, [slotCount](std::string_view bytes) { return ReadSectionLandXml(bytes, slotCount); });
}

} // namespace design
