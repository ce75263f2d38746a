// Browse and Upload on the real dialog, the instrument played over a
// pseudo-terminal.
#include "../support/ScriptedPrompter.h"
#include "../support/UserActions.h"
#include "KestrionDialogDriver.h"
#include "exchange/CKestrionDlg.h"
#include "exchange/RecordFrame.h"
#include "platform/ComboBox.h"
#include "platform/IniFile.h"
#include "platform/ListBox.h"
#include "platform/Profile.h"
#include "res/kestrion/KestrionDialogIds.h"
#include "res/kestrion/KestrionTransferIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

using namespace kres;
using namespace std::chrono_literals;

namespace {

// Fixture alignment file with two blocks, A with two lines and B with one, browsed by several
// tests below.
const std::string kTwoBlocks = GALVORA_FIXTURES "/exchange/transfer_two_blocks.HLN";

// Starts each test with a fresh dialog in upload mode and a pseudo-terminal peer standing in for
// the instrument. The helpers browse a file, open the port over the peer, wait on a condition and
// collect framed pieces.
class UploadDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without this, a mode saved by an earlier run could leave ExchangeType nonzero, and the
        // check below would stop every test.
        std::remove(plat::UserConfigFilePath("Kestrion.INI").c_str()); // upload mode at start
        dlg = std::make_unique<CKestrionDlg>();
        ASSERT_TRUE(dlg->Create(nullptr));
        ASSERT_EQ(dlg->ExchangeType, 0);
    }
    // The dialog is destroyed while the peer is still open. The member order, with peer declared
    // before dlg, would destroy them in the same order anyway.
    void TearDown() override { dlg.reset(); }

    // Answers the open-file dialog with path, then checks that exactly one open dialog was shown
    // and that it carried the expected filter string.
    void Browse(const std::string& path)
    {
        ScriptedPrompter prompts;
        prompts.ExpectOpen({ path });
        dlg->ClickButton(IDC_BROWSE);
        ASSERT_EQ(prompts.fileDialogs().size(), 1u);
        EXPECT_TRUE(prompts.fileDialogs()[0].open);
        EXPECT_EQ(prompts.fileDialogs()[0].filter, "All files(*.*)|*.*|TXT file(*.txt)|*.txt||");
    }

    void OpenPort()
    {
        ASSERT_TRUE(peer.ok());
        kdrive::OpenOver(*dlg, peer);
    }

    // Forwards the caller's condition to kdrive::Await, which returns whether it became true.
    template <typename Done> bool Await(Done done) { return kdrive::Await(done); }

    // Plays the instrument: one "GETNEXT" per piece until "SENDFINISH" came,
    // then the request that completes it. Returns the lines received.
    std::vector<std::string> FetchFramed()
    {
        std::vector<std::string> lines;
        std::string pending;
        // At most 100 requests bound the loop if the dialog never sends SENDFINISH.
        for (int request = 0; request < 100; ++request) {
            EXPECT_TRUE(peer.Send("GETNEXT\r\n"));
            // The check comes after the Send, so the final request goes out before the loop ends.
            if (!lines.empty() && lines.back() == "SENDFINISH")
                break;
            // Waits up to 1.5 s for the first byte of a reply, then keeps reading in 60 ms slices
            // until the line goes quiet, so a reply split across reads is joined.
            std::string piece = peer.Receive(1, 1500);
            for (std::string more; (more = peer.Receive(1, 60)).size();)
                piece += more;
            // Every piece must end in CR LF. That ending is removed before the piece joins
            // pending, which can collect one framed line across several pieces.
            if (piece.size() < 2 || piece.compare(piece.size() - 2, 2, "\r\n") != 0) {
                ADD_FAILURE() << "piece without CR LF: " << piece;
                break;
            }
            pending += piece.substr(0, piece.size() - 2);
            // A line is complete once the two-byte end mark appears. It must begin with the
            // two-byte start mark, and only the text between the marks is kept; SENDFINISH arrives
            // framed the same way.
            const std::size_t end = pending.find("\x1C\x1D");
            if (end != std::string::npos) {
                EXPECT_EQ(pending.substr(0, 2), "\x1A\x1B");
                lines.push_back(pending.substr(2, end - 2));
                pending.clear();
            }
        }
        return lines;
    }

    // StatusLog accumulates the dialog's status messages, and tests search it for substrings.
    bool LogHas(const std::string& text) { return dlg->StatusLog.find(text) != std::string::npos; }

    SerialPtyPeer peer;
    std::unique_ptr<CKestrionDlg> dlg;
};

