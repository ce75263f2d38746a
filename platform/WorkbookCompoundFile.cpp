/*
 * Lays out a compound file as a header sector followed by the stream's sectors, one directory
 * sector and the allocation-table sectors, in that order. Sector numbers count from the sector
 * after the header. The allocation table chains the stream's sectors, ends the directory's
 * one-sector chain and marks its own sectors. The header's slots list where the allocation-table
 * sectors are.
 */
#include "WorkbookCompoundFile.h"

#include <cstdint>

namespace plat {

namespace {

    constexpr std::size_t kSectorSize = 512;
    constexpr std::size_t kEntriesPerFatSector = kSectorSize / 4;
    constexpr std::size_t kHeaderFatSlots = 109;
    constexpr std::size_t kDirEntrySize = 128;

    constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
    constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
    constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
    constexpr std::uint32_t kNoStream = 0xFFFFFFFF;

    void Put16(std::string& out, std::size_t at, std::uint16_t v)
    {
        out[at] = static_cast<char>(v & 0xFF);
        out[at + 1] = static_cast<char>(v >> 8);
    }

    void Put32(std::string& out, std::size_t at, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }

    // One 128-byte directory entry; type 0 is an unused entry.
    std::string DirEntry(
        const std::string& name, int type, std::uint32_t child, std::uint32_t start, std::uint32_t size)
    {
        std::string e(kDirEntrySize, '\0');
        // Each name byte is widened to one UTF-16LE unit, which is only correct for ASCII names.
        for (std::size_t i = 0; i < name.size(); ++i)
            Put16(e, 2 * i, static_cast<unsigned char>(name[i]));
        // The length counts bytes, including the terminating zero unit. For example, "Workbook"
        // gives 2 × 9 = 18.
        Put16(e, 64, type == 0 ? 0 : static_cast<std::uint16_t>(2 * (name.size() + 1)));
        e[66] = static_cast<char>(type);
        e[67] = 1; // black: a tree of one node per level is always balanced
        // The entry has no left or right sibling, so each tree level holds one node.
        Put32(e, 68, kNoStream);
        Put32(e, 72, kNoStream);
        Put32(e, 76, child);
        Put32(e, 116, start);
        Put32(e, 120, size);
        return e;
    }

} // namespace

bool MakeCompoundFile(
    const std::string& streamName, const std::string& stream, std::string& file, std::string* error)
{
    if (streamName.empty() || streamName.size() > 31) {
        if (error)
            *error = "The stream name does not fit the directory.";
        return false;
    }
    std::string data = stream;
    // Padding keeps the stream out of the mini stream. For example, a 1000-byte stream becomes
    // 4096 bytes, which is 8 sectors.
    if (data.size() < kCompoundMiniStreamCutoff)
        data.resize(kCompoundMiniStreamCutoff, '\0');
    // Rounds up to whole sectors. For example, 4097 bytes need 9 sectors.
    const std::size_t streamSectors = (data.size() + kSectorSize - 1) / kSectorSize;
    const std::size_t dirSectors = 1; // root and stream entries
    // The allocation table covers its own sectors too.
    std::size_t fatSectors = 1;
    // Each allocation-table sector adds 128 entries but also needs one itself. For example, with
    // 200 stream sectors, 1 × 128 < 202 fails, and 2 × 128 ≥ 203 holds, so 2 sectors are used.
    while (fatSectors * kEntriesPerFatSector < streamSectors + dirSectors + fatSectors)
        ++fatSectors;
    // The header has only 109 slots for allocation-table sectors, which is 13952 entries in all.
    if (fatSectors > kHeaderFatSlots) {
        if (error)
            *error = "The workbook is too large.";
        return false;
    }
    const std::uint32_t dirStart = static_cast<std::uint32_t>(streamSectors);
    const std::uint32_t fatStart = dirStart + static_cast<std::uint32_t>(dirSectors);

    std::string header(kSectorSize, '\0');
    const unsigned char signature[] = { 0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1 };
    for (std::size_t i = 0; i < sizeof signature; ++i)
        header[i] = static_cast<char>(signature[i]);
    Put16(header, 24, 0x003E); // minor version
    Put16(header, 26, 0x0003); // major version: 512-byte sectors
    Put16(header, 28, 0xFFFE); // little-endian
    Put16(header, 30, 9); // sector size 2^9
    Put16(header, 32, 6); // mini sector size 2^6
    Put32(header, 44, static_cast<std::uint32_t>(fatSectors));
    Put32(header, 48, dirStart);
    Put32(header, 56, static_cast<std::uint32_t>(kCompoundMiniStreamCutoff));
    Put32(header, 60, kEndOfChain); // no mini allocation table
    Put32(header, 68, kEndOfChain); // no extra index sectors
    for (std::size_t i = 0; i < kHeaderFatSlots; ++i)
        Put32(header, 76 + 4 * i, i < fatSectors ? fatStart + static_cast<std::uint32_t>(i) : kFreeSector);

    std::string fat(fatSectors * kSectorSize, '\0');
    // With 8 stream sectors: entries 0–6 point to the next sector, 7 ends the chain, 8 (the
    // directory) ends its chain, 9 is marked as an allocation-table sector, and the rest are free.
    for (std::size_t i = 0; i < fatSectors * kEntriesPerFatSector; ++i) {
        std::uint32_t next = kFreeSector;
        if (i + 1 < streamSectors)
            next = static_cast<std::uint32_t>(i + 1);
        else if (i + 1 == streamSectors || i == dirStart)
            next = kEndOfChain;
        else if (i >= fatStart && i < fatStart + fatSectors)
            next = kFatSector;
        Put32(fat, 4 * i, next);
    }

    // The root has no mini stream, so its start is end-of-chain and its size is 0. Its child is
    // entry 1, the stream.
    std::string dir = DirEntry("Root Entry", 5, 1, kEndOfChain, 0);
    dir += DirEntry(streamName, 2, kNoStream, 0, static_cast<std::uint32_t>(data.size()));
    // A 512-byte sector holds four entries, so two unused entries fill it.
    while (dir.size() < dirSectors * kSectorSize)
        dir += DirEntry("", 0, kNoStream, 0, 0);

    // Padding to whole sectors puts the directory exactly at sector `dirStart`.
    data.resize(streamSectors * kSectorSize, '\0');
    file = header + data + dir + fat;
    return true;
}

} // namespace plat
