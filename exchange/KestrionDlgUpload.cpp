// Upload handlers of the main dialog: loading a file and sending it to the
// instrument on its requests.
#include "exchange/CKestrionDlg.h"

#include "exchange/DataTextBox.h"

#include "exchange/UploadFile.h"
#include "exchange/UploadPortLink.h"
#include "exchange/UploadSession.h"
#include "exchange/UploadWorker.h"
#include "platform/ListBox.h"
#include "platform/Prompter.h"
#include "platform/Resources.h"
#include "res/kestrion/KestrionDialogIds.h"
#include "res/kestrion/KestrionTransferIds.h"

#include <new>

using namespace kres;

namespace {

// The upload's worker with the link it uses, kept by the dialog.
struct UploadRunner {
    explicit UploadRunner(plat::SerialPort& port)
        : link(port)
        , worker(g_stopUpload)
    {
    }
    kes::UploadPortLink link;
    kes::UploadWorker worker;
};

} // namespace

void CKestrionDlg::OnBrowse()
{
    plat::FileRequest request;
    request.open = true;
    request.filter = plat::LoadString(IDS_FILE_FILTER);
    const plat::FileResult chosen = plat::FileDialog(request);
    if (!chosen.ok)
        return;

    UpdateData(true);
    plat::ListBox* blocks = listBox(IDC_BLOCK_LIST);
    blocks->ResetContent();
    DataText.clear();
    UploadPath = chosen.path();

    SetReceivedUnexported(false);
    kes::UploadFile file = kes::LoadUploadFile(UploadPath);
    // The data box takes several times the bytes it shows: a text it could
    // not hold is refused as the loader refuses one, before anything is shown.
    if (!file.tooLarge && !kes::DataTextBox::HasRoomFor(file.text)) {
        const int type = file.type;
        file = kes::UploadFile {};
        file.type = type;
        file.opened = true;
        file.tooLarge = true;
    }
    UploadType = file.type;
    DataText = std::move(file.text);
    if (RoadText.size() < file.blockTexts.size())
        RoadText.resize(file.blockTexts.size());
    for (std::size_t k = 0; k < file.blockNames.size(); ++k) {
        // Named as the data box shows the same bytes in the header line.
        const int row = blocks->AddString(file.blockNames[k]);
        blocks->item(row)->setText(kes::BytesToBoxText(file.blockNames[k]));
        RoadText[k] = std::move(file.blockTexts[k]);
    }

    try {
        UpdateData(false);
    } catch (const std::bad_alloc&) {
        // Memory ran out all the same: nothing stays loaded.
        file.tooLarge = true;
        DataText.clear();
        blocks->ResetContent();
        UpdateData(false);
    }
    if (blocks->GetCount() > 0)
        blocks->SetCurSel(0);
    ShowDataTypeName(UploadType);
    if (file.tooLarge)
        plat::MessageBox(plat::LoadStringWith(IDS_UPLOAD_FILE_TOO_LARGE, UploadPath), plat::MsgButtons::Ok,
            plat::MsgIcon::Exclamation);
}

void CKestrionDlg::OnUpload()
{
    UpdateData(true);
    StatusLog.clear();
    SetItemText(IDC_STATUS_LOG, "");
    if (PortOpen == 0) {
        plat::MessageBoxId(IDS_PORT_NOT_OPEN, plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
        return;
    }

    auto* runner = static_cast<UploadRunner*>(UploadState.get());
    if (!runner) {
        auto state = std::make_shared<UploadRunner>(PortHandle);
        runner = state.get();
        UploadState = state;
        StopUpload = [runner] { runner->worker.Stop(); };
    }
    // An upload told to stop is waited for before another one starts.
    StopUploadNow();

    const int block = listBox(IDC_BLOCK_LIST)->GetCurSel();
    const std::string& text
        = block >= 0 && block < static_cast<int>(RoadText.size()) ? RoadText[block] : DataText;
    if (text.empty()) {
        plat::MessageBoxId(IDS_NO_UPLOAD_DATA, plat::MsgButtons::Ok, plat::MsgIcon::Stop);
        return;
    }
    UploadLines = kes::BuildUploadLines(text);

    PortHandle.Purge();
    EnableItem(IDC_UPLOAD, false);
    kes::UploadWorker::Callbacks callbacks;
    callbacks.status = [this](const std::string& line) { AddStatus(line); };
    callbacks.lost = [this] { PostToWindow([this] { OnLineLost(); }); };
    callbacks.ended = [this] {
        PostToWindow([this] {
            if (ExchangeType == 0)
                EnableItem(IDC_UPLOAD, true);
        });
    };
    runner->worker.Start(
        runner->link, kes::UploadSession(UploadLines, UploadType, PlainMode == 1), std::move(callbacks));
}