TEST_F(UploadDialogTest, BrowseAnAlignmentFileListsItsBlocks)
{
    Browse(kTwoBlocks);
    plat::ListBox* blocks = dlg->listBox(IDC_BLOCK_LIST);
    ASSERT_EQ(blocks->GetCount(), 2);
    EXPECT_EQ(blocks->GetText(0), "A");
    EXPECT_EQ(blocks->GetText(1), "B");
    EXPECT_EQ(blocks->GetCurSel(), 0);
    // The .HLN extension gives upload type 11, the type the instrument must later name.
    EXPECT_EQ(dlg->UploadType, 11);
    EXPECT_EQ(dlg->UploadPath, kTwoBlocks);
    EXPECT_EQ(dlg->GetItemText(IDC_UPLOAD_PATH), kTwoBlocks);
    EXPECT_EQ(dlg->GetItemText(IDC_DATA_TYPE), "  Corvanta Application -> Horizental Alignment File");
    EXPECT_EQ(dlg->GetItemText(IDC_DATA_TEXT).substr(0, 20), "BeginRoad,2\r\n>>A,2\r\n");
    // RoadText is indexed from 0, so index 1 is block B with its single line.
    EXPECT_EQ(dlg->RoadText[1], "0.0000,3,99999999.999,500.0000,500.0000\r\n");

    // Another file replaces list and text; a cancelled dialog changes nothing.
    Browse(GALVORA_FIXTURES "/exchange/transfer_upload.TLN");
    // The .TLN file has no blocks, so the list empties and the type becomes 13. Its first line has
    // an empty section name.
    EXPECT_EQ(blocks->GetCount(), 0);
    EXPECT_EQ(dlg->UploadType, 13);
    EXPECT_EQ(dlg->DataText.substr(0, 12), ",S0 orphan\r\n");
    {
        ScriptedPrompter prompts;
        prompts.ExpectOpenCancel();
        dlg->ClickButton(IDC_BROWSE);
    }
    // Cancelling the open dialog keeps the previous file's type.
    EXPECT_EQ(dlg->UploadType, 13);

    // A file that cannot be read: path and type set, no text, no message.
    Browse("/nonexistent/points.CPT");
    EXPECT_EQ(dlg->UploadPath, "/nonexistent/points.CPT");
    // The type follows the .CPT extension even though nothing could be read.
    EXPECT_EQ(dlg->UploadType, 10);
    EXPECT_EQ(dlg->DataText, "");
    EXPECT_EQ(dlg->GetItemText(IDC_DATA_TYPE), "  Corvanta Application -> Fixed Point File");
}

