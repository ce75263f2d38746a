// The README's Kestrion steps with the sample instrument (samples/kestrion/
// instrument.py) run as the README says, over its own pseudo-terminal and the
// real dialog: it takes an upload of a sample file and writes the lines it
// received, and it sends the sample download.
#include "../support/ScriptedPrompter.h"
#include "KestrionDialogDriver.h"
#include "exchange/CKestrionDlg.h"
#include "platform/ComboBox.h"
#include "platform/IniFile.h"
#include "platform/ListBox.h"
#include "platform/Profile.h"
#include "res/kestrion/KestrionDialogIds.h"
#include "res/kestrion/KestrionTransferIds.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

using namespace kres;

namespace {

std::string ReadAll(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<missing>");
}

// The lines of a sample file as a plain reading gives them: split at LF, the
// trailing CRs cut.
std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < bytes.size()) {
        std::size_t end = bytes.find('\n', from);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(from, end - from);
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        from = end + 1;
    }
    return lines;
}

std::string NameOf(const std::string& header) { return header.substr(2, header.find(',') - 2); }

// What the instrument should write for a cross-section file: every element
// line under its section's name and a comma, CR LF after each.
std::string ExpectedSections(const std::string& bytes)
{
    std::string out, section;
    for (const std::string& line : Lines(bytes)) {
        if (line.rfind(">>", 0) == 0)
            section = NameOf(line);
        else if (!line.empty())
            out += section + "," + line + "\r\n";
    }
    return out;
}

// ... and for an alignment file: the record lines of its first block.
std::string ExpectedFirstBlock(const std::string& bytes)
{
    std::string out;
    int headers = 0;
    for (const std::string& line : Lines(bytes)) {
        if (line.rfind(">>", 0) == 0)
            ++headers;
        else if (line.rfind("EndRoad", 0) == 0)
            break;
        else if (headers == 1)
            out += line + "\r\n";
    }
    return out;
}

// The sample instrument as a child process, its terminal a pipe.
class SampleInstrument {
public:
    explicit SampleInstrument(const QStringList& arguments)
    {
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start("/usr/bin/python3",
            QStringList { QString(GALVORA_REPO_SAMPLES "/kestrion/instrument.py") } + arguments);
    }
    ~SampleInstrument()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(2000);
        }
    }

    // The port it prints ("Port for Kestrion: /dev/pts/N"), or "" when it
    // printed none within ten seconds.
    std::string Port()
    {
        const QByteArray prefix = "Port for Kestrion: ";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            while (process_.canReadLine()) {
                const QByteArray line = process_.readLine().trimmed();
                if (line.startsWith(prefix))
                    return line.mid(prefix.size()).toStdString();
            }
            process_.waitForReadyRead(100);
        }
        return {};
    }

    void PressEnter()
    {
        process_.write("\n");
        process_.waitForBytesWritten(2000);
    }
    bool running() const { return process_.state() != QProcess::NotRunning; }
    // Ends its terminal (as closing it would) and waits for it to end.
    int Finish()
    {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000))
            return -1;
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    std::string Output()
    {
        return process_.readAll().toStdString() + process_.readAllStandardError().toStdString();
    }

private:
    QProcess process_;
};

struct UploadCase {
    const char* name;
    const char* sample; // in samples/
    const char* out; // the file the instrument writes; its extension names the type it asks for
    bool plain; // "Just as download / upload tools"
    std::string (*expected)(const std::string&);
};

