/*
 * Checks the workbook writer by reading its output back with a decoder kept in this file.
 * ReadStream follows the compound file's allocation table to the named stream, and ReadBiff walks
 * that stream's records. ReadSharedStrings then rebuilds the shared string table, so cells come
 * back as rows of UTF-8 text to compare with the input. Where Perl's Spreadsheet::ParseExcel is
 * installed, ParseExcel runs a fixture script on the same bytes, and Expected gives the lines it
 * should print. Further tests cover the limits the writer refuses, writing to a device, forcing
 * the driver check, and the compound file layer alone.
 */
#include "platform/Workbook.h"
#include "platform/WorkbookCompoundFile.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

namespace {

// Little-endian read that builds the value from the highest byte down, so bytes 01 02 03 04 give
// 0x04030201; s.at throws instead of reading past the end.
std::uint32_t U32(const std::string& s, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s.at(at + i));
    return v;
}
unsigned U16(const std::string& s, std::size_t at)
{
    return static_cast<unsigned char>(s.at(at)) | (static_cast<unsigned char>(s.at(at + 1)) << 8);
}

// Reads the stream `name` back out of a compound file by following the
// allocation table from the directory; fails the test on any broken link.
std::string ReadStream(
    const std::string& file, const std::string& name, std::uint32_t* declaredSize = nullptr)
{
    EXPECT_EQ(file.size() % 512, 0u);
    EXPECT_EQ(file.substr(0, 8), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    // The 512-byte header holds the number of table sectors at offset 44 and their sector numbers
    // from offset 76. Sector s lies at byte 512 * (s + 1) because the header takes the first 512
    // bytes, and each table sector adds 128 four-byte entries.
    const std::size_t fatCount = U32(file, 44);
    std::vector<std::uint32_t> fat;
    std::vector<std::size_t> fatSectors;
    for (std::size_t i = 0; i < fatCount; ++i) {
        fatSectors.push_back(U32(file, 76 + 4 * i));
        for (std::size_t j = 0; j < 128; ++j)
            fat.push_back(U32(file, 512 * (fatSectors.back() + 1) + 4 * j));
    }
    // Every sector that holds the table must itself be marked in the table with the table-sector
    // value.
    for (std::size_t sector : fatSectors)
        EXPECT_EQ(fat.at(sector), 0xFFFFFFFDu); // marked as a table sector
    // Appends 512-byte sectors by following links until the end-of-chain value. guard stops a
    // cycle after more steps than the table has entries, and 512 * (s + 2) > size catches a sector
    // that would end past the file.
    auto chain = [&](std::uint32_t start) {
        std::string out;
        std::size_t guard = 0;
        for (std::uint32_t s = start; s != 0xFFFFFFFE; s = fat.at(s)) {
            if (++guard > fat.size() || 512 * (s + 2) > file.size()) {
                ADD_FAILURE() << "broken chain at sector " << s;
                break;
            }
            out += file.substr(512 * (s + 1), 512);
        }
        return out;
    };
    // The directory chain starts at the sector named at header offset 48, and its first entry must
    // be the root, named in UTF-16.
    const std::string dir = chain(U32(file, 48));
    EXPECT_EQ(dir.substr(0, 20), std::string("R\0o\0o\0t\0 \0E\0n\0t\0r\0y\0", 20));
    // Directory entries are 128 bytes each. The name length at 64 counts bytes including the
    // two-byte terminator, so c + 2 < length drops it, and only each unit's low byte is kept. Type
    // 2 at 66 marks a stream, whose first sector is at 116 and size at 120.
    for (std::size_t e = 0; e + 128 <= dir.size(); e += 128) {
        std::string entryName;
        for (std::size_t c = 0; c + 2 < U16(dir, e + 64); c += 2)
            entryName += dir[e + c];
        if (dir[e + 66] == 2 && entryName == name) {
            const std::uint32_t size = U32(dir, e + 120);
            if (declaredSize)
                *declaredSize = size;
            // chain yields whole sectors, so the text is cut to the declared size.
            return chain(U32(dir, e + 116)).substr(0, size);
        }
    }
    ADD_FAILURE() << "no stream " << name;
    return {};
}

struct Biff {
    std::vector<unsigned> types; // record types in order
    std::string sheetName;
    // Offset given by the 0x0085 record; the first test expects it to equal the second BOF's
    // position.
    std::uint32_t sheetOffset = 0;
    std::vector<std::size_t> bofOffsets;
    std::vector<std::string> shared; // the shared string table, UTF-8
    // First field of the SST body: how many cells refer to the table, which can exceed
    // shared.size() when texts repeat.
    std::uint32_t sharedReferences = 0;
    std::vector<std::size_t> sharedRecordSizes; // SST and its CONTINUE records
    plat::WorkbookRows rows;
};

// `count` characters at `at`: one byte or one UTF-16 unit each.
QString Units(const std::string& s, std::size_t at, std::size_t count, bool wide)
{
    // Narrow bytes become code points 0 to 255; wide units are appended as UTF-16, so the two
    // halves of a surrogate pair join into one character on conversion to UTF-8.
    QString t;
    for (std::size_t i = 0; i < count; ++i)
        t += QChar(
            static_cast<char16_t>(wide ? U16(s, at + 2 * i) : static_cast<unsigned char>(s.at(at + i))));
    return t;
}

std::string Utf8(const std::string& s, std::size_t at, std::size_t count, bool wide)
{
    return Units(s, at, count, wide).toUtf8().toStdString();
}

// Reads the shared string table from the bodies of its SST and CONTINUE
// records: a string starts whole in a record; characters that go on in the
// next record follow an option byte there that gives their width.
void ReadSharedStrings(const std::vector<std::string>& parts, Biff& b)
{
    // The SST body starts with two 32-bit counts, references then distinct strings, so the first
    // string header is at byte 8.
    std::size_t part = 0, at = 8;
    const std::uint32_t count = U32(parts[0], 4);
    b.sharedReferences = U32(parts[0], 0);
    for (std::uint32_t i = 0; i < count; ++i) {
        // A string that ended exactly at a record's end leaves the next header at byte 0 of the
        // following record, which then has no option byte.
        if (at == parts[part].size()) {
            ++part;
            at = 0;
        }
        const std::string& p = parts.at(part);
        // Each header is a 16-bit character count and an option byte whose bit 0 means two bytes
        // per character; no other header fields are read.
        std::size_t left = U16(p, at);
        bool wide = p.at(at + 2) & 1;
        at += 3;
        QString text;
        while (true) {
            const std::size_t width = wide ? 2 : 1;
            // Takes what fits in this record: with 5 narrow characters left and 3 bytes remaining,
            // here is 3 and left becomes 2. The loop then moves to the next record, reads its
            // option byte and takes the last 2 from byte 1.
            const std::size_t here = std::min(left, (parts[part].size() - at) / width);
            text += Units(parts[part], at, here, wide);
            at += here * width;
            left -= here;
            if (left == 0)
                break;
            ++part;
            wide = parts.at(part).at(0) & 1;
            at = 1;
        }
        b.shared.push_back(text.toUtf8().toStdString());
    }
}

// Walks the records of a workbook stream; decodes the sheet name, the shared
// strings and the cells back to UTF-8.
Biff ReadBiff(const std::string& s)
{
    Biff b;
    std::vector<std::string> sharedParts;
    std::vector<std::pair<std::pair<unsigned, unsigned>, std::uint32_t>> cells;
    std::size_t at = 0;
    // Each record is a 16-bit type and a 16-bit body size followed by the body; a zero header ends
    // the walk early.
    while (at + 4 <= s.size()) {
        const unsigned type = U16(s, at), size = U16(s, at + 2);
        const std::size_t body = at + 4;
        if (type == 0 && size == 0)
            break; // padding after the last record
        // 8224 bytes is the largest record body this format allows.
        EXPECT_LE(size, 8224u);
        b.types.push_back(type);
        if (type == 0x0809)
            b.bofOffsets.push_back(at);
        // The sheet record's body holds the sheet offset in its first 4 bytes, the name length at
        // byte 6, its option byte at 7 and the characters from 8.
        if (type == 0x0085) {
            b.sheetOffset = U32(s, body);
            b.sheetName = Utf8(s, body + 8, static_cast<unsigned char>(s[body + 6]), s[body + 7] & 1);
        }
        // Collects the SST record and each CONTINUE that directly follows it or another collected
        // CONTINUE. A CONTINUE after any other record, or before any SST, is left out.
        if (type == 0x00FC
            || (type == 0x003C && b.types.size() > 1 && !sharedParts.empty()
                && (b.types[b.types.size() - 2] == 0x00FC || b.types[b.types.size() - 2] == 0x003C))) {
            sharedParts.push_back(s.substr(body, size));
            b.sharedRecordSizes.push_back(size);
        }
        // A shared-string cell holds its row at 0, its column at 2 and its table index at 6.
        if (type == 0x00FD) {
            EXPECT_EQ(size, 10u);
            cells.push_back({ { U16(s, body), U16(s, body + 2) }, U32(s, body + 6) });
        }
        EXPECT_NE(type, 0x0204u); // a LABEL cell holds only 255 characters
        at = body + size;
    }
    if (!sharedParts.empty())
        ReadSharedStrings(sharedParts, b);
    // Cells are placed only once the table is decoded, since they hold indexes into it. Rows grow
    // to the highest row and column seen, so gaps stay empty strings.
    for (const auto& [place, index] : cells) {
        const auto [r, c] = place;
        if (b.rows.size() <= r)
            b.rows.resize(r + 1);
        if (b.rows[r].size() <= c)
            b.rows[r].resize(c + 1);
        b.rows[r][c] = b.shared.at(index);
    }
    return b;
}

// Covers a header, rows of unequal length, cells of one space, non-ASCII UTF-8 in two scripts and
// an empty cell.
plat::WorkbookRows SampleRows()
{
    return { { "Index", "X(m)", "Y(m)", "Cut/Fill(m)" }, { "1", "-4.2000", "1.0000", "0.200" },
        { "2", "-4.1000", "5.0000" }, { " ", " ", " ", " " },
        { "Comment:",
            "Ausbruch \xC3\xBC"
            "ber Profil",
            "\xE9\x9A\xA7\xE9\x81\x93", "" } };
}

// Fails the test and returns an empty string when the writer refuses the rows.
std::string Make(const plat::WorkbookRows& rows)
{
    std::string file, error;
    EXPECT_TRUE(plat::MakeWorkbook("Sheet1", rows, file, &error)) << error;
    return file;
}

// Runs Perl's Spreadsheet::ParseExcel on `file`; empty optional when the
// interpreter or the module is missing.
std::optional<QStringList> ParseExcel(const std::string& file)
{
    if (!QFile::exists("/usr/bin/perl"))
        return std::nullopt;
    // Loading the module with the script 1 shows whether it is installed without reading any file.
    QProcess check;
    check.start("/usr/bin/perl", { "-MSpreadsheet::ParseExcel", "-e", "1" });
    if (!check.waitForFinished(30000) || check.exitCode() != 0)
        return std::nullopt;
    QTemporaryDir dir;
    const QString path = dir.path() + "/book.xls";
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file.data(), static_cast<qint64>(file.size()));
    out.close();
    QProcess reader;
    // The fixture script's output is compared with Expected: a "sheet" line, then one "row column
    // text" line per cell, rows and columns from 0.
    reader.start("/usr/bin/perl", { QString(GALVORA_FIXTURES) + "/exports/read_xls.pl", path });
    EXPECT_TRUE(reader.waitForFinished(120000));
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    return QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QStringList Expected(const plat::WorkbookRows& rows)
{
    QStringList lines { "sheet Sheet1" };
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            lines << QString("%1 %2 %3").arg(r).arg(c).arg(QString::fromStdString(rows[r][c]));
    return lines;
}

} // namespace

