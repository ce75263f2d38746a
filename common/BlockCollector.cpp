/*
 * Builds a BlockViewResult from what a reader reports: headers, kept records, skipped record lines
 * and where reading stopped. All kept records share one list, and each block holds a start index
 * into it; a block's record count is set only when the next header or Finish closes it, so the
 * result is complete only after Finish. The free functions read a device or file into bytes the
 * caller supplies, parse them in place with a given parser, and may then copy the views out.
 */
#include "common/BlockCollector.h"

#include "common/FileBytes.h"
#include "common/LineReader.h"
#include "platform/SafeSave.h"

#include <QIODevice>
#include <QString>

#include <algorithm>

namespace common {

// A negative slot count is treated as 0, so every header is then dropped.
BlockCollector::BlockCollector(int slotCount, std::string_view bytes)
    : m_slotCount(std::max(slotCount, 0))
{
    // Records of the design files run to 30 bytes and more. Room for one per
    // 24 bytes saves the copies of a growing list; what stays unused is
    // never touched, so a large file does not pay for it in memory.
    m_result.records.reserve(bytes.size() / 24);
}

void BlockCollector::CloseBlock()
{
    // A dropped block never got a view, so closing it must leave the last kept block alone; before
    // the first header there is nothing to close.
    if (!m_result.blocks.empty() && !m_inDroppedBlock) {
        BlockView& last = m_result.blocks.back();
        last.recordCount = m_result.records.size() - last.firstRecord;
    }
}

void BlockCollector::AddHeader(std::string_view name)
{
    CloseBlock();
    // With slotCount 2, the third header is dropped and its records are ignored. The flag is never
    // cleared, so every later header fails this test again and is counted as dropped too.
    if (static_cast<int>(m_result.blocks.size()) >= m_slotCount) {
        ++m_result.droppedBlocks;
        m_inDroppedBlock = true;
        return;
    }
    // The new block's records begin at the current end of the shared list; CloseBlock fills in its
    // count later.
    m_result.blocks.push_back(BlockView { name, m_result.records.size(), 0 });
}

void BlockCollector::AddRecord(std::string_view record)
{
    if (m_inDroppedBlock)
        return;
    if (m_result.blocks.empty()) {
        ++m_result.ignoredRecords;
        return;
    }
    m_result.records.push_back(record);
}

void BlockCollector::SkipRecord(int line)
{
    if (m_inDroppedBlock)
        return;
    if (m_result.blocks.empty()) {
        ++m_result.ignoredRecords;
        return;
    }
    LinesNotRead& notRead = m_result.notRead;
    ++notRead.skippedRecords;
    if (notRead.skippedLines.size() < LinesNotRead::kListedLines)
        notRead.skippedLines.push_back(line);
}

void BlockCollector::Stop(const LineReader& lines)
{
    m_result.notRead.stopLine = lines.LineNumber();
    const LineReader::Rest rest = lines.RestOfLines();
    // Trailing lines made only of blanks count as 0 unread lines.
    m_result.notRead.unreadLines = rest.holdsText ? rest.lines : 0;
}

BlockViewResult& BlockCollector::Finish()
{
    CloseBlock();
    return m_result;
}

} // namespace common

namespace common {

namespace {

    BlockViewResult ParseRead(
        bool ok, std::string& bytes, const QString& error, int slotCount, BlockViewParser parse)
    {
        // The partial last line is cut first, so the parser sees only whole lines read before the
        // failure.
        if (!ok)
            DropIncompleteLine(bytes);
        BlockViewResult result = parse(bytes, slotCount);
        if (!ok) {
            result.ok = false;
            result.error = error;
        }
        return result;
    }

} // namespace

BlockViewResult ParseDeviceViews(QIODevice& device, std::string& bytes, int slotCount, BlockViewParser parse)
{
    QString error;
    const bool ok = ReadDeviceBytes(device, bytes, &error);
    return ParseRead(ok, bytes, error, slotCount, parse);
}

BlockViewResult ParseFileViews(const QString& path, std::string& bytes, int slotCount, BlockViewParser parse)
{
    QString error;
    const bool ok = ReadFileBytes(path, bytes, &error);
    return ParseRead(ok, bytes, error, slotCount, parse);
}

BlockReadResult ParseDeviceBlocks(QIODevice& device, int slotCount, BlockViewParser parse)
{
    std::string bytes;
    // These bytes live only for this call, so ToBlocks must copy the views out before it returns.
    return ToBlocks(ParseDeviceViews(device, bytes, slotCount, parse));
}

BlockReadResult ParseFileBlocks(const QString& path, int slotCount, BlockViewParser parse)
{
    std::string bytes;
    return ToBlocks(ParseFileViews(path, bytes, slotCount, parse));
}

bool WriteFormattedBlocks(QIODevice& device, const std::string& bytes, QString* error)
{
    if (plat::WriteAll(device, bytes))
        return true;
    // error may be null; the failure is then reported only by the return value.
    if (error)
        *error = QStringLiteral("Write failed: %1").arg(device.errorString());
    return false;
}

} // namespace common
