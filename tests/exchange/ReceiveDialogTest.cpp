// The download side of the real dialog over a pseudo-terminal: the firmware
// answer and the download header however the instrument's bytes are cut
// between two reads, and the bytes of the data edit.
#include "../support/ScriptedPrompter.h"
#include "../support/UserActions.h"
#include "KestrionDialogDriver.h"
#include "exchange/DataTextBox.h"
#include "exchange/RecordFrame.h"
#include "res/kestrion/KestrionTransferIds.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <functional>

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
                for (const std::size_t cut :
                    { bytes.size(), std::size_t(3), std::size_t(12), bytes.size() - 1 }) {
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
                const std::string where
                    = std::string(form.name) + " " + header.line + " cut at " + std::to_string(cut);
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

namespace {

// A survey of 45 points in three sections, as its lines (no line ends) and
// as the .OBS file an export of it gives: one header per section with the
// chainage text, the chainage and the download's name, then fields 0 and 4-8
// of each point.
struct Survey {
    std::vector<std::string> lines;
    std::string obs;
};

Survey MakeSurvey(const std::string& name, int sections, const std::string& tag)
{
    Survey s;
    for (int k = 0; k < sections; ++k) {
        const std::string key = "K0+" + std::to_string(10 * k) + tag;
        const std::string chainage = std::to_string(10 * k) + ".000";
        s.obs += ">>" + key + "," + chainage + "," + name + "\r\n";
        for (int i = 15 * k; i < 15 * k + 15; ++i) {
            const std::string n = std::to_string(i);
            s.lines.push_back(
                "P" + n + "," + key + "," + chainage + ",x," + n + ".1," + n + ".2," + n + ".3,a,b");
            s.obs += "P" + n + "," + n + ".1," + n + ".2," + n + ".3,a,b\r\n";
        }
    }
    return s;
}

// How an instrument ends its lines, and whether the box is ticked for it.
struct LineStyle {
    const char* name;
    bool plainMode; // box 1016
    bool framed; // the instrument frames its lines
    const char* lineEnd; // after each unframed line
};

std::string Send(const LineStyle& style, const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += style.framed ? kes::FrameRecord(line) : line + style.lineEnd;
    return bytes;
}

// Sends `bytes` in uneven reads (cutting frames, CR LF pairs and the header
// anywhere), one tick each.
void SendInPieces(CKestrionDlg& dlg, SerialPtyPeer& peer, const std::string& bytes)
{
    const std::size_t pieces[] = { 37, 1, 64, 2, 101, 19, 3 };
    std::size_t at = 0;
    for (int k = 0; at < bytes.size(); ++k) {
        const std::size_t n = std::min(bytes.size() - at, pieces[k % std::size(pieces)]);
        SendAndTick(dlg, peer, bytes.substr(at, n));
        at += n;
    }
}

std::string ReadFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<missing>");
}

} // namespace

