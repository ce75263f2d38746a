/*
 * Registers the messages the design pages show when an import finds nothing usable, meets another
 * kind of file or a path that is no file, leaves elements out, or refuses a LandXML file. It also
 * registers the kind names that IDS_IMPORT_OTHER_KIND and IDS_IMPORT_NOT_PAGE_KIND insert.
 */
#include "Groups.h"

#include "ImportIds.h"
#include "platform/Resources.h"

namespace res {

void RegisterImportResources()
{
    // The table mixes two placeholder styles: most texts use printf-style %s, while the four
    // LandXML texts use numbered %1, %2, %3 places, so each must be filled in its own style.
    // Adjacent string literals are joined by the compiler into one text.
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
        { IDS_LANDXML_NOT_WELL_FORMED,
            "the file is not well-formed XML at line %1, column %2 (%3); nothing of it was read." },
        { IDS_LANDXML_INTERNAL_SUBSET,
            "the file declares a document type of its own at line %1, column %2; a LandXML file needs none, "
            "and its declarations are not read, so the file is not read." },
        { IDS_LANDXML_TAG_TOO_LARGE,
            "a tag holds more than %1 attributes or namespace declarations; the file is not read as "
            "LandXML." },
        { IDS_LANDXML_TOO_DEEP,
            "elements are nested more than %1 deep at line %2, column %3; the file is not read as LandXML." },
        { IDS_SECTION_ELEMENTS_LEFT_OUT,
            "These elements of %s could not be read and were left out: a point is missing or is not two "
            "numbers, or the element is neither a line nor a curve." },
    };
    // The array's total size divided by one entry's size gives the entry count, 16 here.
    plat::AddStrings(strings, sizeof strings / sizeof strings[0]);
}

} // namespace res
