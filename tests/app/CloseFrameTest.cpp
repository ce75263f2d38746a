// Closing Galvora with unsaved changes on the design pages: the question
// can keep the program running, and a save that does not happen never ends
// it.
#include "ScriptedPrompter.h"
#include "app/CGalvoraApp.h"
#include "app/CGalvoraView.h"
#include "app/CMainFrame.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/OutlookBar.h"
#include "res/AppIds.h"
#include "res/DesignIds.h"
#include "res/HorizonIds.h"
#include "res/VerticalIds.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using plat::IDCANCEL;
using plat::IDNO;
using plat::IDOK;
using plat::IDYES;
using plat::MsgButtons;
using plat::MsgIcon;

// The exact question each modified design page asks when a close is requested; the scripted
// prompter matches this text.
const char* const kAskSave = "Alignment / Cross-section changed, do you want to save it ?";

std::string ReadBytes(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    // A file that cannot be opened reads as "<missing>", so cases can expect absence with the same
    // string comparison they use for content.
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<missing>";
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    QFile f(QString::fromStdString(path));
    // Truncate makes the file hold exactly `bytes`, whatever it held before.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.data(), qint64(bytes.size()));
}

class CloseFrameTest : public ::testing::Test {
protected:
    // Each test starts with a fresh application; the table test also calls Start again after
    // resetting the app between cases.
    void SetUp() override { Start(); }

    void Start()
    {
        app = std::make_unique<CGalvoraApp>(CGalvoraApp::Options { 0, true });
        ASSERT_TRUE(app->InitInstance());
        // frame and view point into objects the app owns, so they are valid only until app is
        // reset.
        frame = app->MainFrame();
        view = frame->View();
        frame->showNormal();
        (void)QTest::qWaitForWindowExposed(frame);
    }
    // Shows a page from the navigation bar ("Functions" item).
    void Show(int item)
    {
        plat::OutlookBar* bar = frame->OutBar();
        // Clicks the centre of the item's rectangle so the page change goes through the bar's own
        // mouse handling; in these tests item 0 shows the horizontal page and item 1 the vertical
        // one.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->ItemRect(item).center());
    }
    // Adds an entry with one element on the page shown, as the user types
    // it: `fields` are the element's (id, text).
    void AddEntry(design::CDesignPage& page, const std::string& name,
        const std::vector<std::pair<int, const char*>>& fields)
    {
        page.SetItemText(res::IDC_ENTRY_NAME, name);
        page.ClickButton(res::IDC_ADD_ENTRY);
        for (const auto& [id, text] : fields) {
            // The horizontal radius field is a combo box, so its text is set through the combo and
            // not as a plain item text.
            if (id == res::IDC_HORIZON_RADIUS)
                page.comboBox(id)->SetWindowText(text);
            else
                page.SetItemText(id, text);
        }
        page.ClickButton(res::IDC_ADD_ELEMENT);
    }
    void AddAlignment(const std::string& name)
    {
        // One element at chainage 0 with north and east 0; its saved form is the .HLN text
        // expected by the last case of the table test.
        AddEntry(view->HorizonPage, name,
            { { res::IDC_CHAINAGE, "0" }, { res::IDC_HORIZON_RADIUS, "+\xE2\x88\x9E" },
                { res::IDC_NORTH, "0" }, { res::IDC_EAST, "0" } });
    }
    void AddProfile(const std::string& name)
    {
        // One vertical element at chainage 0 and height 99; the last test expects it saved as
        // 0.0000,99.0000,0.0000,0.0000.
        AddEntry(view->VerticalPage, name,
            { { res::IDC_CHAINAGE, "0" }, { res::IDC_HEIGHT, "99" }, { res::IDC_VERTICAL_RADIUS, "0" },
                { res::IDC_TANGENT_LENGTH, "0" } });
    }
    std::vector<std::string> Names(const design::CDesignPage& page)
    {
        std::vector<std::string> names;
        // Collects the entry list's texts in display order.
        for (int i = 0; i < page.EntryList()->GetCount(); ++i)
            names.push_back(page.EntryList()->GetText(i));
        return names;
    }
    // Closes through the exit command, as from the menu, rather than through the window's close
    // box.
    void Exit() { frame->Command(res::ID_APP_EXIT)->trigger(); }

