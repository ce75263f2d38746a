#include "exchange/CKestrionDlg.h"

#include "exchange/CAboutDlg.h"

#include "exchange/DataTextBox.h"
#include "exchange/DataTypeCode.h"
#include "exchange/DownloadProtocol.h"
#include "exchange/RecordFrame.h"
#include "platform/ComboBox.h"
#include "platform/DataExchange.h"
#include "platform/IniFile.h"
#include "platform/ListBox.h"
#include "platform/Numbers.h"
#include "platform/Profile.h"
#include "platform/Prompter.h"
#include "res/kestrion/KestrionDialogIds.h"
#include "res/kestrion/KestrionImages.h"
#include "res/kestrion/KestrionTransferIds.h"

#include <QDateTime>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

using namespace kres;

std::atomic<int> g_stopUpload { 0 };

namespace {

plat::IniFile Profile() { return plat::IniFile(plat::UserConfigFilePath("Kestrion.INI")); }

const char* const kBaudRates[] = { "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200" };

} // namespace

CKestrionDlg::CKestrionDlg()
    : plat::Dialog(IDD_KESTRION_DIALOG)
    , icon_(LoadIcon(IDR_MAINFRAME))
{
    receiveTimer_ = new QTimer(this);
    receiveTimer_->setInterval(kReceiveTimerMs);
    connect(receiveTimer_, &QTimer::timeout, this, [this] { OnTimer(kReceiveTimerId); });
}

CKestrionDlg::~CKestrionDlg()
{
    DestroyWindow();
    StopUploadNow();
    UploadState.reset();
}

bool CKestrionDlg::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    plat::SetMessageCaption("Kestrion");

    dataBox_ = std::make_unique<kes::DataTextBox>(multiEdit(IDC_DATA_TEXT));
    onClicked(IDC_OPEN_PORT, [this] { OnOpenPort(); });
    onClicked(IDC_CLOSE_PORT, [this] { OnClosePort(); });
    onClicked(IDC_EXPORT_DATA, [this] { OnExportData(); });
    onClicked(IDC_BROWSE, [this] { OnBrowse(); });
    onClicked(IDC_UPLOAD, [this] { OnUpload(); });
    onClicked(IDC_CLEAR_DATA, [this] { OnClearData(); });
    onClicked(IDC_RADIO_UPLOAD, [this] { OnRadioUpload(); });
    onClicked(IDC_RADIO_DOWNLOAD, [this] { OnRadioDownload(); });

    // The window menu of the desktop cannot take entries; the about entry
    // sits in the dialog's own context menu instead.
    const std::string about = plat::LoadString(IDS_ABOUTBOX);
    if (!about.empty()) {
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(this, &QWidget::customContextMenuRequested, this, [this, about](const QPoint& pos) {
            QMenu menu(this);
            QAction* entry = menu.addAction(QString::fromLocal8Bit(about));
            if (menu.exec(mapToGlobal(pos)) == entry)
                OnSysCommand(IDM_ABOUTBOX);
        });
    }

    // One icon serves the title bar, the task bar and the minimised window.
    setWindowIcon(icon_);

    EnableItem(IDC_OPEN_PORT, true);
    EnableItem(IDC_CLOSE_PORT, false);
    FillPortSettings();

    // Only 0 means upload: any other stored value (a hand-edited or damaged
    // file) starts in download mode, so one of the radios is always checked.
    ExchangeType = Profile().GetInt("Load", "Type", 0) == 0 ? 0 : 1;
    UpdateData(false);
    if (ExchangeType == 0)
        OnRadioUpload();
    else
        OnRadioDownload();
    return true;
}

void CKestrionDlg::FillPortSettings()
{
    const plat::IniFile ini = Profile();
    // A port that another program holds now stays off the list.
    plat::ComboBox* port = comboBox(IDC_PORT);
    for (const std::string& name : plat::ListSerialPorts())
        port->AddString(name);
    port->SetCurSel(ini.GetInt("Com", "Port", 1));

    plat::ComboBox* baud = comboBox(IDC_BAUD);
    for (const char* rate : kBaudRates)
        baud->AddString(rate);
    baud->SetCurSel(ini.GetInt("Com", "Baud", 4));

    plat::ComboBox* bits = comboBox(IDC_DATA_BITS);
    bits->AddString("7");
    bits->AddString("8");
    bits->SetCurSel(ini.GetInt("Com", "Byte", 1));

    plat::ComboBox* parity = comboBox(IDC_PARITY);
    for (int id : { IDS_PARITY_NONE, IDS_PARITY_ODD, IDS_PARITY_EVEN })
        parity->AddString(plat::LoadString(id));
    parity->SetCurSel(ini.GetInt("Com", "Parity", 0));
}