// A second survey after a first one, or into an empty box, with the line ends
// the instrument happens to use: the header, the data and the export are
// those of an instrument that ends its lines with CR LF. Framed mode fed
// plain lines (the box left unticked) has no line ends to go by: the text is
// kept as one line, shown in bounded blocks.
TEST(ReceiveDialog, EveryLineEndStyleGivesTheSurveyOfACrLfInstrument)
{
    const LineStyle styles[] = {
        { "plain CR LF", true, false, "\r\n" },
        { "plain CR", true, false, "\r" },
        { "plain LF", true, false, "\n" },
        { "framed", false, true, "" },
        { "plain CR LF lines in framed mode", false, false, "\r\n" },
    };
    const Survey first = MakeSurvey("Survey", 1, "A");
    const Survey second = MakeSurvey("Survey2", 3, "");
    for (const LineStyle& style : styles) {
        for (const bool afterAJob : { false, true }) {
            const std::string where = std::string(style.name) + (afterAJob ? " after a first survey" : "");
            SerialPtyPeer peer;
            ASSERT_TRUE(peer.ok());
            auto dlg = StartDownload(peer, style.plainMode);
            ScriptedPrompter prompts;
            std::string before;
            if (afterAJob) {
                // The first survey comes as the box expects it.
                const LineStyle good = style.plainMode ? LineStyle { "", true, false, "\r\n" }
                                                       : LineStyle { "", false, true, "" };
                std::vector<std::string> lines { "DOWNLOAD16 Survey" };
                lines.insert(lines.end(), first.lines.begin(), first.lines.end());
                lines.push_back("SENDFINISH");
                prompts.ExpectMessageId(IDS_DOWNLOAD_FINISHED, plat::IDOK, plat::MsgIcon::Information);
                SendInPieces(*dlg, peer, Send(good, lines));
                ASSERT_EQ(dlg->DownloadName, "Survey") << where;
                before = dlg->DataText;
            }
            std::vector<std::string> lines { "DOWNLOAD16 Survey2" };
            lines.insert(lines.end(), second.lines.begin(), second.lines.end());
            lines.push_back("SENDFINISH");
            prompts.ExpectMessageId(IDS_DOWNLOAD_FINISHED, plat::IDOK, plat::MsgIcon::Information);
            SendInPieces(*dlg, peer, Send(style, lines));
            EXPECT_EQ(prompts.pending(), 0u) << where;

            if (!style.framed && !style.plainMode) {
                std::string oneLine = before;
                for (std::size_t k = 0; k + 1 < lines.size(); ++k)
                    oneLine += lines[k];
                EXPECT_EQ(dlg->DataText, oneLine) << where;
                EXPECT_EQ(dlg->DownloadName, afterAJob ? "Survey" : "") << where;
                int longest = 0;
                for (QTextBlock b = dlg->multiEdit(IDC_DATA_TEXT)->document()->begin(); b.isValid();
                     b = b.next())
                    longest = std::max(longest, static_cast<int>(b.text().size()));
                EXPECT_LE(longest, static_cast<int>(kes::DataTextBox::kMaxBlockBytes) + 3) << where;
                continue;
            }
            std::string data;
            for (const std::string& line : second.lines)
                data += line + "\r\n";
            EXPECT_EQ(dlg->DownloadType, 16) << where;
            EXPECT_EQ(dlg->DownloadName, "Survey2") << where;
            EXPECT_EQ(dlg->DataText, data) << where << ": nothing of the first survey is left";
            EXPECT_EQ(dlg->GetItemText(IDC_DATA_TEXT), data) << where;

            QTemporaryDir dir;
            prompts.ExpectSave(dir.path().toStdString() + "/survey.txt");
            prompts.ExpectMessageId(IDS_EXPORT_FINISHED, plat::IDOK, plat::MsgIcon::Information);
            dlg->ClickButton(IDC_EXPORT_DATA);
            EXPECT_EQ(ReadFile(dir.path().toStdString() + "/survey.OBS"), second.obs) << where;
        }
    }
}

