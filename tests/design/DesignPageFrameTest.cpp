// The design page frame: save prompt at program end, the remembered import
// filter, resizing, Enter and Escape.
#include "FileBytesForTests.h"
#include "TransectPageFixture.h"

#include "design/CHorizonPage.h"
#include "design/CVerticalPage.h"
#include "platform/ComboBox.h"
#include "platform/Profile.h"
#include "res/HorizonIds.h"
#include "res/VerticalIds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <memory>

using namespace pagetest;
using plat::IDNO;
using plat::IDYES;
using plat::MsgIcon;

namespace {

// A cross-section page whose export only counts its runs, so the save
// prompt can be tested apart from the file code.
class CountingTransectPage : public design::CTransectPage {
public:
    // Counts the calls instead of writing a file, so each case can check that Yes ran the export
    // exactly once and No ran it never.
    void OnExportAlignment() override { ++exports; }
    int exports = 0;
};

} // namespace

TEST(DesignPageSavePrompt, OnlyAModifiedPageAsksAndYesRunsItsExport)
{
    struct Case {
        const char* what;
        bool modify;
        // The button the prompter returns; with 0 no expectation is queued.
        int answer; // 0: no question expected
        int exports;
    } cases[] = {
        { "unchanged page", false, 0, 0 },
        { "changed page, No", true, IDNO, 0 },
        { "changed page, Yes", true, IDYES, 1 },
    };
    for (const Case& c : cases) {
        QWidget host;
        CountingTransectPage page;
        Host(host, page);
        ScriptedPrompter prompts;
        if (c.modify) {
            // Adding the entry "S1" is what marks the page modified in the changed cases.
            page.SetItemText(IDC_ENTRY_NAME, "S1");
            page.ClickButton(IDC_ADD_ENTRY);
        }
        if (c.answer)
            prompts.ExpectMessage("Alignment / Cross-section changed, do you want to save it ?", c.answer,
                MsgIcon::Question, plat::MsgButtons::YesNo);
        page.AskSaveOnExit();
        EXPECT_EQ(page.exports, c.exports) << c.what;
        // The frame may also destroy the window afterwards: no second question.
        page.DestroyWindow();
        // One message when a question was expected and none otherwise: DestroyWindow after
        // AskSaveOnExit never asks a second time.
        EXPECT_EQ(prompts.messages().size(), c.answer ? 1u : 0u) << c.what;
    }
}

// The reverse order: DestroyWindow asks the save question, answered No, and the later
// AskSaveOnExit asks nothing, so one message in all.
TEST(DesignPageSavePrompt, DestroyingAModifiedPageAsksOnce)
{
    QWidget host;
    design::CVerticalPage page;
    Host(host, page);
    page.Modified = 1;
    ScriptedPrompter prompts;
    prompts.ExpectMessageId(IDS_ASK_SAVE, IDNO);
    page.DestroyWindow();
    page.AskSaveOnExit();
    EXPECT_EQ(prompts.messages().size(), 1u);
}

TEST(DesignPageImportFilter, IndexIsPresetFromTheProfileAndStoredAfterOk)
{
    QWidget host;
    design::CHorizonPage page;
    Host(host, page);
    ScriptedPrompter prompts;
    std::string path;
    // AskImportFile returns the chosen path and filter index through these references.
    int index = 0;

    // No entry yet: filter 1.
    prompts.ExpectOpen({ "/tmp/a.xml" }, 2);
    ASSERT_TRUE(page.AskImportFile(path, index));
    // With no profile value yet the dialog opens on filter 1, the .HLN filter as the filter string
    // shows; the user picks 2, LandXML.
    EXPECT_EQ(prompts.fileDialogs().back().filterIndex, 1);
    EXPECT_EQ(prompts.fileDialogs().back().filter,
        "Horizontal Alignment File(*.HLN)|*.HLN|LandXML file(*.xml)|*.xml||");
    EXPECT_EQ(path, "/tmp/a.xml");
    EXPECT_EQ(index, 2);
    // After OK the chosen index is stored under "Horizon"/"FileFilter".
    EXPECT_EQ(plat::GetProfileInt("Horizon", "FileFilter", 0), 2);

    // The next dialog opens on that filter; Cancel stores nothing.
    prompts.ExpectOpenCancel();
    EXPECT_FALSE(page.AskImportFile(path, index));
    EXPECT_EQ(prompts.fileDialogs().back().filterIndex, 2);
    EXPECT_EQ(plat::GetProfileInt("Horizon", "FileFilter", 0), 2);
    // Each page has its own entry.
    EXPECT_EQ(plat::GetProfileInt("Transect", "FileFilter", 0), 0);
}

