// The README's first steps in Kestrion: the sample download, sent by an
// instrument on a pseudo-terminal, exported as the sample measurement file
// that Galvora's compute page reads.
#include "../support/ScriptedPrompter.h"
#include "KestrionDialogDriver.h"
#include "SerialPtyPeer.h"
#include "exchange/CKestrionDlg.h"
#include "platform/ComboBox.h"
#include "platform/IniFile.h"
#include "platform/Profile.h"
#include "res/kestrion/KestrionDialogIds.h"
#include "res/kestrion/KestrionTransferIds.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kres;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(SampleDownload, BecomesTheSampleMeasurementFile)
{
    std::remove(plat::UserConfigFilePath("Kestrion.INI").c_str());
    SerialPtyPeer instrument;
    ASSERT_TRUE(instrument.ok());
    CKestrionDlg dlg;
    ASSERT_TRUE(dlg.Create(nullptr));

    // As the README says: download mode, plain lines, the port's path typed.
    dlg.ClickButton(IDC_RADIO_DOWNLOAD);
    dlg.checkBox(IDC_PLAIN_MODE)->setChecked(true);
    dlg.comboBox(IDC_PORT)->setEditText(QString::fromStdString(instrument.slavePath()));
    dlg.ClickButton(IDC_OPEN_PORT);
    ASSERT_EQ(dlg.PortOpen, 1);
    ASSERT_EQ(instrument.Receive(13), "GET/I/WI591\r\n");

    {
        ScriptedPrompter prompts;
        prompts.ExpectMessageId(IDS_DOWNLOAD_FINISHED, plat::IDOK, plat::MsgIcon::Information);
        const std::string download
            = ReadAll(GALVORA_REPO_SAMPLES "/kestrion/SurveyDownload.txt").toStdString();
        ASSERT_TRUE(instrument.Send(download));
        // Ticks start once all of it is queued, so they cut it where a tick's
        // limit falls, never right after the end marker.
        ASSERT_TRUE(kdrive::WaitQueued(dlg, static_cast<int>(download.size())));
        kdrive::TickUntilAnswered(dlg, prompts);
    }
    EXPECT_EQ(dlg.DownloadType, 16);

    QTemporaryDir dir;
    {
        ScriptedPrompter prompts;
        prompts.ExpectSave(dir.filePath("Survey").toStdString());
        prompts.ExpectMessageId(IDS_EXPORT_FINISHED, plat::IDOK, plat::MsgIcon::Information);
        dlg.ClickButton(IDC_EXPORT_DATA);
    }
    EXPECT_EQ(ReadAll(dir.filePath("Survey.OBS")), ReadAll(GALVORA_REPO_SAMPLES "/Survey.obs"));
}
