// The per-user settings of Galvora: sections and entries under the
// organisation "Torvalen", application "Galvora" (the registry on Windows,
// $XDG_CONFIG_HOME/Torvalen/Galvora.conf here). Every call opens and closes
// the store, so a value written is seen by the next read at once.
#pragma once

#include <string>

namespace plat {

// The integer stored at section/entry; `defaultValue` when there is none or
// when the stored text does not begin with an integer.
int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue);
// The text stored at section/entry; `defaultValue` when there is none.
std::string GetProfileString(
    const std::string& section, const std::string& entry, const std::string& defaultValue = std::string());
// Both return false when the store could not be written.
bool WriteProfileInt(const std::string& section, const std::string& entry, int value);
bool WriteProfileString(const std::string& section, const std::string& entry, const std::string& value);

// The file behind the profile (for tests and diagnostics).
std::string ProfileFilePath();

// Path of `fileName` in the user's configuration folder for Torvalen's
// programs ($XDG_CONFIG_HOME/Torvalen/<fileName>); the folder is not created.
std::string UserConfigFilePath(const std::string& fileName);

} // namespace plat
