// Identifiers of the DXF and Excel exports of the compute page.
#pragma once

namespace res {

constexpr int IDS_EXCEL_FILTER = 10230; // "Excel File(*.xls)|*.xls|All Files(*.*)|*.*||"
constexpr int IDS_DXF_FILTER = 10231; // "DXF File(*.dxf)|*.dxf|All Files(*.*)|*.*||"
constexpr int IDS_DXF_EXPORT_FINISHED = 10250; // "DXF file export finished!"
constexpr int IDS_EXCEL_EXPORT_FINISHED = 10251; // "Data file export finished!"

} // namespace res
