/*
 * Moves the compute settings between ComputeSettings and the ComputeSet profile section, one entry
 * each. The offsets are parsed back from the three-decimal strings they are stored as, and
 * MinHeight stays text.
 */
#include "ComputeSettings.h"

#include "platform/Numbers.h"
#include "platform/Profile.h"

namespace compute {

ComputeSettings LoadComputeSettings()
{
    ComputeSettings s;
    s.offsetH = plat::ParseLeadingDouble(plat::GetProfileString(kComputeSetSection, "OffsetH", "0.0"));
    s.offsetV = plat::ParseLeadingDouble(plat::GetProfileString(kComputeSetSection, "OffsetV", "0.0"));
    s.minHeight = plat::GetProfileString(kComputeSetSection, "MinHeight", "");
    s.markPoint = plat::GetProfileInt(kComputeSetSection, "MarkPoint", 0);
    return s;
}

bool StoreComputeSettings(const ComputeSettings& settings)
{
    bool ok = plat::WriteProfileString(kComputeSetSection, "OffsetH", plat::Format("%.3f", settings.offsetH));
    // Each write comes before && ok, so a failed entry does not stop the later ones from being
    // written.
    ok = plat::WriteProfileString(kComputeSetSection, "OffsetV", plat::Format("%.3f", settings.offsetV))
        && ok;
    ok = plat::WriteProfileString(kComputeSetSection, "MinHeight", settings.minHeight) && ok;
    ok = plat::WriteProfileInt(kComputeSetSection, "MarkPoint", settings.markPoint) && ok;
    return ok;
}

} // namespace compute
