// The entry list of the design pages: Add, Delete and Edit Alignment Name,
// with their messages.
#include "TransectPageFixture.h"

#include "design/CHorizonPage.h"
#include "design/CVerticalPage.h"
#include "res/VerticalIds.h"

#include <functional>
#include <memory>

using namespace pagetest;
using plat::IDNO;
using plat::IDOK;
using plat::IDYES;
using plat::MsgIcon;

namespace {

// Collects the list box's item texts in display order, index 0 first, so a whole list can be
// checked with one EXPECT_EQ; an empty list gives an empty vector.
std::vector<std::string> Names(plat::ListBox* list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list->GetCount(); ++i)
        names.push_back(list->GetText(i));
    return names;
}

} // namespace

using DesignPageEntries = TransectPageTest;

// The first Add takes Modified from 0 to 1, selects the new row at index 0 and puts the focus back
// in the name edit, ready for the next name.
TEST_F(DesignPageEntries, AddSelectsTheNewEntryAndRefusesEmptyOrDuplicateNames)
{
    EXPECT_EQ(page.Modified, 0);
    AddSection("S1");
    EXPECT_EQ(Names(sections()), (std::vector<std::string> { "S1" }));
    EXPECT_EQ(sections()->GetCurSel(), 0);
    EXPECT_EQ(page.Modified, 1);
    EXPECT_TRUE(page.edit(IDC_ENTRY_NAME)->hasFocus());

    // Each expectation is queued before the action that must raise it, and its answer is what the
    // prompter returns; the refused Add leaves the list at one name.
    prompts.ExpectMessageId(IDS_NAME_EXISTS, IDOK, MsgIcon::Exclamation);
    AddSection("S1");
    prompts.ExpectMessageId(IDS_NEED_NAME, IDOK, MsgIcon::Exclamation);
    AddSection("");
    // Zero pending proves that both refused Adds showed their message, so neither refusal went
    // silently.
    EXPECT_EQ(prompts.pending(), 0u);

    // Letter case makes a different name.
    AddSection("s1");
    // The duplicate check compares names exactly: "s1" differs from "S1", so it becomes a second
    // entry, selected at index 1, and the table count reaches 2.
    EXPECT_EQ(Names(sections()), (std::vector<std::string> { "S1", "s1" }));
    EXPECT_EQ(sections()->GetCurSel(), 1);
    EXPECT_EQ(page.SectionTable().Count(), 2);
}

// Each of the four names is refused twice, once by Add and once by Edit Alignment Name on the
// selected "S1", with a message built from the name itself; eight messages in all.
TEST_F(DesignPageEntries, NamesTheFileCannotHoldAreRefusedSayingWhy)
{
    AddSection("S1");
    for (const char* bad : { "a,b", "a\nb", "a\rb", ">>S" }) {
        // Not the empty-name message: the name and the reason.
        const std::string why = plat::LoadStringWith(IDS_SECTION_NAME_UNSAVABLE, bad);
        prompts.ExpectMessage(why, IDOK, MsgIcon::Exclamation);
        AddSection(bad);
        prompts.ExpectMessage(why, IDOK, MsgIcon::Exclamation);
        Type(IDC_ENTRY_NAME, bad);
        Press(IDC_EDIT_ENTRY_NAME);
        // After a refused rename the focus stays in the name edit, so the user can correct the
        // name at once.
        EXPECT_TRUE(page.edit(IDC_ENTRY_NAME)->hasFocus());
    }
    // back() is the message from the last refused rename, of ">>S", so the full wording of the
    // refusal is checked once here.
    EXPECT_EQ(prompts.messages().back().text,
        "The cross-section name [ >>S ] cannot be saved: a name may hold no comma and no line break, and "
        "may not begin with \">>\". Please edit the name.");
    // After all eight refusals the list and the table still hold only the first "S1", unrenamed.
    EXPECT_EQ(Names(sections()), (std::vector<std::string> { "S1" }));
    EXPECT_EQ(page.SectionTable().Name(0), "S1");
    // The cross-section file has no "EndRoad" line, so that name is fine here.
    AddSection("EndRoad 1");
    // Count 2 shows "EndRoad 1" was accepted on the cross-section page, unlike the horizontal page
    // in AlignmentNamesMustNotEndTheRoadFile.
    EXPECT_EQ(page.SectionTable().Count(), 2);
}

