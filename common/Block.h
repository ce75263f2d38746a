// One named block of a block file and what a reader returns.
#pragma once

#include <QString>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// A named entry (an alignment or a section) with its record lines in order.
// Names and records are bytes exactly as read or typed, without line ends.
struct Block {
    std::string name;
    std::vector<std::string> records;

    bool operator==(const Block&) const = default;
};

// Lines of a file that a reader did not take, for the importing page to
// tell the user.
struct LinesNotRead {
    // Record lines of a kept block that were left out because they hold no
    // record (nothing but blanks and commas) or a saved file could not carry
    // them back (too short): written again, each would end the reading.
    int skippedRecords = 0;
    // The 1-based number of the line that ended the reading (a blank or
    // short line, or "EndRoad"); 0 when the reading ran to the file's end.
    int stopLine = 0;
    // The lines after stopLine that were not read; 0 when none of them holds
    // anything but blanks (empty lines after "EndRoad" lose nothing).
    int unreadLines = 0;
    // The 1-based lines of the first skipped records (at most
    // kListedLines), for the page to say where they are.
    std::vector<int> skippedLines;
    static constexpr std::size_t kListedLines = 10;

    bool operator==(const LinesNotRead&) const = default;
};

// What a block-file reader met besides its blocks. A reader never shows a
// message: the page decides what to tell the user.
struct BlockReadNotes {
    // Headers found beyond the slot count: these blocks and their records
    // were dropped.
    int droppedBlocks = 0;
    // Record lines before the first header: they belong to no block.
    int ignoredRecords = 0;
    LinesNotRead notRead;
    // False when the file could not be opened or a read failed; the blocks
    // then hold what was read before the failure.
    bool ok = true;
    // Names the file (or device) when ok is false.
    QString error;
};

// The blocks in file order, at most the caller's slot count; block i fills
// slot i.
struct BlockReadResult : BlockReadNotes {
    std::vector<Block> blocks;
};

// A block read in place: name and records are views into the bytes the
// reader was given, which must outlive them.
struct BlockView {
    std::string_view name;
    std::size_t firstRecord = 0; // index into BlockViewResult::records
    std::size_t recordCount = 0;
};

// The blocks read in place: no record is copied. The views stay valid while
// the read bytes do; copies and moves of the result keep them valid too.
struct BlockViewResult : BlockReadNotes {
    std::vector<BlockView> blocks;
    // The kept records of every block, block after block.
    std::vector<std::string_view> records;

    std::span<const std::string_view> Records(const BlockView& block) const
    {
        return std::span<const std::string_view>(records).subspan(block.firstRecord, block.recordCount);
    }
};

// The same blocks with names and records as strings of their own.
BlockReadResult ToBlocks(const BlockViewResult& views);

// Appends the blocks as the design pages write them: for each block with at
// least one record, ">>name,count" and then its records, every line ending
// CR CR LF. Blocks without records are left out.
void AppendDesignBlocks(std::string& out, const std::vector<Block>& blocks);

} // namespace common
