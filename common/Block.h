// One named block of a block file and what a reader returns.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace common {

// A named entry (an alignment or a section) with its record lines in order.
// Names and records are bytes exactly as read or typed, without line ends.
struct Block {
    std::string name;
    std::vector<std::string> records;

    bool operator==(const Block&) const = default;
};

// What a block-file reader read, plus what went wrong. A reader never shows
// a message: the page decides what to tell the user.
struct BlockReadResult {
    // The blocks in file order, at most the caller's slot count; block i
    // fills slot i.
    std::vector<Block> blocks;
    // Headers found beyond the slot count: these blocks and their records
    // were dropped.
    int droppedBlocks = 0;
    // Record lines before the first header: they belong to no block.
    int ignoredRecords = 0;
    // False when the file could not be opened or a read failed; `blocks`
    // then holds what was read before the failure.
    bool ok = true;
    // Names the file (or device) when ok is false.
    QString error;
};

} // namespace common

namespace common {

// Appends the blocks as the design pages write them: for each block with at
// least one record, ">>name,count" and then its records, every line ending
// CR CR LF. Blocks without records are left out.
void AppendDesignBlocks(std::string& out, const std::vector<Block>& blocks);

} // namespace common