void CKestrionDlg::DoDataExchange(plat::DataExchange& dx)
{
    ExchangeDataText(dx);
    // The port settings are only read: showing the members again (every poll
    // tick does) must not move the user's choice, nor select an entry where
    // the stored index selected none.
    if (dx.save()) {
        dx.CBString(IDC_PORT, PortName);
        dx.CBString(IDC_BAUD, BaudText);
        dx.CBString(IDC_DATA_BITS, DataBitsText);
        dx.CBString(IDC_PARITY, ParityText);
    }
    dx.Text(IDC_UPLOAD_PATH, UploadPath);
    dx.Radio(IDC_RADIO_UPLOAD, ExchangeType);
    dx.Check(IDC_PLAIN_MODE, PlainMode);
}

void CKestrionDlg::ExchangeDataText(plat::DataExchange& dx)
{
    // The poll pulls and pushes every 50 ms: the text goes through the edit
    // only where one side changed, so a long download costs no more per tick
    // than a short one.
    if (!dataBox_) {
        dx.Text(IDC_DATA_TEXT, DataText);
        return;
    }
    if (dx.save()) {
        // Only what the user changed is read back and looked at again.
        const std::size_t at = dataBox_->ApplyEdits(DataText);
        if (at != std::string::npos)
            kes::TextChangedAt(receiveCursor_, at);
        return;
    }
    if (shownKeep_ != std::string::npos) {
        dataBox_->Show(DataText, shownKeep_);
    } else if (DataText != dataBox_->shown()) {
        dataBox_->Show(DataText);
        receiveCursor_ = {};
    }
}

void CKestrionDlg::OnOpenPort()
{
    UpdateData(true);
    if (PortOpen == 1)
        return;
    if (!PortHandle.Open(plat::SerialPortPath(PortName))) {
        plat::MessageBoxId(IDS_PORT_OPEN_FAILED, plat::MsgButtons::Ok, plat::MsgIcon::Stop);
        return;
    }
    PortHandle.SetTimeouts(plat::SerialTimeouts { 50, 3000 });

    plat::SerialSettings settings;
    settings.baudRate = plat::ParseLeadingInt(BaudText);
    settings.dataBits = plat::ParseLeadingInt(DataBitsText);
    settings.parity = comboBox(IDC_PARITY)->GetCurSel();
    settings.stopBits = 1;
    if (PortHandle.SetSettings(settings)) {
        PortOpen = 1;
        EnableItem(IDC_OPEN_PORT, false);
        EnableItem(IDC_CLOSE_PORT, true);
        SendFirmwareQuery();
        if (ExchangeType == 1)
            StartReceiveTimer();
    } else {
        // Refused settings: the port counts as closed, so release it now.
        PortOpen = 0;
        PortHandle.Close();
    }

    const plat::IniFile ini = Profile();
    ini.WriteInt("Com", "Port", comboBox(IDC_PORT)->GetCurSel());
    ini.WriteInt("Com", "Baud", comboBox(IDC_BAUD)->GetCurSel());
    ini.WriteInt("Com", "Byte", comboBox(IDC_DATA_BITS)->GetCurSel());
    ini.WriteInt("Com", "Parity", comboBox(IDC_PARITY)->GetCurSel());
}

void CKestrionDlg::OnClosePort()
{
    UpdateData(true);
    if (PortOpen == 0 || !PortHandle.IsOpen())
        return;
    // Stop the upload first, so its worker is not writing while the port goes.
    StopUploadNow();
    PortHandle.Close();
    pendingLines_.Clear();
    PortOpen = 0;
    EnableItem(IDC_OPEN_PORT, true);
    EnableItem(IDC_CLOSE_PORT, false);
    if (ExchangeType == 0)
        EnableItem(IDC_UPLOAD, true);
    StopReceiveTimer();
}

void CKestrionDlg::OnRadioUpload()
{
    PortHandle.Purge();
    pendingLines_.Clear();
    ExchangeType = 0;
    EnableItem(IDC_UPLOAD, true);
    EnableItem(IDC_BROWSE, true);
    EnableItem(IDC_UPLOAD_PATH, true);
    StopUploadNow();
    StopReceiveTimer();
}

void CKestrionDlg::OnRadioDownload()
{
    PortHandle.Purge();
    pendingLines_.Clear();
    StopUploadNow();
    ExchangeType = 1;
    EnableItem(IDC_UPLOAD, false);
    EnableItem(IDC_BROWSE, false);
    EnableItem(IDC_UPLOAD_PATH, false);
    StopReceiveTimer();
    StartReceiveTimer();
}

void CKestrionDlg::OnClearData()
{
    receivedUnexported_ = false;
    UploadPath.clear();
    DataText.clear();
    listBox(IDC_BLOCK_LIST)->ResetContent();
    UpdateData(false);
    StatusLog.clear();
    SetItemText(IDC_STATUS_LOG, "");
    SetItemText(IDC_DATA_TYPE, "");
}

void CKestrionDlg::OnOK()
{
    if (MayEnd())
        plat::Dialog::OnOK();
}

void CKestrionDlg::OnCancel()
{
    if (MayEnd())
        plat::Dialog::OnCancel();
}

