#include "platform/CompactRows.h"

#include <algorithm>
#include <limits>

namespace plat {

namespace {
    // Blocks grow with the rows, from small (most lists hold a few rows) to
    // this size.
    constexpr std::size_t kSmallestBlock = 4096;
    constexpr std::size_t kLargestBlock = std::size_t { 1 } << 20;
    // Offsets in a block are 32 bits: a block takes no new row past this.
    constexpr std::size_t kLastOffset = std::numeric_limits<std::uint32_t>::max();

    void AppendLength(std::string& out, std::size_t n)
    {
        while (n >= 0x80) {
            out.push_back(static_cast<char>((n & 0x7F) | 0x80));
            n >>= 7;
        }
        out.push_back(static_cast<char>(n));
    }

    std::size_t LengthSize(std::size_t n)
    {
        std::size_t bytes = 1;
        for (; n >= 0x80; n >>= 7)
            ++bytes;
        return bytes;
    }

    // The row stored at `offset` of `block`, with the size of its length.
    std::string_view RowAt(const std::string& block, std::size_t offset, std::size_t* lengthSize = nullptr)
    {
        std::size_t n = 0;
        int shift = 0;
        std::size_t at = offset;
        for (;;) {
            const auto byte = static_cast<unsigned char>(block[at++]);
            n |= static_cast<std::size_t>(byte & 0x7F) << shift;
            shift += 7;
            if (!(byte & 0x80))
                break;
        }
        if (lengthSize)
            *lengthSize = at - offset;
        return std::string_view(block).substr(at, n);
    }
}

std::string_view CompactRows::operator[](std::size_t i) const
{
    const Ref& r = m_refs[i];
    return RowAt(m_blocks[r.block], r.offset);
}

CompactRows::Ref CompactRows::Store(std::string_view row)
{
    const std::size_t need = LengthSize(row.size()) + row.size();
    if (m_blocks.empty() || m_blocks.back().capacity() - m_blocks.back().size() < need
        || m_blocks.back().size() > kLastOffset) {
        // A block is never grown, so the rows in it do not move.
        std::string block;
        block.reserve(std::max(need, std::clamp(m_stored, kSmallestBlock, kLargestBlock)));
        m_blocks.push_back(std::move(block));
    }
    std::string& block = m_blocks.back();
    const Ref ref { static_cast<std::uint32_t>(m_blocks.size() - 1),
        static_cast<std::uint32_t>(block.size()) };
    AppendLength(block, row.size());
    block.append(row);
    m_stored += need;
    m_live += need;
    return ref;
}

bool CompactRows::IsLastStored(const Ref& ref) const
{
    if (ref.block + std::size_t { 1 } != m_blocks.size())
        return false;
    std::size_t lengthSize = 0;
    const std::string_view row = RowAt(m_blocks.back(), ref.offset, &lengthSize);
    return ref.offset + lengthSize + row.size() == m_blocks.back().size();
}

void CompactRows::Insert(std::size_t i, std::string_view row)
{
    const Ref ref = Store(row);
    m_refs.insert(m_refs.begin() + static_cast<std::ptrdiff_t>(i), ref);
}

void CompactRows::Set(std::size_t i, std::string_view row)
{
    Ref& r = m_refs[i];
    std::string& block = m_blocks[r.block];
    std::size_t lengthSize = 0;
    const std::size_t oldNeed = RowAt(block, r.offset, &lengthSize).size() + lengthSize;
    const std::size_t need = LengthSize(row.size()) + row.size();
    if (need <= oldNeed) {
        // In place; the bytes past the new end stay unused.
        std::string bytes;
        bytes.reserve(need);
        AppendLength(bytes, row.size());
        bytes.append(row);
        block.replace(r.offset, need, bytes);
        m_live -= oldNeed - need;
    } else if (IsLastStored(r) && block.capacity() - r.offset >= need) {
        // The row stored last (a row being filled cell by cell) grows where it is.
        block.resize(r.offset);
        AppendLength(block, row.size());
        block.append(row);
        m_stored += need - oldNeed;
        m_live += need - oldNeed;
    } else {
        m_live -= oldNeed;
        r = Store(row);
    }
    CompactIfSparse();
}

void CompactRows::Erase(std::size_t i)
{
    const Ref& r = m_refs[i];
    std::size_t lengthSize = 0;
    m_live -= RowAt(m_blocks[r.block], r.offset, &lengthSize).size() + lengthSize;
    m_refs.erase(m_refs.begin() + static_cast<std::ptrdiff_t>(i));
    CompactIfSparse();
}

void CompactRows::Clear()
{
    m_blocks = {};
    m_refs = {};
    m_stored = 0;
    m_live = 0;
}

void CompactRows::CompactIfSparse()
{
    // Copying happens only after as many bytes as are used went unused, so
    // its cost is shared out over the changes that made them.
    if (m_stored - m_live <= m_live + kSmallestBlock)
        return;
    std::vector<std::string> old;
    old.swap(m_blocks);
    m_stored = 0;
    m_live = 0;
    for (Ref& r : m_refs)
        r = Store(RowAt(old[r.block], r.offset));
}

} // namespace plat
