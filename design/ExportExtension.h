// The name an export writes for the name chosen in its save dialog.
#pragma once

#include <string>
#include <string_view>

namespace design {

// `chosen` itself when it ends in exactly `ext` (case counts: "a.hln" does
// not end in ".HLN"), otherwise `chosen` with `ext` appended.
std::string WithExportExtension(const std::string& chosen, std::string_view ext);

} // namespace design
