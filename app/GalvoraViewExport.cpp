// Excel and DXF exports of the view's compute page.
#include "CGalvoraView.h"

#include "compute/DxfChartExport.h"
#include "compute/ExcelExport.h"
#include "compute/ProjectProfile.h"
#include "platform/ComboBox.h"
#include "platform/Prompter.h"
#include "platform/Resources.h"
#include "platform/Workbook.h"
#include "res/ExportIds.h"

namespace {

// The path chosen in a save dialog with `filterId`'s filter; empty when the
// user cancelled.
std::string AskSavePath(int filterId)
{
    plat::FileRequest request;
    request.open = false;
    request.filter = plat::LoadString(filterId);
    request.overwritePrompt = true;
    const plat::FileResult chosen = plat::FileDialog(request);
    return chosen.ok ? chosen.path() : std::string();
}

} // namespace

void CGalvoraView::OnSaveAsExcelFile()
{
    const std::string chosen = AskSavePath(res::IDS_EXCEL_FILTER);
    if (chosen.empty())
        return;
    const std::string path = compute::WithXlsExtension(chosen);

    if (!plat::WorkbookDriverInstalled()) {
        plat::MessageBox(plat::kWorkbookNoDriverText, plat::MsgButtons::Ok, plat::MsgIcon::Stop);
        return;
    }
    // The whole workbook is written anew (the overwrite was confirmed in the
    // dialog); a failed write leaves the old file and says why.
    const plat::WorkbookRows rows
        = compute::ExcelSheetRows(ComputePage.Model(), compute::ProjectProfile::Load());
    std::string error;
    if (!compute::SaveExcelSheet(path, rows, &error)) {
        plat::MessageBox(error, plat::MsgButtons::Ok, plat::MsgIcon::Stop);
        return;
    }
    plat::MessageBoxId(res::IDS_EXCEL_EXPORT_FINISHED, plat::MsgButtons::Ok, plat::MsgIcon::Information);
}

void CGalvoraView::OnSaveAsDxfFile()
{
    const std::string chosen = AskSavePath(res::IDS_DXF_FILTER);
    if (chosen.empty())
        return;
    const std::string path = compute::WithDxfExtension(chosen);

    const plat::ComboBox* measured = ComputePage.MeasuredCombo();
    const int selection = measured ? measured->GetCurSel() : -1;
    // A file that cannot be written ends the command as one that cannot be
    // created does: without a message, and without claiming success.
    if (!compute::SaveChartDxf(path, ComputePage.Model(), compute::ProjectProfile::Load(), selection))
        return;
    plat::MessageBoxId(res::IDS_DXF_EXPORT_FINISHED, plat::MsgButtons::Ok, plat::MsgIcon::Information);
}
