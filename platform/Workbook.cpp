#include "Workbook.h"

#include "WorkbookCompoundFile.h"

#include <QIODevice>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <map>

namespace plat {

namespace {

    // Record types of the workbook stream.
    constexpr std::uint16_t kBof = 0x0809;
    constexpr std::uint16_t kEof = 0x000A;
    constexpr std::uint16_t kCodePage = 0x0042;
    constexpr std::uint16_t kWindow1 = 0x003D;
    constexpr std::uint16_t kFont = 0x0031;
    constexpr std::uint16_t kXf = 0x00E0;
    constexpr std::uint16_t kStyle = 0x0293;
    constexpr std::uint16_t kBoundSheet = 0x0085;
    constexpr std::uint16_t kDimensions = 0x0200;
    constexpr std::uint16_t kWindow2 = 0x023E;
    constexpr std::uint16_t kLabelSst = 0x00FD;
    constexpr std::uint16_t kSst = 0x00FC;
    constexpr std::uint16_t kExtSst = 0x00FF;
    constexpr std::uint16_t kContinue = 0x003C;
    // The most data one record holds; more goes on in CONTINUE records.
    constexpr std::size_t kMaxRecordData = 8224;

    constexpr std::uint16_t kBiff8 = 0x0600;
    constexpr std::uint16_t kGlobalsSubstream = 0x0005;
    constexpr std::uint16_t kWorksheetSubstream = 0x0010;
    constexpr std::uint16_t kCodePageUtf16 = 1200;
    // Fifteen style formats come first, as Excel expects; cells use the
    // sixteenth, the general cell format.
    constexpr int kStyleXfCount = 15;
    constexpr std::uint16_t kCellXf = 15;

    class Bytes {
    public:
        Bytes& u8(unsigned v)
        {
            s_ += static_cast<char>(v & 0xFF);
            return *this;
        }
        Bytes& u16(unsigned v) { return u8(v).u8(v >> 8); }
        Bytes& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
        Bytes& raw(const std::string& b)
        {
            s_ += b;
            return *this;
        }
        const std::string& str() const { return s_; }

    private:
        std::string s_;
    };

    std::string Record(std::uint16_t type, const std::string& body)
    {
        return Bytes().u16(type).u16(static_cast<unsigned>(body.size())).raw(body).str();
    }

    // The characters of a text after its option byte: one byte each when every
    // character fits Latin-1, else UTF-16LE.
    std::string TextChars(const QString& text, unsigned& options)
    {
        const bool wide = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
        options = wide ? 1 : 0;
        Bytes b;
        for (QChar c : text) {
            if (wide)
                b.u16(c.unicode());
            else
                b.u8(c.unicode());
        }
        return b.str();
    }

