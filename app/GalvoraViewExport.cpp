// Excel and DXF exports of the view's compute page.
#include "CGalvoraView.h"

#include "ExportPrompts.h"

#include "compute/DxfChartExport.h"
#include "compute/ExcelExport.h"
#include "compute/ProjectProfile.h"
#include "platform/ComboBox.h"
#include "platform/Prompter.h"
#include "platform/Resources.h"
#include "platform/Workbook.h"
#include "res/ExportIds.h"

void CGalvoraView::OnSaveAsExcelFile()
{
    // The extension is added before the replace question is asked, so the check for an existing
    // file sees the name that is written.
    const std::string path
        = app::AskExportPath(plat::LoadString(res::IDS_EXCEL_FILTER), compute::WithXlsExtension);
    // An empty path means the user cancelled or kept the existing file, so nothing is written.
    if (path.empty())
        return;

    // The driver is checked only after a path is chosen, so a cancelled export never shows the
    // driver message.
    if (!plat::WorkbookDriverInstalled()) {
        plat::MessageBox(plat::kWorkbookNoDriverText, plat::MsgButtons::Ok, plat::MsgIcon::Stop);
        return;
    }
    // The whole workbook is written anew; a failed write leaves the old file
    // and says why.
    const plat::WorkbookRows rows
        = compute::ExcelSheetRows(ComputePage.Model(), compute::ProjectProfile::Load());
    std::string error;
    if (!compute::SaveExcelSheet(path, rows, &error)) {
        app::TellWriteFailed(error);
        return;
    }
    // The finished message is shown only after a successful write.
    plat::MessageBoxId(res::IDS_EXCEL_EXPORT_FINISHED, plat::MsgButtons::Ok, plat::MsgIcon::Information);
}

void CGalvoraView::OnSaveAsDxfFile()
{
    const std::string path
        = app::AskExportPath(plat::LoadString(res::IDS_DXF_FILTER), compute::WithDxfExtension);
    if (path.empty())
        return;

    const plat::ComboBox* measured = ComputePage.MeasuredCombo();
    // This is -1 when the page has no measured combo; the value is passed to the DXF writer
    // unchanged.
    const int selection = measured ? measured->GetCurSel() : -1;
    QString error;
    if (!compute::SaveChartDxf(
            path, ComputePage.Model(), compute::ProjectProfile::Load(), selection, &error)) {
        // The DXF writer reports its error as a QString, which is turned into local 8-bit text for
        // the shared error box.
        app::TellWriteFailed(error.toLocal8Bit().toStdString());
        return;
    }
    plat::MessageBoxId(res::IDS_DXF_EXPORT_FINISHED, plat::MsgButtons::Ok, plat::MsgIcon::Information);
}
