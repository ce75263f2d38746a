/*
 * Registers the three printf-style notes the block-file and measurement-file imports show about
 * lines they did not read; ReadNoteMessages.cpp fills them in.
 */
#include "Groups.h"

#include "ReadNoteIds.h"
#include "platform/Resources.h"

namespace res {

void RegisterReadNoteResources()
{
    // In IDS_RECORDS_LEFT_OUT_AT the line list is a %s because it arrives as one joined text such
    // as "3, 7, ...".
    static const plat::StringEntry strings[] = {
        { IDS_READ_STOPPED, "The reading of %s stopped at line %d: the %d lines after it were not read." },
        { IDS_RECORDS_LEFT_OUT,
            "%d record lines of %s were left out: they hold only blanks or commas, or too few characters "
            "to be read back once saved." },
        { IDS_RECORDS_LEFT_OUT_AT,
            "%d record lines of %s were left out (line %s): they hold no record (only blanks or commas, or a "
            "field that must be a number is not one), or too few characters to be read back once saved." },
    };
    plat::AddStrings(strings, sizeof strings / sizeof strings[0]);
}

} // namespace res
