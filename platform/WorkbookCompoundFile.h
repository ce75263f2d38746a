// The container of an Excel 97-2003 workbook: a compound file (version 3,
// 512-byte sectors) that holds one stream beside its root entry.
#pragma once

#include <string>

namespace plat {

// A stream below this size would belong in the mini stream; the writer pads
// shorter streams with zero bytes to this size instead.
constexpr std::size_t kCompoundMiniStreamCutoff = 4096;

// The whole compound file holding `stream` under `streamName` (ASCII, at
// most 31 characters). Returns false and sets `error` when the stream is
// too large for a file without extra allocation-table index sectors (about
// 6.8 MB), or the name does not fit.
bool MakeCompoundFile(const std::string& streamName, const std::string& stream, std::string& file,
    std::string* error = nullptr);

} // namespace plat