TEST_F(TransectPageTest, EnterAndEscapeLeaveThePageOpenAndUnchanged)
{
    AddSection("S1");
    AddElement("A", "0", "0", "B", "3", "0");
    // Each key is sent first to the start-name edit and then to the page itself; none of them may
    // close the page or change the entry and its record.
    for (int key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape }) {
        user::Key(page.edit(IDC_START_NAME), key);
        user::Key(&page, key);
    }
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(records(), (std::vector<std::string> { "A,0,0,0,B,3,0,," }));
    EXPECT_EQ(sections()->GetCount(), 1);
}

TEST_F(TransectPageTest, ResizeWidensTheListAndGivesTheHeightToTheDrawing)
{
    const QRect list0 = page.ItemRect(IDC_ELEMENT_LIST);
    const QRect draw0 = page.ItemRect(IDC_DRAW_AREA);
    const QRect entries0 = page.ItemRect(IDC_ENTRY_LIST);
    const QRect group0 = page.ItemRect(IDC_ELEMENT_GROUP);
    // The page grows by 140 pixels in width and 90 in height from the template size.
    const int dx = 140, dy = 90;
    page.MoveWindow(0, 0, page.width() + dx, page.height() + dy);
    // Lets the resize be delivered before the rectangles are read.
    QApplication::processEvents();

    const QRect list = page.ItemRect(IDC_ELEMENT_LIST);
    const QRect draw = page.ItemRect(IDC_DRAW_AREA);
    EXPECT_EQ(list.topLeft(), list0.topLeft());
    EXPECT_EQ(list.width(), list0.width() + dx);
    // The list's new height runs from its top to 5 pixels above the drawing area; since the
    // drawing keeps its top, the list keeps its template height.
    EXPECT_EQ(list.height(), draw0.top() - 5 - list0.top());
    EXPECT_EQ(list.top() + list.height(), draw.top() - 5);
    EXPECT_EQ(draw.topLeft(), draw0.topLeft());
    EXPECT_EQ(draw.size(), draw0.size() + QSize(dx, dy));
    // The entry list takes only the extra height, the element group takes both.
    EXPECT_EQ(page.ItemRect(IDC_ENTRY_LIST).size(), entries0.size() + QSize(0, dy));
    EXPECT_EQ(page.ItemRect(IDC_ELEMENT_GROUP).size(), group0.size() + QSize(dx, dy));

    // Shrinking back gives the sizes of the template again.
    page.MoveWindow(0, 0, page.width() - dx, page.height() - dy);
    QApplication::processEvents();
    // Shrinking by the same amounts gives the drawing area its template rectangle exactly.
    EXPECT_EQ(page.ItemRect(IDC_DRAW_AREA), draw0);
    EXPECT_EQ(page.ItemRect(IDC_ELEMENT_LIST).width(), list0.width());
}

