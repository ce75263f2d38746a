/*
 * Drives the real CKestrionDlg through its controls, its profile file and a pseudo-terminal peer
 * that plays the instrument. Each test starts without a profile and writes profile keys before
 * Start to choose how the dialog comes up. Reception runs either by calling OnTimer with
 * kReceiveTimerId in bounded loops or by processing events so the dialog's own timer fires.
 * ScriptedPrompter lists the messages a step must show, and pending() tells when they were shown.
 * Resetting the dialog pointer reaches its end, which stores the mode, stops an upload and frees
 * the port.
 */
#include "../support/ScriptedPrompter.h"
#include "KestrionDialogDriver.h"
#include "exchange/CKestrionDlg.h"
#include "exchange/RecordFrame.h"
#include "platform/ComboBox.h"
#include "platform/IniFile.h"
#include "platform/ListBox.h"
#include "platform/Profile.h"
#include "res/kestrion/KestrionDialogIds.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <gtest/gtest.h>
#include <termios.h>

using namespace kres;

namespace {

using kdrive::Ini;

class KestrionDlgTest : public ::testing::Test {
protected:
    // With the profile gone, every setting the dialog reads at start is its default unless the
    // test writes one first.
    void SetUp() override { std::remove(Ini().path().c_str()); }

    // Builds the dialog as the program does (hidden).
    std::unique_ptr<CKestrionDlg> Start()
    {
        // EXPECT rather than ASSERT, because an ASSERT cannot sit in a function that returns a
        // value. A failed Create still yields the dialog.
        auto dlg = std::make_unique<CKestrionDlg>();
        EXPECT_TRUE(dlg->Create(nullptr));
        return dlg;
    }

    // Types the device path into the port box, as the user may.
    static void ChoosePort(CKestrionDlg& dlg, const std::string& path)
    {
        dlg.comboBox(IDC_PORT)->setEditText(QString::fromStdString(path));
    }

    // The shared helper also takes away the 13-byte query the dialog sends on opening, so later
    // Receive calls see only newer bytes.
    static void OpenOver(CKestrionDlg& dlg, SerialPtyPeer& peer) { kdrive::OpenOver(dlg, peer); }

