#include "platform/IniFile.h"

#include "platform/Numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

namespace plat {

namespace {

    std::string trim(const std::string& s)
    {
        std::size_t b = 0, e = s.size();
        while (b < e && (s[b] == ' ' || s[b] == '\t'))
            ++b;
        while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t'))
            --e;
        return s.substr(b, e - b);
    }

    bool sameText(const std::string& a, const std::string& b)
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
        });
    }

    std::vector<std::string> readLines(const std::string& path)
    {
        std::vector<std::string> lines;
        std::ifstream in(path, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            while (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    // "[name]" -> name; otherwise false.
    bool sectionName(const std::string& line, std::string& name)
    {
        const std::string t = trim(line);
        if (t.size() < 2 || t.front() != '[')
            return false;
        const std::size_t close = t.find(']');
        if (close == std::string::npos)
            return false;
        name = trim(t.substr(1, close - 1));
        return true;
    }

    // "key=value" -> key and value; otherwise false.
    bool keyValue(const std::string& line, std::string& key, std::string& value)
    {
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos)
            return false;
        key = trim(line.substr(0, eq));
        value = trim(line.substr(eq + 1));
        return true;
    }

    bool lookUp(
        const std::string& path, const std::string& section, const std::string& key, std::string& value)
    {
        bool inSection = false;
        for (const std::string& line : readLines(path)) {
            std::string name, k, v;
            if (sectionName(line, name))
                inSection = sameText(name, section);
            else if (inSection && keyValue(line, k, v) && sameText(k, key)) {
                value = v;
                return true;
            }
        }
        return false;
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
    std::vector<std::string> lines = readLines(path_);
    const std::string newLine = key + "=" + value;
    bool inSection = false;
    std::ptrdiff_t sectionEnd = -1; // index after the last line of the section
    bool done = false;
    for (std::size_t i = 0; i < lines.size() && !done; ++i) {
        std::string name, k, v;
        if (sectionName(lines[i], name)) {
            if (inSection)
                break;
            inSection = sameText(name, section);
            if (inSection)
                sectionEnd = static_cast<std::ptrdiff_t>(i) + 1;
        } else if (inSection) {
            if (keyValue(lines[i], k, v) && sameText(k, key)) {
                lines[i] = k + "=" + value; // the key keeps its spelling
                done = true;
            } else if (!trim(lines[i]).empty()) {
                sectionEnd = static_cast<std::ptrdiff_t>(i) + 1;
            }
        }
    }
    if (!done) {
        if (sectionEnd >= 0) {
            lines.insert(lines.begin() + sectionEnd, newLine);
        } else {
            lines.push_back("[" + section + "]");
            lines.push_back(newLine);
        }
    }

    const QString qpath = QString::fromLocal8Bit(path_);
    QDir().mkpath(QFileInfo(qpath).absolutePath());
    QSaveFile file(qpath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        return false;
    return file.commit();
}

} // namespace plat