TEST(Workbook, StreamHoldsGlobalsThenTheSheetWithEveryCell)
{
    const plat::WorkbookRows rows = SampleRows();
    std::uint32_t declared = 0;
    const std::string stream = ReadStream(Make(rows), "Workbook", &declared);
    // At or above the cutoff the stream lives in regular sectors, the only kind ReadStream
    // follows.
    EXPECT_GE(declared, plat::kCompoundMiniStreamCutoff); // never in the mini stream
    const Biff b = ReadBiff(stream);

    EXPECT_EQ(b.sheetName, "Sheet1");
    // One BOF opens the globals and one opens the sheet.
    ASSERT_EQ(b.bofOffsets.size(), 2u);
    EXPECT_EQ(b.sheetOffset, b.bofOffsets[1]); // the sheet's BOF
    // The first BOF starts at 0, so its version field sits at 4 and its type at 6.
    EXPECT_EQ(U16(stream, 4), 0x0600u); // BIFF8 globals
    EXPECT_EQ(U16(stream, 6), 0x0005u);
    EXPECT_EQ(U16(stream, b.sheetOffset + 6), 0x0010u); // worksheet
    EXPECT_EQ(std::count(b.types.begin(), b.types.end(), 0x000Au), 2); // two EOFs
    EXPECT_EQ(b.types.back(), 0x000Au);
    EXPECT_EQ(std::count(b.types.begin(), b.types.end(), 0x00E0u), 16); // formats for Excel

    // The decoded cells must equal the input exactly, short rows and the empty cell included.
    EXPECT_EQ(b.rows, rows);
}