bool CKestrionDlg::MayEnd()
{
    UpdateData(true);
    if (!receivedUnexported_ || DataText.empty())
        return true;
    return plat::MessageBoxId(IDS_DISCARD_RECEIVED, plat::MsgButtons::YesNo, plat::MsgIcon::Question)
        == plat::IDYES;
}

void CKestrionDlg::OnSysCommand(int command)
{
    if ((command & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal(this);
    }
}

void CKestrionDlg::OnDestroy()
{
    StopReceiveTimer();
    OnClosePort();
    StopUploadNow();
    UpdateData(true);
    Profile().WriteInt("Load", "Type", ExchangeType);
}

void CKestrionDlg::OnTimer(int /*timerId*/)
{
    UpdateData(true);
    if (PortOpen == 1 && PortHandle.LineLost()) {
        OnLineLost();
        return;
    }
    // Lines left over from a read that ended a download come first; the
    // port is read again once they are taken.
    if (pendingLines_.empty()) {
        if (PortHandle.InputQueueSize() <= 0)
            return;
        UpdateData(true);
        std::string chunk;
        if (!kes::ReadQueuedChunk(PortHandle, chunk))
            return;
        pendingLines_.Append(kes::DecodeChunk(chunk, PlainMode == 1, chunkEndedInCr_));
    }

    const std::size_t sizeBefore = DataText.size();
    std::size_t keep = sizeBefore;
    bool finished = false;
    while (!pendingLines_.empty() && !finished) {
        const kes::ReceiveResult r = kes::TakeNextLines(DataText, receiveCursor_, pendingLines_);
        keep = std::min(keep, r.changedFrom);
        if (r.firmwareRefused) {
            StopReceiveTimer();
            plat::MessageBoxId(IDS_FIRMWARE_REFUSED, plat::MsgButtons::Ok, plat::MsgIcon::Stop);
            OnClosePort(); // what came after the answer goes with the port
        }
        if (r.header) {
            DownloadType = r.downloadType;
            DownloadName = r.downloadName;
            // A new download: what was shown before goes, the text after the header stays.
            std::string received = std::move(DataText);
            const kes::ReceiveCursor cursor = receiveCursor_;
            OnClearData();
            DataText = std::move(received);
            receiveCursor_ = cursor;
            keep = 0;
            ShowDataTypeName(DownloadType);
        }
        // The download ends here: its text stays for Export, and what came
        // after the marker in the same read waits for the next tick.
        finished = r.finished;
    }
    if (keep < sizeBefore || DataText.size() != sizeBefore)
        receivedUnexported_ = !DataText.empty();
    shownKeep_ = keep;
    UpdateData(false);
    shownKeep_ = std::string::npos;
    if (finished) {
        StopReceiveTimer();
        plat::MessageBoxId(IDS_DOWNLOAD_FINISHED, plat::MsgButtons::Ok, plat::MsgIcon::Information);
        StartReceiveTimer();
    }
    ScrollToLastLine(IDC_DATA_TEXT);
}

void CKestrionDlg::ShowDataTypeName(int code) { SetItemText(IDC_DATA_TYPE, kes::DataTypeCaption(code)); }

void CKestrionDlg::AddStatus(const std::string& text)
{
    PostToWindow([this, text] {
        const QTime now = QTime::currentTime();
        const std::string shown
            = kes::AppendStatusLine(StatusLog, text, now.hour(), now.minute(), now.second());
        SetItemText(IDC_STATUS_LOG, shown);
        ScrollToLastLine(IDC_STATUS_LOG);
    });
}

void CKestrionDlg::PostToWindow(std::function<void()> fn)
{
    if (QThread::currentThread() == thread())
        fn();
    else
        QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

void CKestrionDlg::StartReceiveTimer() { receiveTimer_->start(); }

void CKestrionDlg::StopReceiveTimer() { receiveTimer_->stop(); }

bool CKestrionDlg::receiveTimerActive() const { return receiveTimer_->isActive(); }

void CKestrionDlg::ScrollToLastLine(int editId)
{
    if (QPlainTextEdit* edit = multiEdit(editId))
        edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum());
}

void CKestrionDlg::StopUploadNow()
{
    g_stopUpload = 1;
    // A write waiting for a stalled line gives up at once, so stopping the
    // worker never waits for the line.
    PortHandle.AbortWrites(true);
    if (StopUpload)
        StopUpload();
    if (queryWriter_.joinable())
        queryWriter_.join();
    PortHandle.AbortWrites(false);
}

void CKestrionDlg::SendFirmwareQuery()
{
    if (queryWriter_.joinable())
        queryWriter_.join(); // long done: the port was closed since
    // Off the window's thread: on a line held by flow control the write
    // waits up to its time-out, and the window must go on answering.
    queryWriter_
        = std::thread([this] { PortHandle.Write(kes::kFirmwareQuery, sizeof kes::kFirmwareQuery - 1); });
}

void CKestrionDlg::OnLineLost()
{
    if (PortOpen == 0)
        return;
    AddStatus(plat::LoadString(IDS_PORT_LOST));
    OnClosePort();
}