    // A text whose length field is one byte (sheet and font names).
    std::string ShortText(const std::string& bytes)
    {
        const QString text
            = QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size())).left(255);
        unsigned options = 0;
        const std::string chars = TextChars(text, options);
        return Bytes().u8(static_cast<unsigned>(text.size())).u8(options).raw(chars).str();
    }

    // A cell text as the shared string table holds it.
    QString CellChars(const std::string& bytes)
    {
        return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }

    // The texts of all cells, each held once: Excel reads cells of up to
    // 32767 characters only from this table (a LABEL cell holds 255).
    struct SharedStrings {
        std::vector<QString> texts;
        std::map<std::string, std::uint32_t> index; // cell bytes to their entry
        std::uint32_t references = 0;

        std::uint32_t Add(const std::string& bytes)
        {
            ++references;
            const auto [at, added] = index.emplace(bytes, static_cast<std::uint32_t>(texts.size()));
            if (added)
                texts.push_back(CellChars(bytes));
            return at->second;
        }
    };

    // The SST record with its CONTINUE records, and the EXTSST record that
    // indexes it, for a table that starts at stream position `at`. A string's
    // header and first character stay in one record; characters that go on
    // in the next record follow a repeated option byte there.
    std::string SharedStringRecords(const SharedStrings& table, std::size_t at)
    {
        const std::size_t count = table.texts.size();
        // At most 128 buckets, of at least 8 strings each.
        const std::size_t perBucket = std::max<std::size_t>(8, (count + 127) / 128);
        Bytes ext;
        ext.u16(static_cast<unsigned>(perBucket));

        std::string out;
        std::uint16_t type = kSst;
        std::string body = Bytes().u32(table.references).u32(static_cast<std::uint32_t>(count)).str();
        const auto endRecord = [&] {
            out += Record(type, body);
            body.clear();
            type = kContinue;
        };
        for (std::size_t i = 0; i < count; ++i) {
            unsigned options = 0;
            const std::string chars = TextChars(table.texts[i], options);
            const std::size_t width = options & 1 ? 2 : 1;
            if (body.size() + 3 + width > kMaxRecordData)
                endRecord();
            if (i % perBucket == 0) {
                const std::size_t inRecord = 4 + body.size(); // counted from the record header
                ext.u32(static_cast<std::uint32_t>(at + out.size() + inRecord))
                    .u16(static_cast<unsigned>(inRecord))
                    .u16(0);
            }
            body += Bytes().u16(static_cast<unsigned>(table.texts[i].size())).u8(options).str();
            std::size_t done = 0;
            while (done < chars.size()) {
                const std::size_t room = (kMaxRecordData - body.size()) / width * width;
                if (room == 0) {
                    endRecord();
                    body += static_cast<char>(options);
                    continue;
                }
                std::size_t take = std::min(room, chars.size() - done);
                // Readers decode each record's piece on its own: a surrogate
                // pair stays in one record.
                const auto highSurrogateLast = [&] {
                    const auto high = static_cast<unsigned char>(chars[done + take - 1]);
                    return width == 2 && done + take < chars.size() && high >= 0xD8 && high <= 0xDB;
                };
                if (take > width && highSurrogateLast())
                    take -= width;
                body.append(chars, done, take);
                done += take;
            }
        }
        endRecord();
        return out + Record(kExtSst, ext.str());
    }

    std::string Bof(std::uint16_t substream)
    {
        return Record(
            kBof, Bytes().u16(kBiff8).u16(substream).u16(0x0DBB).u16(0x07CC).u32(0).u32(0x06).str());
    }

    std::string Font()
    {
        Bytes b;
        b.u16(200).u16(0).u16(0x7FFF).u16(400).u16(0).u8(0).u8(0).u8(0).u8(0);
        b.raw(ShortText("Arial"));
        return Record(kFont, b.str());
    }

    std::string Xf(bool style)
    {
        Bytes b;
        b.u16(0).u16(0); // font 0, general number format
        b.u16(style ? 0xFFF5 : 0x0001); // locked; a style, or a cell format whose parent is style 0
        b.u8(0x20).u8(0).u8(0); // bottom aligned, no rotation, no indent
        b.u8(style ? 0xF4 : 0x00); // which attribute groups this format sets
        b.u32(0).u32(0); // no borders
        b.u16(0x20C0); // pattern colours: window text on window background
        return Record(kXf, b.str());
    }

    std::string Globals(const std::string& sheetName, std::uint32_t sheetOffset, const SharedStrings& table)
    {
        std::string g = Bof(kGlobalsSubstream);
        g += Record(kCodePage, Bytes().u16(kCodePageUtf16).str());
        g += Record(kWindow1,
            Bytes().u16(0).u16(0).u16(0x25BC).u16(0x1572).u16(0x0038).u16(0).u16(0).u16(1).u16(0x0258).str());
        // Font index 4 does not exist in this format, so five records give four
        // usable fonts, all alike.
        for (int i = 0; i < 5; ++i)
            g += Font();
        for (int i = 0; i < kStyleXfCount; ++i)
            g += Xf(true);
        g += Xf(false);
        g += Record(kStyle, Bytes().u16(0x8000).u8(0).u8(0xFF).str()); // built-in "Normal" on format 0
        g += Record(kBoundSheet, Bytes().u32(sheetOffset).u8(0).u8(0).raw(ShortText(sheetName)).str());
        g += SharedStringRecords(table, g.size());
        g += Record(kEof, {});
        return g;
    }

    std::string Sheet(const WorkbookRows& rows, SharedStrings& table)
    {
        std::size_t columns = 0;
        for (const auto& row : rows)
            columns = std::max(columns, row.size());
        std::string s = Bof(kWorksheetSubstream);
        s += Record(kDimensions,
            Bytes()
                .u32(0)
                .u32(static_cast<std::uint32_t>(rows.size()))
                .u16(0)
                .u16(static_cast<unsigned>(columns))
                .u16(0)
                .str());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                Bytes b;
                b.u16(static_cast<unsigned>(r)).u16(static_cast<unsigned>(c)).u16(kCellXf);
                b.u32(table.Add(rows[r][c]));
                s += Record(kLabelSst, b.str());
            }
        }
        s += Record(kWindow2, Bytes().u16(0x06B6).u16(0).u16(0).u16(64).u16(0).u16(0).u16(0).u32(0).str());
        s += Record(kEof, {});
        return s;
    }

    std::function<bool()>& DriverCheck()
    {
        static std::function<bool()> check;
        return check;
    }

} // namespace

bool MakeWorkbook(
    const std::string& sheetName, const WorkbookRows& rows, std::string& file, std::string* error)
{
    if (rows.size() > kWorkbookMaxRows) {
        if (error)
            *error = "The sheet cannot hold more than 65536 rows.";
        return false;
    }
    for (const auto& row : rows) {
        if (row.size() > kWorkbookMaxColumns) {
            if (error)
                *error = "The sheet cannot hold more than 256 columns.";
            return false;
        }
    }
    if (sheetName.empty() || sheetName.size() > 31) {
        if (error)
            *error = "The sheet name must have 1 to 31 characters.";
        return false;
    }
    for (const auto& row : rows) {
        for (const std::string& cell : row) {
            if (static_cast<std::size_t>(CellChars(cell).size()) > kWorkbookMaxCellChars) {
                if (error)
                    *error = "A cell cannot hold more than 32767 characters.";
                return false;
            }
        }
    }
    SharedStrings table;
    const std::string sheet = Sheet(rows, table);
    // The sheet's place in the stream is written into the globals, whose
    // size does not depend on that place.
    const std::string globalsSize = Globals(sheetName, 0, table);
    const std::string stream
        = Globals(sheetName, static_cast<std::uint32_t>(globalsSize.size()), table) + sheet;
    return MakeCompoundFile("Workbook", stream, file, error);
}

bool WriteWorkbook(QIODevice& out, const std::string& sheetName, const WorkbookRows& rows, std::string* error)
{
    std::string file;
    if (!MakeWorkbook(sheetName, rows, file, error))
        return false;
    std::string_view rest = file;
    while (!rest.empty()) {
        const qint64 n = out.write(rest.data(), static_cast<qint64>(rest.size()));
        if (n <= 0) {
            if (error)
                *error = out.errorString().toLocal8Bit().toStdString();
            return false;
        }
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool WorkbookDriverInstalled()
{
    const auto& check = DriverCheck();
    return check ? check() : true;
}

void SetWorkbookDriverCheck(std::function<bool()> check) { DriverCheck() = std::move(check); }

} // namespace plat
