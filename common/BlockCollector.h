// The slot rule shared by the block-file readers.
#pragma once

#include "common/Block.h"

#include <string>
#include <string_view>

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

class QIODevice;
class QString;

namespace common {

using BlockParser = BlockReadResult (*)(std::string_view bytes, int slotCount);

// Reads the whole device or file and parses it with `parse`. When reading
// fails part way, only the whole lines read so far are parsed, and the
// result is marked failed with the error text.
BlockReadResult ParseDeviceBlocks(QIODevice& device, int slotCount, BlockParser parse);
BlockReadResult ParseFileBlocks(const QString& path, int slotCount, BlockParser parse);

// Writes formatted file bytes to `device`; on failure sets `error`.
bool WriteFormattedBlocks(QIODevice& device, const std::string& bytes, QString* error);

} // namespace common