TEST_F(DesignPageEntries, DeletingAMiddleEntryMovesTheLaterOnesUp)
{
    // The entries are made with AppendEntry, which shows no message; clicking row 1 selects "S2",
    // and Modified is reset so only the delete's effect on it is measured.
    page.AppendEntry("S1", { "a" });
    page.AppendEntry("S2", { "b1", "b2" });
    page.AppendEntry("S3", { "c" });
    user::ClickRow(sections(), 1);
    page.Modified = 0;

    // Answered No: the table keeps its three entries and Modified stays 0; the question names the
    // selected entry and offers Yes and No.
    prompts.ExpectMessage("The alignment / cross-section [ S2 ] will be deleted, are you sure to do that?",
        IDNO, MsgIcon::Question, plat::MsgButtons::YesNo);
    Press(IDC_DELETE_ENTRY);
    EXPECT_EQ(page.SectionTable().Count(), 3);
    EXPECT_EQ(page.Modified, 0);

    // An empty text with IDYES answers the next question whatever its wording.
    prompts.ExpectMessage("", IDYES); // any text
    Press(IDC_DELETE_ENTRY);
    EXPECT_EQ(Names(sections()), (std::vector<std::string> { "S1", "S3" }));
    // S3's records now sit at index 1 and index 2 holds none: the later entries moved up by one
    // slot instead of leaving a gap.
    EXPECT_EQ(page.SectionTable().Records(1), std::vector<std::string> { "c" });
    EXPECT_TRUE(page.SectionTable().Records(2).empty());
    // After a delete nothing is selected: no current row, an empty element list and a cleared name
    // edit.
    EXPECT_EQ(sections()->GetCurSel(), -1);
    EXPECT_EQ(rows()->GetItemCount(), 0);
    EXPECT_EQ(page.GetItemText(IDC_ENTRY_NAME), "");
    EXPECT_EQ(page.Modified, 1);

    // Nothing selected now.
    prompts.ExpectMessageId(IDS_SELECT_DELETE, IDOK, MsgIcon::Exclamation);
    Press(IDC_DELETE_ENTRY);
}

TEST_F(DesignPageEntries, DeletingTheOnlyEntryLeavesNothingToEdit)
{
    // Deleting the only entry empties the list; Add element then has no entry to add to, shows
    // IDS_SELECT_ENTRY and adds no row.
    AddSection("S1");
    prompts.ExpectMessage("", IDYES);
    Press(IDC_DELETE_ENTRY);
    EXPECT_EQ(sections()->GetCount(), 0);
    prompts.ExpectMessageId(IDS_SELECT_ENTRY, IDOK, MsgIcon::Exclamation);
    AddElement("A", "0", "0", "B", "3", "0");
    EXPECT_EQ(rows()->GetItemCount(), 0);
}

// Edit Alignment Name checks neither duplicates nor emptiness: renaming S2 to "S1" gives two "S1",
// and renaming it to "" stores an empty name in the list and the table.
TEST_F(DesignPageEntries, EditNameAcceptsEmptyAndDuplicateButAnEmptyNameCannotBeDeleted)
{
    AddSection("S1");
    AddSection("S2");
    Type(IDC_ENTRY_NAME, "S1");
    Press(IDC_EDIT_ENTRY_NAME);
    EXPECT_EQ(Names(sections()), (std::vector<std::string> { "S1", "S1" }));
    Type(IDC_ENTRY_NAME, "");
    Press(IDC_EDIT_ENTRY_NAME);
    EXPECT_EQ(Names(sections()), (std::vector<std::string> { "S1", "" }));
    EXPECT_EQ(sections()->GetCurSel(), 1);
    EXPECT_EQ(page.SectionTable().Name(1), "");

    // Delete treats the selected entry with the empty name like no selection: it shows
    // IDS_SELECT_DELETE, asks nothing and keeps both entries.
    prompts.ExpectMessageId(IDS_SELECT_DELETE, IDOK, MsgIcon::Exclamation);
    Press(IDC_DELETE_ENTRY);
    EXPECT_EQ(sections()->GetCount(), 2);

    // With no entry selected, renaming does nothing.
    sections()->SetCurSel(-1);
    page.Modified = 0;
    Type(IDC_ENTRY_NAME, "X");
    Press(IDC_EDIT_ENTRY_NAME);
    EXPECT_EQ(Names(sections()), (std::vector<std::string> { "S1", "" }));
    // Modified still 0 shows that the rename without a selection changed nothing.
    EXPECT_EQ(page.Modified, 0);
}

