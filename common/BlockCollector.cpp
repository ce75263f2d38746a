#include "common/BlockCollector.h"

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
