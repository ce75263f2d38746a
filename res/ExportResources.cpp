/*
 * Puts the DXF and Excel exports' dialog filters and finished messages into the platform string
 * table; std::size counts the rows, so a new entry needs no other change.
 */
#include "ExportIds.h"
#include "Groups.h"

#include "platform/Resources.h"

#include <iterator>

namespace res {

namespace {

    const plat::StringEntry kStrings[] = {
        { IDS_EXCEL_FILTER, "Excel File(*.xls)|*.xls|All Files(*.*)|*.*||" },
        { IDS_DXF_FILTER, "DXF File(*.dxf)|*.dxf|All Files(*.*)|*.*||" },
        { IDS_DXF_EXPORT_FINISHED, "DXF file export finished!" },
        { IDS_EXCEL_EXPORT_FINISHED, "Data file export finished!" },
    };

} // namespace

void RegisterExportResources() { plat::AddStrings(kStrings, std::size(kStrings)); }

} // namespace res
