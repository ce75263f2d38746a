// The named entries of a design page (alignments or cross-sections) with the
// records of each, in list order. Window-free: the page mirrors the names in
// its list box and the records of the selected entry in its list view.
#pragma once

#include <string>
#include <vector>

namespace design {

class EntryTable {
public:
    // A table of `slotCount` slots (100 alignments, 1000 sections).
    explicit EntryTable(int slotCount);

    int SlotCount() const { return m_slotCount; }
    int Count() const { return static_cast<int>(m_entries.size()); }
    bool IsFull() const { return Count() >= m_slotCount; }

    // Name and records of entry i; "" and an empty list for a position
    // outside the list, so every slot past the last entry reads as empty.
    const std::string& Name(int i) const;
    const std::vector<std::string>& Records(int i) const;

    // Position of the entry named exactly `name` (case-sensitive), -1 if none.
    int IndexOf(const std::string& name) const;

    // Appends an entry without records; false (nothing changed) when full.
    bool Append(const std::string& name);
    // Appends an entry with its records; false (nothing changed) when full.
    bool Append(const std::string& name, std::vector<std::string> records);
    // Removes entry i; the later entries move up one position.
    void Remove(int i);
    void Rename(int i, const std::string& name);
    void SetRecords(int i, std::vector<std::string> records);
    void Clear();

private:
    struct Entry {
        std::string name;
        std::vector<std::string> records;
    };
    bool Valid(int i) const { return i >= 0 && i < Count(); }

    int m_slotCount;
    std::vector<Entry> m_entries;
};

} // namespace design