// The data box shows received text as the rest of the program shows text
// (the local 8-bit encoding), keeps bytes that are not text as they came, and
// what the user types there goes out in that same encoding.
TEST(ReceiveDialog, TheDataBoxShowsAndSendsTheProgramsText)
{
    SerialPtyPeer peer;
    ASSERT_TRUE(peer.ok());
    auto dlg = StartDownload(peer, false);
    const std::string point = QStringLiteral("\u70b91,K0+0,0,x,1,2,3,a,b").toLocal8Bit().toStdString();
    const std::string notText = "\xB5\xE3,\xFF"; // another code page's bytes
    SendAndTick(
        *dlg, peer, kes::FrameRecord("DOWNLOAD16 J") + kes::FrameRecord(point) + kes::FrameRecord(notText));
    const std::string received = point + "\r\n" + notText + "\r\n";
    ASSERT_EQ(dlg->DataText, received);
    QPlainTextEdit* edit = dlg->multiEdit(IDC_DATA_TEXT);
    EXPECT_TRUE(edit->toPlainText().startsWith(QStringLiteral("\u70b91,K0+0,")));

    // The user types a point at the end of the text.
    edit->moveCursor(QTextCursor::End);
    for (const QString& key : { QStringLiteral("\u70b9"), QStringLiteral("3,1,2,3"), QStringLiteral("\r") }) {
        QKeyEvent typed(
            QEvent::KeyPress, key == "\r" ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(edit, &typed);
    }
    dlg->UpdateData(true);
    const std::string typed = QStringLiteral("\u70b93,1,2,3").toLocal8Bit().toStdString();
    EXPECT_EQ(dlg->DataText, received + typed + "\r\n");

    // Uploaded in plain mode, line by line on the instrument's requests.
    dlg->radio(IDC_RADIO_UPLOAD)->click();
    dlg->checkBox(IDC_PLAIN_MODE)->setChecked(true);
    dlg->ClickButton(IDC_UPLOAD);
    std::string sent;
    for (int request = 0; request < 10 && sent.find("SENDFINISH\r\n") == std::string::npos; ++request) {
        ASSERT_TRUE(peer.Send("GETNEXT\r\n"));
        const std::size_t before = sent.size();
        sent += peer.Receive(1, 1500);
        while (sent.size() == before || sent.compare(sent.size() - 2, 2, "\r\n") != 0) {
            const std::string more = peer.Receive(1, 200);
            if (more.empty())
                break;
            sent += more;
        }
    }
    EXPECT_NE(sent.find(typed + "\r\n"), std::string::npos) << sent;
    EXPECT_NE(sent.find(notText + "\r\n"), std::string::npos) << sent;
    EXPECT_EQ(sent.find('?'), std::string::npos) << sent;
    kdrive::Await([&] { return dlg->item(IDC_UPLOAD)->isEnabled(); });
}

namespace {

// Plays the user during downloads: every message is answered OK, and after
// each "Data download finished!" the received text is exported (saved as
// job.txt in a fresh folder) and what the dialog and the file then hold is
// noted.
class DownloadUser : public plat::Prompter {
public:
    explicit DownloadUser(CKestrionDlg& dlg)
        : dlg_(dlg)
        , previous_(plat::SetPrompter(this))
    {
    }
    ~DownloadUser() override { plat::SetPrompter(previous_); }
    DownloadUser(const DownloadUser&) = delete;
    DownloadUser& operator=(const DownloadUser&) = delete;

    int Message(const plat::MessageRequest& request) override
    {
        if (request.text == "Data download finished!")
            ++finished_;
        else if (request.text != "Data export finished!")
            notes.push_back("message " + request.text);
        return plat::IDOK;
    }
    plat::FileResult File(const plat::FileRequest&) override
    {
        plat::FileResult chosen;
        chosen.ok = true;
        chosen.paths = { folder_->path().toStdString() + "/job.txt" };
        return chosen;
    }

    // The instrument sends `bytes` in one read; the poll ticks until it has
    // taken everything, the user exporting after each finished download.
    void Deliver(SerialPtyPeer& peer, const std::string& bytes)
    {
        ASSERT_TRUE(peer.Send(bytes));
        ASSERT_TRUE(kdrive::WaitQueued(dlg_, static_cast<int>(bytes.size())));
        for (int tick = 0; tick < 100; ++tick) {
            const int before = finished_;
            dlg_.OnTimer(kReceiveTimerId);
            if (finished_ > before)
                ExportAndNote();
            else if (dlg_.PortHandle.InputQueueSize() <= 0)
                return;
        }
        ADD_FAILURE() << "the poll never took everything";
    }

    void NoteEnd() { notes.push_back("end" + State()); }

    std::vector<std::string> notes;

private:
    std::string State() const
    {
        return " type " + std::to_string(dlg_.DownloadType) + " name " + dlg_.DownloadName + " box ["
            + dlg_.GetItemText(IDC_DATA_TEXT) + "]";
    }
    void ExportAndNote()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        dlg_.ClickButton(IDC_EXPORT_DATA);
        std::string note = "finished" + State();
        for (const QString& name : QDir(folder_->path()).entryList(QDir::Files))
            note += " " + name.toStdString() + " ["
                + ReadFile(folder_->path().toStdString() + "/" + name.toStdString()) + "]";
        notes.push_back(note);
    }

    CKestrionDlg& dlg_;
    plat::Prompter* previous_;
    int finished_ = 0;
    std::unique_ptr<QTemporaryDir> folder_;
};

} // namespace

