// The prompts that the view's BMP, DXF and Excel exports share.
#pragma once

#include <string>

namespace app {

// Asks for the file an export writes: a save dialog with `filter`, the name
// finished by `finish` (the extension rule), and the replace question for
// that finished name when it exists. Empty when the user cancelled or keeps
// the existing file.
std::string AskExportPath(const std::string& filter, std::string (*finish)(const std::string&));

// Tells that the file could not be written: `error` (naming the file) with
// the stop icon.
void TellWriteFailed(const std::string& error);

} // namespace app
