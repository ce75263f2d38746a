// Which reader an import uses for the chosen file, without a window.
#pragma once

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

// An import's message with the file it concerns on a line of its own after it.
std::string NamingFile(const std::string& message, const std::string& path);

} // namespace design
