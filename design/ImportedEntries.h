// The entries an import has read, before the page takes them: blocks of
// their own (LandXML, DXF), or a block file's records read in place, which
// the page's table then shares instead of copying record by record.
#pragma once

#include "common/Block.h"
#include "design/EntryTable.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace design {

class ImportedEntries {
public:
    ImportedEntries() = default;
    // Blocks read as strings.
    ImportedEntries(std::vector<common::Block> blocks);
    // The blocks of `read`, read in place from `shared->bytes`: its record
    // views move into `shared->records`.
    ImportedEntries(std::shared_ptr<SharedRecords> shared, common::BlockViewResult&& read);

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    std::string Name(std::size_t i) const;
    // Appends entry i to `table`; false when the table is full.
    bool AppendTo(std::size_t i, EntryTable& table);

private:
    std::vector<common::Block> m_blocks;
    std::shared_ptr<const SharedRecords> m_shared;
    std::vector<common::BlockView> m_views;
};

} // namespace design
