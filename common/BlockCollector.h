// The slot rule shared by the block-file readers.
#pragma once

#include "common/Block.h"

#include <string>
#include <string_view>

namespace common {

class LineReader;

// A header opens the next slot, from slot 0 on; records go to the slot of
// the last header. Records before the first header are counted and ignored.
// Headers beyond `slotCount` are counted as dropped, and their records go
// nowhere: nothing is ever stored past the last slot. Names and records are
// kept as views into the bytes being read.
class BlockCollector {
public:
    // `bytes`: what is being read, to size the record list up front.
    BlockCollector(int slotCount, std::string_view bytes);

    void AddHeader(std::string_view name);
    void AddRecord(std::string_view record);
    // A record line left out (one a saved file could not carry back, or
    // not of the file's kind): counted with its 1-based line, not kept.
    void SkipRecord(int line);
    // The reading ends at the line `lines` gave last; the lines after it
    // are counted as unread when any of them holds text.
    void Stop(const LineReader& lines);
    // The result, with each block's records in place.
    BlockViewResult& Finish();

private:
    void CloseBlock();

    int m_slotCount;
    bool m_inDroppedBlock = false;
    BlockViewResult m_result;
};

} // namespace common

class QIODevice;
class QString;

namespace common {

// Reads blocks in place from bytes the caller keeps alive.
using BlockViewParser = BlockViewResult (*)(std::string_view bytes, int slotCount);

// Reads the whole device or file into `bytes` and parses it in place with
// `parse`. When reading fails part way, only the whole lines read so far are
// parsed, and the result is marked failed with the error text.
BlockViewResult ParseDeviceViews(QIODevice& device, std::string& bytes, int slotCount, BlockViewParser parse);
BlockViewResult ParseFileViews(const QString& path, std::string& bytes, int slotCount, BlockViewParser parse);

// The same, with names and records copied out of the bytes.
BlockReadResult ParseDeviceBlocks(QIODevice& device, int slotCount, BlockViewParser parse);
BlockReadResult ParseFileBlocks(const QString& path, int slotCount, BlockViewParser parse);

// Writes formatted file bytes to `device`; on failure sets `error`.
bool WriteFormattedBlocks(QIODevice& device, const std::string& bytes, QString* error);

} // namespace common
