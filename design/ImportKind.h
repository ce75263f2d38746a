// Which reader an import uses for the chosen file, without a window.
#pragma once

#include "common/BlockFileKind.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace design {

// The filter index whose reader reads `path`: the index of the extension
// that ends the file's name (compared without regard to case) when it is one
// of the page's `extensions` (the first for index 1, and so on); otherwise
// the `filterIndex` chosen in the dialog. "a.TLN" chosen under the DXF filter
// is read as .TLN; "a.txt" as the filter says.
int ImportFilterOfFile(
    const std::string& path, int filterIndex, std::initializer_list<std::string_view> extensions);

// Whether a page of `pageKind` refuses a file as one of another kind, and
// which kind to name (Unknown: the records are not the page's, and what
// they are is not plain).
struct OtherKind {
    bool refused = false;
    common::BlockFileKind kind = common::BlockFileKind::Unknown;
};

// A file whose name ends in another page's extension (".HLN", ".VLN",
// ".TLN", ".obs"): refused before it is read, whatever the filter.
OtherKind OtherKindOfName(const std::string& path, common::BlockFileKind pageKind);

// A block file read for a page of `pageKind`: refused when its first lines
// are plainly another kind (common::KindOfBlockFile), or when it holds
// records (`holdsRecords`) and none of them is of the page's kind
// (`holdsPageRecord`).
OtherKind OtherKindOfBytes(
    std::string_view bytes, common::BlockFileKind pageKind, bool holdsRecords, bool holdsPageRecord);

// An import's message with the file it concerns on a line of its own after it.
std::string NamingFile(const std::string& message, const std::string& path);

} // namespace design
