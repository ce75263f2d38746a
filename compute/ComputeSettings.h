// The profile section "ComputeSet": what the compute settings dialog shows
// when it opens and stores whenever it closes. The printed chart reads
// MarkPoint from here too.
#pragma once

#include <string>

namespace compute {

inline constexpr const char* kComputeSetSection = "ComputeSet";

struct ComputeSettings {
    double offsetH = 0; // OffsetH, metres, stored "%.3f"
    double offsetV = 0; // OffsetV, metres, stored "%.3f"
    std::string minHeight; // MinHeight as typed; empty = no bottom height
    int markPoint = 0; // MarkPoint: 1 = mark every second point when printed
};

// The stored values; the defaults above where an entry is missing.
ComputeSettings LoadComputeSettings();

// Stores all four entries; false when the profile could not be written.
bool StoreComputeSettings(const ComputeSettings& settings);

} // namespace compute
