#include "exchange/ExportData.h"

#include "exchange/DataTypeCode.h"
#include "exchange/SplitText.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace kes {

namespace {

    constexpr const char* kLineEnd = "\r\n";

    // The received text is walked a line at a time and the file written as
    // it goes: a line costs its bytes in the file, however short it is.
    std::size_t CountLines(const std::string& text)
    {
        std::size_t count = 0;
        ForEachPiece(text, '\n', [&](std::string_view) { ++count; });
        return count;
    }

    void AppendLines(const std::string& text, std::string& out)
    {
        ForEachPiece(text, '\n', [&](std::string_view line) { out.append(line).append(kLineEnd); });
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

    std::string SectionBlocks(const std::string& text)
    {
        // First the count of each group (a group's header comes before its
        // lines), then the file in one pass.
        std::vector<std::size_t> counts;
        std::string name;
        auto eachRecord = [&](auto take) {
            bool first = true;
            ForEachPiece(text, '\n', [&](std::string_view line) {
                const std::size_t comma = line.find(',');
                if (comma == std::string_view::npos)
                    return;
                const bool opens = first || line.substr(0, comma) != name;
                first = false;
                if (opens)
                    name.assign(line.substr(0, comma));
                take(opens, line.substr(comma + 1));
            });
        };
        // Room taken at once: doubling would hold up to three times it.
        counts.reserve(CountLines(text));
        eachRecord([&](bool opens, std::string_view) {
            if (opens)
                counts.push_back(0);
            ++counts.back();
        });
        std::string out;
        out.reserve(text.size() + text.size() / 2 + 16);
        std::size_t group = 0;
        eachRecord([&](bool opens, std::string_view record) {
            if (opens)
                out.append(">>")
                    .append(name)
                    .append(",")
                    .append(std::to_string(counts[group++]))
                    .append(kLineEnd);
            out.append(record).append(kLineEnd);
        });
        return out;
    }

    bool SurveyFile(const std::string& text, const std::string& downloadName, std::string& out)
    {
        // Section k: its key and info, and its block blocks[blockEnds[k - 1],
        // blockEnds[k]) (its points follow each other in the received order).
        TextPieces keys, infos;
        std::string blocks;
        std::vector<std::size_t> blockEnds;
        bool bad = false;
        // Room for a section per line, taken at once: doubling would hold up
        // to three times it.
        const std::size_t lines = CountLines(text);
        keys.reserve(lines, text.size());
        infos.reserve(lines, text.size() / 2);
        blockEnds.reserve(lines);
        ForEachPiece(text, '\n', [&](std::string_view line) {
            if (bad)
                return;
            const TextPieces fields = SplitTextPieces(line, ',');
            if (fields.size() < 2) {
                bad = true;
                return;
            }
            if (keys.empty() || fields[1] != keys.back()) {
                if (fields.size() < 3) {
                    bad = true;
                    return;
                }
                keys.push_back(fields[1]);
                infos.push_back(fields[2]);
                blockEnds.push_back(blocks.size());
            }
            if (fields.size() >= 9) {
                blocks.append(fields[0]);
                for (int f : { 4, 5, 6, 7, 8 })
                    blocks.append(",").append(fields[f]);
                blocks.append(kLineEnd);
                blockEnds.back() = blocks.size();
            }
        });
        if (bad || keys.size() >= std::numeric_limits<std::uint32_t>::max())
            return false;
        auto block = [&](std::size_t k) {
            const std::size_t from = k == 0 ? 0 : blockEnds[k - 1];
            return std::string_view(blocks).substr(from, blockEnds[k] - from);
        };
        // Sections of one key become one block: the first occurrence, then the
        // later ones from the last back (the order the instrument's software
        // has always produced, which existing files follow).
        std::vector<std::uint32_t> byKey(keys.size());
        for (std::size_t k = 0; k < byKey.size(); ++k)
            byKey[k] = static_cast<std::uint32_t>(k);
        std::stable_sort(
            byKey.begin(), byKey.end(), [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
        // Where each first occurrence's run of equal keys starts in byKey (none
        // for the later occurrences).
        constexpr std::uint32_t kNoRun = std::numeric_limits<std::uint32_t>::max();
        std::vector<std::uint32_t> runOf(keys.size(), kNoRun);
        for (std::size_t r = 0; r < byKey.size(); ++r)
            if (r == 0 || keys[byKey[r]] != keys[byKey[r - 1]])
                runOf[byKey[r]] = static_cast<std::uint32_t>(r);
        out.clear();
        out.reserve(blocks.size() + text.size() / 2 + 16);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (runOf[k] == kNoRun)
                continue;
            out.append(">>").append(keys[k]).append(",").append(infos[k]).append(",").append(downloadName);
            out.append(kLineEnd).append(block(k));
            std::size_t end = runOf[k] + 1;
            while (end < byKey.size() && keys[byKey[end]] == keys[k])
                ++end;
            for (std::size_t r = end; r-- > runOf[k] + 1;)
                out.append(block(byKey[r]));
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
    std::string& out = content.bytes;
    switch (type) {
    case kTypeFixedPoint:
        out.reserve(dataText.size() + CountLines(dataText));
        AppendLines(dataText, out);
        break;
    case kTypeHorizontal:
    case kTypeVertical: {
        const std::size_t count = CountLines(dataText);
        out.reserve(dataText.size() + count + 64);
        out.append("BeginRoad,1").append(kLineEnd).append(">>Default,").append(std::to_string(count));
        out.append(kLineEnd);
        AppendLines(dataText, out);
        out.append("EndRoad").append(kLineEnd);
        break;
    }
    case kTypeCrossSection:
        out = SectionBlocks(dataText);
        break;
    case kTypeSectionSurvey:
        content.ok = SurveyFile(dataText, downloadName, out);
        if (!content.ok)
            out.clear();
        break;
    default: {
        const std::size_t count = CountLines(dataText);
        if (count == 0) {
            out = WholeText(dataText);
        } else {
            out.reserve(dataText.size() + count);
            AppendLines(dataText, out);
        }
    }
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