TEST(Workbook, IndependentReaderSeesEveryCell)
{
    // Ten thousand data rows make the workbook take more sectors than one table sector covers.
    plat::WorkbookRows big { { "Index", "X(m)", "Y(m)", "Cut/Fill(m)" } };
    for (int i = 0; i < 10000; ++i)
        big.push_back({ std::to_string(i + 1), std::to_string(i * 0.25), "-" + std::to_string(i), "0.001" });
    struct Case {
        const char* what;
        plat::WorkbookRows rows;
    };
    const Case cases[] = {
        { "texts of every kind", SampleRows() },
        { "column names only", { { "Index", "X(m)", "Y(m)", "Cut/Fill(m)" } } },
        { "10,000 points, several allocation sectors", big },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = ParseExcel(Make(c.rows));
        // GTEST_SKIP returns from the whole test, so without Perl no later case runs either.
        if (!read)
            GTEST_SKIP() << "Perl's Spreadsheet::ParseExcel is not installed";
        EXPECT_EQ(*read, Expected(c.rows));
    }
}

TEST(Workbook, CellsKeepTheirWholeTextUpToTheLimit)
{
    // 300 characters are more than a LABEL cell holds, and 32767 is the longest text a cell may
    // take.
    const std::string comment(300, 'c');
    const std::string longest(32767, 'a');
    std::string wide;
    for (int i = 0; i < 9000; ++i)
        wide += "\xE9\x9A\xA7"; // one UTF-16 unit each, two bytes in the table
    // One ASCII character, then 5000 pairs: 10001 UTF-16 units in all.
    std::string pairs = "x";
    for (int i = 0; i < 5000; ++i)
        pairs += "\xF0\x9F\x98\x80"; // a surrogate pair each
    // Many short texts, so that string headers meet the ends of records.
    plat::WorkbookRows rows { { comment, longest, wide, pairs }, { comment, "", comment } };
    // i % 17 gives texts of 0 to 16 characters, empty ones included, so string headers land at
    // many points in a record.
    for (int i = 0; i < 3000; ++i)
        rows.push_back({ "point " + std::to_string(i), std::string(static_cast<std::size_t>(i % 17), 'w') });

    const Biff b = ReadBiff(ReadStream(Make(rows), "Workbook"));
    ASSERT_EQ(b.rows.size(), rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            EXPECT_TRUE(b.rows[r].at(c) == rows[r][c]) << "cell " << r << "," << c << " length "
                                                       << b.rows[r][c].size() << " of " << rows[r][c].size();
    EXPECT_GT(b.sharedRecordSizes.size(), 10u); // the table goes on in CONTINUE records
    std::size_t cells = 0;
    for (const auto& row : rows)
        cells += row.size();
    // Every cell counts as a reference even when its text repeats: 4 + 3 + 3000 * 2 = 6007.
    EXPECT_EQ(b.sharedReferences, cells);
    EXPECT_EQ(std::count(b.shared.begin(), b.shared.end(), comment), 1); // each text held once

    const auto read = ParseExcel(Make(rows));
    if (!read)
        GTEST_SKIP() << "Perl's Spreadsheet::ParseExcel is not installed";
    EXPECT_TRUE(*read == Expected(rows)); // the texts are too long to print
}

TEST(Workbook, RefusesWhatASheetCannotHold)
{
    struct Case {
        const char* what;
        std::string sheet;
        plat::WorkbookRows rows;
    };
    // Each case is one step past a limit: 65537 rows, 257 columns, a 32-character name, 32768
    // characters, or an empty name.
    const Case cases[] = {
        { "too many rows", "Sheet1", plat::WorkbookRows(65537, { "x" }) },
        { "too many columns", "Sheet1", { std::vector<std::string>(257, "x") } },
        { "empty sheet name", "", { { "x" } } },
        { "long sheet name", std::string(32, 's'), { { "x" } } },
        { "a text longer than a cell holds", "Sheet1", { { "x", std::string(32768, 'x') } } },
        // about 7 MB of cells needs index sectors this writer does not make
        { "too large", "Sheet1", plat::WorkbookRows(65536, std::vector<std::string>(8, "z")) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The marker shows whether a refused call still wrote to file.
        std::string file = "untouched", error;
        EXPECT_FALSE(plat::MakeWorkbook(c.sheet, c.rows, file, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(file == "untouched"); // a file is too long to print
    }
    // The largest sheet that fits is still written.
    std::string file;
    // 65536 one-cell rows share a single text, so the shared table stays small and the sheet fits.
    EXPECT_TRUE(plat::MakeWorkbook("Sheet1", plat::WorkbookRows(65536, { "1" }), file));
}

TEST(Workbook, WritesToADevice)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    std::string error;
    ASSERT_TRUE(plat::WriteWorkbook(buffer, "Sheet1", SampleRows(), &error)) << error;
    // A device gets the same bytes that MakeWorkbook returns for the same rows.
    EXPECT_EQ(buffer.data().toStdString(), Make(SampleRows()));

    QBuffer closed; // not open: every write fails
    EXPECT_FALSE(plat::WriteWorkbook(closed, "Sheet1", SampleRows(), &error));
}

TEST(Workbook, DriverCheckCanBeForced)
{
    EXPECT_TRUE(plat::WorkbookDriverInstalled());
    plat::SetWorkbookDriverCheck([] { return false; });
    EXPECT_FALSE(plat::WorkbookDriverInstalled());
    // An empty function restores the default check, which reports true here.
    plat::SetWorkbookDriverCheck({});
    EXPECT_TRUE(plat::WorkbookDriverInstalled());
}

TEST(WorkbookCompoundFile, StreamsOfEverySizeReadBackThroughTheTable)
{
    // Sizes around the mini-stream cutoff and where the allocation table
    // needs a second sector (127 stream sectors + directory + table = 129).
    for (std::size_t size : { std::size_t(0), std::size_t(1), std::size_t(4095), std::size_t(4096),
             std::size_t(4097), std::size_t(512 * 126), std::size_t(512 * 126 + 1), std::size_t(512 * 127),
             std::size_t(512 * 128 + 7), std::size_t(300000) }) {
        SCOPED_TRACE(size);
        std::string stream(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            stream[i] = static_cast<char>('a' + i % 23);
        std::string file;
        ASSERT_TRUE(plat::MakeCompoundFile("Workbook", stream, file));
        std::uint32_t declared = 0;
        const std::string back = ReadStream(file, "Workbook", &declared);
        // Shorter streams are padded with zeros up to the cutoff, so size 1 declares the cutoff
        // while 4097 declares 4097.
        EXPECT_EQ(declared, std::max(size, plat::kCompoundMiniStreamCutoff));
        EXPECT_EQ(back.substr(0, size), stream);
        EXPECT_EQ(back.find_first_not_of('\0', size), std::string::npos); // zero padding
    }
    std::string file;
    // A 32-character stream name is refused.
    EXPECT_FALSE(plat::MakeCompoundFile(std::string(32, 'n'), "x", file));
}
