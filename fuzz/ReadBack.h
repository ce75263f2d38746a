// The read-back property shared by the block-file harnesses.
#pragma once

#include "FuzzInput.h"

#include "common/Block.h"

#include <vector>

namespace fuzz {

// What was read, written and read again, comes back the same: every block
// with records in its place, nothing left out and no early stop.
inline void CheckReadsBack(const std::vector<common::Block>& read, const common::BlockReadResult& back)
{
    std::size_t withRecords = 0;
    for (const common::Block& block : read) {
        if (block.records.empty())
            continue;
        FUZZ_CHECK(withRecords < back.blocks.size() && back.blocks[withRecords] == block);
        ++withRecords;
    }
    FUZZ_CHECK(back.blocks.size() == withRecords);
    FUZZ_CHECK(back.notRead.skippedRecords == 0 && back.notRead.unreadLines == 0);
}

} // namespace fuzz