TEST_F(DesignPageEntries, ChoosingAnEntryShowsItsRows)
{
    // Each record is one comma-separated string; an entry may hold none, as S2 does.
    page.AppendEntry("S1", { "A,0,0,0,B,3,0,,", "B,3,0,1,C,0,3,1.570796,3" });
    page.AppendEntry("S2", {});
    user::ClickRow(sections(), 0);
    EXPECT_EQ(page.GetItemText(IDC_ENTRY_NAME), "S1");
    ASSERT_EQ(rows()->GetItemCount(), 2);
    // Row 1 is the record "B,3,0,1,C,0,3,1.570796,3": its 1-based number "2" comes first, the
    // fourth field "1" is shown as "Curve", and the other eight fields follow as stored, ten
    // columns in all.
    EXPECT_EQ(Row(rows(), 1),
        (std::vector<std::string> { "2", "B", "3", "0", "Curve", "C", "0", "3", "1.570796", "3" }));
    user::ClickRow(sections(), 1);
    EXPECT_EQ(rows()->GetItemCount(), 0);
    // Choosing entries only shows them: Modified stays 0.
    EXPECT_EQ(page.Modified, 0);
}

TEST(DesignPageTableLimit, AddBeyondTheLastSlotIsRefused)
{
    QWidget host;
    design::CHorizonPage page;
    Host(host, page);
    // AppendEntry returns true for each of the kAlignmentSlots entries; the counts below expect
    // that to be 100.
    for (int i = 0; i < design::CHorizonPage::kAlignmentSlots; ++i)
        ASSERT_TRUE(page.AppendEntry("H" + std::to_string(i), {}));
    ScriptedPrompter prompts;
    prompts.ExpectMessageId(IDS_TABLE_FULL, plat::IDOK, plat::MsgIcon::Exclamation);
    page.SetItemText(IDC_ENTRY_NAME, "one more");
    // With every slot taken, the Add button shows IDS_TABLE_FULL and neither the list nor the
    // table grows; AppendEntry then returns false.
    page.ClickButton(IDC_ADD_ENTRY);
    EXPECT_EQ(page.EntryList()->GetCount(), 100);
    EXPECT_EQ(page.AlignmentTable().Count(), 100);
    EXPECT_FALSE(page.AppendEntry("x", {}));
    EXPECT_EQ(page.EntryList()->GetCount(), 100);
}

// On the horizontal page "EndRoad" anywhere in a name is refused as well, and the message lists
// that rule beside the comma, line break and ">>" rules.
TEST(DesignPageRoadNames, AlignmentNamesMustNotEndTheRoadFile)
{
    QWidget host;
    design::CHorizonPage page;
    Host(host, page);
    ScriptedPrompter prompts;
    prompts.ExpectMessage(
        "The alignment name [ Main EndRoad ] cannot be saved: a name may hold no comma, no line break and no "
        "\"EndRoad\", and may not begin with \">>\". Please edit the name.",
        plat::IDOK, plat::MsgIcon::Exclamation);
    page.SetItemText(IDC_ENTRY_NAME, "Main EndRoad");
    page.ClickButton(IDC_ADD_ENTRY);
    EXPECT_EQ(page.EntryList()->GetCount(), 0);
}

// Add, Edit name, Delete and Delete element still act after a non-number in Start X raises its
// message; Add element and Update read that field and refuse.
TEST_F(DesignPageEntries, EntryCommandsGoOnPastANumberFieldTheyDoNotUse)
{
    // Start X is exchanged after the name field, so the name typed is read.
    AddSection("S1");
    AddElement("A", "0", "0", "B", "3", "0");
    page.Modified = 0;
    // Puts text into Start X and queues the "Enter a number." message that the next command is
    // expected to show while it reads the fields.
    auto badField = [this] {
        Type(IDC_START_X, "left");
        prompts.ExpectMessage("Enter a number.", IDOK, MsgIcon::Exclamation);
    };

    Type(IDC_ENTRY_NAME, "S2");
    badField();
    Press(IDC_ADD_ENTRY);
    EXPECT_EQ(Names(sections()), (std::vector<std::string> { "S1", "S2" }));

    Type(IDC_ENTRY_NAME, "S2b");
    badField();
    Press(IDC_EDIT_ENTRY_NAME);
    EXPECT_EQ(Names(sections()), (std::vector<std::string> { "S1", "S2b" }));

    badField();
    prompts.ExpectMessage("The alignment / cross-section [ S2b ] will be deleted, are you sure to do that?",
        IDYES, MsgIcon::Question);
    Press(IDC_DELETE_ENTRY);
    EXPECT_EQ(Names(sections()), (std::vector<std::string> { "S1" }));

    user::ClickRow(sections(), 0);
    user::ClickRow(rows(), 0);
    badField();
    prompts.ExpectMessageId(IDS_ASK_DELETE_ELEMENT, IDYES, MsgIcon::Question);
    Press(IDC_DELETE_ELEMENT);
    // The only element of S1 is gone, Modified is set to 1, and zero pending proves every queued
    // message was shown.
    EXPECT_TRUE(page.SectionTable().Records(0).empty());
    EXPECT_EQ(page.Modified, 1);
    EXPECT_EQ(prompts.pending(), 0u);

    // Add element and Update use the fields: they still refuse.
    AddElement("A", "0", "0", "B", "3", "0");
    user::ClickRow(rows(), 0);
    badField();
    Press(IDC_UPDATE_ELEMENT);
    badField();
    Press(IDC_ADD_ELEMENT);
    // Only the record added before the bad field remains: neither Update nor Add element changed
    // the records.
    EXPECT_EQ(page.SectionTable().Records(0), (std::vector<std::string> { "A,0,0,0,B,3,0,," }));
}

