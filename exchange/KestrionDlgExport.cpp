// Export handler of the main dialog: the received text becomes a file of the
// download's data type.
#include "exchange/CKestrionDlg.h"

#include "exchange/ExportData.h"
#include "exchange/ExportFile.h"
#include "platform/Prompter.h"
#include "platform/Resources.h"
#include "res/kestrion/KestrionTransferIds.h"

using namespace kres;

void CKestrionDlg::OnExportData()
{
    UpdateData(true);
    if (DataText.empty()) {
        plat::MessageBoxId(IDS_NO_EXPORT_DATA, plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
        return;
    }

    // A save dialog: the name is usually new, and the extension is the
    // data type's whatever the user typed, so there is nothing to confirm.
    plat::FileRequest request;
    request.open = false;
    request.title = plat::LoadString(IDS_SAVE_AS);
    request.filter = plat::LoadString(IDS_FILE_FILTER);
    request.overwritePrompt = false;
    const plat::FileResult chosen = plat::FileDialog(request);
    if (!chosen.ok)
        return;
    ExportPath = kes::ExportBasePath(chosen.path());

    const kes::ExportContent content = kes::BuildExport(DownloadType, DataText, DownloadName);
    if (!content.ok) {
        plat::MessageBox(kes::kImproperArgumentText, plat::MsgButtons::Ok, plat::MsgIcon::Stop);
        return;
    }
    std::string error;
    if (!kes::SaveExportFile(ExportPath + kes::ExportExtension(DownloadType), content.bytes, &error)) {
        plat::MessageBox(error, plat::MsgButtons::Ok, plat::MsgIcon::Stop);
        return;
    }
    SetReceivedUnexported(false);
    plat::MessageBoxId(IDS_EXPORT_FINISHED, plat::MsgButtons::Ok, plat::MsgIcon::Information);
}
