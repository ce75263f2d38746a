// A private profile file: plain "[Section]" / "key=value" lines, as Kestrion
// keeps its settings in Kestrion.INI. Sections and keys match without regard
// to case; values are bytes, trimmed of surrounding blanks. Every call reads
// (and a write rewrites) the file, so no state is cached.
#pragma once

#include <string>

namespace plat {

class IniFile {
public:
    explicit IniFile(std::string path);

    const std::string& path() const { return path_; }

    // The integer at section/key (leading integer of the text, like
    // ParseLeadingInt); `defaultValue` when missing or not a number.
    int GetInt(const std::string& section, const std::string& key, int defaultValue) const;
    std::string GetString(const std::string& section, const std::string& key,
        const std::string& defaultValue = std::string()) const;

    // Replace the key's line, or add it at the end of its section (the
    // section is added at the end of the file when missing). The folder is
    // created when needed. False when the file could not be written.
    bool WriteInt(const std::string& section, const std::string& key, int value) const;
    bool WriteString(const std::string& section, const std::string& key, const std::string& value) const;

private:
    std::string path_;
};

} // namespace plat
