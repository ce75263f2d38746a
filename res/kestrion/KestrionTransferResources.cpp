/*
 * Adds the strings for the upload and export features to the platform string table, with ids from
 * KestrionTransferIds.h.
 */
#include "res/kestrion/KestrionGroups.h"
#include "res/kestrion/KestrionTransferIds.h"

#include "platform/Resources.h"

#include <iterator>

namespace kres {

void RegisterTransferResources()
{
    // Static storage keeps this array alive after the function returns. The filter text is
    // description and pattern pairs separated by '|' and closed by "||". In the printf-style
    // progress text, "%d%%" with 42 gives "Already upload 42%!".
    static const plat::StringEntry strings[] = {
        { IDS_FILE_FILTER, "All files(*.*)|*.*|TXT file(*.txt)|*.txt||" },
        { IDS_TYPE_MISMATCH, "Data type mismatch between QVM!" },
        { IDS_UPLOAD_FINISHED, "Data upload finished!" },
        { IDS_PORT_NOT_OPEN, "Port not open!" },
        { IDS_NO_UPLOAD_DATA, "No upload data!" },
        { IDS_NO_EXPORT_DATA, "No data to export!" },
        { IDS_SAVE_AS, "Save as" },
        { IDS_EXPORT_FINISHED, "Data export finished!" },
        { IDS_UPLOAD_PROGRESS, "Already upload %d%%!" },
        { IDS_PORT_LOST, "Port connection lost!" },
        { IDS_UPLOAD_FILE_TOO_LARGE,
            "%s cannot be loaded for upload: its text to send would take more than four times the file's "
            "size, "
            "or more memory than there is." },
        { IDS_DISCARD_RECEIVED, "The received data has not been exported. Close Kestrion and discard it?" },
    };
    // std::size yields the element count, here 12.
    plat::AddStrings(strings, std::size(strings));
}

} // namespace kres