TEST_F(UploadDialogTest, UploadsTheChosenBlockOnRequests)
{
    Browse(kTwoBlocks);
    OpenPort();
    dlg->ClickButton(IDC_UPLOAD);
    EXPECT_FALSE(dlg->item(IDC_UPLOAD)->isEnabled()) << "disabled while the worker runs";
    // The instrument names type 11, which matches the loaded file, so the worker goes on to answer
    // requests.
    ASSERT_TRUE(peer.Send("UPLOAD11\r\n"));
    // Block A's two lines and SENDFINISH make three items, which give the 33, 66 and 100 percent
    // entries below: 1/3, 2/3 and 3/3.
    EXPECT_EQ(FetchFramed(),
        (std::vector<std::string> { "0.0000,0,99999999.999,1000.0000,2000.0000",
            "100.0000,3,99999999.999,1000.0000,2100.0000", "SENDFINISH" }));
    // Upload becomes enabled again only when the worker ends, so both conditions are awaited
    // together.
    ASSERT_TRUE(Await([&] { return LogHas("Data upload finished!") && dlg->item(IDC_UPLOAD)->isEnabled(); }));
    for (const char* percent :
        { "]: Already upload 33%!\r\n", "]: Already upload 66%!\r\n", "]: Already upload 100%!\r\n" })
        EXPECT_TRUE(LogHas(percent)) << percent << dlg->StatusLog;
    EXPECT_EQ(dlg->UploadLines.back(), "SENDFINISH");

    // Block B, chosen by the user, in plain mode.
    user::ClickRow(dlg->listBox(IDC_BLOCK_LIST), 1);
    // In plain mode lines go out with CR LF only, without marks, and no UPLOAD line is sent before
    // the first GETNEXT here.
    dlg->checkBox(IDC_PLAIN_MODE)->setChecked(true);
    dlg->ClickButton(IDC_UPLOAD);
    EXPECT_EQ(dlg->StatusLog.find("33%"), std::string::npos) << "the log starts afresh";
    ASSERT_TRUE(peer.Send("GETNEXT\r\n"));
    // 41 bytes: block B's single line with its CR LF.
    EXPECT_EQ(peer.Receive(41), "0.0000,3,99999999.999,500.0000,500.0000\r\n");
    ASSERT_TRUE(peer.Send("GETNEXT\r\n"));
    EXPECT_EQ(peer.Receive(12), "SENDFINISH\r\n");
    ASSERT_TRUE(Await([&] { return LogHas("Data upload finished!"); }));
}

TEST_F(UploadDialogTest, EveryBlockOfALongAlignmentFileCanBeSent)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/long.HLN";
    // Lines end in CR CR LF, which the loader reads as one line end, and the 120 blocks go past
    // the hundredth.
    std::string bytes = "BeginRoad,120\r\r\n";
    for (int b = 0; b < 120; ++b)
        bytes += ">>B" + std::to_string(b) + ",1\r\r\n" + std::to_string(b) + ".0000,0,0,0,0\r\r\n";
    bytes += "EndRoad";
    {
        QFile out(QString::fromStdString(path));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    Browse(path);
    plat::ListBox* blocks = dlg->listBox(IDC_BLOCK_LIST);
    ASSERT_EQ(blocks->GetCount(), 120);
    EXPECT_EQ(blocks->GetText(119), "B119");

    OpenPort();
    dlg->checkBox(IDC_PLAIN_MODE)->setChecked(true);
    // Blocks 100 and 119 are each sent alone in plain mode: the block's one line, then SENDFINISH.
    for (const int block : { 100, 119 }) {
        user::ClickRow(blocks, block);
        dlg->ClickButton(IDC_UPLOAD);
        const std::string line = std::to_string(block) + ".0000,0,0,0,0\r\n";
        ASSERT_TRUE(peer.Send("GETNEXT\r\n"));
        EXPECT_EQ(peer.Receive(line.size()), line);
        ASSERT_TRUE(peer.Send("GETNEXT\r\n"));
        EXPECT_EQ(peer.Receive(12), "SENDFINISH\r\n");
        // Each upload must finish and re-enable the button before the next click.
        ASSERT_TRUE(
            Await([&] { return LogHas("Data upload finished!") && dlg->item(IDC_UPLOAD)->isEnabled(); }));
    }
}

