#include "Groups.h"

#include "ImportIds.h"
#include "platform/Resources.h"

namespace res {

void RegisterImportResources()
{
    static const plat::StringEntry strings[] = {
        { IDS_IMPORT_NO_ALIGNMENT, "No alignment was found in the file %s.\nThe page was left as it was." },
        { IDS_IMPORT_NO_SECTION, "No cross-section was found in the file %s.\nThe page was left as it was." },
        { IDS_IMPORT_OTHER_KIND, "The file %s holds %s, not %s.\nThe page was left as it was." },
        { IDS_IMPORT_NOT_PAGE_KIND, "The records of the file %s are not %s.\nThe page was left as it was." },
        { IDS_IMPORT_NOT_A_FILE,
            "%s is not a file (a folder, a device or a pipe): there is nothing to import.\nThe page was left "
            "as "
            "it was." },
        { IDS_KIND_ALIGNMENT, "horizontal alignments (.HLN)" },
        { IDS_KIND_PROFILE, "vertical alignments (.VLN)" },
        { IDS_KIND_SECTION, "design cross-sections (.TLN)" },
        { IDS_KIND_MEASUREMENT, "measured sections (.obs)" },
        { IDS_IMPORT_ELEMENTS_LEFT_OUT,
            "These elements of %s were left out: a chainage or coordinate is not a number, or a text cannot "
            "be stored in the alignment file." },
        { IDS_SECTION_READ_FAILED, "The cross-section file could not be read:\n%s" },
    };
    plat::AddStrings(strings, sizeof strings / sizeof strings[0]);
}

} // namespace res