TEST(DesignPageResize, TheListKeepsItsHeightThroughLargeDrops)
{
    // A page started large (a maximised frame), then shrunk in one step by
    // more than the list's height (the frame restored), on each page.
    struct Case {
        const char* what;
        std::function<std::unique_ptr<design::CDesignPage>()> make;
    } pages[] = {
        { "horizontal", [] { return std::make_unique<design::CHorizonPage>(); } },
        { "vertical", [] { return std::make_unique<design::CVerticalPage>(); } },
        { "cross-section", [] { return std::make_unique<design::CTransectPage>(); } },
    };
    for (const Case& p : pages) {
        QWidget host;
        const std::unique_ptr<design::CDesignPage> made = p.make(); // goes before its host
        design::CDesignPage& page = *made;
        Host(host, page);
        const QRect list0 = page.ItemRect(IDC_ELEMENT_LIST);
        const QRect draw0 = page.ItemRect(IDC_DRAW_AREA);
        const QSize size0 = page.size();
        // After any resize the list runs from its top to 5 pixels above the
        // drawing area.
        const int listHeight = draw0.top() - 5 - list0.top();
        // A list taller than 50 pixels makes the 250-pixel single drop below larger than the list
        // itself.
        ASSERT_GT(listHeight, 50) << p.what;
        struct Step {
            int dx, dy;
        } steps[]
            = { { 300, 600 }, { -100, -200 }, { 0, -250 }, { -200, -150 }, { 200, 400 }, { -200, -400 } };
        int dx = 0, dy = 0;
        for (const Step& step : steps) {
            dx += step.dx;
            dy += step.dy;
            // Sizes are taken from size0 plus the running totals, not from the previous size.
            page.MoveWindow(0, 0, size0.width() + dx, size0.height() + dy);
            QApplication::processEvents();
            const QRect list = page.ItemRect(IDC_ELEMENT_LIST);
            const QRect draw = page.ItemRect(IDC_DRAW_AREA);
            const std::string where
                = std::string(p.what) + ", step " + std::to_string(step.dx) + "," + std::to_string(step.dy);
            EXPECT_EQ(list.topLeft(), list0.topLeft()) << where;
            EXPECT_EQ(list.width(), list0.width() + dx) << where;
            EXPECT_EQ(list.height(), listHeight) << where;
            EXPECT_EQ(draw.topLeft(), draw0.topLeft()) << where;
            EXPECT_EQ(draw.size(), draw0.size() + QSize(dx, dy)) << where;
        }
        // Cleared so that destroying the page at the end of the iteration asks no save question.
        page.Modified = 0;
    }
}

TEST(DesignPageTemplates, EachPageHasItsCaptionsAndColumns)
{
    struct Case {
        std::unique_ptr<design::CDesignPage> page;
        const char* entryCaption;
        const char* elementCaption;
        int columns;
        bool images;
    };
    // The captions are compared as the templates hold them; only the horizontal page's element
    // list has an image list.
    Case cases[] = {
        { std::make_unique<design::CHorizonPage>(), "Horizontal Alignment", "Horiontal Alignment Element", 6,
            true },
        { std::make_unique<design::CVerticalPage>(), "Vertical Alignment", "Vertical Alignment Element", 5,
            false },
        { std::make_unique<design::CTransectPage>(), "Crosss Section", "Cross Section Element (In Clockwise)",
            10, false },
    };
    for (Case& c : cases) {
        QWidget host;
        Host(host, *c.page);
        EXPECT_EQ(c.page->GetItemText(IDC_ENTRY_GROUP), c.entryCaption);
        EXPECT_EQ(c.page->GetItemText(IDC_ELEMENT_GROUP), c.elementCaption);
        EXPECT_EQ(c.page->ElementList()->GetColumnCount(), c.columns);
        // A fresh page's element list reads an empty first cell, and the new page is not modified.
        EXPECT_EQ(c.page->ElementList()->GetItemText(0, 0), "");
        EXPECT_EQ(c.page->EntryList()->GetItemHeight(), 18);
        EXPECT_EQ(c.page->ElementList()->GetImageList() != nullptr, c.images) << c.entryCaption;
        EXPECT_EQ(c.page->Modified, 0);
        // Qt deletes a widget's children with it; detached, the page is deleted only by its
        // unique_ptr when cases goes out of scope.
        c.page->setParent(nullptr); // the host goes first
    }
}

