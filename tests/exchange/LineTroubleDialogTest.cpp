// The real dialog when the line misbehaves: an instrument that stops taking
// bytes in the middle of an upload, and one that goes away during an upload
// or a download.
#include "../support/ScriptedPrompter.h"
#include "KestrionDialogDriver.h"
#include "exchange/RecordFrame.h"
#include "res/kestrion/KestrionTransferIds.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QTimer>

using namespace kres;
using namespace std::chrono_literals;
using kdrive::Await;

namespace {

// An upload in plain mode of lines of 307 characters, started over `peer`.
std::unique_ptr<CKestrionDlg> StartUpload(SerialPtyPeer& peer)
{
    auto dlg = kdrive::Start(0);
    dlg->checkBox(IDC_PLAIN_MODE)->setChecked(true);
    kdrive::OpenOver(*dlg, peer);
    const std::string line(307, 'x');
    dlg->SetItemText(IDC_DATA_TEXT, line + "\r\n" + line + "\r\n");
    dlg->ClickButton(IDC_UPLOAD);
    EXPECT_FALSE(dlg->item(IDC_UPLOAD)->isEnabled());
    return dlg;
}

bool ClosedAsByClosePort(CKestrionDlg& dlg)
{
    return dlg.PortOpen == 0 && !dlg.PortHandle.IsOpen() && dlg.item(IDC_OPEN_PORT)->isEnabled()
        && !dlg.item(IDC_CLOSE_PORT)->isEnabled() && !dlg.receiveTimerActive();
}

} // namespace

// With the instrument taking no more bytes, a line of 307 characters would
// hold its write for 3 s + 50 ms per byte; nothing the user does waits for it.
TEST(LineTroubleDialog, StalledLineNeverHoldsTheWindow)
{
    struct Action {
        const char* name;
        std::function<void(std::unique_ptr<CKestrionDlg>&)> run;
        bool portStaysOpen;
    };
    const Action actions[] = {
        { "Close Port", [](auto& dlg) { dlg->ClickButton(IDC_CLOSE_PORT); }, false },
        { "upload radio", [](auto& dlg) { dlg->radio(IDC_RADIO_UPLOAD)->click(); }, true },
        { "download radio", [](auto& dlg) { dlg->radio(IDC_RADIO_DOWNLOAD)->click(); }, true },
        { "closing the window", [](auto& dlg) { dlg.reset(); }, false },
    };
    for (const Action& action : actions) {
        // The stall would make every try take over 3 s; the bound stays far
        // above the normal time, and on a busy machine one try may be slow
        // for reasons of its own.
        constexpr double kBoundMs = 1000;
        double fastest = 1e9;
        for (int attempt = 0; attempt < 3 && fastest > kBoundMs; ++attempt) {
            SerialPtyPeer peer;
            ASSERT_TRUE(peer.ok());
            auto dlg = StartUpload(peer);
            peer.StopTaking();
            ASSERT_TRUE(peer.Send("GETNEXT\r\n"));
            // The worker took the request and is now writing into the stalled line.
            ASSERT_TRUE(Await([&] { return dlg->PortHandle.InputQueueSize() == 0; }));
            std::this_thread::sleep_for(150ms);

            const auto start = std::chrono::steady_clock::now();
            action.run(dlg);
            const double ms
                = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            fastest = std::min(fastest, ms);
            if (dlg) {
                EXPECT_EQ(dlg->PortOpen == 1, action.portStaysOpen) << action.name;
                EXPECT_EQ(dlg->item(IDC_UPLOAD)->isEnabled(), dlg->ExchangeType == 0) << action.name;
            }
            // Nothing of the stalled line goes out afterwards.
            peer.ResumeTaking();
            EXPECT_EQ(peer.Receive(1, 300), "") << action.name;
        }
        EXPECT_LE(fastest, kBoundMs) << action.name;
    }
}

