/*
 * Registers the texts of the cross-section import and export: filters, file errors, and the counts
 * and names that imports report. The table is a function-local constant array, passed to the
 * platform string registry on each call.
 */
#include "Groups.h"

#include "DesignFileIds.h"
#include "platform/Resources.h"

namespace res {

void RegisterDesignFileResources()
{
    // The import filter's id, 20402, is also DesignIds' IDS_TRANSECT_FILTER. The design table
    // holds no text for that id, so the cross-section page's filter text comes from here. The
    // too-many message takes the found count as its %d, while its limit of 1000 is fixed in the
    // text.
    static const plat::StringEntry strings[] = {
        { IDS_SECTION_IMPORT_FILTER,
            "Cross Section File(*.TLN)|*.TLN|AutoCAD DXF File(*.dxf)|*.dxf|LandXML file(*.xml)|*.xml||" },
        { IDS_SECTION_EXPORT_FILTER, "Cross Setion File(*.TLN)|*.TLN||" },
        { IDS_FILE_IN_USE, "The file is in using by other application, please close it first!" },
        { IDS_SECTION_NOT_CLOSED, "The section does not closed!" },
        { IDS_SECTION_SAVE_FAILED, "The cross-section file was not saved.\n%s" },
        { IDS_SECTION_REPLACE_FILE, "%s already exists.\nDo you want to replace it?" },
        { IDS_SECTION_TOO_MANY, "The file holds %d sections; only the first 1000 were imported." },
        { IDS_SECTION_NOT_CLOCKWISE,
            "The section [ %s ] could not be made clockwise: one of its arcs turns the other way, and a "
            "section holds clockwise arcs only.\nIt was left out; the other sections were imported." },
        { IDS_SECTION_NO_OUTLINE, "No LINE, POLYLINE or ARC outline was found in the file." },
        { IDS_SECTION_STRAY_ELEMENTS,
            "%d elements of the drawing do not join its outline: a stray line (on another layer, say), a "
            "second outline or a gap in the outline.\nThe section was not imported; the page was left as it "
            "was." },
        { IDS_SECTION_NOT_CLOCKWISE_REFUSED,
            "The section [ %s ] could not be made clockwise: one of its arcs turns the other way, and a "
            "section "
            "holds clockwise arcs only.\nThe section was not imported; the page was left as it was." },
    };
    plat::AddStrings(strings, sizeof strings / sizeof strings[0]);
}

} // namespace res
