#include "exchange/UploadFile.h"

#include "exchange/DataTypeCode.h"
#include "exchange/SplitText.h"
#include "platform/PlainFile.h"
#include "platform/TextLines.h"

#include <QFile>

#include <cctype>
#include <new>

namespace kes {

namespace {

    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    constexpr std::string_view kLineEnd = "\r\n";

    bool IsHeader(std::string_view line) { return line.substr(0, 2) == ">>"; }

    bool HoldsEndRoad(std::string_view line) { return line.find("EndRoad") != std::string_view::npos; }

    // The name of a ">>" header: the text between ">>" and its first ','.
    std::string_view HeaderName(std::string_view line)
    {
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos)
            return {};
        return line.substr(2, comma - 2);
    }

    // One pass of a load. Measuring, it only counts what the load would hold;
    // building, it fills the file. A load is measured first, so one that
    // would outgrow the file is refused before it takes any memory.
    class Load {
    public:
        Load(UploadFile& file, std::size_t limit, bool build)
            : file_(file)
            , limit_(limit)
            , build_(build)
        {
        }
        // Each returns false once the load passes its limit.
        bool TextLine(std::string_view prefix, std::string_view line)
        {
            const std::size_t size = prefix.size() + line.size() + kLineEnd.size();
            textSize_ += size;
            if (!Take(size))
                return false;
            if (build_)
                file_.text.append(prefix).append(line).append(kLineEnd);
            return true;
        }
        bool Block(std::string_view name)
        {
            if (!Take(name.size() + 2 * sizeof(std::string)))
                return false;
            if (build_) {
                file_.blockNames.emplace_back(name);
                file_.blockTexts.emplace_back();
            }
            ++blocks_;
            return true;
        }
        bool BlockLine(std::string_view line)
        {
            if (!Take(line.size() + kLineEnd.size()))
                return false;
            if (build_)
                file_.blockTexts.back().append(line).append(kLineEnd);
            return true;
        }
        bool InBlock() const { return blocks_ > 0; }
        std::size_t textSize() const { return textSize_; }
        std::size_t blocks() const { return blocks_; }

    private:
        bool Take(std::size_t bytes)
        {
            used_ += bytes;
            return used_ <= limit_;
        }

        UploadFile& file_;
        std::size_t limit_;
        bool build_;
        std::size_t used_ = 0;
        std::size_t textSize_ = 0;
        std::size_t blocks_ = 0;
    };

    bool LoadRoadFile(std::string_view bytes, Load& load)
    {
        bool first = true;
        bool fits = true;
        plat::ForEachTextLine(bytes, [&](std::string_view line) {
            if (!load.TextLine({}, line))
                return fits = false;
            if (first) {
                first = false;
                return true; // the BeginRoad line belongs to no block
            }
            if (HoldsEndRoad(line))
                return false;
            if (IsHeader(line)) {
                if (!load.Block(HeaderName(line)))
                    return fits = false;
            } else if (load.InBlock()) {
                if (!load.BlockLine(line))
                    return fits = false;
            }
            return true;
        });
        return fits;
    }

    bool LoadSectionLines(std::string_view bytes, Load& load)
    {
        std::string prefix; // the current section's name and ','
        prefix.push_back(',');
        bool fits = true;
        plat::ForEachTextLine(bytes, [&](std::string_view line) {
            if (HoldsEndRoad(line))
                return false;
            if (IsHeader(line)) {
                prefix.assign(HeaderName(line)).push_back(',');
                return true;
            }
            // An empty line is no element; sent, it would reach the instrument
            // as a record of its section with no fields.
            if (line.empty())
                return true;
            // The name goes before every line: a long name over many short
            // lines is what the limit stops.
            return fits = load.TextLine(prefix, line);
        });
        return fits;
    }

    bool LoadPlainLines(std::string_view bytes, Load& load)
    {
        bool fits = true;
        plat::ForEachTextLine(bytes, [&](std::string_view line) { return fits = load.TextLine({}, line); });
        return fits;
    }

    bool LoadByType(int type, std::string_view bytes, Load& load)
    {
        switch (type) {
        case kTypeHorizontal:
        case kTypeVertical:
            return LoadRoadFile(bytes, load);
        case kTypeCrossSection:
            return LoadSectionLines(bytes, load);
        default:
            return LoadPlainLines(bytes, load);
        }
    }

    UploadFile NotLoaded(int type, bool opened, bool tooLarge)
    {
        UploadFile file;
        file.type = type;
        file.opened = opened;
        file.tooLarge = tooLarge;
        return file;
    }

} // namespace

std::size_t MaxLoadBytes(std::size_t fileSize) { return kMaxLoadGrowth * fileSize + kLoadAllowance; }

int UploadTypeForPath(const std::string& path)
{
    std::string ext = path.size() >= 4 ? path.substr(path.size() - 4) : path;
    for (char& c : ext)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (ext == ".CPT")
        return kTypeFixedPoint;
    if (ext == ".HLN")
        return kTypeHorizontal;
    if (ext == ".VLN")
        return kTypeVertical;
    if (ext == ".TLN")
        return kTypeCrossSection;
    if (ext == ".UPT")
        return kTypeHalveskFixedPoint;
    if (ext == ".HSC")
        return kTypePavriqueStakeout;
    if (ext == ".DES")
        return kTypeZendrellDesign;
    return kTypeUnknown;
}

UploadFile LoadUploadBytes(int type, std::string_view bytes)
{
    UploadFile file;
    file.type = type;
    file.opened = true;
    const std::size_t limit = MaxLoadBytes(bytes.size());
    // Windows editors begin a file with a byte-order mark; it would hide the
    // first line's header or reach the instrument in front of the first line.
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());

    Load measure(file, limit, false);
    if (!LoadByType(type, bytes, measure))
        return NotLoaded(type, true, true);
    file.text.reserve(measure.textSize());
    file.blockNames.reserve(measure.blocks());
    file.blockTexts.reserve(measure.blocks());
    Load build(file, limit, true);
    LoadByType(type, bytes, build);
    return file;
}

UploadFile LoadUploadFile(const std::string& path)
{
    const int type = UploadTypeForPath(path);
    const QString name = QString::fromLocal8Bit(path.c_str());
    QFile in(name);
    // Only plain files: a device or a pipe chosen by mistake could be read
    // without end.
    if (!plat::IsPlainFile(name) || !in.open(QIODevice::ReadOnly))
        return NotLoaded(type, false, false);
    try {
        const QByteArray bytes = in.readAll();
        if (in.error() != QFileDevice::NoError)
            return NotLoaded(type, false, false);
        return LoadUploadBytes(
            type, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const std::bad_alloc&) {
        // A file too large for the memory there is: refused, not the end of
        // the program.
        return NotLoaded(type, true, true);
    }
}

TextPieces BuildUploadLines(const std::string& text)
{
    TextPieces lines = SplitTextPieces(text, '\n', 1);
    lines.push_back("SENDFINISH");
    return lines;
}

} // namespace kes