// A cross-section file whose section name, put before each of its lines,
// would make its text far larger than the file: refused with a message that
// names it, as though nothing was read; the file before it is gone too.
TEST_F(UploadDialogTest, AFileThatWouldOutgrowItsSizeIsRefusedWithAMessage)
{
    Browse(kTwoBlocks);
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/crafted.TLN";
    // A 100000-byte section name over 20000 lines of 18 bytes makes a file of about 460 KB.
    // Repeating the name before each line would make about 2 GB, far past four times the file.
    std::string bytes = ">>" + std::string(100000, 'S') + ",1\r\r\n";
    for (int i = 0; i < 20000; ++i)
        bytes += "A,0,0,0,B,1,1,,\r\r\n";
    {
        QFile out(QString::fromStdString(path));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    {
        ScriptedPrompter prompts;
        prompts.ExpectOpen({ path });
        prompts.ExpectMessage(path
                + " cannot be loaded for upload: its text to send would take more than four times the "
                  "file's size, or more memory than there is.",
            plat::IDOK, plat::MsgIcon::Exclamation);
        dlg->ClickButton(IDC_BROWSE);
    }
    // The path and type still follow the chosen file, while the earlier file's text and blocks are
    // cleared.
    EXPECT_EQ(dlg->UploadPath, path);
    EXPECT_EQ(dlg->UploadType, 13);
    EXPECT_EQ(dlg->DataText, "");
    EXPECT_EQ(dlg->GetItemText(IDC_DATA_TEXT), "");
    EXPECT_EQ(dlg->listBox(IDC_BLOCK_LIST)->GetCount(), 0);
    EXPECT_EQ(dlg->GetItemText(IDC_DATA_TYPE), "  Corvanta Application -> Cross Section File");

    // Upload then has nothing to send.
    OpenPort();
    ScriptedPrompter prompts;
    // An empty upload is answered with a Stop icon, while a closed port gets an exclamation.
    prompts.ExpectMessageId(IDS_NO_UPLOAD_DATA, plat::IDOK, plat::MsgIcon::Stop);
    dlg->ClickButton(IDC_UPLOAD);
}

TEST_F(UploadDialogTest, ARefusedTypeStopsTheUpload)
{
    Browse(GALVORA_FIXTURES "/exchange/transfer_two_blocks.HLN");
    OpenPort();
    dlg->ClickButton(IDC_UPLOAD);
    // The instrument asks for type 13 while the loaded file is 11, so the worker logs the mismatch
    // and ends.
    ASSERT_TRUE(peer.Send("UPLOAD13\r\n"));
    ASSERT_TRUE(Await(
        [&] { return LogHas("Data type mismatch between QVM!") && dlg->item(IDC_UPLOAD)->isEnabled(); }));
    ASSERT_TRUE(peer.Send("GETNEXT\r\n"));
    // After the mismatch no worker answers requests, so nothing arrives within 300 ms.
    EXPECT_EQ(peer.Receive(1, 300), "");
}

TEST_F(UploadDialogTest, TypedTextWithoutLineEndSendsOnlyTheEnd)
{
    OpenPort();
    dlg->checkBox(IDC_PLAIN_MODE)->setChecked(true);
    // Text without CR LF yields no line, so SENDFINISH is the only line sent and alone counts as
    // 100%.
    dlg->SetItemText(IDC_DATA_TEXT, "typed without a line end");
    dlg->ClickButton(IDC_UPLOAD);
    // A request without CR LF is still taken as GETNEXT.
    ASSERT_TRUE(peer.Send("GETNEXT"));
    EXPECT_EQ(peer.Receive(12), "SENDFINISH\r\n");
    ASSERT_TRUE(Await([&] { return LogHas("Already upload 100%!"); }));
}

TEST_F(UploadDialogTest, RefusedStarts)
{
    // Port closed: message, log emptied, nothing starts.
    dlg->SetItemText(IDC_DATA_TEXT, "a\r\n");
    // The earlier entry shows that a refused start clears the log.
    dlg->AddStatus("earlier");
    {
        ScriptedPrompter prompts;
        prompts.ExpectMessageId(IDS_PORT_NOT_OPEN, plat::IDOK, plat::MsgIcon::Exclamation);
        dlg->ClickButton(IDC_UPLOAD);
    }
    EXPECT_EQ(dlg->StatusLog, "");
    EXPECT_EQ(dlg->GetItemText(IDC_STATUS_LOG), "");

    // Nothing to send.
    OpenPort();
    // The data box is empty while the port is open: the Stop message appears, the button stays
    // enabled and nothing answers GETNEXT.
    dlg->SetItemText(IDC_DATA_TEXT, "");
    {
        ScriptedPrompter prompts;
        prompts.ExpectMessageId(IDS_NO_UPLOAD_DATA, plat::IDOK, plat::MsgIcon::Stop);
        dlg->ClickButton(IDC_UPLOAD);
    }
    EXPECT_TRUE(dlg->item(IDC_UPLOAD)->isEnabled());
    ASSERT_TRUE(peer.Send("GETNEXT"));
    EXPECT_EQ(peer.Receive(1, 300), "");
}

TEST_F(UploadDialogTest, ClosingThePortStopsTheUpload)
{
    Browse(kTwoBlocks);
    OpenPort();
    dlg->ClickButton(IDC_UPLOAD);
    ASSERT_TRUE(peer.Send("GETNEXT"));
    // The first piece arriving shows that the worker is running.
    ASSERT_FALSE(peer.Receive(47).empty());
    dlg->ClickButton(IDC_CLOSE_PORT);
    EXPECT_TRUE(dlg->item(IDC_UPLOAD)->isEnabled());
    // Closing the port sets the global g_stopUpload to 1.
    EXPECT_EQ(g_stopUpload.load(), 1);
    // The worker is gone: a reopened port hears nothing from it.
    OpenPort();
    ASSERT_TRUE(peer.Send("GETNEXT"));
    EXPECT_EQ(peer.Receive(1, 300), "");

    // The download radio stops a running upload as well, and the dialog
    // ends with one running without waiting for the instrument.
    dlg->ClickButton(IDC_UPLOAD);
    ASSERT_TRUE(peer.Send("GETNEXT"));
    ASSERT_FALSE(peer.Receive(47).empty());
    dlg->ClickButton(IDC_RADIO_DOWNLOAD);
    EXPECT_EQ(g_stopUpload.load(), 1);
    dlg->ClickButton(IDC_RADIO_UPLOAD);
    dlg->ClickButton(IDC_UPLOAD);
    const auto before = std::chrono::steady_clock::now();
    // Destroying the dialog while a worker waits for GETNEXT must not block on the instrument, and
    // must take under two seconds.
    dlg.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
}

TEST_F(UploadDialogTest, PictureOfALoadedAlignment)
{
    Browse(kTwoBlocks);
    dlg->AddStatus("Already upload 50%!");
    // Saves a picture of the loaded dialog with a status line for inspection; only that the image
    // is not null is checked.
    const QImage picture = dlg->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    picture.save("/tmp/kestrion_upload_loaded.png");
}

// Block names in another code page than the program's, or cut off inside a
// character, are named in the list as the data box shows them in their
// header lines.
TEST_F(UploadDialogTest, TheBlockListNamesBlocksAsTheDataBoxShowsThem)
{
    // Three of the names are raw byte sequences and one is plain text, and each becomes a block
    // with one line.
    const std::string names[] = { "Cap\xE9", "\xB5\xE3\xB5\xE3", "K\xE7\x82", "Plain" };
    std::string bytes = "BeginRoad,4\r\n";
    for (const std::string& name : names)
        bytes += ">>" + name + ",1\r\n0.0000,1,0.0,0.0,0.0\r\n";
    bytes += "EndRoad\r\n";
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/names.HLN";
    {
        QFile out(QString::fromStdString(path));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    Browse(path);
    plat::ListBox* blocks = dlg->listBox(IDC_BLOCK_LIST);
    ASSERT_EQ(blocks->GetCount(), 4);
    const QTextDocument* box = dlg->multiEdit(IDC_DATA_TEXT)->document();
    for (int k = 0; k < 4; ++k) {
        const QString header = box->findBlockByNumber(1 + 2 * k).text();
        ASSERT_TRUE(header.startsWith(">>")) << k;
        // The name is what lies between the two leading characters and the last comma: ">>Plain,1"
        // gives Plain.
        const QString shown = header.mid(2, header.lastIndexOf(',') - 2);
        EXPECT_EQ(blocks->item(k)->text(), shown) << k;
        // The shown name holds no replacement character, and the list entry must match it exactly.
        EXPECT_FALSE(shown.contains(QChar::ReplacementCharacter)) << k;
    }
    EXPECT_EQ(blocks->item(3)->text(), "Plain");
}

// Run only by the test below, in a child process whose address space is
// limited: Browse of a file that the loader takes but the data box could
// not hold.
TEST(UploadUnderAMemoryLimit, DISABLED_BrowseOfAFileTooLargeForTheBox)
{
    const char* path = std::getenv("KESTRION_LARGE_UPLOAD");
    const char* budget = std::getenv("KESTRION_MEMORY_BUDGET_MB");
    // Both variables are set by the parent test below; without them this test stops here.
    ASSERT_TRUE(path && budget);
    auto dlg = std::make_unique<CKestrionDlg>();
    ASSERT_TRUE(dlg->Create(nullptr));

    // The limit: what the process holds now and the budget on top.
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    ASSERT_TRUE(statm >> pages);
    // The first field of statm is the process's total size in pages. Multiplied by the page size,
    // plus the budget in MB shifted left by 20 (96 MB adds 100663296 bytes), it gives the limit in
    // bytes.
    const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE))
        + (static_cast<rlim_t>(std::atoi(budget)) << 20);
    const rlimit as { limit, limit };
    // RLIMIT_AS caps the address space, so allocations beyond it fail while the file is loaded,
    // and the dialog must answer with the loader's message.
    ASSERT_EQ(setrlimit(RLIMIT_AS, &as), 0);

    ScriptedPrompter prompts;
    prompts.ExpectOpen({ path });
    prompts.ExpectMessage(std::string(path)
            + " cannot be loaded for upload: its text to send would take more than four times the "
              "file's size, or more memory than there is.",
        plat::IDOK, plat::MsgIcon::Exclamation);
    dlg->ClickButton(IDC_BROWSE);
    EXPECT_EQ(dlg->DataText, "");
    EXPECT_EQ(dlg->GetItemText(IDC_DATA_TEXT), "");
    // The type is 10 from the .CPT extension even though loading was refused.
    EXPECT_EQ(dlg->UploadType, 10);

    // The program goes on: a small file loads.
    prompts.ExpectOpen({ kTwoBlocks });
    dlg->ClickButton(IDC_BROWSE);
    EXPECT_EQ(dlg->listBox(IDC_BLOCK_LIST)->GetCount(), 2);
    EXPECT_EQ(dlg->GetItemText(IDC_DATA_TEXT).substr(0, 13), "BeginRoad,2\r\n");
}

