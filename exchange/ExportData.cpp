#include "exchange/ExportData.h"

#include "exchange/DataTypeCode.h"
#include "exchange/SplitText.h"

#include <unordered_map>
#include <vector>

namespace kes {

namespace {

    constexpr const char* kLineEnd = "\r\n";

    std::string Lines(const std::vector<std::string>& lines)
    {
        std::string out;
        for (const std::string& line : lines)
            out += line + kLineEnd;
        return out;
    }

    // The whole text as the file's one line, its LF bytes written as CR LF the
    // way the original's text-mode file did.
    std::string WholeText(const std::string& text)
    {
        std::string out;
        out.reserve(text.size() + 2);
        for (char c : text) {
            if (c == '\n')
                out += '\r';
            out += c;
        }
        return out + kLineEnd;
    }

    std::string RoadFile(const std::vector<std::string>& lines)
    {
        return "BeginRoad,1" + std::string(kLineEnd) + ">>Default," + std::to_string(lines.size()) + kLineEnd
            + Lines(lines) + "EndRoad" + kLineEnd;
    }

    std::string SectionBlocks(const std::vector<std::string>& lines)
    {
        struct Group {
            std::string name;
            std::string records;
            std::size_t count = 0;
        };
        std::vector<Group> groups;
        for (const std::string& line : lines) {
            const std::size_t comma = line.find(',');
            if (comma == std::string::npos)
                continue;
            std::string name = line.substr(0, comma);
            if (groups.empty() || groups.back().name != name)
                groups.push_back({ std::move(name), {}, 0 });
            groups.back().records += line.substr(comma + 1) + kLineEnd;
            ++groups.back().count;
        }
        std::string out;
        for (const Group& g : groups)
            out += ">>" + g.name + "," + std::to_string(g.count) + kLineEnd + g.records;
        return out;
    }

    bool SurveyFile(const std::vector<std::string>& lines, const std::string& downloadName, std::string& out)
    {
        struct Section {
            std::string key;
            std::string info;
            std::string block;
        };
        std::vector<Section> sections;
        for (const std::string& line : lines) {
            const std::vector<std::string> fields = SplitText(line, ',');
            if (fields.size() < 2)
                return false;
            if (sections.empty() || fields[1] != sections.back().key) {
                if (fields.size() < 3)
                    return false;
                sections.push_back({ fields[1], fields[2], {} });
            }
            if (fields.size() >= 9) {
                Section& s = sections.back();
                s.block += fields[0];
                for (int f : { 4, 5, 6, 7, 8 })
                    s.block += "," + fields[f];
                s.block += kLineEnd;
            }
        }
        // Sections of one key become one block: the first occurrence, then the
        // later ones from the last back (the order the instrument's software
        // has always produced, which existing files follow).
        std::unordered_map<std::string, std::vector<std::size_t>> byKey;
        std::vector<std::size_t> firsts;
        for (std::size_t i = 0; i < sections.size(); ++i) {
            auto& occurrences = byKey[sections[i].key];
            if (occurrences.empty())
                firsts.push_back(i);
            occurrences.push_back(i);
        }
        out.clear();
        for (std::size_t first : firsts) {
            const Section& s = sections[first];
            out += ">>" + s.key + "," + s.info + "," + downloadName + kLineEnd + s.block;
            const auto& occurrences = byKey[s.key];
            for (std::size_t k = occurrences.size(); k-- > 1;)
                out += sections[occurrences[k]].block;
        }
        return true;
    }

} // namespace

std::string ExportExtension(int type)
{
    switch (type) {
    case kTypeFixedPoint:
        return ".CPT";
    case kTypeHorizontal:
        return ".HLN";
    case kTypeVertical:
        return ".VLN";
    case kTypeCrossSection:
        return ".TLN";
    case kTypeSectionSurvey:
        return ".OBS";
    case kTypePavriqueStakeout:
    case kTypePavriqueCheck:
        return ".csv";
    case kTypeZendrellDesign:
        return ".des";
    case kTypeZendrellMeasure:
        return ".mes";
    default:
        return ".TXT";
    }
}

ExportContent BuildExport(int type, const std::string& dataText, const std::string& downloadName)
{
    ExportContent content;
    const std::vector<std::string> lines = SplitText(dataText, '\n');
    switch (type) {
    case kTypeFixedPoint:
        content.bytes = Lines(lines);
        break;
    case kTypeHorizontal:
    case kTypeVertical:
        content.bytes = RoadFile(lines);
        break;
    case kTypeCrossSection:
        content.bytes = SectionBlocks(lines);
        break;
    case kTypeSectionSurvey:
        content.ok = SurveyFile(lines, downloadName, content.bytes);
        if (!content.ok)
            content.bytes.clear();
        break;
    default:
        content.bytes = lines.empty() ? WholeText(dataText) : Lines(lines);
    }
    return content;
}

std::string ExportBasePath(const std::string& chosenPath)
{
    const std::size_t slash = chosenPath.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = chosenPath.rfind('.');
    if (dot == std::string::npos || dot < nameStart)
        return chosenPath;
    return chosenPath.substr(0, dot);
}

} // namespace kes
