#include "common/RoadFile.h"

#include "common/BlockCollector.h"
#include "common/BlockHeader.h"
#include "common/LineReader.h"
#include "platform/SafeSave.h"

#include <QIODevice>

namespace common {

namespace {

    std::string_view TrimRightAll(std::string_view s, char c)
    {
        while (!s.empty() && s.back() == c)
            s.remove_suffix(1);
        return s;
    }

} // namespace

bool RoadFile::RecordReadsBack(std::string_view record)
{
    if (record.size() < 3 || IsBlockHeader(record) || record.find("EndRoad") != std::string_view::npos)
        return false;
    // A CR in a record would end its line when read back (before a record)
    // or be trimmed (at its end).
    if (record.find_first_of("\r\n") != std::string_view::npos
        || record.find_first_not_of(" ,") == std::string_view::npos)
        return false;
    return record.back() != ',';
}

BlockViewResult RoadFile::ReadViews(std::string_view bytes, int slotCount)
{
    BlockCollector collector(slotCount, bytes);
    LineReader lines(bytes);
    std::string_view line;
    if (!lines.Next(line)) // the "BeginRoad" line; its count is never used
        return std::move(collector.Finish());
    while (lines.Next(line)) {
        if (line.size() < 4 || line.find("EndRoad") != std::string_view::npos) {
            collector.Stop(lines);
            break;
        }
        if (IsBlockHeader(line)) {
            collector.AddHeader(BlockHeaderName(line));
            continue;
        }
        std::string_view record = TrimRightAll(line, ' ');
        record = TrimRightAll(record, '\n');
        record = TrimRightAll(record, '\r');
        record = TrimRightAll(record, ',');
        // A blank or ",,,," line (a spreadsheet leaves such rows) holds no
        // record, and would be written back as an empty line, which ends the
        // reading there. The line has no LF, no "EndRoad" and is no header:
        // what RecordReadsBack checks besides is its length and last byte.
        if (record.size() >= 3 && record.back() != '\r'
            && record.find_first_not_of(" ,") != std::string_view::npos)
            collector.AddRecord(record);
        else
            collector.SkipRecord(lines.LineNumber());
    }
    return std::move(collector.Finish());
}

BlockReadResult RoadFile::Read(std::string_view bytes, int slotCount)
{
    return ToBlocks(ReadViews(bytes, slotCount));
}

BlockReadResult RoadFile::Read(QIODevice& device, int slotCount)
{
    return ParseDeviceBlocks(device, slotCount, &RoadFile::ReadViews);
}

BlockReadResult RoadFile::ReadFile(const QString& path, int slotCount)
{
    return ParseFileBlocks(path, slotCount, &RoadFile::ReadViews);
}

BlockViewResult RoadFile::ReadFileViews(const QString& path, std::string& bytes, int slotCount)
{
    return ParseFileViews(path, bytes, slotCount, &RoadFile::ReadViews);
}

std::string RoadFile::Format(const std::vector<Block>& entries)
{
    std::string out = "BeginRoad," + std::to_string(entries.size());
    out += kDesignLineEnd;
    AppendDesignBlocks(out, entries);
    out += "EndRoad";
    return out;
}

bool RoadFile::Write(QIODevice& device, const std::vector<Block>& entries, QString* error)
{
    return WriteFormattedBlocks(device, Format(entries), error);
}

bool RoadFile::WriteFile(const QString& path, const std::vector<Block>& entries, QString* error)
{
    return plat::SafeSaveBytes(path, Format(entries), error);
}

} // namespace common
