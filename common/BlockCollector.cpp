#include "common/BlockCollector.h"

#include "common/FileBytes.h"
#include "platform/SafeSave.h"

#include <QIODevice>
#include <QString>

#include <algorithm>

namespace common {

BlockCollector::BlockCollector(int slotCount)
    : m_slotCount(std::max(slotCount, 0))
{
}

void BlockCollector::AddHeader(std::string name)
{
    if (static_cast<int>(m_result.blocks.size()) >= m_slotCount) {
        ++m_result.droppedBlocks;
        m_inDroppedBlock = true;
        return;
    }
    m_result.blocks.push_back(Block { std::move(name), {} });
}

void BlockCollector::AddRecord(std::string record)
{
    if (m_inDroppedBlock)
        return;
    if (m_result.blocks.empty()) {
        ++m_result.ignoredRecords;
        return;
    }
    m_result.blocks.back().records.push_back(std::move(record));
}

} // namespace common

namespace common {

namespace {

    BlockReadResult ParseRead(bool ok, std::string& bytes, const QString& error, int slotCount, BlockParser parse)
    {
        if (!ok)
            DropIncompleteLine(bytes);
        BlockReadResult result = parse(bytes, slotCount);
        if (!ok) {
            result.ok = false;
            result.error = error;
        }
        return result;
    }

} // namespace

BlockReadResult ParseDeviceBlocks(QIODevice& device, int slotCount, BlockParser parse)
{
    std::string bytes;
    QString error;
    const bool ok = ReadDeviceBytes(device, bytes, &error);
    return ParseRead(ok, bytes, error, slotCount, parse);
}

BlockReadResult ParseFileBlocks(const QString& path, int slotCount, BlockParser parse)
{
    std::string bytes;
    QString error;
    const bool ok = ReadFileBytes(path, bytes, &error);
    return ParseRead(ok, bytes, error, slotCount, parse);
}

bool WriteFormattedBlocks(QIODevice& device, const std::string& bytes, QString* error)
{
    if (plat::WriteAll(device, bytes))
        return true;
    if (error)
        *error = QStringLiteral("Write failed: %1").arg(device.errorString());
    return false;
}

} // namespace common