TEST(LineTroubleDialog, InstrumentGoneDuringAnUploadStopsIt)
{
    SerialPtyPeer peer;
    ASSERT_TRUE(peer.ok());
    auto dlg = StartUpload(peer);
    const std::string shown = dlg->GetItemText(IDC_DATA_TEXT);
    ASSERT_TRUE(peer.Send("GETNEXT\r\n"));
    ASSERT_EQ(peer.Receive(309), std::string(307, 'x') + "\r\n");
    peer.HangUp();
    ASSERT_TRUE(Await([&] { return ClosedAsByClosePort(*dlg); }));
    EXPECT_TRUE(dlg->item(IDC_UPLOAD)->isEnabled());
    EXPECT_NE(dlg->StatusLog.find("]: Already upload 33%!\r\n"), std::string::npos);
    EXPECT_NE(dlg->StatusLog.find("]: Port connection lost!\r\n"), std::string::npos) << dlg->StatusLog;
    EXPECT_EQ(dlg->GetItemText(IDC_DATA_TEXT), shown);
}

TEST(LineTroubleDialog, InstrumentGoneDuringADownloadKeepsWhatCame)
{
    for (const bool plain : { false, true }) {
        SerialPtyPeer peer;
        ASSERT_TRUE(peer.ok());
        auto dlg = kdrive::Start(1);
        dlg->checkBox(IDC_PLAIN_MODE)->setChecked(plain);
        kdrive::OpenOver(*dlg, peer);
        const auto line
            = [&](const std::string& text) { return plain ? text + "\r" : kes::FrameRecord(text); };
        kdrive::SendAndTick(*dlg, peer, line("DOWNLOAD16 JOB7") + line("P1,K1,1,x,1,2,3,4,5"));
        ASSERT_EQ(dlg->DataText, "P1,K1,1,x,1,2,3,4,5\r\n");
        peer.HangUp();
        dlg->OnTimer(kReceiveTimerId);
        QCoreApplication::processEvents();
        EXPECT_TRUE(ClosedAsByClosePort(*dlg)) << plain;
        EXPECT_FALSE(dlg->item(IDC_UPLOAD)->isEnabled()) << "download mode, as after Close Port";
        EXPECT_NE(dlg->StatusLog.find("]: Port connection lost!\r\n"), std::string::npos) << plain;
        EXPECT_EQ(dlg->DataText, "P1,K1,1,x,1,2,3,4,5\r\n") << plain;
        EXPECT_EQ(dlg->GetItemText(IDC_DATA_TEXT), "P1,K1,1,x,1,2,3,4,5\r\n") << plain;
    }
}

// Open Port sends the firmware query at once. On a line held by flow control
// that write waits up to its time-out (3 s and more), but the window goes on
// answering as on a free line, and the query goes out once the line moves.
TEST(LineTroubleDialog, OpenPortOnAHeldLineKeepsTheWindowAnswering)
{
    // How long the window is busy from the click on Open Port until it has
    // answered an event that was waiting.
    auto answerTime = [](bool held) {
        SerialPtyPeer peer;
        EXPECT_TRUE(peer.ok());
        auto dlg = kdrive::Start(1);
        dlg->comboBox(IDC_PORT)->setEditText(QString::fromStdString(peer.slavePath()));
        if (held)
            peer.StopTaking();
        bool answered = false;
        QTimer::singleShot(0, dlg.get(), [&] { answered = true; });
        const auto start = std::chrono::steady_clock::now();
        dlg->ClickButton(IDC_OPEN_PORT);
        while (!answered)
            QCoreApplication::processEvents();
        const double seconds
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(dlg->PortOpen, 1);
        EXPECT_TRUE(dlg->receiveTimerActive());
        if (held) {
            std::this_thread::sleep_for(200ms);
            peer.ResumeTaking();
        }
        EXPECT_EQ(peer.Receive(13), "GET/I/WI591\r\n") << (held ? "held line" : "free line");
        return seconds;
    };
    double free = 1e9, held = 1e9;
    for (int round = 0; round < 3; ++round) {
        free = std::min(free, answerTime(false));
        held = std::min(held, answerTime(true));
    }
    EXPECT_LT(held / free, 5.0) << "free line: " << free << " s, held line: " << held << " s";
}
