/*
 * Decides what kind of block file some bytes are, by content or by file name. Records are split at
 * commas, and each field is tested as a plain decimal number. KindOfBlockFile applies the record
 * tests to the file's first lines and lets a strict majority decide. KindOfFileName matches the
 * extension without regard to case.
 */
#include "common/BlockFileKind.h"

#include "common/BlockHeader.h"
#include "common/LineReader.h"

#include <algorithm>
#include <array>

namespace common {

namespace {

    bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view TrimBlanks(std::string_view s)
    {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
            s.remove_prefix(1);
        // A trailing CR is trimmed as well, so the last field of a CR CR LF line still reads as a
        // number.
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
            s.remove_suffix(1);
        return s;
    }

    // Up to N fields of `record`; returns the number of fields it has
    // (counted on, past N).
    template <std::size_t N>
    std::size_t Fields(std::string_view record, std::array<std::string_view, N>& fields)
    {
        // For example, "a,b,,c" returns 4 with the fields a, b, "" and c. With N 2 only a and b
        // are stored, but 4 is still returned, so callers can reject a record with too many
        // fields. An empty record counts as one empty field.
        std::size_t count = 0;
        for (;;) {
            const std::size_t comma = record.find(',');
            if (count < N)
                fields[count] = record.substr(0, comma);
            ++count;
            if (comma == std::string_view::npos)
                return count;
            record.remove_prefix(comma + 1);
        }
    }

    std::string_view WithoutTrailingCommas(std::string_view s)
    {
        s = TrimBlanks(s);
        // "1,2,3,," becomes "1,2,3", so a record padded with empty fields is counted by the fields
        // it really has.
        while (!s.empty() && s.back() == ',')
            s.remove_suffix(1);
        return s;
    }

} // namespace

bool IsNumberField(std::string_view field)
{
    const std::string_view s = TrimBlanks(field);
    std::size_t i = 0;
    // At least one digit must come before or after the point: "." and "-" fail, while "250." and
    // ".5" pass.
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        const std::size_t start = i;
        while (i < s.size() && IsDigit(s[i]))
            ++i;
        // An exponent needs a digit of its own, so "1e" and "1e+" fail.
        if (i == start)
            return false;
    }
    // Anything left after the number, as in "12abc", makes the field fail.
    return i == s.size();
}

bool IsAlignmentRecord(std::string_view record)
{
    std::array<std::string_view, 5> f;
    if (Fields(WithoutTrailingCommas(record), f) != 5)
        return false;
    const std::string_view type = TrimBlanks(f[1]);
    // Fields 0, 3 and 4 must be numbers and field 1 a single digit from 0 to 3; field 2 (the
    // radius) is not checked.
    return type.size() == 1 && type[0] >= '0' && type[0] <= '3' && IsNumberField(f[0]) && IsNumberField(f[3])
        && IsNumberField(f[4]);
}

bool IsProfileRecord(std::string_view record)
{
    std::array<std::string_view, 4> f;
    if (Fields(WithoutTrailingCommas(record), f) != 4)
        return false;
    return std::all_of(f.begin(), f.end(), IsNumberField);
}

bool IsElementRecord(std::string_view record)
{
    std::array<std::string_view, 9> f;
    // Trailing commas are not stripped here: a line element such as "A,-4.8,0,0,B,-4.8,3.5,," ends
    // with empty fields 7 and 8, and these still count toward the field total.
    const std::size_t count = Fields(record, f);
    if (count < 7)
        return false;
    const std::string_view type = TrimBlanks(f[3]);
    if (type != "0" && type != "1")
        return false;
    if (!IsNumberField(f[1]) || !IsNumberField(f[2]) || !IsNumberField(f[5]) || !IsNumberField(f[6]))
        return false;
    // A line needs nothing more. A curve needs nine or more fields, with fields 7 and 8 numbers.
    return type == "0" || (count >= 9 && IsNumberField(f[7]) && IsNumberField(f[8]));
}

bool IsMeasurementHeader(std::string_view line)
{
    if (!IsBlockHeader(line))
        return false;
    line.remove_prefix(2);
    // Any extra '>' are skipped, so ">>>12.5,..." is read like ">>12.5,...".
    while (!line.empty() && line.front() == '>')
        line.remove_prefix(1);
    std::array<std::string_view, 1> f;
    // Fields counts on past N, so ">>120.0,140.0,site" gives 3 fields with a numeric first field
    // and passes, while ">>Excavation0,40" has only two fields and fails.
    return Fields(TrimBlanks(line), f) >= 3 && IsNumberField(f[0]);
}

BlockFileKind KindOfBlockFile(std::string_view bytes)
{
    // The first lines are enough to see what a file plainly is; a long file
    // is not read twice for it.
    constexpr int kLinesLooked = 200;
    LineReader lines(bytes);
    std::string_view line;
    int headers = 0, measurementHeaders = 0, records = 0;
    int alignments = 0, profiles = 0, elements = 0;
    // The loop ends once the reader's line number reaches kLinesLooked. Header, blank, "BeginRoad"
    // and "EndRoad" lines are not counted as records.
    while (lines.LineNumber() < kLinesLooked && lines.Next(line)) {
        if (IsBlockHeader(line)) {
            ++headers;
            if (IsMeasurementHeader(line))
                ++measurementHeaders;
            continue;
        }
        if (TrimBlanks(line).empty() || line.rfind("BeginRoad", 0) == 0 || line.rfind("EndRoad", 0) == 0)
            continue;
        ++records;
        alignments += IsAlignmentRecord(line);
        profiles += IsProfileRecord(line);
        elements += IsElementRecord(line);
    }
    // Measurement wins only when more than half of the headers are measurement headers: 3 of 5
    // passes, 2 of 4 does not.
    if (headers > 0 && 2 * measurementHeaders > headers)
        return BlockFileKind::Measurement;
    const std::pair<int, BlockFileKind> votes[] = {
        { alignments, BlockFileKind::Alignment },
        { profiles, BlockFileKind::Profile },
        { elements, BlockFileKind::Section },
    };
    for (const auto& [count, kind] : votes) {
        // A kind needs a strict majority of the record lines: 60 element records out of 100 give
        // Section, 50 out of 100 give Unknown. Kinds are tried in the listed order.
        if (count > 0 && 2 * count > records)
            return kind;
    }
    return BlockFileKind::Unknown;
}

BlockFileKind KindOfFileName(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    // A dot that comes before a later '/' belongs to a directory, so "dir.v2/file" has no
    // extension.
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos)
        return BlockFileKind::Unknown;
    std::string_view ext = path.substr(dot + 1);
    auto same = [ext](std::string_view upper) {
        return ext.size() == upper.size()
            && std::equal(ext.begin(), ext.end(), upper.begin(), [](char a, char b) {
                   // Only ASCII a to z are raised to upper case before the comparison, so "x.hln",
                   // "x.Hln" and "x.HLN" all match "HLN".
                   return (a >= 'a' && a <= 'z' ? static_cast<char>(a - 'a' + 'A') : a) == b;
               });
    };
    if (same("HLN"))
        return BlockFileKind::Alignment;
    if (same("VLN"))
        return BlockFileKind::Profile;
    if (same("TLN"))
        return BlockFileKind::Section;
    if (same("OBS"))
        return BlockFileKind::Measurement;
    return BlockFileKind::Unknown;
}

} // namespace common