    // dir is declared before folder, so the temporary folder already exists when folder's
    // initializer reads its path.
    QTemporaryDir dir;
    std::string folder = dir.path().toStdString() + "/";
    // Owns the whole application; resetting it tears down frame and view.
    std::unique_ptr<CGalvoraApp> app;
    CMainFrame* frame = nullptr;
    CGalvoraView* view = nullptr;
};

TEST_F(CloseFrameTest, OnlyASaveThatHappensOrANoEndsTheProgram)
{
    struct Case {
        const char* what;
        int answer; // to the question
        std::function<void(ScriptedPrompter&)> then; // the prompts that follow
        bool ends;
        const char* written; // bytes of folder/road.HLN afterwards
    };
    // Each case answers the save question differently. ends says whether the frame must be gone
    // afterwards, and written is the expected .HLN content or "<missing>".
    const Case cases[] = {
        { "Cancel in the question", IDCANCEL, [](ScriptedPrompter&) {}, false, "<missing>" },
        { "Yes, then Cancel in the save dialog", IDYES, [](ScriptedPrompter& p) { p.ExpectSaveCancel(); },
            false, "<missing>" },
        { "Yes, and the file cannot be written", IDYES,
            [this](ScriptedPrompter& p) {
                // A plain file named notafolder makes notafolder/road a path that cannot be
                // written, so the save fails and a stop message follows.
                WriteBytes(folder + "notafolder", "x");
                p.ExpectSave(folder + "notafolder/road").ExpectMessage("", IDOK, MsgIcon::Stop);
            },
            false, "<missing>" },
        { "No", IDNO, [](ScriptedPrompter&) {}, true, "<missing>" },
        { "Yes, saved", IDYES, [this](ScriptedPrompter& p) { p.ExpectSave(folder + "road"); }, true,
            "BeginRoad,1\r\r\n>>Main,1\r\r\n0.0000,0,99999999.999,0.0000,0.0000\r\r\nEndRoad" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case uses the app from SetUp; each later case restarts, because the previous
        // case reset the app.
        if (!app)
            Start();
        Show(0);
        design::CHorizonPage& page = view->HorizonPage;
        AddAlignment("Main");
        {
            // The prompter lives only for this close attempt, so its expectations cover that
            // attempt alone.
            ScriptedPrompter prompts;
            prompts.ExpectMessage(kAskSave, c.answer, MsgIcon::Question, MsgButtons::YesNoCancel);
            // Queues the prompts that follow the answer before Exit runs.
            c.then(prompts);
            Exit();
        }
        // A frame that is still visible means the close was abandoned; the file check then shows
        // whether any save happened.
        EXPECT_EQ(frame->isVisible(), !c.ends);
        EXPECT_EQ(ReadBytes(folder + "road.HLN"), c.written);
        if (!c.ends) {
            // Still running, the page shown with its edit, still unsaved.
            EXPECT_EQ(view->CurrentPage(), &page);
            EXPECT_TRUE(page.isVisible());
            EXPECT_EQ(Names(page), std::vector<std::string> { "Main" });
            EXPECT_EQ(page.Modified, 1);
            // The next close (the close box) asks again; No ends it.
            ScriptedPrompter prompts;
            prompts.ExpectMessage(kAskSave, IDNO);
            EXPECT_TRUE(frame->close());
            EXPECT_FALSE(frame->isVisible());
        }
        // Once ended, the pages going ask nothing more.
        ScriptedPrompter none;
        app.reset();
        // Removes any saved file so the next case starts without it.
        QFile::remove(QString::fromStdString(folder + "road.HLN"));
    }
}

TEST_F(CloseFrameTest, AnAlignmentNameTheExportRefusesKeepsTheProgramRunning)
{
    // An imported name the .HLN file cannot hold: the export shows it and
    // writes nothing until it is renamed.
    const std::string xml = folder + "refused.xml";
    WriteBytes(xml,
        "<LandXML><Alignments><Alignment name=\"EndRoad East\"><CoordGeom>"
        "<Line staStart=\"0\"><Start>0 0</Start><End>0 100</End></Line>"
        "</CoordGeom></Alignment></Alignments></LandXML>");
    Show(0);
    design::CHorizonPage& page = view->HorizonPage;
    {
        ScriptedPrompter prompts;
        // Scripts the import's open dialog, which is answered with the LandXML file.
        prompts.ExpectOpen({ xml });
        page.ClickButton(res::IDC_IMPORT);
        AddAlignment("Spare");
        // The imported alignment comes first, then the typed one.
        ASSERT_EQ(Names(page), (std::vector<std::string> { "EndRoad East", "Spare" }));

        prompts.ExpectMessage(kAskSave, IDYES, MsgIcon::Question, MsgButtons::YesNoCancel);
        // After Yes, an exclamation message is expected and no save dialog.
        prompts.ExpectMessage("", IDOK, MsgIcon::Exclamation);
        Exit();
        // Every scripted prompt was used, the last message names the refused alignment, and the
        // only file dialog was the import's open dialog.
        EXPECT_EQ(prompts.pending(), 0u);
        EXPECT_NE(prompts.messages().back().text.find("EndRoad East"), std::string::npos);
        EXPECT_TRUE(prompts.fileDialogs().size() == 1 && prompts.fileDialogs()[0].open) << "no save dialog";
    }
    // The program keeps running, with both alignments and the modified flag intact.
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(Names(page), (std::vector<std::string> { "EndRoad East", "Spare" }));
    EXPECT_EQ(page.Modified, 1);
    // No new file appears in the folder; it holds only the imported source.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { "refused.xml" });

    // A second Exit asks again, and No ends the program.
    ScriptedPrompter prompts;
    prompts.ExpectMessage(kAskSave, IDNO);
    Exit();
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(CloseFrameTest, ACancelOnOnePageKeepsEveryPageAndTheNextCloseAsksThemAgain)
{
    Show(0);
    AddAlignment("Main");
    Show(1);
    AddProfile("Profile");
    {
        // Horizontal No, vertical Cancel: nothing ends, nothing is lost.
        ScriptedPrompter prompts;
        // The pages ask in order, horizontal first; No there does not end the close once the
        // vertical page cancels.
        prompts.ExpectMessage(kAskSave, IDNO).ExpectMessage(kAskSave, IDCANCEL);
        Exit();
    }
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(view->CurrentPage(), &view->VerticalPage);
    EXPECT_EQ(Names(view->HorizonPage), std::vector<std::string> { "Main" });
    EXPECT_EQ(Names(view->VerticalPage), std::vector<std::string> { "Profile" });
    // Both flags stay set, including the horizontal page whose answer was No, so the next close
    // asks about it again.
    EXPECT_EQ(view->HorizonPage.Modified, 1);
    EXPECT_EQ(view->VerticalPage.Modified, 1);
    {
        // Both asked again; the vertical page saved this time.
        ScriptedPrompter prompts;
        // This time the vertical page answers Yes, and the save dialog returns folder/profile, to
        // which .VLN is added.
        prompts.ExpectMessage(kAskSave, IDNO).ExpectMessage(kAskSave, IDYES).ExpectSave(folder + "profile");
        Exit();
    }
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(ReadBytes(folder + "profile.VLN"),
        "BeginRoad,1\r\r\n>>Profile,1\r\r\n0.0000,99.0000,0.0000,0.0000\r\r\nEndRoad");
    // Destroys the app with an empty script, so any prompt during teardown would be unexpected.
    ScriptedPrompter none;
    app.reset();
}

} // namespace