// Jobs sent back to back reach the poll in reads that hold more than one of
// them, or a job's end and the next one's start. In one read, or cut in two
// at any byte, every job ends with its message and its text kept for Export
// before the next begins: all as when the same lines come one at a time.
TEST(ReceiveDialog, JobsSharingAReadArriveAsWhenTheyComeALineAtATime)
{
    const std::string longName(300, 'L');
    const std::string vln = "job.VLN [BeginRoad,1\r\n>>Default,1\r\n0,100,0\r\nEndRoad\r\n]";
    struct Sequence {
        const char* name;
        std::vector<std::string> lines;
        std::vector<std::string> notes;
    };
    const Sequence sequences[] = {
        { "two headers, then data and the marker",
            { "DOWNLOAD10 X", "DOWNLOAD12 Y", "0,100,0", "SENDFINISH" },
            { "finished type 12 name Y box [0,100,0\r\n] " + vln, "end type 12 name Y box [0,100,0\r\n]" } },
        { "two whole jobs",
            { "DOWNLOAD10 A", "P1,1,2", "SENDFINISH", "DOWNLOAD12 B", "0,100,0", "SENDFINISH" },
            { "finished type 10 name A box [P1,1,2\r\n] job.CPT [P1,1,2\r\n]",
                "finished type 12 name B box [0,100,0\r\n] " + vln,
                "end type 12 name B box [0,100,0\r\n]" } },
        { "a marker, then the next job's header",
            { "DOWNLOAD10 A", "P0", "Download Finish", "DOWNLOAD12 B", "0,100,0" },
            { "finished type 10 name A box [P0\r\n] job.CPT [P0\r\n]",
                "end type 12 name B box [0,100,0\r\n]" } },
        { "a name of 300 characters",
            { "DOWNLOAD10 A", "P1", "SENDFINISH", "DOWNLOAD11 " + longName, "1,2", "SENDFINISH" },
            { "finished type 10 name A box [P1\r\n] job.CPT [P1\r\n]",
                "finished type 11 name " + longName
                    + " box [1,2\r\n] job.HLN [BeginRoad,1\r\n>>Default,1\r\n1,2\r\nEndRoad\r\n]",
                "end type 11 name " + longName + " box [1,2\r\n]" } },
    };
    const LineForm forms[] = { kForms[0], kForms[2] };
    for (const LineForm& form : forms) {
        for (const Sequence& sequence : sequences) {
            SerialPtyPeer peer;
            ASSERT_TRUE(peer.ok());
            auto dlg = StartDownload(peer, form.plain);
            DownloadUser user(*dlg);
            std::string bytes;
            for (const std::string& line : sequence.lines) {
                user.Deliver(peer, OnTheLine(form, line));
                bytes += OnTheLine(form, line);
            }
            user.NoteEnd();
            const std::string where = std::string(form.name) + ", " + sequence.name;
            ASSERT_EQ(user.notes, sequence.notes) << where << ", a line at a time";

            for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
                // Inside the long name one cut is like the next.
                const std::size_t nameAt = bytes.find(longName);
                if (nameAt != std::string::npos && cut > nameAt + 2 && cut + 2 < nameAt + longName.size()
                    && cut % 37 != 0)
                    continue;
                user.notes.clear();
                user.Deliver(peer, bytes.substr(0, cut == 0 ? bytes.size() : cut));
                if (cut > 0)
                    user.Deliver(peer, bytes.substr(cut));
                user.NoteEnd();
                ASSERT_EQ(user.notes, sequence.notes)
                    << where << (cut == 0 ? ", in one read" : ", cut at " + std::to_string(cut));
            }
        }
    }
}

// Typing in the data box while a download runs: the next poll takes in what
// was typed without reading the whole box back, so a keystroke costs the
// same in a box of 8 MB as in one of 1 MB.
TEST(ReceiveDialog, AKeystrokeDuringADownloadCostsTheSameInAnyBoxSize)
{
    SerialPtyPeer peer;
    ASSERT_TRUE(peer.ok());
    auto dlg = StartDownload(peer, false);
    SendAndTick(*dlg, peer, kes::FrameRecord("DOWNLOAD10 Big"));
    QPlainTextEdit* edit = dlg->multiEdit(IDC_DATA_TEXT);
    const std::string line = "P000000,1000.000,2000.000,30.000\r\n";
    const std::string received = kes::FrameRecord("Q,1,2");
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("Z"));

    // The time of `count` keystrokes, each followed by a poll that takes a
    // line, with `megabytes` in the box.
    auto keystrokes = [&](std::size_t megabytes, int count) {
        std::string text;
        while (text.size() < megabytes << 20)
            text += line;
        dlg->DataText = text;
        dlg->UpdateData(false);
        double fastest = 1e9;
        // Round 0 is not timed: the first poll after a new text looks at all of it once.
        for (int round = 0; round < 4; ++round) {
            double total = 0;
            for (int k = 0; k < (round == 0 ? 1 : count); ++k) {
                EXPECT_TRUE(peer.Send(received));
                EXPECT_TRUE(kdrive::WaitQueued(*dlg, static_cast<int>(received.size())));
                edit->moveCursor(QTextCursor::End);
                const auto start = std::chrono::steady_clock::now();
                QApplication::sendEvent(edit, &typed);
                dlg->OnTimer(kReceiveTimerId);
                total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                text += "ZQ,1,2\r\n";
            }
            if (round > 0)
                fastest = std::min(fastest, total);
        }
        EXPECT_EQ(dlg->DataText.size(), text.size());
        EXPECT_EQ(dlg->DataText.compare(dlg->DataText.size() - 64, 64, text, text.size() - 64, 64), 0);
        return fastest;
    };
    const double small = keystrokes(1, 10);
    const double large = keystrokes(8, 10);
    EXPECT_LT(large / small, 3.0) << "1 MB: " << small << " s, 8 MB: " << large << " s";
}

