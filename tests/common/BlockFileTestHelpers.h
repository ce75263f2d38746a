// Helpers shared by the block-file tests.
#pragma once

#include "common/Block.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>
#include <vector>

namespace blocktest {

// Collects the block names in file order, so one vector comparison shows which blocks a reader
// kept and in what order.
inline std::vector<std::string> Names(const common::BlockReadResult& r)
{
    std::vector<std::string> names;
    for (const auto& b : r.blocks)
        names.push_back(b.name);
    return names;
}

// Ends every line with the given end, the last one too, so the joined text ends with a line end;
// an empty list gives an empty string.
inline std::string Join(const std::vector<std::string>& lines, const std::string& end)
{
    std::string out;
    for (const auto& l : lines)
        out += l + end;
    return out;
}

// A fixture that cannot be opened gives an empty string, so the comparison fails rather than the
// test stopping.
inline std::string Fixture(const char* name)
{
    QFile file(QStringLiteral(GALVORA_FIXTURES "/common/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// An unreadable path gives the text "<missing>" instead, which a test cannot mistake for empty
// output.
inline std::string FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// The line ends the readers must accept alike.
inline const char* const kLineEnds[] = { "\n", "\r\n", "\r\r\n" };

} // namespace blocktest
