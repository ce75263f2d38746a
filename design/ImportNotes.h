// What the design pages tell the user about the lines of an imported file
// that were not read.
#pragma once

#include "common/Block.h"

#include <string>

namespace design {

// Shows, with the exclamation icon, how many record lines of the file at
// `path` were left out, and where the reading stopped with lines after it
// unread; nothing when every line was read.
void TellLinesNotRead(const std::string& path, const common::LinesNotRead& notRead);

} // namespace design