TEST_F(TransectPageTest, ExitPromptYesThenCancelledDialogSavesNothing)
{
    AddSection("S1");
    AddElement("A", "0", "0", "B", "3", "0");
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/exit.TLN";

    // Cancelling the save dialog saves nothing and keeps the changes marked.
    prompts.ExpectMessageId(IDS_ASK_SAVE, IDYES, MsgIcon::Question);
    // Yes to the save question, then the save dialog cancelled.
    prompts.ExpectSaveCancel();
    page.AskSaveOnExit();
    // No file is written and Modified stays 1, so the changes are still marked for the next
    // question.
    EXPECT_EQ(page.Modified, 1);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
}

TEST(DesignPageSavePrompt, YesWritesTheSectionsOfTheRealPage)
{
    QWidget host;
    design::CTransectPage page;
    Host(host, page);
    // The real page's own export runs, not a counting one as in
    // OnlyAModifiedPageAsksAndYesRunsItsExport.
    page.AppendEntry("S1", { "A,0,0,0,B,3,0,," });
    page.Modified = 1;
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/exit.TLN";
    ScriptedPrompter prompts;
    prompts.ExpectMessageId(IDS_ASK_SAVE, IDYES, MsgIcon::Question);
    prompts.ExpectSave(path);
    page.DestroyWindow();
    // A successful save on Yes clears Modified.
    EXPECT_EQ(page.Modified, 0);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds a header ">>S1,1", the name and its record count of 1, then the record; each
    // line ends with \r\r\n.
    EXPECT_EQ(file.readAll().toStdString(), ">>S1,1\r\r\nA,0,0,0,B,3,0,,\r\r\n");
}

