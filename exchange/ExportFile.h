// Writing an export file safely: nothing replaces the old file unless every
// byte and the final flush went through.
#pragma once

#include <string>

namespace kes {

// Writes `bytes` to `path` as a whole: into a temporary file beside it,
// flushed, then put in place (an existing file is replaced without a
// question). On failure the old file is left as it was, the function returns
// false and *error is set to a text naming the file and the reason.
bool SaveExportFile(const std::string& path, const std::string& bytes, std::string* error = nullptr);

} // namespace kes
