// The one window of Kestrion: port settings, exchange type, the received or
// loaded text, the status log and the download poll.
//
// Upload and export handlers (OnBrowse, OnUpload, OnExportData) are members
// of this class but live in KestrionDlgUpload.cpp and KestrionDlgExport.cpp.
#pragma once

#include "exchange/DownloadProtocol.h"
#include "exchange/SplitText.h"
#include "platform/Dialog.h"
#include "platform/SerialPort.h"

#include <QIcon>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class QTimer;

namespace kes {
class DataTextBox;
}

// 1 tells a running upload to stop; set to 1 whenever the port closes or an
// exchange type is chosen, set to 0 by an upload as it starts.
extern std::atomic<int> g_stopUpload;

class CKestrionDlg : public plat::Dialog {
    Q_OBJECT
public:
    static constexpr int kRoadBlocks = 100; // block texts held before any file is loaded

    CKestrionDlg();
    ~CKestrionDlg() override;

    // --- Members shared with the upload and export handlers ---
    int PortOpen = 0; // 1 while the port is open with accepted settings
    plat::SerialPort PortHandle; // thread-safe; calls fail harmlessly once closed
    // Record lines of each block of a loaded alignment file; grows to hold
    // every block of a longer file.
    std::vector<std::string> RoadText = std::vector<std::string>(kRoadBlocks);
    kes::TextPieces UploadLines;
    int DownloadType = 0; // data type code of the last download header (0: none yet)
    int UploadType = 0; // data type code of the file loaded for upload (0: none yet)
    std::string ExportPath;
    std::string StatusLog; // text of the status edit; touch only on the window's thread
    std::string DownloadName;
    // Edit 1000. Pulling takes the edit's text only when the user changed it;
    // otherwise the member stays as it was last shown.
    std::string DataText;
    std::string PortName, BaudText, DataBitsText, ParityText;
    std::string UploadPath; // edit 1008
    int ExchangeType = 1; // 0 upload, 1 download
    int PlainMode = 0; // 1: plain lines, 0: framed lines

    // Room for the upload's own state (its worker), owned by the dialog and
    // released after OnDestroy; `StopUpload` is run on the window's thread
    // wherever the upload must stop (port closed, exchange type chosen,
    // dialog ends), right after g_stopUpload is set to 1.
    std::shared_ptr<void> UploadState;
    std::function<void()> StopUpload;

    // --- Operations ---
    void OnOpenPort();
    void OnClosePort();
    void OnRadioUpload();
    void OnRadioDownload();
    void OnClearData();
    // Commands of the window's menu: IDM_ABOUTBOX shows the about box.
    void OnSysCommand(int command);
    void OnTimer(int timerId);
    // Static 1017: two blanks and the description of `code`.
    void ShowDataTypeName(int code);
    // Appends a time-stamped line to the status log and shows it. From any
    // thread: off the window's thread the line is handed over without waiting.
    void AddStatus(const std::string& text);
    // Runs `fn` on the window's thread: at once when called there, else
    // queued without waiting.
    void PostToWindow(std::function<void()> fn);

    void StartReceiveTimer();
    void StopReceiveTimer();
    bool receiveTimerActive() const;

    // Upload (KestrionDlgUpload.cpp) and export (KestrionDlgExport.cpp).
    // An export that wrote its file, or a file loaded for upload, leaves no
    // received text unsaved.
    void SetReceivedUnexported(bool unexported) { receivedUnexported_ = unexported; }
    void OnBrowse();
    void OnUpload();
    void OnExportData();

protected:
    bool OnInitDialog() override;
    // Enter, Escape and the close box: the dialog ends, after a question
    // while received text was not exported.
    void OnOK() override;
    void OnCancel() override;
    void DoDataExchange(plat::DataExchange& dx) override;
    void OnDestroy() override;

private:
    void FillPortSettings();
    void ScrollToLastLine(int editId);
    // Stops the upload worker and a firmware query still waiting for the
    // line, and waits for both.
    void StopUploadNow();
    void SendFirmwareQuery();
    // The instrument went away while the port was open: said in the status
    // log, then the port is closed as by Close Port.
    void OnLineLost();
    void ExchangeDataText(plat::DataExchange& dx);
    // True when the dialog may end: nothing received is left unexported, or
    // the user agrees to discard it.
    bool MayEnd();

    QTimer* receiveTimer_ = nullptr;
    QIcon icon_; // the program icon, window icon big and small
    std::unique_ptr<kes::DataTextBox> dataBox_; // edit 1000 as bytes
    kes::ReceiveCursor receiveCursor_; // what the poll already looked at in DataText
    std::thread queryWriter_; // writes the firmware query after Open Port
    kes::PendingLines pendingLines_; // received lines not yet taken into DataText
    bool receivedUnexported_ = false; // DataText holds received text that no export wrote
    bool chunkEndedInCr_ = false; // the last plain chunk ended in CR: an LF next is its pair
    // Set by the poll while it shows DataText: the bytes before it are
    // shown already (npos: compare).
    std::size_t shownKeep_ = std::string::npos;
};