TEST(SampleInstrument, TakesAnUploadAndWritesWhatItReceived)
{
    const UploadCase cases[] = {
        { "sections, plain lines", "Tunnel.TLN", "received.TLN", true, ExpectedSections },
        { "sections, framed", "Tunnel.TLN", "received.TLN", false, ExpectedSections },
        { "alignment block, framed", "Tunnel.HLN", "received.HLN", false, ExpectedFirstBlock },
    };
    for (const UploadCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const std::string out = dir.path().toStdString() + "/" + c.out;
        SampleInstrument instrument({ "--upload", QString::fromStdString(out) });
        const std::string port = instrument.Port();
        ASSERT_FALSE(port.empty()) << instrument.Output();

        // As the README says: upload mode, Browse the sample, the port's
        // path typed, Open Port, Upload; then Enter in the terminal.
        std::remove(plat::UserConfigFilePath("Kestrion.INI").c_str());
        CKestrionDlg dlg;
        ASSERT_TRUE(dlg.Create(nullptr));
        dlg.ClickButton(IDC_RADIO_UPLOAD);
        {
            ScriptedPrompter prompts;
            prompts.ExpectOpen({ std::string(GALVORA_REPO_SAMPLES "/") + c.sample });
            dlg.ClickButton(IDC_BROWSE);
        }
        dlg.checkBox(IDC_PLAIN_MODE)->setChecked(c.plain);
        dlg.comboBox(IDC_PORT)->setEditText(QString::fromStdString(port));
        dlg.ClickButton(IDC_OPEN_PORT);
        ASSERT_EQ(dlg.PortOpen, 1);
        dlg.ClickButton(IDC_UPLOAD);
        instrument.PressEnter();

        // The upload runs on the worker; the window takes its status lines.
        const auto finished = [&] {
            return dlg.StatusLog.find("Data upload finished!") != std::string::npos
                && dlg.item(IDC_UPLOAD)->isEnabled() && QFile::exists(QString::fromStdString(out));
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!finished() && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(finished()) << dlg.StatusLog;
        EXPECT_NE(dlg.StatusLog.find("Already upload 100%!"), std::string::npos) << dlg.StatusLog;

        EXPECT_EQ(instrument.Finish(), 0) << instrument.Output();
        const std::string sample = ReadAll(std::string(GALVORA_REPO_SAMPLES "/") + c.sample);
        ASSERT_FALSE(c.expected(sample).empty());
        EXPECT_EQ(ReadAll(out), c.expected(sample));
    }
}

// The download step: Enter in the terminal sends the sample download, which
// Export Data writes as the sample measurement file.
TEST(SampleInstrument, SendsTheSampleDownload)
{
    SampleInstrument instrument({});
    const std::string port = instrument.Port();
    ASSERT_FALSE(port.empty()) << instrument.Output();

    std::remove(plat::UserConfigFilePath("Kestrion.INI").c_str());
    CKestrionDlg dlg;
    ASSERT_TRUE(dlg.Create(nullptr));
    dlg.ClickButton(IDC_RADIO_DOWNLOAD);
    dlg.checkBox(IDC_PLAIN_MODE)->setChecked(true);
    dlg.comboBox(IDC_PORT)->setEditText(QString::fromStdString(port));
    dlg.ClickButton(IDC_OPEN_PORT);
    ASSERT_EQ(dlg.PortOpen, 1);
    {
        ScriptedPrompter prompts;
        prompts.ExpectMessageId(IDS_DOWNLOAD_FINISHED, plat::IDOK, plat::MsgIcon::Information);
        instrument.PressEnter();
        // Ticks start once all of it is queued, as in the download test.
        const std::string download = ReadAll(GALVORA_REPO_SAMPLES "/kestrion/SurveyDownload.txt");
        ASSERT_TRUE(kdrive::WaitQueued(dlg, static_cast<int>(download.size())));
        kdrive::TickUntilAnswered(dlg, prompts);
    }
    EXPECT_EQ(dlg.DownloadType, 16);

    QTemporaryDir dir;
    {
        ScriptedPrompter prompts;
        prompts.ExpectSave(dir.filePath("survey").toStdString());
        prompts.ExpectMessageId(IDS_EXPORT_FINISHED, plat::IDOK, plat::MsgIcon::Information);
        dlg.ClickButton(IDC_EXPORT_DATA);
    }
    EXPECT_EQ(ReadAll(dir.filePath("survey.OBS").toStdString()), ReadAll(GALVORA_REPO_SAMPLES "/Survey.obs"));
    EXPECT_EQ(instrument.Finish(), 0) << instrument.Output();
}

} // namespace
