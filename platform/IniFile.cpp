/*
 * Reads and writes "[section]" / "key=value" text files one call at a time. A read loads the whole
 * file and walks its lines until the key is found in a matching section. A write walks the lines
 * twice: the first walk finds the line to replace or the place to insert, and the second rebuilds
 * the file before it is saved in one commit.
 */
#include "platform/IniFile.h"

#include "platform/Numbers.h"
#include "platform/TextLines.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string_view>

namespace plat {

namespace {

    std::string_view trim(std::string_view s)
    {
        std::size_t b = 0, e = s.size();
        // Only spaces and tabs are trimmed; other whitespace stays part of the text.
        while (b < e && (s[b] == ' ' || s[b] == '\t'))
            ++b;
        while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t'))
            --e;
        return s.substr(b, e - b);
    }

    bool sameText(std::string_view a, std::string_view b)
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
            // Bytes are compared one by one after tolower, so only single-byte letters match
            // without regard to case.
            return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
        });
    }

    // The file's bytes in one buffer; its lines are read as views into it,
    // so a line costs nothing beyond its bytes however short it is.
    std::string readFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened yields an empty string, which reads as a file with no
        // sections.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // "[name]" -> name; otherwise false.
    bool sectionName(std::string_view line, std::string_view& name)
    {
        const std::string_view t = trim(line);
        if (t.size() < 2 || t.front() != '[')
            return false;
        const std::size_t close = t.find(']');
        if (close == std::string_view::npos)
            return false;
        // Text after ']' is ignored, and "[ Main ]" gives "Main". A line with '[' but no ']' is
        // not a header.
        name = trim(t.substr(1, close - 1));
        return true;
    }

    // "key=value" -> key and value; otherwise false.
    bool keyValue(std::string_view line, std::string_view& key, std::string_view& value)
    {
        // The split is at the first '=', so "a=b=c" gives key "a" and value "b=c".
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            return false;
        key = trim(line.substr(0, eq));
        value = trim(line.substr(eq + 1));
        return true;
    }

    bool lookUp(
        const std::string& path, const std::string& section, const std::string& key, std::string& value)
    {
        const std::string bytes = readFile(path);
        bool inSection = false;
        bool found = false;
        plat::ForEachTextLine(bytes, [&](std::string_view line) {
            std::string_view name, k, v;
            if (sectionName(line, name)) {
                // Each header resets inSection, so a later section with another name stops the
                // search within it.
                inSection = sameText(name, section);
            } else if (inSection && keyValue(line, k, v) && sameText(k, key)) {
                value.assign(v);
                found = true;
            }
            // Returning false ends the walk once the key is found, so the first match wins.
            return !found;
        });
        return found;
    }

} // namespace

IniFile::IniFile(std::string path)
    : path_(std::move(path))
{
}

int IniFile::GetInt(const std::string& section, const std::string& key, int defaultValue) const
{
    std::string text;
    if (!lookUp(path_, section, key, text))
        return defaultValue;
    bool ok = false;
    const int value = ParseLeadingInt(text, &ok);
    // Text without a leading integer gives the default, just as a missing key does.
    return ok ? value : defaultValue;
}

std::string IniFile::GetString(
    const std::string& section, const std::string& key, const std::string& defaultValue) const
{
    std::string text;
    return lookUp(path_, section, key, text) ? text : defaultValue;
}

bool IniFile::WriteInt(const std::string& section, const std::string& key, int value) const
{
    return WriteString(section, key, std::to_string(value));
}

bool IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) const
{
    const std::string old = readFile(path_);
    // The line to replace (its key keeps its spelling), or where the new one
    // goes: after the section's last non-empty line, else at the end with a
    // new section header. Every line is written back ending CR LF.
    std::size_t lineNo = 0;
    std::size_t replaceLine = std::string::npos, insertAfter = std::string::npos;
    std::string replacement;
    bool inSection = false;
    plat::ForEachTextLine(old, [&](std::string_view line) {
        std::string_view name, k, v;
        const std::size_t n = lineNo++;
        if (sectionName(line, name)) {
            // The walk ends at the next header after the matching section, so a second section of
            // the same name is never looked at.
            if (inSection)
                return false;
            inSection = sameText(name, section);
            if (inSection)
                insertAfter = n;
        } else if (inSection) {
            if (keyValue(line, k, v) && sameText(k, key)) {
                replaceLine = n;
                // The key keeps its spelling from the file: writing "size" over "Size=3" gives
                // "Size=<value>".
                replacement = std::string(k) + "=" + value;
                return false;
            }
            // Blank lines are skipped, so a new key goes right after the section's last entry and
            // not after the blank lines before the next header.
            if (!trim(line).empty())
                insertAfter = n;
        }
        return true;
    });
    const std::string newLine = key + "=" + value;
    std::string bytes;
    // The 8 extra bytes cover the brackets and the CR LF pairs of a new header and key.
    bytes.reserve(old.size() + newLine.size() + section.size() + 8);
    lineNo = 0;
    plat::ForEachTextLine(old, [&](std::string_view line) {
        const std::size_t n = lineNo++;
        if (n == replaceLine)
            bytes.append(replacement).append("\r\n");
        else
            bytes.append(line).append("\r\n");
        // The new line follows line insertAfter. Example: in "[A]", "x=1", "", "[B]", writing y to
        // A puts "y=…" after "x=1".
        if (replaceLine == std::string::npos && n == insertAfter)
            bytes.append(newLine).append("\r\n");
        return true;
    });
    // No matching section was found, which includes an empty or missing file, so the section and
    // the key are appended at the end.
    if (replaceLine == std::string::npos && insertAfter == std::string::npos)
        bytes.append("[").append(section).append("]\r\n").append(newLine).append("\r\n");

    const QString qpath = QString::fromLocal8Bit(path_);
    // Creates every missing folder on the path before the write.
    QDir().mkpath(QFileInfo(qpath).absolutePath());
    QSaveFile file(qpath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file as it was.
    return file.commit();
}

} // namespace plat