TEST(DesignPageEntryCommands, ReadTheNameWhateverTheNumberFieldsBeforeItHold)
{
    // Every number field that the exchange reads before the name, on each
    // page, holding text: the commands still take the name typed.
    struct Case {
        const char* what;
        std::function<std::unique_ptr<design::CDesignPage>()> make;
        int field;
    } cases[] = {
        { "horizontal chainage", [] { return std::make_unique<design::CHorizonPage>(); }, IDC_CHAINAGE },
        { "vertical chainage", [] { return std::make_unique<design::CVerticalPage>(); }, IDC_CHAINAGE },
        { "vertical height", [] { return std::make_unique<design::CVerticalPage>(); }, IDC_HEIGHT },
        { "section central angle", [] { return std::make_unique<design::CTransectPage>(); },
            IDC_CENTRAL_ANGLE },
        { "section end x", [] { return std::make_unique<design::CTransectPage>(); }, IDC_END_X },
        { "section radius", [] { return std::make_unique<design::CTransectPage>(); }, IDC_RADIUS },
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the case's text to any failure inside this iteration.
        SCOPED_TRACE(c.what);
        QWidget host;
        std::unique_ptr<design::CDesignPage> page = c.make();
        Host(host, *page);
        ScriptedPrompter prompts;
        // Types the name, puts "W" into the case's number field and queues the message that field
        // raises, then clicks the button.
        auto press = [&](int button, const char* name) {
            page->SetItemText(IDC_ENTRY_NAME, name);
            page->SetItemText(c.field, "W");
            prompts.ExpectMessage("Enter a number.", IDOK, MsgIcon::Exclamation);
            page->ClickButton(button);
        };
        // "V" is added with the number fields untouched, so it becomes the entry the later
        // commands must not pick up by mistake.
        page->SetItemText(IDC_ENTRY_NAME, "V");
        page->ClickButton(IDC_ADD_ENTRY);
        ASSERT_EQ(Names(page->EntryList()), std::vector<std::string> { "V" });

        // Add: "W" is new, not the stale "V".
        press(IDC_ADD_ENTRY, "W");
        EXPECT_EQ(Names(page->EntryList()), (std::vector<std::string> { "V", "W" }));
        EXPECT_EQ(page->EntryList()->GetCurSel(), 1);
        // Edit Alignment Name: the selected entry takes the name typed.
        press(IDC_EDIT_ENTRY_NAME, "W2");
        EXPECT_EQ(Names(page->EntryList()), (std::vector<std::string> { "V", "W2" }));
        // Delete Alignment asks for the selected entry and clears the name.
        page->SetItemText(c.field, "W");
        // Two messages are queued in order: the number-field message, then the delete question
        // naming the selected "W2", answered Yes.
        prompts.ExpectMessage("Enter a number.", IDOK, MsgIcon::Exclamation);
        prompts.ExpectMessage(
            "The alignment / cross-section [ W2 ] will be deleted, are you sure to do that?", IDYES,
            MsgIcon::Question);
        page->ClickButton(IDC_DELETE_ENTRY);
        EXPECT_EQ(Names(page->EntryList()), std::vector<std::string> { "V" });
        EXPECT_EQ(page->GetItemText(IDC_ENTRY_NAME), "");
        EXPECT_EQ(prompts.pending(), 0u);
        // Without this, destroying the page at the end of the iteration would ask to save, as
        // DestroyingAModifiedPageAsksOnce shows.
        page->Modified = 0; // no save question when the page goes
    }
}
