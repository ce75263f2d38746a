// The named entries of a design page (alignments or cross-sections) with the
// records of each, in list order. Window-free: the page mirrors the names in
// its list box and the records of the selected entry in its list view.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace design {

// The bytes of a block file read in place and its records as views into
// them. The entries imported from the file share them, so a large file is
// held once, not again as a string per record.
struct SharedRecords {
    std::string bytes;
    std::vector<std::string_view> records;
};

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
    // An entry appended from shared records gets them copied out here, on
    // first use (an edit of the entry); RecordCount and Record read them
    // without a copy.
    const std::vector<std::string>& Records(int i) const;
    std::size_t RecordCount(int i) const;
    // Record k of entry i (k below RecordCount), valid until the table
    // changes.
    std::string_view Record(int i, std::size_t k) const;

    // Position of the entry named exactly `name` (case-sensitive), -1 if none.
    int IndexOf(const std::string& name) const;

    // Appends an entry without records; false (nothing changed) when full.
    bool Append(const std::string& name);
    // Appends an entry with its records; false (nothing changed) when full.
    bool Append(const std::string& name, std::vector<std::string> records);
    // Appends an entry whose records are `count` records of `shared` from
    // `first` on, kept alive by the table; false (nothing changed) when full.
    bool Append(const std::string& name, std::shared_ptr<const SharedRecords> shared, std::size_t first,
        std::size_t count);
    // Removes entry i; the later entries move up one position.
    void Remove(int i);
    void Rename(int i, const std::string& name);
    void SetRecords(int i, std::vector<std::string> records);
    void Clear();

private:
    struct Entry {
        std::string name;
        // The records: `records`, or while `shared` is set, `count` of its
        // records from `first` on (copied into `records` on first use).
        mutable std::vector<std::string> records;
        mutable std::shared_ptr<const SharedRecords> shared;
        std::size_t first = 0;
        std::size_t count = 0;
    };
    bool Valid(int i) const { return i >= 0 && i < Count(); }

    int m_slotCount;
    std::vector<Entry> m_entries;
};

} // namespace design
