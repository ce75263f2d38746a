#include "design/EntryTable.h"

#include <algorithm>

namespace design {

namespace {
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
    return Valid(i) ? m_entries[i].records : kNoRecords;
}

int EntryTable::IndexOf(const std::string& name) const
{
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
    m_entries.push_back({ name, std::move(records) });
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
    if (Valid(i))
        m_entries[i].records = std::move(records);
}

void EntryTable::Clear() { m_entries.clear(); }

} // namespace design
