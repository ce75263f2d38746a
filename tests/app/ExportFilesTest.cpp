// What the three exports of the view share: the question before replacing the
// file actually written, and a stop message naming the file when it cannot be
// written, never a claim of success.
#include "ChildProcess.h"
#include "ScriptedPrompter.h"
#include "app/CGalvoraView.h"
#include "platform/ComboBox.h"
#include "platform/Resources.h"
#include "platform/SafeSave.h"
#include "res/ComputeCalcIds.h"
#include "res/ExportIds.h"
#include "res/PrintIds.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

// One row per export: the label for SCOPED_TRACE, the view member that runs the export, the
// extension the export adds to the chosen name, and the string id of its success message.
struct Export {
    const char* name;
    void (CGalvoraView::*command)();
    const char* ext;
    int finishedId;
};

// Every test below loops over all three rows, so a rule broken by one export fails with that
// export's name in the trace.
const Export kExports[] = {
    { "BMP", &CGalvoraView::OnSaveAsBmpImage, ".bmp", res::IDS_BMP_EXPORT_FINISHED },
    { "DXF", &CGalvoraView::OnSaveAsDxfFile, ".dxf", res::IDS_DXF_EXPORT_FINISHED },
    { "Excel", &CGalvoraView::OnSaveAsExcelFile, ".xls", res::IDS_EXCEL_EXPORT_FINISHED },
};

// Returns "<missing>" when the file cannot be opened, so a comparison against expected content
// also fails for a file that is not there instead of matching an empty one.
std::string ReadAll(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll().toStdString();
}

// ASSERT_TRUE in a void helper returns only from this helper, so a failed open records a failure
// and the calling test goes on.
void WriteFile(const std::string& path, const char* bytes)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class ExportFiles : public ::testing::Test {
protected:
    // Gives the compute page a small data set: a four-point design outline, one measured section
    // with two points, and matching point rows. The combo box gets the same section name, selected
    // to agree with SelectedMeasured = 0.
    void SetUp() override
    {
        view.OnInitialUpdate();
        compute::ComputeModel& m = view.ComputePage.Model();
        m.DesignX = { -4, -4, 4, 4 };
        m.DesignY = { 0, 6, 6, 0 };
        m.MeasuredCount = 1;
        m.SelectedMeasured = 0;
        m.MeasuredNames[0] = "K0+350.00";
        m.MeasuredX = { -4.2, 4.3 };
        m.MeasuredY = { 1, 1 };
        m.MeasuredRows[0] = { "a", "b" };
        m.PointRows = { { "a", "-4.2000", "1.0000" }, { "b", "4.3000", "1.0000" } };
        view.ComputePage.MeasuredCombo()->AddString("K0+350.00");
        view.ComputePage.MeasuredCombo()->SetCurSel(0);
    }
    // Joins the temporary folder and a name, e.g. "project" gives <dir>/project; the export itself
    // adds the extension.
    std::string PathOf(const std::string& name) const { return (dir.path() + "/").toStdString() + name; }
    // Calls the chosen export through its member pointer, the same way for all three.
    void Run(const Export& e) { (view.*e.command)(); }

    // QTemporaryDir deletes the folder and its content with the fixture, so each test starts from
    // an empty folder; within one test the loop reuses it.
    QTemporaryDir dir;
    CGalvoraView view;
};

} // namespace

TEST_F(ExportFiles, AskBeforeReplacingTheFileActuallyWritten)
{
    for (const Export& e : kExports) {
        SCOPED_TRACE(e.name);
        // The dialog returns "project" but the export writes the name plus its extension, e.g.
        // <dir>/project.bmp, so the question must name that file.
        const std::string written = PathOf(std::string("project") + e.ext);
        // A file under the bare typed name is set up so that asking about it, or writing into it,
        // shows in the final check.
        WriteFile(PathOf("project"), "the name typed, never written");
        WriteFile(written, "old");
        const std::string question = plat::LoadStringWith(res::IDS_REPLACE_FILE, written);
        {
            ScriptedPrompter prompts;
            prompts.ExpectSave(PathOf("project"));
            // Answering No must leave the existing file as it was, and no finished message is
            // scripted for this round.
            prompts.ExpectMessage(question, plat::IDNO, plat::MsgIcon::Exclamation, plat::MsgButtons::YesNo);
            Run(e);
            EXPECT_FALSE(prompts.fileDialogs().at(0).overwritePrompt); // it would ask about "project"
        }
        EXPECT_EQ(ReadAll(written), "old");
        {
            ScriptedPrompter prompts;
            prompts.ExpectSave(PathOf("project"));
            // Yes lets the export go on, and the finished message must follow with an information
            // icon.
            prompts.ExpectMessage(question, plat::IDYES);
            prompts.ExpectMessageId(e.finishedId, plat::IDOK, plat::MsgIcon::Information);
            Run(e);
        }
        // Only checks that the content changed, not what was written.
        EXPECT_NE(ReadAll(written), "old");
        // Only the finished name counts: a new file is written without a question.
        ASSERT_TRUE(QFile::remove(QString::fromStdString(written)));
        {
            // With the target removed, only the save dialog and the finished message are scripted,
            // so a replace question here would be an unexpected message.
            ScriptedPrompter prompts;
            prompts.ExpectSave(PathOf("project"));
            prompts.ExpectMessageId(e.finishedId, plat::IDOK, plat::MsgIcon::Information);
            Run(e);
        }
        // The file under the typed name keeps its content through all three rounds of every
        // export.
        EXPECT_EQ(ReadAll(PathOf("project")), "the name typed, never written");
    }
}

