#include "common/CrossSectionFile.h"

#include "common/BlockCollector.h"
#include "common/BlockFileKind.h"
#include "common/BlockHeader.h"
#include "common/LineReader.h"
#include "platform/SafeSave.h"

#include <QIODevice>

namespace common {

bool CrossSectionFile::RecordReadsBack(std::string_view record)
{
    // A CR in a record would end its line when read back (before a record)
    // or be trimmed (at its end).
    return !record.empty() && !IsBlockHeader(record)
        && record.find_first_of("\r\n") == std::string_view::npos;
}

namespace {

    BlockViewResult ReadSections(std::string_view bytes, int slotCount, bool elementsOnly)
    {
        BlockCollector collector(slotCount, bytes);
        LineReader lines(bytes);
        std::string_view line;
        while (lines.Next(line)) {
            if (line.size() < 2) {
                collector.Stop(lines);
                break;
            }
            if (IsBlockHeader(line)) {
                collector.AddHeader(BlockHeaderName(line));
                continue;
            }
            // Trailing commas stay: a Line element ends with two empty fields.
            while (!line.empty() && line.back() == '\n')
                line.remove_suffix(1);
            while (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            // A line of CRs alone would be written back as an empty line. The
            // line has no LF, no trailing CR and is no header: what
            // RecordReadsBack checks besides is that something is left.
            if (!line.empty() && (!elementsOnly || IsElementRecord(line)))
                collector.AddRecord(line);
            else
                collector.SkipRecord(lines.LineNumber());
        }
        return std::move(collector.Finish());
    }

} // namespace

BlockViewResult CrossSectionFile::ReadViews(std::string_view bytes, int slotCount)
{
    return ReadSections(bytes, slotCount, false);
}

BlockViewResult CrossSectionFile::ReadElementViews(std::string_view bytes, int slotCount)
{
    return ReadSections(bytes, slotCount, true);
}

BlockReadResult CrossSectionFile::Read(std::string_view bytes, int slotCount)
{
    return ToBlocks(ReadViews(bytes, slotCount));
}

BlockReadResult CrossSectionFile::Read(QIODevice& device, int slotCount)
{
    return ParseDeviceBlocks(device, slotCount, &CrossSectionFile::ReadViews);
}

BlockReadResult CrossSectionFile::ReadFile(const QString& path, int slotCount)
{
    return ParseFileBlocks(path, slotCount, &CrossSectionFile::ReadViews);
}

BlockViewResult CrossSectionFile::ReadFileViews(const QString& path, std::string& bytes, int slotCount)
{
    return ParseFileViews(path, bytes, slotCount, &CrossSectionFile::ReadViews);
}

BlockViewResult CrossSectionFile::ReadElementFileViews(const QString& path, std::string& bytes, int slotCount)
{
    return ParseFileViews(path, bytes, slotCount, &CrossSectionFile::ReadElementViews);
}

std::string CrossSectionFile::Format(const std::vector<Block>& sections)
{
    std::string out;
    AppendDesignBlocks(out, sections);
    return out;
}

bool CrossSectionFile::Write(QIODevice& device, const std::vector<Block>& sections, QString* error)
{
    return WriteFormattedBlocks(device, Format(sections), error);
}

bool CrossSectionFile::WriteFile(const QString& path, const std::vector<Block>& sections, QString* error)
{
    return plat::SafeSaveBytes(path, Format(sections), error);
}

} // namespace common
