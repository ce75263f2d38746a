/*
 * Holds an import's entries either as owned blocks or as views into records shared with the page's
 * table, and hands each to an EntryTable. Whether m_shared is set decides which form every method
 * reads.
 */
#include "design/ImportedEntries.h"

namespace design {

ImportedEntries::ImportedEntries(std::vector<common::Block> blocks)
    : m_blocks(std::move(blocks))
{
}

ImportedEntries::ImportedEntries(std::shared_ptr<SharedRecords> shared, common::BlockViewResult&& read)
    : m_views(std::move(read.blocks))
{
    // Filled while still writable: m_shared holds the records as const, so they must move in
    // first.
    shared->records = std::move(read.records);
    // The reader sized the list for short records; the page keeps it.
    shared->records.shrink_to_fit();
    m_shared = std::move(shared);
}

std::size_t ImportedEntries::size() const { return m_shared ? m_views.size() : m_blocks.size(); }

std::string ImportedEntries::Name(std::size_t i) const
{
    if (i >= size())
        return {};
    return m_shared ? std::string(m_views[i].name) : m_blocks[i].name;
}

bool ImportedEntries::AppendTo(std::size_t i, EntryTable& table)
{
    if (i >= size())
        return false;
    if (m_shared)
        return table.Append(Name(i), m_shared, m_views[i].firstRecord, m_views[i].recordCount);
    return table.Append(m_blocks[i].name, std::move(m_blocks[i].records));
}

} // namespace design