// A point file of 24 MB loads within the loader's limit, but the data box
// would take several times that: with 96 MB to spare, Browse refuses it with
// the loader's message and the program goes on.
TEST(UploadUnderAMemoryLimit, AFileTooLargeForTheDataBoxIsRefusedWithAMessage)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/large.CPT";
    {
        std::string block;
        // 30000 point lines of 34 bytes make 1020000 bytes per write. 25 writes are needed to pass
        // 24 MiB, so the file ends at 25500000 bytes.
        for (int i = 0; i < 30000; ++i)
            block += "P" + std::to_string(100000 + i) + ",1000.000,2000.000,30.000\r\n";
        QFile out(QString::fromStdString(path));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        while (out.size() < (24 << 20))
            ASSERT_EQ(out.write(block.data(), static_cast<qint64>(block.size())),
                static_cast<qint64>(block.size()));
    }
    // Runs this same test binary in a child, filtered to the disabled test, so the address-space
    // limit never applies to this process.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KESTRION_LARGE_UPLOAD", QString::fromStdString(path));
    env.insert("KESTRION_MEMORY_BUDGET_MB", "96");
    // Under the address sanitizer a request that fails must come back as
    // it does without it, and freed memory must be given back at once.
    const QString asan = env.value("ASAN_OPTIONS");
    env.insert("ASAN_OPTIONS",
        (asan.isEmpty() ? QString() : asan + ":") + "allocator_may_return_null=1:quarantine_size_mb=0");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
        { "--gtest_also_run_disabled_tests",
            "--gtest_filter=UploadUnderAMemoryLimit.DISABLED_BrowseOfAFileTooLargeForTheBox" });
    // Waits up to four minutes for the child to finish.
    ASSERT_TRUE(child.waitForFinished(240000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // A filter that matched no test would also exit with code 0, so the output must show that one
    // test passed.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

} // namespace