TEST_F(ExportFiles, AFileThatCannotBeWrittenIsToldByName)
{
    // A regular file that the third failure case uses as if it were a folder.
    WriteFile(PathOf("plain"), "a regular file");
    struct Failure {
        const char* what;
        std::string chosen;
        std::string written;
    };
    for (const Export& e : kExports) {
        SCOPED_TRACE(e.name);
        // Creates a folder named like the target, e.g. taken.dxf, so the file the export writes
        // already exists as a directory.
        ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromStdString(std::string("taken") + e.ext)));
        // Each case holds the name the dialog returns and the path the report must contain, which
        // is that name plus the extension.
        const Failure failures[] = {
            { "missing folder", PathOf("missing/out"), PathOf(std::string("missing/out") + e.ext) },
            { "folder under the name", PathOf("taken"), PathOf(std::string("taken") + e.ext) },
            { "path under a file", PathOf("plain/out"), PathOf(std::string("plain/out") + e.ext) },
        };
        for (const Failure& f : failures) {
            SCOPED_TRACE(f.what);
            ScriptedPrompter prompts; // fails on the finished message or any other
            prompts.ExpectSave(f.chosen);
            prompts.ExpectMessage("", plat::IDOK, plat::MsgIcon::Stop, plat::MsgButtons::Ok);
            Run(e);
            // Exactly one message: the stop report, with no success message after it.
            ASSERT_EQ(prompts.messages().size(), 1u);
            // The report must contain the full path attempted, e.g. <dir>/missing/out.xls, not
            // only the name chosen in the dialog.
            EXPECT_NE(prompts.messages()[0].text.find(f.written), std::string::npos)
                << prompts.messages()[0].text;
        }
    }
    // The failed writes under "plain/out" left the regular file's content as it was.
    EXPECT_EQ(ReadAll(PathOf("plain")), "a regular file");
}

TEST_F(ExportFiles, AFileSizeLimitFailsTheWriteAndTheProgramGoesOn)
{
    // A full disk fails a write alike; the limit needs no special file system.
    for (const Export& e : kExports) {
        SCOPED_TRACE(e.name);
        const std::string written = PathOf(std::string("limited") + e.ext);
        // The lambda returns its messages flattened to one line each, prefixed "stop: " or "other:
        // " by icon; that text is all the checks below read.
        const std::string report = RunInChild([&] {
            // Writing past RLIMIT_FSIZE sends SIGXFSZ, which ends a process by default; with the
            // signal ignored, the write fails with EFBIG, whose strerror text is the "File too
            // large" checked below.
            plat::IgnoreFileSizeLimitSignal(); // as both programs' main does
            // Soft and hard limits of 1024 bytes, so a write past that size fails partway.
            const rlimit limit { 1024, 1024 };
            setrlimit(RLIMIT_FSIZE, &limit);
            ScriptedPrompter prompts;
            prompts.ExpectSave(written);
            prompts.ExpectMessage("", plat::IDOK, plat::MsgIcon::Stop);
            Run(e);
            std::string told;
            for (const plat::MessageRequest& m : prompts.messages())
                told += (m.icon == plat::MsgIcon::Stop ? "stop: " : "other: ") + m.text + "\n";
            return told;
        });
        // rfind(prefix, 0) returns 0 only when the report starts with "stop: ", so the first
        // message had the Stop icon.
        EXPECT_EQ(report.rfind("stop: ", 0), 0u) << report;
        // A single newline means a single message.
        EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report; // one message, no success
        EXPECT_NE(report.find(written), std::string::npos) << report;
        EXPECT_NE(report.find("File too large"), std::string::npos) << report;
        // No file is left under the target name after the failed write.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(written)));
    }
}
