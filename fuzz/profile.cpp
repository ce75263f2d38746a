// Values in Galvora's profile: each line of the input is stored as the text
// of one entry the program reads, then the project, compute and page
// settings are loaded as the dialogs and pages load them. The profile lives
// in a temporary folder of this run.
#include "FuzzInput.h"

#include "compute/ComputeSettings.h"
#include "compute/ProjectProfile.h"
#include "compute/SectionAdjust.h"
#include "platform/Numbers.h"
#include "platform/Profile.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <utility>

namespace {

std::unique_ptr<QTemporaryDir> g_folder;

// Section and entry of every value the program reads from its profile.
const std::pair<const char*, const char*> kEntries[] = {
    { "Project", "Name" },
    { "Project", "Time" },
    { "Project", "ScaleType" },
    { "Project", "Scale" },
    { "ComputeSet", "OffsetH" },
    { "ComputeSet", "OffsetV" },
    { "ComputeSet", "MinHeight" },
    { "ComputeSet", "MarkPoint" },
    { "Horizon", "FileFilter" },
    { "Vertical", "FileFilter" },
    { "Transect", "FileFilter" },
    { "Tools", "DataExchange" },
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    plat::InitApplicationLocale();
    // Before the first use of the profile, which fixes its folder.
    g_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/galvora-fuzz-XXXXXX"));
    qputenv("XDG_CONFIG_HOME", g_folder->path().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> values = fuzz::Lines(fuzz::Bytes(data, size));
    std::size_t next = 0;
    for (const auto& [section, entry] : kEntries)
        plat::WriteProfileString(section, entry, next < values.size() ? values[next++] : std::string());

    compute::ProjectProfile::Load();
    const compute::ComputeSettings settings = compute::LoadComputeSettings();
    double bottom = 0;
    compute::ParseBottomHeight(settings.minHeight, bottom);
    for (const char* section : { "Horizon", "Vertical", "Transect" })
        plat::GetProfileInt(section, "FileFilter", 1);
    plat::GetProfileString("Tools", "DataExchange");
    return 0;
}
