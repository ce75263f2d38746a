#include "common/Block.h"

#include "common/BlockHeader.h"

namespace common {

void AppendDesignBlocks(std::string& out, const std::vector<Block>& blocks)
{
    for (const Block& block : blocks) {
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
