// The rows of a list view, each an opaque byte string, kept end to end in a
// few large blocks instead of one allocation each: a list of a million short
// rows then costs little more than their bytes. A row changed in place or
// removed leaves its old bytes unused until the unused bytes outgrow the
// used ones; then the rows are copied into fresh blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class CompactRows {
public:
    std::size_t size() const { return m_refs.size(); }
    // Valid until the next change of the rows.
    std::string_view operator[](std::size_t i) const;

    void Insert(std::size_t i, std::string_view row);
    void Set(std::size_t i, std::string_view row);
    void Erase(std::size_t i);
    void Clear();

    // Bytes held in blocks, the unused ones included.
    std::size_t StoredBytes() const { return m_stored; }

private:
    // Where a row is: its block and, there, its length (7 bits a byte, the
    // high bit set while more follow) and then its bytes.
    struct Ref {
        std::uint32_t block = 0;
        std::uint32_t offset = 0;
    };
    Ref Store(std::string_view row);
    bool IsLastStored(const Ref& ref) const;
    void CompactIfSparse();

    std::vector<std::string> m_blocks; // each filled up to its capacity, never grown
    std::vector<Ref> m_refs;
    std::size_t m_stored = 0; // bytes in blocks
    std::size_t m_live = 0; // bytes of the rows
};

} // namespace plat
