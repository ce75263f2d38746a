#include "ProjectProfile.h"

#include "platform/Numbers.h"
#include "platform/Profile.h"

namespace compute {

ProjectProfile ProjectProfile::Load()
{
    const std::string s = kSection;
    ProjectProfile p;
    p.Name = plat::GetProfileString(s, "Name");
    p.Unit = plat::GetProfileString(s, "Unit");
    p.Class = plat::GetProfileString(s, "Class");
    p.Type = plat::GetProfileString(s, "Type");
    p.Surveyor = plat::GetProfileString(s, "Surveyor");
    p.Comment = plat::GetProfileString(s, "Comment");
    p.Time = plat::GetProfileString(s, "Time");
    p.CheckUnit = plat::GetProfileString(s, "CheckUnit");
    p.ScaleType = plat::GetProfileInt(s, "ScaleType", 0);
    p.Scale = plat::ParseLeadingDouble(plat::GetProfileString(s, "Scale", "1.0"));
    return p;
}

int LoadMarkPoint()
{
    return plat::GetProfileInt("ComputeSet", "MarkPoint", 0);
}

} // namespace compute
