/*
 * Turns in-place block views into blocks that own their bytes, and writes blocks back out one line
 * after another in the design pages' format.
 */
#include "common/Block.h"

#include "common/BlockHeader.h"

namespace common {

BlockReadResult ToBlocks(const BlockViewResult& views)
{
    BlockReadResult result;
    // Assigning through the base reference copies every note (dropped blocks, ignored records,
    // lines not read, ok, error) in one step, so only the blocks are left to convert.
    static_cast<BlockReadNotes&>(result) = views;
    result.blocks.reserve(views.blocks.size());
    for (const BlockView& view : views.blocks) {
        Block& block = result.blocks.emplace_back();
        block.name = std::string(view.name);
        const auto records = views.Records(view);
        block.records.assign(records.begin(), records.end());
    }
    return result;
}

void AppendDesignBlocks(std::string& out, const std::vector<Block>& blocks)
{
    for (const Block& block : blocks) {
        // An empty block is left out so that no ">>name,0" header is written.
        if (block.records.empty())
            continue;
        out += FormatBlockHeader(block.name, static_cast<int>(block.records.size()));
        out += kDesignLineEnd;
        for (const std::string& record : block.records) {
            out += record;
            out += kDesignLineEnd;
        }
    }
}

} // namespace common