// Enter in a control that does not take it (the port box), Escape and the
// close box end Kestrion. While the box holds a download that was not
// exported they ask first, and No keeps the dialog with its text; after an
// export they end it without a word.
TEST(ReceiveDialog, EndingWithAnUnexportedDownloadAsksFirst)
{
    const std::string question = "The received data has not been exported. Close Kestrion and discard it?";
    struct Way {
        const char* name;
        std::function<void(CKestrionDlg&)> end;
    };
    const Way ways[] = {
        { "Enter in the port box",
            [](CKestrionDlg& dlg) { user::Key(dlg.comboBox(IDC_PORT), Qt::Key_Return); } },
        { "Enter in the baud box",
            [](CKestrionDlg& dlg) { user::Key(dlg.comboBox(IDC_BAUD), Qt::Key_Return); } },
        { "Escape", [](CKestrionDlg& dlg) { user::Key(dlg.comboBox(IDC_PARITY), Qt::Key_Escape); } },
        { "the close box", [](CKestrionDlg& dlg) { dlg.close(); } },
    };
    for (const Way& way : ways) {
        SerialPtyPeer peer;
        ASSERT_TRUE(peer.ok());
        auto dlg = StartDownload(peer, false);
        dlg->ShowWindow(true);
        ScriptedPrompter prompts;
        prompts.ExpectMessageId(IDS_DOWNLOAD_FINISHED, plat::IDOK, plat::MsgIcon::Information);
        SendAndTick(*dlg, peer,
            kes::FrameRecord("DOWNLOAD10 P") + kes::FrameRecord("P1,1,2") + kes::FrameRecord("SENDFINISH"));
        ASSERT_EQ(dlg->DataText, "P1,1,2\r\n");

        prompts.ExpectMessage(question, plat::IDNO, plat::MsgIcon::Question, plat::MsgButtons::YesNo);
        way.end(*dlg);
        EXPECT_EQ(prompts.pending(), 0u) << way.name;
        EXPECT_TRUE(dlg->isVisible()) << way.name << ": No keeps the dialog";
        EXPECT_EQ(dlg->GetItemText(IDC_DATA_TEXT), "P1,1,2\r\n") << way.name;
        EXPECT_EQ(dlg->PortOpen, 1) << way.name;

        prompts.ExpectMessage(question, plat::IDYES, plat::MsgIcon::Question, plat::MsgButtons::YesNo);
        way.end(*dlg);
        EXPECT_EQ(prompts.pending(), 0u) << way.name;
        EXPECT_FALSE(dlg->isVisible()) << way.name << ": Yes ends it";
    }

    // Exported, the download is kept: the dialog ends without a question,
    // and so does one that never received anything.
    for (const Way& way : ways) {
        SerialPtyPeer peer;
        ASSERT_TRUE(peer.ok());
        auto dlg = StartDownload(peer, false);
        dlg->ShowWindow(true);
        ScriptedPrompter prompts;
        prompts.ExpectMessageId(IDS_DOWNLOAD_FINISHED, plat::IDOK, plat::MsgIcon::Information);
        SendAndTick(*dlg, peer,
            kes::FrameRecord("DOWNLOAD10 P") + kes::FrameRecord("P1,1,2") + kes::FrameRecord("SENDFINISH"));
        QTemporaryDir dir;
        prompts.ExpectSave(dir.path().toStdString() + "/p.txt");
        prompts.ExpectMessageId(IDS_EXPORT_FINISHED, plat::IDOK, plat::MsgIcon::Information);
        dlg->ClickButton(IDC_EXPORT_DATA);
        way.end(*dlg);
        EXPECT_FALSE(dlg->isVisible()) << way.name << " after the export";

        auto fresh = kdrive::Start(1);
        fresh->ShowWindow(true);
        way.end(*fresh);
        EXPECT_FALSE(fresh->isVisible()) << way.name << " with nothing received";
    }
}
