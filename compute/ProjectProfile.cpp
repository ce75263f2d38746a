/*
 * Reads and writes the `Project` profile section one entry at a time through the platform profile
 * calls, and builds the time text the dialog proposes. Load gives each missing text entry the
 * call's default and reads Scale from its stored text. Store attempts every write even after one
 * has failed, and reports whether all of them succeeded.
 */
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
    // Scale is kept as text, so it is read by its leading number; a missing entry falls back on
    // "1.0".
    p.Scale = plat::ParseLeadingDouble(plat::GetProfileString(s, "Scale", "1.0"));
    return p;
}

bool ProjectProfile::Store() const
{
    const std::string s = kSection;
    bool ok = plat::WriteProfileString(s, "Name", Name);
    // The write comes before `&& ok`, so a failed write never skips the writes after it; `ok` only
    // collects the results.
    ok = plat::WriteProfileString(s, "Unit", Unit) && ok;
    ok = plat::WriteProfileString(s, "Class", Class) && ok;
    ok = plat::WriteProfileString(s, "Type", Type) && ok;
    ok = plat::WriteProfileString(s, "Surveyor", Surveyor) && ok;
    ok = plat::WriteProfileString(s, "Comment", Comment) && ok;
    ok = plat::WriteProfileString(s, "Time", Time) && ok;
    ok = plat::WriteProfileString(s, "CheckUnit", CheckUnit) && ok;
    ok = plat::WriteProfileInt(s, "ScaleType", ScaleType) && ok;
    // Three decimals are kept, so 1.23456 is stored as "1.235" and reads back as 1.235.
    ok = plat::WriteProfileString(s, "Scale", plat::Format("%.3f", Scale)) && ok;
    return ok;
}

std::string ProjectTimeText(int year, int month, int day, int hour, int minute)
{
    return plat::Format("%d-%d-%d  %d:%d", year, month, day, hour, minute);
}

} // namespace compute
