// Driving the real Kestrion dialog over a pseudo-terminal as the user and
// the instrument would: start it, open the port, send bytes and run poll
// ticks. Every wait is bounded.
#pragma once

#include "SerialPtyPeer.h"
#include "exchange/CKestrionDlg.h"
#include "platform/ComboBox.h"
#include "platform/IniFile.h"
#include "platform/Profile.h"
#include "res/kestrion/KestrionDialogIds.h"

#include <QComboBox>
#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace kdrive {

inline plat::IniFile Ini() { return plat::IniFile(plat::UserConfigFilePath("Kestrion.INI")); }

// A fresh profile; the dialog then starts in `exchangeType` (0 upload, 1 download).
inline std::unique_ptr<CKestrionDlg> Start(int exchangeType)
{
    std::remove(Ini().path().c_str());
    Ini().WriteInt("Load", "Type", exchangeType);
    auto dlg = std::make_unique<CKestrionDlg>();
    EXPECT_TRUE(dlg->Create(nullptr));
    return dlg;
}

// Types the pty's path into the port box, opens the port and takes away the
// firmware query.
inline void OpenOver(CKestrionDlg& dlg, SerialPtyPeer& peer)
{
    dlg.comboBox(kres::IDC_PORT)->setEditText(QString::fromStdString(peer.slavePath()));
    dlg.ClickButton(kres::IDC_OPEN_PORT);
    ASSERT_EQ(dlg.PortOpen, 1);
    ASSERT_EQ(peer.Receive(13), "GET/I/WI591\r\n");
}

// Lets the upload worker's posts reach the window until `done` or three
// seconds passed; whether `done` came.
template <typename Done> bool Await(Done done)
{
    for (int i = 0; i < 600; ++i) {
        QCoreApplication::processEvents();
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// True once the port has at least `count` bytes queued (two seconds at most).
inline bool WaitQueued(CKestrionDlg& dlg, int count)
{
    for (int i = 0; i < 400; ++i) {
        if (dlg.PortHandle.InputQueueSize() >= count)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// Poll ticks 5 ms apart (two seconds at most) until `prompts` has shown
// every message it expects, as the dialog's timer would.
template <class Prompts> inline void TickUntilAnswered(CKestrionDlg& dlg, const Prompts& prompts)
{
    for (int i = 0; i < 400 && prompts.pending() > 0; ++i) {
        dlg.OnTimer(kres::kReceiveTimerId);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// The instrument sends `bytes` (at most one tick's worth); one poll tick
// then takes them all. With the port closed they are only sent.
inline void SendAndTick(CKestrionDlg& dlg, SerialPtyPeer& peer, const std::string& bytes)
{
    if (bytes.empty())
        return;
    ASSERT_TRUE(peer.Send(bytes));
    if (!dlg.PortHandle.IsOpen())
        return;
    ASSERT_TRUE(WaitQueued(dlg, static_cast<int>(bytes.size())));
    dlg.OnTimer(kres::kReceiveTimerId);
}

} // namespace kdrive
