// The download side of the real dialog over a pseudo-terminal: the firmware
// answer and the download header however the instrument's bytes are cut
// between two reads, and the bytes of the data edit.
#include "../support/ScriptedPrompter.h"
#include "KestrionDialogDriver.h"
#include "exchange/RecordFrame.h"
#include "res/kestrion/KestrionTransferIds.h"

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QApplication>
#include <QKeyEvent>

using namespace kres;
using kdrive::SendAndTick;

namespace {

// How a line travels: framed, or plain with a line end of its own.
struct LineForm {
    const char* name;
    bool plain;
    const char* lineEnd; // plain only
};
const LineForm kForms[] = {
    { "framed", false, "" },
    { "plain CR", true, "\r" },
    { "plain CR LF", true, "\r\n" },
};

std::string OnTheLine(const LineForm& form, const std::string& line)
{
    return form.plain ? line + form.lineEnd : kes::FrameRecord(line);
}

std::unique_ptr<CKestrionDlg> StartDownload(SerialPtyPeer& peer, bool plain)
{
    auto dlg = kdrive::Start(1);
    dlg->checkBox(IDC_PLAIN_MODE)->setChecked(plain);
    kdrive::OpenOver(*dlg, peer);
    return dlg;
}

} // namespace

TEST(ReceiveDialog, FirmwareAnswerIsReadFromTheAnswerAloneWhereverItIsCut)
{
    struct Answer {
        std::string text;
        bool refused;
    };
    const Answer answers[] = {
        { "*591..+011200 ", false },
        { "*591..+0000000000011200 ", false },
        { "*591..+011199 0 ", true },
    };
    std::vector<LineForm> forms(std::begin(kForms), std::end(kForms));
    forms.push_back({ "plain, no line end", true, "" });
    // Text still in the box from an earlier download stays.
    for (const std::string before : { "", "A,10 20\r\nB,2\r\n" }) {
        for (const LineForm& form : forms) {
            for (const Answer& answer : answers) {
                const std::string bytes = OnTheLine(form, answer.text);
                for (const std::size_t cut : { bytes.size(), std::size_t(3), std::size_t(12), bytes.size() - 1 }) {
                    const std::string where = std::string(form.name) + " " + answer.text + " cut at "
                        + std::to_string(cut) + (before.empty() ? "" : " after a download");
                    SerialPtyPeer peer;
                    ASSERT_TRUE(peer.ok());
                    auto dlg = StartDownload(peer, form.plain);
                    dlg->SetItemText(IDC_DATA_TEXT, before);
                    ScriptedPrompter prompts;
                    if (answer.refused)
                        prompts.ExpectMessageId(IDS_FIRMWARE_REFUSED, plat::IDOK, plat::MsgIcon::Stop);
                    SendAndTick(*dlg, peer, bytes.substr(0, cut));
                    SendAndTick(*dlg, peer, bytes.substr(cut));
                    EXPECT_EQ(prompts.pending(), 0u) << where;
                    EXPECT_EQ(dlg->DataText, before) << where;
                    EXPECT_EQ(dlg->GetItemText(IDC_DATA_TEXT), before) << where;
                    EXPECT_EQ(dlg->PortOpen, answer.refused ? 0 : 1) << where;
                    EXPECT_EQ(dlg->receiveTimerActive(), !answer.refused) << where;
                }
            }
        }
    }
}

TEST(ReceiveDialog, HeaderCutBetweenTwoReadsIsReadWhenItsLineIsWhole)
{
    struct Header {
        std::string line;
        int type;
        std::string name;
    };
    const Header headers[] = { { "DOWNLOAD13 PROJ1", 13, "PROJ1" }, { "DOWNLOAD16 JOB7", 16, "JOB7" } };
    for (const LineForm& form : kForms) {
        SerialPtyPeer peer;
        ASSERT_TRUE(peer.ok());
        auto dlg = StartDownload(peer, form.plain);
        for (const Header& header : headers) {
            const std::string bytes = OnTheLine(form, header.line);
            const std::string data = OnTheLine(form, "S1,1,0,0,2,0");
            for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
                const std::string where = std::string(form.name) + " " + header.line + " cut at " + std::to_string(cut);
                SendAndTick(*dlg, peer, bytes.substr(0, cut));
                SendAndTick(*dlg, peer, bytes.substr(cut) + data);
                EXPECT_EQ(dlg->DownloadType, header.type) << where;
                EXPECT_EQ(dlg->DownloadName, header.name) << where;
                EXPECT_EQ(dlg->DataText, "S1,1,0,0,2,0\r\n") << where;
                // The next round starts from another download.
                SendAndTick(*dlg, peer, OnTheLine(form, "DOWNLOAD99 X") + OnTheLine(form, "x"));
                ASSERT_EQ(dlg->DownloadType, 99) << where;
            }
        }
    }
}

TEST(ReceiveDialog, EditedDataGivesBackEveryByteItWasGiven)
{
    SerialPtyPeer peer;
    ASSERT_TRUE(peer.ok());
    auto dlg = StartDownload(peer, false);
    std::string line = "P1,";
    for (int b = 0x20; b <= 0xFF; ++b)
        line += static_cast<char>(b);
    SendAndTick(*dlg, peer, kes::FrameRecord("DOWNLOAD42 N"));
    SendAndTick(*dlg, peer, kes::FrameRecord(line) + kes::FrameRecord("\xA0\xE9\xFF"));
    const std::string received = line + "\r\n\xA0\xE9\xFF\r\n";
    ASSERT_EQ(dlg->DataText, received);

    // The user types at the end of the text, as after a download.
    QPlainTextEdit* edit = dlg->multiEdit(IDC_DATA_TEXT);
    edit->moveCursor(QTextCursor::End);
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("Z"));
    QApplication::sendEvent(edit, &typed);
    dlg->UpdateData(true);
    EXPECT_EQ(dlg->DataText, received + "Z");

    QTemporaryDir dir;
    const std::string chosen = dir.path().toStdString() + "/bytes.txt";
    ScriptedPrompter prompts;
    prompts.ExpectSave(chosen);
    prompts.ExpectMessageId(IDS_EXPORT_FINISHED, plat::IDOK, plat::MsgIcon::Information);
    dlg->ClickButton(IDC_EXPORT_DATA);
    QFile file(QString::fromStdString(dir.path().toStdString() + "/bytes.TXT"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), received + "Z\r\n");
}
