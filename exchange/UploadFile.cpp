#include "exchange/UploadFile.h"

#include "exchange/DataTypeCode.h"
#include "exchange/SplitText.h"
#include "platform/PlainFile.h"

#include <QFile>

#include <cctype>

namespace kes {

namespace {

    // Lines as a text-mode reader hands them over: split at LF, every trailing
    // CR cut (so CR CR LF reads like CR LF).
    std::vector<std::string> FileLines(const std::string& bytes)
    {
        std::vector<std::string> lines;
        std::size_t from = 0;
        while (from < bytes.size()) {
            std::size_t end = bytes.find('\n', from);
            const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
            if (end == std::string::npos)
                end = bytes.size();
            while (end > from && bytes[end - 1] == '\r')
                --end;
            lines.emplace_back(bytes, from, end - from);
            from = next;
        }
        return lines;
    }

    bool IsHeader(const std::string& line) { return line.compare(0, 2, ">>") == 0; }

    // The name of a ">>" header: the text between ">>" and its first ','.
    std::string HeaderName(const std::string& line)
    {
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos)
            return {};
        return line.substr(2, comma - 2);
    }

    void LoadRoadFile(const std::vector<std::string>& lines, UploadFile& file)
    {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            file.text += line + "\r\n";
            if (i == 0)
                continue; // the BeginRoad line belongs to no block
            if (line.find("EndRoad") != std::string::npos)
                break;
            if (IsHeader(line)) {
                file.blockNames.push_back(HeaderName(line));
                file.blockTexts.emplace_back();
            } else if (!file.blockTexts.empty()) {
                file.blockTexts.back() += line + "\r\n";
            }
        }
    }

    void LoadSectionLines(const std::vector<std::string>& lines, UploadFile& file)
    {
        std::string section;
        for (const std::string& line : lines) {
            if (line.find("EndRoad") != std::string::npos)
                break;
            if (IsHeader(line)) {
                section = HeaderName(line);
                continue;
            }
            // An empty line is no element; sent, it would reach the instrument
            // as a record of its section with no fields.
            if (line.empty())
                continue;
            file.text += section + "," + line + "\r\n";
        }
    }

} // namespace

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

UploadFile LoadUploadBytes(int type, const std::string& bytes)
{
    UploadFile file;
    file.type = type;
    file.opened = true;
    const std::vector<std::string> lines = FileLines(bytes);
    switch (type) {
    case kTypeHorizontal:
    case kTypeVertical:
        LoadRoadFile(lines, file);
        break;
    case kTypeCrossSection:
        LoadSectionLines(lines, file);
        break;
    default:
        for (const std::string& line : lines)
            file.text += line + "\r\n";
    }
    return file;
}

UploadFile LoadUploadFile(const std::string& path)
{
    const int type = UploadTypeForPath(path);
    const QString name = QString::fromLocal8Bit(path.c_str());
    QFile in(name);
    // Only plain files: a device or a pipe chosen by mistake could be read
    // without end.
    if (!plat::IsPlainFile(name) || !in.open(QIODevice::ReadOnly)) {
        UploadFile file;
        file.type = type;
        return file;
    }
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        UploadFile file;
        file.type = type;
        return file;
    }
    return LoadUploadBytes(type, bytes.toStdString());
}

std::vector<std::string> BuildUploadLines(const std::string& text)
{
    std::vector<std::string> lines = SplitText(text, '\n');
    lines.emplace_back("SENDFINISH");
    return lines;
}

} // namespace kes