TEST(DesignPageImportOverChanges, AsksToSaveDiscardOrCancelBeforeTheFileReplacesThePage)
{
    // Each page: its unsaved edit, the file it imports, the names that file
    // holds, and the bytes its export writes for the edit.
    struct Case {
        const char* what;
        std::function<std::unique_ptr<design::CDesignPage>()> make;
        std::function<void(design::CDesignPage&)> edit;
        const char* file;
        std::vector<std::string> imported;
        // saved is the extension the export adds to the chosen name, savedBytes the whole file it
        // writes for the edit "Mine".
        const char* saved; // extension and bytes written by the export
        const char* savedBytes;
    };
    // An entry "Mine" with one element, typed into the page's fields.
    auto typed = [](std::vector<std::pair<int, const char*>> fields) {
        return [fields](design::CDesignPage& page) {
            page.SetItemText(IDC_ENTRY_NAME, "Mine");
            page.ClickButton(IDC_ADD_ENTRY);
            for (const auto& [id, text] : fields) {
                // IDC_HORIZON_RADIUS is a combo box, so its text is set through comboBox() instead
                // of SetItemText.
                if (id == IDC_HORIZON_RADIUS)
                    page.comboBox(id)->SetWindowText(text);
                else
                    page.SetItemText(id, text);
            }
            page.ClickButton(IDC_ADD_ELEMENT);
        };
    };
    const Case cases[] = {
        { "horizontal", [] { return std::make_unique<design::CHorizonPage>(); },
            typed({ { IDC_CHAINAGE, "0" }, { IDC_HORIZON_RADIUS, "+\xE2\x88\x9E" }, { IDC_NORTH, "0" },
                { IDC_EAST, "0" } }),
            "horizon_tunnel.xml", { "Bore East", "Adit" }, ".HLN",
            "BeginRoad,1\r\r\n>>Mine,1\r\r\n0.0000,0,99999999.999,0.0000,0.0000\r\r\nEndRoad" },
        { "vertical", [] { return std::make_unique<design::CVerticalPage>(); },
            typed({ { IDC_CHAINAGE, "0" }, { IDC_HEIGHT, "99" }, { IDC_VERTICAL_RADIUS, "0" },
                { IDC_TANGENT_LENGTH, "0" } }),
            "vertical_profiles.xml", { "Tunnel axis" }, ".VLN",
            "BeginRoad,1\r\r\n>>Mine,1\r\r\n0.0000,99.0000,0.0000,0.0000\r\r\nEndRoad" },
        { "cross-section", [] { return std::make_unique<design::CTransectPage>(); },
            typed({ { IDC_START_NAME, "A" }, { IDC_START_X, "0" }, { IDC_START_Y, "0" },
                { IDC_END_NAME, "B" }, { IDC_END_X, "3" }, { IDC_END_Y, "0" } }),
            "two_sections.xml", { "T1", "Tunnel 2" }, ".TLN", ">>Mine,1\r\r\nA,0,0,0,B,3,0,,\r\r\n" },
    };
    const std::vector<std::string> mine { "Mine" };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString() + "/";
        const std::string file = std::string(GALVORA_FIXTURES "/design/") + c.file;
        QWidget host;
        const std::unique_ptr<design::CDesignPage> made = c.make();
        design::CDesignPage& page = *made;
        Host(host, page);
        ScriptedPrompter prompts;
        auto names = [&] {
            std::vector<std::string> list;
            for (int i = 0; i < page.EntryList()->GetCount(); ++i)
                list.push_back(page.EntryList()->GetText(i));
            return list;
        };
        auto question = [&](int answer) {
            prompts.ExpectMessage("Alignment / Cross-section changed, do you want to save it ?", answer,
                MsgIcon::Question, plat::MsgButtons::YesNoCancel);
        };
        c.edit(page);
        ASSERT_EQ(page.Modified, 1);
        // Kept so the abandoned imports can be checked to leave the element rows as they were.
        const int rows = page.ElementList()->GetItemCount();

        // Cancel: no file is asked for and the page keeps its edit.
        question(plat::IDCANCEL);
        // Cancel: no file dialog opens and the page keeps its edit.
        page.ClickButton(IDC_IMPORT);
        // Yes, then the save dialog cancelled, or a save that fails: the
        // import is cancelled as well.
        question(IDYES);
        prompts.ExpectSaveCancel();
        page.ClickButton(IDC_IMPORT);
        // notafolder is a plain file, so a save to notafolder/mine cannot be made; the page shows
        // a Stop message and the import stops.
        WriteBytes(folder + "notafolder", "x");
        question(IDYES);
        prompts.ExpectSave(folder + "notafolder/mine");
        prompts.ExpectMessage("", plat::IDOK, MsgIcon::Stop);
        page.ClickButton(IDC_IMPORT);
        EXPECT_EQ(prompts.pending(), 0u);
        // Only the two save dialogs appeared; no open dialog followed any of the three refusals.
        EXPECT_TRUE(prompts.fileDialogs().size() == 2 && !prompts.fileDialogs().back().open);
        EXPECT_EQ(names(), mine);
        EXPECT_EQ(page.ElementList()->GetItemCount(), rows);
        EXPECT_EQ(page.Modified, 1);

        // Yes: the edit is saved, then the file is read.
        question(IDYES);
        prompts.ExpectSave(folder + "mine");
        prompts.ExpectOpen({ file });
        page.ClickButton(IDC_IMPORT);
        // The save ran before the open: c.saved was added to "mine", and the bytes are those of
        // the edit.
        EXPECT_EQ(ReadBytes(folder + "mine" + c.saved), c.savedBytes);
        EXPECT_EQ(names(), c.imported);
        EXPECT_EQ(page.Modified, 0);

        // Nothing unsaved: the import asks nothing first.
        prompts.ExpectOpenCancel();
        page.ClickButton(IDC_IMPORT);

        // No: the file replaces the edit, which is written nowhere.
        c.edit(page);
        question(IDNO);
        prompts.ExpectOpen({ file });
        page.ClickButton(IDC_IMPORT);
        EXPECT_EQ(prompts.pending(), 0u);
        EXPECT_EQ(names(), c.imported);
        // The folder holds only the file from the Yes path and notafolder: the No path and the
        // failed save wrote nothing.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
            (QStringList { QString::fromStdString("mine" + std::string(c.saved)), "notafolder" }));
        page.Modified = 0; // the page goes without the question of the program end
    }
}