    // Runs poll ticks until `done` or two seconds passed.
    template <typename Done> static void Poll(CKestrionDlg& dlg, Done done)
    {
        // Stops after 400 ticks 5 ms apart, about two seconds. Because done is checked first, no
        // tick runs when it already holds.
        for (int i = 0; i < 400 && !done(); ++i) {
            dlg.OnTimer(kReceiveTimerId);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // Reads the control's text, so tests can check that fields such as DataText and StatusLog
    // agree with what is on screen.
    static std::string Text(CKestrionDlg& dlg, int id) { return dlg.GetItemText(id); }
};

} // namespace

TEST_F(KestrionDlgTest, StartsWithTheListsAndTheStoredSettings)
{
    auto dlg = Start();
    EXPECT_EQ(dlg->windowTitle(), "Kestrion - Data Exchange Tools");
    plat::ComboBox* baud = dlg->comboBox(IDC_BAUD);
    // Eight rates from 1200 at index 0 to 115200 at index 7, with index 4 selected when the
    // profile has none.
    ASSERT_EQ(baud->GetCount(), 8);
    EXPECT_EQ(baud->GetLBText(0), "1200");
    EXPECT_EQ(baud->GetLBText(7), "115200");
    EXPECT_EQ(baud->GetCurSel(), 4) << "19200 by default";
    EXPECT_EQ(dlg->comboBox(IDC_DATA_BITS)->GetLBText(dlg->comboBox(IDC_DATA_BITS)->GetCurSel()), "8");
    EXPECT_EQ(dlg->comboBox(IDC_PARITY)->GetLBText(0), "None");
    EXPECT_EQ(dlg->comboBox(IDC_PARITY)->GetLBText(2), "Even");
    EXPECT_EQ(dlg->comboBox(IDC_PARITY)->GetCurSel(), 0);
    EXPECT_TRUE(dlg->item(IDC_OPEN_PORT)->isEnabled());
    EXPECT_FALSE(dlg->item(IDC_CLOSE_PORT)->isEnabled());
    dlg.reset();

    // The Com keys hold combo indexes. Port 99 is past the end of the port list, and the check
    // below shows it selects nothing.
    Ini().WriteInt("Com", "Baud", 1);
    Ini().WriteInt("Com", "Byte", 0);
    Ini().WriteInt("Com", "Parity", 2);
    Ini().WriteInt("Com", "Port", 99);
    dlg = Start();
    EXPECT_EQ(dlg->comboBox(IDC_BAUD)->GetCurSel(), 1);
    EXPECT_EQ(dlg->comboBox(IDC_DATA_BITS)->GetCurSel(), 0);
    EXPECT_EQ(dlg->comboBox(IDC_PARITY)->GetCurSel(), 2);
    EXPECT_EQ(dlg->comboBox(IDC_PORT)->GetCurSel(), -1) << "an index beyond the list selects nothing";
}

TEST_F(KestrionDlgTest, StoredExchangeTypeChoosesTheModeAtStart)
{
    // Expected state for each stored text: which radio is on, whether the upload controls are
    // enabled, and whether the receive timer runs.
    struct Case {
        const char* stored;
        bool downloadChecked, uploadEnabled, polling;
    };
    // Only 0 is upload: a value out of range (a damaged or hand-edited file)
    // is read as download, so one radio is checked and the poll runs.
    const Case cases[] = {
        { "0", false, true, false },
        { "1", true, false, true },
        { "2", true, false, true },
        { "-1", true, false, true },
        { "99999", true, false, true },
    };
    for (const Case& c : cases) {
        std::remove(Ini().path().c_str());
        // Written as a string so values like -1 and 99999 reach the dialog exactly as a
        // hand-edited file would hold them.
        Ini().WriteString("Load", "Type", c.stored);
        auto dlg = Start();
        EXPECT_EQ(dlg->ExchangeType, c.downloadChecked ? 1 : 0) << c.stored;
        EXPECT_EQ(dlg->radio(IDC_RADIO_DOWNLOAD)->isChecked(), c.downloadChecked) << c.stored;
        EXPECT_EQ(dlg->radio(IDC_RADIO_UPLOAD)->isChecked(), !c.downloadChecked) << c.stored;
        // The upload button, browse button and path are enabled only in upload mode, while Export
        // Data stays enabled in both modes.
        for (int id : { IDC_UPLOAD, IDC_BROWSE, IDC_UPLOAD_PATH })
            EXPECT_EQ(dlg->item(id)->isEnabled(), c.uploadEnabled) << c.stored << " control " << id;
        EXPECT_TRUE(dlg->item(IDC_EXPORT_DATA)->isEnabled());
        EXPECT_EQ(dlg->receiveTimerActive(), c.polling) << c.stored;
        if (c.downloadChecked) {
            // Close Port and Open Port again: a download still arrives.
            SerialPtyPeer peer;
            ASSERT_TRUE(peer.ok());
            OpenOver(*dlg, peer);
            dlg->ClickButton(IDC_CLOSE_PORT);
            dlg->ClickButton(IDC_OPEN_PORT);
            ASSERT_EQ(peer.Receive(13), "GET/I/WI591\r\n") << c.stored;
            EXPECT_TRUE(dlg->receiveTimerActive()) << c.stored;
            // A header frame then one record: the header sets DownloadType to 16 and the record
            // becomes a CRLF-ended line of DataText.
            kdrive::SendAndTick(*dlg, peer, kes::FrameRecord("DOWNLOAD16 JOB") + kes::FrameRecord("P1,1,2"));
            EXPECT_EQ(dlg->DownloadType, 16) << c.stored;
            EXPECT_EQ(dlg->DataText, "P1,1,2\r\n") << c.stored;
        }
        dlg.reset(); // the dialog ends and stores the mode it ran in
        // The stored value is normalised, so "99999" or "-1" read at start is written back as "1".
        EXPECT_EQ(Ini().GetString("Load", "Type", "none"), c.downloadChecked ? "1" : "0") << c.stored;
    }
}

TEST_F(KestrionDlgTest, RadiosSwitchTheModeAndTheEndStoresIt)
{
    auto dlg = Start();
    ASSERT_EQ(dlg->ExchangeType, 0);
    dlg->radio(IDC_RADIO_DOWNLOAD)->click();
    EXPECT_EQ(dlg->ExchangeType, 1);
    EXPECT_FALSE(dlg->item(IDC_UPLOAD)->isEnabled());
    EXPECT_TRUE(dlg->receiveTimerActive());
    // Switching to download raises the shared stop flag for any upload worker.
    EXPECT_EQ(g_stopUpload.load(), 1);
    int stops = 0;
    // Replaces the stop hook with a counter so the number of stop requests can be checked.
    dlg->StopUpload = [&] { ++stops; };
    dlg->radio(IDC_RADIO_UPLOAD)->click();
    EXPECT_EQ(dlg->ExchangeType, 0);
    EXPECT_TRUE(dlg->item(IDC_UPLOAD_PATH)->isEnabled());
    EXPECT_FALSE(dlg->receiveTimerActive());
    EXPECT_EQ(stops, 1) << "choosing a type stops an upload";

    dlg->radio(IDC_RADIO_DOWNLOAD)->click();
    dlg.reset(); // the dialog ends
    EXPECT_EQ(Ini().GetInt("Load", "Type", -1), 1);
}

TEST_F(KestrionDlgTest, PortThatCannotBeOpenedIsReportedAndNothingStored)
{
    // An empty name and a device that does not exist must both fail the same way. The sentinel -7
    // shows that no Com key was written.
    for (const std::string& name : { std::string(), std::string("/dev/ttyNoSuchPort7") }) {
        auto dlg = Start();
        ChoosePort(*dlg, name);
        ScriptedPrompter prompts;
        prompts.ExpectMessageId(IDS_PORT_OPEN_FAILED, plat::IDOK, plat::MsgIcon::Stop);
        dlg->ClickButton(IDC_OPEN_PORT);
        EXPECT_EQ(dlg->PortOpen, 0);
        EXPECT_TRUE(dlg->item(IDC_OPEN_PORT)->isEnabled());
        EXPECT_FALSE(dlg->item(IDC_CLOSE_PORT)->isEnabled());
        EXPECT_EQ(Ini().GetInt("Com", "Baud", -7), -7) << "the profile keeps its old values";
    }
}

TEST_F(KestrionDlgTest, OpenAndCloseThePort)
{
    SerialPtyPeer peer;
    ASSERT_TRUE(peer.ok());
    auto dlg = Start();
    // Baud index 3 and parity index 1 are stored on a successful open. Byte 1 is the index of the
    // default data bits, and Port -1 because the name was typed.
    dlg->comboBox(IDC_BAUD)->SetCurSel(3);
    dlg->comboBox(IDC_PARITY)->SetCurSel(1);
    OpenOver(*dlg, peer);
    EXPECT_FALSE(dlg->item(IDC_OPEN_PORT)->isEnabled());
    EXPECT_TRUE(dlg->item(IDC_CLOSE_PORT)->isEnabled());
    EXPECT_FALSE(dlg->receiveTimerActive()) << "upload mode does not poll";
    EXPECT_EQ(Ini().GetInt("Com", "Baud", -7), 3);
    EXPECT_EQ(Ini().GetInt("Com", "Byte", -7), 1);
    EXPECT_EQ(Ini().GetInt("Com", "Parity", -7), 1);
    EXPECT_EQ(Ini().GetInt("Com", "Port", -7), -1) << "a typed name is in no list";
    // With parity chosen, a byte with a parity error still never arrives as
    // a NUL, nor does a break.
    termios tio {};
    // Reads the line's input flags through the peer's end: no parity checking or marking, breaks
    // ignored rather than signalled.
    ASSERT_EQ(::tcgetattr(peer.masterFd(), &tio), 0);
    EXPECT_EQ(tio.c_iflag & (INPCK | PARMRK | BRKINT), 0u);
    EXPECT_NE(tio.c_iflag & IGNBRK, 0u);

    // Receive waits briefly for one byte; an empty answer shows the second click sent nothing.
    dlg->ClickButton(IDC_OPEN_PORT); // already open: nothing happens
    EXPECT_EQ(peer.Receive(1, 150), "") << "no second firmware query";

    // Disabling Upload stands in for a running upload, so the close can be seen to enable it
    // again.
    dlg->EnableItem(IDC_UPLOAD, false); // as while an upload runs
    int stops = 0;
    dlg->StopUpload = [&] { ++stops; };
    dlg->ClickButton(IDC_CLOSE_PORT);
    EXPECT_EQ(dlg->PortOpen, 0);
    EXPECT_FALSE(dlg->PortHandle.IsOpen());
    EXPECT_TRUE(dlg->item(IDC_OPEN_PORT)->isEnabled());
    EXPECT_FALSE(dlg->item(IDC_CLOSE_PORT)->isEnabled());
    EXPECT_TRUE(dlg->item(IDC_UPLOAD)->isEnabled()) << "upload mode: Upload enabled again";
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(g_stopUpload.load(), 1);
    // A close while already closed must not request a second stop.
    dlg->ClickButton(IDC_CLOSE_PORT); // already closed: nothing happens
    EXPECT_EQ(stops, 1);
}

TEST_F(KestrionDlgTest, CloseInDownloadModeLeavesUploadDisabledAndStopsThePoll)
{
    SerialPtyPeer peer;
    ASSERT_TRUE(peer.ok());
    Ini().WriteInt("Load", "Type", 1);
    auto dlg = Start();
    OpenOver(*dlg, peer);
    EXPECT_TRUE(dlg->receiveTimerActive());
    dlg->ClickButton(IDC_CLOSE_PORT);
    EXPECT_FALSE(dlg->item(IDC_UPLOAD)->isEnabled());
    EXPECT_FALSE(dlg->receiveTimerActive());
}

TEST_F(KestrionDlgTest, SettingsTheDriverRefusesLeaveThePortClosedWithoutMessage)
{
    SerialPtyPeer peer;
    ASSERT_TRUE(peer.ok());
    // Index 20 lies past the eight baud rates, so no rate is selected and the line settings are
    // refused. The dialog stores -1 and closes the port without a message.
    Ini().WriteInt("Com", "Baud", 20); // no baud rate selected
    auto dlg = Start();
    ChoosePort(*dlg, peer.slavePath());
    dlg->ClickButton(IDC_OPEN_PORT); // the test main fails on any message
    EXPECT_EQ(dlg->PortOpen, 0);
    EXPECT_FALSE(dlg->PortHandle.IsOpen()) << "released at once";
    EXPECT_TRUE(dlg->item(IDC_OPEN_PORT)->isEnabled());
    EXPECT_FALSE(dlg->item(IDC_CLOSE_PORT)->isEnabled());
    EXPECT_EQ(Ini().GetInt("Com", "Baud", -7), -1) << "the settings are stored all the same";
    EXPECT_EQ(Ini().GetInt("Com", "Parity", -7), 0);
    plat::SerialPort other;
    // A second port opening the same device shows that the dialog released it.
    EXPECT_TRUE(other.Open(peer.slavePath()));
}

TEST_F(KestrionDlgTest, FramedDownloadFromHeaderToEndMarker)
{
    SerialPtyPeer peer;
    ASSERT_TRUE(peer.ok());
    Ini().WriteInt("Load", "Type", 1);
    auto dlg = Start();
    OpenOver(*dlg, peer);
    // Stale state set up before the download: the header must clear the upload path, status log
    // and block list, but leave RoadText alone.
    dlg->SetItemText(IDC_UPLOAD_PATH, "/tmp/old.TLN");
    dlg->AddStatus("old line");
    dlg->listBox(IDC_BLOCK_LIST)->AddString("A");
    dlg->RoadText[0] = "kept\r\n";

    ASSERT_TRUE(peer.Send(kes::FrameRecord("DOWNLOAD13 PROJ1") + kes::FrameRecord("S1,1,0,0,2,0")));
    Poll(*dlg, [&] { return dlg->DataText.find("S1") != std::string::npos; });
    EXPECT_EQ(dlg->DownloadType, 13);
    EXPECT_EQ(dlg->DownloadName, "PROJ1");
    EXPECT_EQ(Text(*dlg, IDC_DATA_TYPE), "  Corvanta Application -> Cross Section File");
    EXPECT_EQ(dlg->UploadPath, "");
    EXPECT_EQ(dlg->StatusLog, "");
    EXPECT_EQ(Text(*dlg, IDC_STATUS_LOG), "");
    EXPECT_EQ(dlg->listBox(IDC_BLOCK_LIST)->GetCount(), 0);
    EXPECT_EQ(dlg->RoadText[0], "kept\r\n");

    ScriptedPrompter prompts;
    prompts.ExpectMessageId(IDS_DOWNLOAD_FINISHED, plat::IDOK, plat::MsgIcon::Information);
    // One more record, the end marker, then a frame after it. Only the two records end up in
    // DataText, so nothing after the marker is kept.
    const std::string end
        = kes::FrameRecord("S1,2,1,1,2,0") + kes::FrameRecord("SENDFINISH") + kes::FrameRecord("x");
    ASSERT_TRUE(peer.Send(end));
    // One tick takes it all, once it is all queued: the frame after the
    // marker goes with it.
    ASSERT_TRUE(kdrive::WaitQueued(*dlg, static_cast<int>(end.size())));
    // Ticks until the download-finished message has been shown.
    Poll(*dlg, [&] { return prompts.pending() == 0; });
    EXPECT_EQ(dlg->DataText, "S1,1,0,0,2,0\r\nS1,2,1,1,2,0\r\n");
    EXPECT_EQ(Text(*dlg, IDC_DATA_TEXT), "S1,1,0,0,2,0\r\nS1,2,1,1,2,0\r\n");
    EXPECT_TRUE(dlg->receiveTimerActive()) << "the poll goes on after a download";

    // A further header starts the next download; an unlisted type is unknown.
    ASSERT_TRUE(peer.Send(kes::FrameRecord("DOWNLOAD42 NEXT") + kes::FrameRecord("1")));
    Poll(*dlg, [&] { return dlg->DownloadType == 42 && !dlg->DataText.empty(); });
    EXPECT_EQ(dlg->DataText, "1\r\n");
    EXPECT_EQ(dlg->DownloadName, "NEXT");
    EXPECT_EQ(Text(*dlg, IDC_DATA_TYPE), "  Unkonwn file type");
}

TEST_F(KestrionDlgTest, PlainModeReceivesLinesEndedByCrOrLf)
{
    SerialPtyPeer peer;
    ASSERT_TRUE(peer.ok());
    Ini().WriteInt("Load", "Type", 1);
    auto dlg = Start();
    dlg->checkBox(IDC_PLAIN_MODE)->setChecked(true);
    OpenOver(*dlg, peer);
    dlg->SetItemText(IDC_DATA_TEXT, "typed\r\n"); // the user's edit is kept
    // Lines ended by CRLF, LF and lone CR are each stored with CRLF, appended after the text the
    // user typed.
    ASSERT_TRUE(peer.Send("ab\r\ncd\nef\r"));
    Poll(*dlg, [&] { return dlg->DataText.size() >= 21; });
    EXPECT_EQ(dlg->DataText, "typed\r\nab\r\ncd\r\nef\r\n");
}

TEST_F(KestrionDlgTest, ClearDataEmptiesTextListAndLogButKeepsBlocks)
{
    auto dlg = Start();
    dlg->DataText = "abc\r\n";
    dlg->UploadPath = "/tmp/a.HLN";
    dlg->UpdateData(false);
    dlg->listBox(IDC_BLOCK_LIST)->AddString("A");
    dlg->RoadText[0] = "1,2\r\n";
    dlg->DownloadType = 12;
    dlg->AddStatus("x");
    dlg->ShowDataTypeName(12);
    // Clear Data empties the data text, upload path, log, type label and block list, but keeps
    // RoadText and DownloadType.
    dlg->ClickButton(IDC_CLEAR_DATA);
    for (int id : { IDC_DATA_TEXT, IDC_UPLOAD_PATH, IDC_STATUS_LOG, IDC_DATA_TYPE })
        EXPECT_EQ(Text(*dlg, id), "") << id;
    EXPECT_EQ(dlg->StatusLog, "");
    EXPECT_EQ(dlg->listBox(IDC_BLOCK_LIST)->GetCount(), 0);
    EXPECT_EQ(dlg->RoadText[0], "1,2\r\n");
    EXPECT_EQ(dlg->DownloadType, 12);
}

TEST_F(KestrionDlgTest, StatusLinesFromAnotherThreadReachTheLogOnTheWindowThread)
{
    auto dlg = Start();
    // Fifty status lines come from a worker thread. The log shows them only once events are
    // processed on the window thread, each stamped "[hh:mm:ss]: " and ended by CRLF.
    std::thread worker([&] {
        for (int i = 0; i < 50; ++i)
            dlg->AddStatus("Already upload " + std::to_string(i) + "%!");
    });
    worker.join();
    // Processes events at most 100 times, stopping once the last line, "49%", is in the log.
    for (int i = 0; i < 100 && dlg->StatusLog.find("49%") == std::string::npos; ++i)
        QCoreApplication::processEvents();
    const QString log = QString::fromStdString(Text(*dlg, IDC_STATUS_LOG));
    const QRegularExpression line("^\\[\\d\\d:\\d\\d:\\d\\d\\]: Already upload (\\d+)%!$");
    const QStringList lines = log.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 50);
    for (int i = 0; i < 50; ++i) {
        auto m = line.match(lines[i]);
        ASSERT_TRUE(m.hasMatch()) << lines[i].toStdString();
        EXPECT_EQ(m.captured(1).toInt(), i) << "in the order they were sent";
    }
}

TEST_F(KestrionDlgTest, EveryControlLiesInsideTheDialog)
{
    Ini().WriteInt("Load", "Type", 1);
    // Download mode plus a type label, data and a log line, so the controls show their filled
    // state before they are measured.
    auto dlg = Start();
    dlg->ShowDataTypeName(13);
    dlg->SetItemText(IDC_DATA_TEXT, "S1,1,0,0,2,0\r\nS1,2,1,1,2,0\r\n");
    dlg->AddStatus("Data upload finished!");
    dlg->ShowWindow(true);
    QCoreApplication::processEvents();
    const QRect client = dlg->rect();
    // The client area must be exactly 460 by 300 dialog units mapped to pixels. Controls with a
    // negative id are not checked.
    EXPECT_EQ(client.size(), dlg->MapDialogRect(QRect(0, 0, 460, 300)).size());
    for (const auto& c : dlg->dialogTemplate()->controls) {
        if (c.id < 0)
            continue;
        EXPECT_TRUE(client.contains(dlg->ItemRect(c.id))) << c.id;
    }
    // Keeps an image of the dialog for a person to look at; nothing compares it.
    dlg->grab().save("/tmp/kestrion_dialog.png");
}

TEST_F(KestrionDlgTest, AboutCommandShowsTheAboutBox)
{
    auto dlg = Start();
    std::string caption;
    // Runs once the about box's modal loop is going, reads its title and closes it, so
    // OnSysCommand can return.
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            caption = box->windowTitle().toStdString();
            box->close();
        }
    });
    dlg->OnSysCommand(IDM_ABOUTBOX | 0x3); // the low four bits are not looked at
    EXPECT_EQ(caption, "About Kestrion");
    // The dialog takes its context menu by a custom handler.
    EXPECT_EQ(dlg->contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST_F(KestrionDlgTest, PollTimerCollectsADownloadSentInPiecesByTheInstrument)
{
    // The same download twice: framed records, then plain CRLF-ended lines with the plain-mode box
    // checked.
    for (const bool plain : { false, true }) {
        SerialPtyPeer peer;
        ASSERT_TRUE(peer.ok());
        Ini().WriteInt("Load", "Type", 1);
        auto dlg = Start();
        dlg->checkBox(IDC_PLAIN_MODE)->setChecked(plain);
        OpenOver(*dlg, peer);

        std::vector<std::string> lines { "DOWNLOAD16 TUNNEL-A.OBS" };
        std::string expected;
        // 300 numbered records follow the header, and each is expected back as one CRLF-ended line
        // of DataText.
        for (int i = 0; i < 300; ++i) {
            lines.push_back("P" + std::to_string(i) + ",K0+" + std::to_string(i) + ",1,2,3.25,4,5,6,7");
            expected += lines.back() + "\r\n";
        }
        std::string bytes;
        for (const std::string& line : lines)
            bytes += plain ? line + "\r\n" : kes::FrameRecord(line);
        const std::string endMarker = plain ? "SENDFINISH\r\n" : kes::FrameRecord("SENDFINISH");

        ScriptedPrompter prompts;
        prompts.ExpectMessageId(IDS_DOWNLOAD_FINISHED, plat::IDOK, plat::MsgIcon::Information);
        // The instrument: uneven pieces with pauses, so frames and line ends
        // are cut anywhere between two ticks.
        std::atomic<bool> allSent { true };
        std::thread instrument([&] {
            // Piece sizes follow piece*7%1500+1: 1, 8, 57, 400, 1301, 108, and so on, so cuts land
            // at varied offsets.
            std::size_t at = 0, piece = 1;
            while (at < bytes.size()) {
                const std::size_t n = std::min(bytes.size() - at, piece);
                // Every piece is still sent after a failure; allSent only remembers that one
                // failed.
                allSent = peer.Send(bytes.substr(at, n)) && allSent;
                at += n;
                piece = piece * 7 % 1500 + 1;
                std::this_thread::sleep_for(std::chrono::milliseconds(3));
            }
        });
        // The end marker comes whole once the data is in: a tick that ended
        // right after the marker's text (a busy machine lets more than one
        // tick's bytes queue up) would leave the marker's own line end to the
        // next tick, which appends it after the cut.
        bool markerSent = false;
        // Processing events lets the dialog's own timer do the polling here, bounded by a
        // 20-second deadline.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (prompts.pending() > 0 && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // The marker goes out only once DataText already holds every record exactly.
            if (!markerSent && dlg->DataText == expected) {
                markerSent = true;
                EXPECT_TRUE(peer.Send(endMarker));
            }
        }
        // The sender thread is joined before the checks, so it has stopped using the peer before
        // the peer goes out of scope.
        instrument.join();
        EXPECT_TRUE(allSent.load()) << (plain ? "plain" : "framed");
        EXPECT_TRUE(markerSent) << (plain ? "plain" : "framed");
        EXPECT_EQ(prompts.pending(), 0u) << (plain ? "plain" : "framed");
        EXPECT_EQ(dlg->DownloadType, 16);
        EXPECT_EQ(dlg->DownloadName, "TUNNEL-A.OBS");
        EXPECT_EQ(dlg->DataText, expected) << (plain ? "plain" : "framed");
        // The label shown for type 16 downloads.
        EXPECT_EQ(Text(*dlg, IDC_DATA_TYPE), "  Corvanta Application -> Corss Section Survey");
    }
}

TEST_F(KestrionDlgTest, EndOfTheDialogClosesThePortAndStopsTheUpload)
{
    SerialPtyPeer peer;
    ASSERT_TRUE(peer.ok());
    auto dlg = Start();
    OpenOver(*dlg, peer);
    int stops = 0;
    dlg->StopUpload = [&] { ++stops; };
    auto state = std::make_shared<int>(5);
    dlg->UploadState = state;
    // The flag is cleared first, so the 1 checked below must come from the dialog's end.
    g_stopUpload = 0;
    dlg.reset();
    EXPECT_GE(stops, 1);
    EXPECT_EQ(g_stopUpload.load(), 1);
    // A use count of 1 means the test now holds the only reference, so the dialog dropped its own
    // when it ended.
    EXPECT_EQ(state.use_count(), 1) << "the upload's state is released with the dialog";
    // No mode was chosen, so the end stores upload mode, 0.
    EXPECT_EQ(Ini().GetInt("Load", "Type", -1), 0);
    plat::SerialPort other;
    EXPECT_TRUE(other.Open(peer.slavePath())) << "the port is free again";
}
