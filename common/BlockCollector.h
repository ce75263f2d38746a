// The slot rule shared by the block-file readers.
#pragma once

#include "common/Block.h"

#include <string>

namespace common {

// A header opens the next slot, from slot 0 on; records go to the slot of
// the last header. Records before the first header are counted and ignored.
// Headers beyond `slotCount` are counted as dropped, and their records go
// nowhere: nothing is ever stored past the last slot.
class BlockCollector {
public:
    explicit BlockCollector(int slotCount);

    void AddHeader(std::string name);
    void AddRecord(std::string record);
    BlockReadResult& result() { return m_result; }

private:
    int m_slotCount;
    bool m_inDroppedBlock = false;
    BlockReadResult m_result;
};

} // namespace common
