// Export Data on the real dialog: the chosen name, the file of the data type,
// and the messages.
#include "../support/ScriptedPrompter.h"
#include "KestrionDialogDriver.h"
#include "SerialPtyPeer.h"
#include "exchange/CKestrionDlg.h"
#include "exchange/RecordFrame.h"
#include "platform/ComboBox.h"
#include "platform/IniFile.h"
#include "platform/Profile.h"
#include "res/kestrion/KestrionDialogIds.h"
#include "res/kestrion/KestrionTransferIds.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

using namespace kres;

namespace {

std::string ReadAll(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<missing>");
}

class ExportDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::remove(plat::UserConfigFilePath("Kestrion.INI").c_str());
        dlg = std::make_unique<CKestrionDlg>();
        ASSERT_TRUE(dlg->Create(nullptr));
        folder = dir.path().toStdString();
    }

    // Clicks Export Data, choosing `chosen`, and expects `outcome` after it.
    void Export(const std::string& chosen, const std::function<void(ScriptedPrompter&)>& outcome)
    {
        ScriptedPrompter prompts;
        prompts.ExpectSave(chosen);
        outcome(prompts);
        dlg->ClickButton(IDC_EXPORT_DATA);
        ASSERT_EQ(prompts.fileDialogs().size(), 1u);
        const plat::FileRequest& request = prompts.fileDialogs()[0];
        EXPECT_EQ(request.title, "Save as");
        EXPECT_EQ(request.filter, "All files(*.*)|*.*|TXT file(*.txt)|*.txt||");
        EXPECT_FALSE(request.overwritePrompt);
    }

    static void Finished(ScriptedPrompter& p)
    {
        p.ExpectMessageId(IDS_EXPORT_FINISHED, plat::IDOK, plat::MsgIcon::Information);
    }

    QTemporaryDir dir;
    std::string folder;
    std::unique_ptr<CKestrionDlg> dlg;
};

TEST_F(ExportDialogTest, NothingReceivedAsksForNoName)
{
    ScriptedPrompter prompts;
    prompts.ExpectMessageId(IDS_NO_EXPORT_DATA, plat::IDOK, plat::MsgIcon::Exclamation);
    dlg->ClickButton(IDC_EXPORT_DATA);
    EXPECT_TRUE(prompts.fileDialogs().empty());
}

TEST_F(ExportDialogTest, VerticalAlignmentBecomesAOneBlockRoadFile)
{
    dlg->DownloadType = 12;
    dlg->SetItemText(IDC_DATA_TEXT, "0.000,100.000,0,0\r\n250.000,103.500,5000,40\r\n");
    Export(folder + "/survey.txt", Finished);
    EXPECT_EQ(dlg->ExportPath, folder + "/survey");
    EXPECT_EQ(ReadAll(folder + "/survey.VLN"), ReadAll(GALVORA_FIXTURES "/common/exchange_default.VLN"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(folder + "/survey.txt")));

    // The user's edits in the data edit are what is written; the same name
    // again replaces the file without a question.
    dlg->SetItemText(IDC_DATA_TEXT, "0.000,90.000,0,0\r\n");
    Export(folder + "/survey.txt", Finished);
    EXPECT_EQ(
        ReadAll(folder + "/survey.VLN"), "BeginRoad,1\r\n>>Default,1\r\n0.000,90.000,0,0\r\nEndRoad\r\n");
}

TEST_F(ExportDialogTest, CancelWritesNothing)
{
    dlg->DataText = "a\r\n";
    dlg->UpdateData(false);
    dlg->ExportPath = "/kept";
    ScriptedPrompter prompts;
    prompts.ExpectSaveCancel();
    dlg->ClickButton(IDC_EXPORT_DATA);
    EXPECT_EQ(dlg->ExportPath, "/kept");
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(ExportDialogTest, MalformedSurveyIsReportedAndWritesNothing)
{
    // A survey line that cannot be laid out: the class library's text, no file.
    dlg->DownloadType = 16;
    dlg->SetItemText(IDC_DATA_TEXT, "P1,K1,100.000,x,1,2,3,4,5\r\nlonely\r\n");
    Export(folder + "/bad.txt", [](ScriptedPrompter& p) {
        p.ExpectMessage("Encountered an improper argument.", plat::IDOK, plat::MsgIcon::Stop);
    });
    EXPECT_FALSE(QFile::exists(QString::fromStdString(folder + "/bad.OBS")));
}

// A file that cannot be created: its name is given, not "finished".
TEST_F(ExportDialogTest, AFileThatCannotBeCreatedIsNamed)
{
    dlg->DownloadType = 10;
    dlg->SetItemText(IDC_DATA_TEXT, "P1,1,2\r\n");
    ScriptedPrompter prompts;
    prompts.ExpectSave(folder + "/missing folder/points.txt");
    prompts.ExpectMessage("", plat::IDOK, plat::MsgIcon::Stop);
    dlg->ClickButton(IDC_EXPORT_DATA);
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_NE(prompts.messages()[0].text.find(folder + "/missing folder/points.CPT"), std::string::npos)
        << prompts.messages()[0].text;
}

// From the instrument to the file: a survey download over the serial link,
// exported to the measurement file the compute page reads.
TEST_F(ExportDialogTest, DownloadedSurveyBecomesAMeasurementFile)
{
    SerialPtyPeer peer;
    ASSERT_TRUE(peer.ok());
    dlg->ClickButton(IDC_RADIO_DOWNLOAD);
    dlg->comboBox(IDC_PORT)->setEditText(QString::fromStdString(peer.slavePath()));
    dlg->ClickButton(IDC_OPEN_PORT);
    ASSERT_EQ(dlg->PortOpen, 1);
    ASSERT_EQ(peer.Receive(13), "GET/I/WI591\r\n");

    QFile input(GALVORA_FIXTURES "/exchange/transfer_survey_in.txt");
    ASSERT_TRUE(input.open(QIODevice::ReadOnly));
    std::string frames = kes::FrameRecord("DOWNLOAD16 SURVEY1");
    for (const QByteArray& line : input.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            frames += kes::FrameRecord(line.trimmed().toStdString());
    frames += kes::FrameRecord("SENDFINISH");
    {
        ScriptedPrompter prompts;
        prompts.ExpectMessageId(IDS_DOWNLOAD_FINISHED, plat::IDOK, plat::MsgIcon::Information);
        ASSERT_TRUE(peer.Send(frames));
        // Ticks start once all of it is queued, so none ends right after the
        // end marker's text.
        ASSERT_TRUE(kdrive::WaitQueued(*dlg, static_cast<int>(frames.size())));
        kdrive::TickUntilAnswered(*dlg, prompts);
    }
    ASSERT_EQ(dlg->DownloadType, 16);
    ASSERT_EQ(dlg->DownloadName, "SURVEY1");

    Export(folder + "/K1.obs", Finished);
    EXPECT_EQ(ReadAll(folder + "/K1.OBS"), ReadAll(GALVORA_FIXTURES "/exchange/transfer_survey.OBS"));
}

} // namespace
