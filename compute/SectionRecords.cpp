/*
 * Sorts the records of a block-read design file into element records, kept per section, and
 * records left out. It locates the first left-out record and the first line before any header by
 * walking `bytes` again with the line reader, matching records by address because their views
 * point into `bytes`. It also tests for measured-point records and for the .obs extension.
 */
#include "SectionRecords.h"

#include "common/BlockFileKind.h"
#include "common/LineReader.h"
#include "common/TextSplit.h"

#include <cctype>

namespace compute {

namespace {

    bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

    bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

    // The 1-based line of `bytes` that holds the byte at `at`; 0 when `at`
    // does not point into them.
    int LineHolding(std::string_view bytes, const char* at)
    {
        // A pointer just past the last byte still counts, so a record that ends the bytes is
        // found.
        if (at < bytes.data() || at > bytes.data() + bytes.size())
            return 0;
        common::LineReader lines(bytes);
        std::string_view line;
        // Both ends of each line are inclusive, so a pointer at a line's end belongs to that line.
        while (lines.Next(line))
            if (at >= line.data() && at <= line.data() + line.size())
                return lines.LineNumber();
        return 0;
    }

} // namespace

bool HasLeadingNumber(std::string_view text)
{
    std::size_t i = 0;
    // These six characters are exactly the C locale's whitespace, the same set that strtod skips.
    while (i < text.size()
        && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n' || text[i] == '\f'
            || text[i] == '\v'))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    if (i < text.size() && IsDigit(text[i]))
        return true;
    // A point needs a digit after it: "-.5" passes, while "." and ".e" do not.
    return i + 1 < text.size() && text[i] == '.' && IsDigit(text[i + 1]);
}

bool IsPointRecord(std::string_view line)
{
    std::string_view fields[3];
    // Fewer than three fields fails. For example, "P1 12.5 3" passes, but "P1 x 3" fails because
    // its x does not start with a number.
    return common::LeadingFields(line, fields, 3) == 3 && !IsBlank(fields[0]) && HasLeadingNumber(fields[1])
        && HasLeadingNumber(fields[2]);
}

DesignSections TakeDesignSections(const common::BlockViewResult& read, std::string_view bytes)
{
    DesignSections out;
    int elements = 0, points = 0;
    const char* firstLeftOut = nullptr;
    for (const common::BlockView& block : read.blocks) {
        out.names.emplace_back(block.name);
        std::vector<std::string>& kept = out.records.emplace_back();
        for (std::string_view record : read.Records(block)) {
            if (common::IsElementRecord(record)) {
                kept.emplace_back(record);
                ++elements;
                continue;
            }
            // Points are only counted among records that are not elements; the bool adds 0 or 1.
            points += IsPointRecord(record);
            // The post-increment counts every left-out record but keeps the address of the first
            // one only.
            if (out.leftOut++ == 0)
                firstLeftOut = record.data();
        }
    }
    // A single element anywhere rules out a measurement file, and at least one point is needed.
    out.seemsMeasurement = elements == 0 && points > 0;
    if (firstLeftOut)
        out.firstLeftOutLine = LineHolding(bytes, firstLeftOut);
    // This scan runs only when the reader ignored records. It reports the first line, blank or
    // not, that does not begin with ">>".
    if (read.ignoredRecords > 0) {
        common::LineReader lines(bytes);
        std::string_view line;
        while (out.firstBeforeHeaderLine == 0 && lines.Next(line))
            if (!(line.size() >= 2 && line[0] == '>' && line[1] == '>'))
                out.firstBeforeHeaderLine = lines.LineNumber();
    }
    return out;
}

bool HasMeasurementExtension(const std::string& path)
{
    // A path shorter than four characters cannot hold ".obs".
    if (path.size() < 4)
        return false;
    std::string end = path.substr(path.size() - 4);
    // Only the last four characters are lowered, so the rest of the path keeps its case.
    for (char& c : end)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".obs";
}

} // namespace compute
