/*
 * Keeps the named entries in a vector capped at the slot count. Each entry holds either its own
 * record strings or a range into a shared block file. Any position outside the list reads as the
 * static empty name and record list. A shared range becomes owned strings the first time Records
 * asks for it, and the entry then lets go of the shared block.
 */
#include "design/EntryTable.h"

#include <algorithm>

namespace design {

namespace {
    // Static empties, so the references that Name and Records return for a bad position stay
    // valid.
    const std::string kNoName;
    const std::vector<std::string> kNoRecords;
}

EntryTable::EntryTable(int slotCount)
    : m_slotCount(std::max(0, slotCount))
{
}

const std::string& EntryTable::Name(int i) const { return Valid(i) ? m_entries[i].name : kNoName; }

const std::vector<std::string>& EntryTable::Records(int i) const
{
    if (!Valid(i))
        return kNoRecords;
    const Entry& e = m_entries[i];
    // The copy happens once: resetting shared makes later calls return records directly, and the
    // mutable members allow this from a const method.
    if (e.shared) {
        const auto from = e.shared->records.begin() + static_cast<std::ptrdiff_t>(e.first);
        e.records.assign(from, from + static_cast<std::ptrdiff_t>(e.count));
        e.shared.reset();
    }
    return e.records;
}

std::size_t EntryTable::RecordCount(int i) const
{
    if (!Valid(i))
        return 0;
    const Entry& e = m_entries[i];
    return e.shared ? e.count : e.records.size();
}

std::string_view EntryTable::Record(int i, std::size_t k) const
{
    // RecordCount also rejects a bad i, so an invalid entry or k gives an empty view.
    if (k >= RecordCount(i))
        return {};
    const Entry& e = m_entries[i];
    return e.shared ? e.shared->records[e.first + k] : std::string_view(e.records[k]);
}

int EntryTable::IndexOf(const std::string& name) const
{
    // A linear search, so with duplicate names the first one found wins.
    for (int i = 0; i < Count(); ++i)
        if (m_entries[i].name == name)
            return i;
    return -1;
}

bool EntryTable::Append(const std::string& name) { return Append(name, {}); }

bool EntryTable::Append(const std::string& name, std::vector<std::string> records)
{
    if (IsFull())
        return false;
    m_entries.push_back({ name, std::move(records), nullptr, 0, 0 });
    return true;
}

bool EntryTable::Append(const std::string& name, std::shared_ptr<const SharedRecords> shared,
    std::size_t first, std::size_t count)
{
    if (IsFull())
        return false;
    // A null block or a range past its end still appends the entry, but with no records. For
    // example, with 10 records, first 8 and count 5 give count 0, and the shared pointer is then
    // not kept.
    if (!shared || first > shared->records.size() || count > shared->records.size() - first)
        count = 0;
    m_entries.push_back({ name, {}, count > 0 ? std::move(shared) : nullptr, first, count });
    return true;
}

void EntryTable::Remove(int i)
{
    if (Valid(i))
        m_entries.erase(m_entries.begin() + i);
}

void EntryTable::Rename(int i, const std::string& name)
{
    if (Valid(i))
        m_entries[i].name = name;
}

void EntryTable::SetRecords(int i, std::vector<std::string> records)
{
    if (Valid(i)) {
        m_entries[i].records = std::move(records);
        // The shared range is dropped so that the new records are the ones read.
        m_entries[i].shared.reset();
    }
}

void EntryTable::Clear() { m_entries.clear(); }

} // namespace design
