/*
 * Tests how a dialog moves values between its controls and its members. UpdateData(true) reads the
 * edits in order and stops at the first field that fails; it shows a message and puts the focus on
 * that edit. UpdateData(false) writes the members out, with doubles in fifteen significant digits.
 * The leading-number parsers behind the reads are checked on their own. A second page binds
 * combo-box and list-box selections by their text.
 */
#include "TestDialogs.h"

#include "ScriptedPrompter.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/Numbers.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// One read of the page: the texts put in edits 1001, 1006, 1007 and 1008, the range switches, the
// message expected (if any), and the members expected afterwards.
struct ExchangeCase {
    const char* label;
    const char* name;
    const char* first;
    const char* second;
    const char* count;
    bool rangedFirst;
    bool storedRange;
    const char* message; // "" when the exchange succeeds
    // Checked only when a message is expected: the edit that must end up focused with its whole
    // text selected.
    int failingId;
    std::string wantName;
    double wantFirst, wantSecond;
    int wantCount;
};

class DataExchangeRead : public ::testing::TestWithParam<ExchangeCase> { };

TEST_P(DataExchangeRead, StopsAtFirstBadFieldAndKeepsTheRest)
{
    testdlg::Register();
    const ExchangeCase& c = GetParam();
    testdlg::ExchangePage page;
    ASSERT_TRUE(page.Create(nullptr));
    page.rangedFirst = c.rangedFirst;
    // Going by the cases below, rangedFirst limits edit 1006 to 0..100 and storedRange limits edit
    // 1007 to 0..999999.
    page.storedRange = c.storedRange;
    page.SetItemText(1001, c.name);
    page.SetItemText(1006, c.first);
    page.SetItemText(1007, c.second);
    page.SetItemText(1008, c.count);

    ScriptedPrompter prompts;
    // The message box is scripted to be answered with OK, and only in the failing cases.
    if (*c.message)
        prompts.ExpectMessage(c.message, plat::IDOK, plat::MsgIcon::Exclamation, plat::MsgButtons::Ok);
    const bool ok = page.UpdateData(true);

    // Fields read before the failing one keep their new values; the others keep their start
    // values. For example, in BadSecond "n" and 8 are stored, "abc" fails, and second and count
    // stay 2 and 3.
    EXPECT_EQ(ok, *c.message == '\0');
    EXPECT_EQ(page.name, c.wantName);
    EXPECT_EQ(page.first, c.wantFirst);
    EXPECT_EQ(page.second, c.wantSecond);
    EXPECT_EQ(page.count, c.wantCount);
    if (*c.message) {
        QLineEdit* failing = page.edit(c.failingId);
        EXPECT_EQ(page.focusWidget(), failing);
        EXPECT_EQ(failing->selectedText(), failing->text());
    }
}

// Members start as name "start", first 1, second 2, count 3.
INSTANTIATE_TEST_SUITE_P(Cases, DataExchangeRead,
    ::testing::Values(
        ExchangeCase { "AllGood", "abc", "12.5", "-3", "7", false, false, "", 0, "abc", 12.5, -3, 7 },
        ExchangeCase {
            "LeadingNumber", "abc", "12abc", " 4e2 m", "7x", false, false, "", 0, "abc", 12, 400, 7 },
        ExchangeCase {
            "EmptyFirst", "abc", "", "5", "7", false, false, "Enter a number.", 1006, "abc", 1, 2, 3 },
        ExchangeCase { "ChainageText", "abc", "K12+5.50", "5", "7", false, false, "Enter a number.", 1006,
            "abc", 1, 2, 3 },
        ExchangeCase {
            "BadSecond", "n", "8", "abc", "7", false, false, "Enter a number.", 1007, "n", 8, 2, 3 },
        ExchangeCase { "BadCount", "n", "8", "9", "-", false, false, "Enter a number.", 1008, "n", 8, 9, 3 },
        ExchangeCase { "OutOfRangeKept", "n", "150", "9", "7", true, false,
            "Enter a number between 0 and 100.", 1006, "n", 1, 2, 3 },
        ExchangeCase { "InRange", "n", "100", "9", "7", true, false, "", 0, "n", 100, 9, 7 },
        ExchangeCase { "OutOfRangeStored", "n", "8", "1000000", "7", false, true,
            "Enter a number between 0 and 999999.", 1007, "n", 8, 1000000, 3 },
        ExchangeCase { "NotANumberSpelling", "n", "inf", "9", "7", false, false, "Enter a number.", 1006, "n",
            1, 2, 3 }),
    [](const auto& info) { return std::string(info.param.label); });

// UpdateData(false) and FormatDouble15 give the same text. For example, 123456.7890123456 rounds
// at the fifteenth digit to 123456.789012346, and 1e20 takes the exponent form.
TEST(DataExchange, ShowsDoublesWithFifteenSignificantDigits)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        { 1.0, "1" },
        { 500.0, "500" },
        { 0.1, "0.1" },
        { -2.5, "-2.5" },
        { 1.0 / 3.0, "0.333333333333333" },
        { 99999999.0, "99999999" },
        { 123456.7890123456, "123456.789012346" },
        { 1e20, "1e+20" },
        { 0.0, "0" },
    };
    testdlg::Register();
    testdlg::ExchangePage page;
    ASSERT_TRUE(page.Create(nullptr));
    for (const auto& c : cases) {
        page.first = c.value;
        page.UpdateData(false);
        EXPECT_EQ(page.GetItemText(1006), c.text) << c.value;
        EXPECT_EQ(plat::FormatDouble15(c.value), c.text);
    }
    // Showing reads nothing and never fails, whatever the controls held.
    page.SetItemText(1007, "junk");
    // Edit 1007's "junk" is overwritten by the member's value 2.
    EXPECT_TRUE(page.UpdateData(false));
    EXPECT_EQ(page.GetItemText(1007), "2");
    EXPECT_EQ(page.GetItemText(1008), "3");
    EXPECT_EQ(page.GetItemText(1001), "start");
}

// The parsers skip leading spaces and read the longest number at the start of the text, and ok is
// false when no number begins there. "0x1A" reads only the 0, "1,5" stops at the comma, 1e999
// clamps to the largest double, and the nan and inf spellings are refused.
TEST(Numbers, LeadingNumberParsing)
{
    const struct {
        const char* text;
        double value;
        bool ok;
    } cases[] = {
        { "12abc", 12, true },
        { "K12+5.50", 0, false },
        { "", 0, false },
        { "  -3.25", -3.25, true },
        { ".5", 0.5, true },
        { "-.5e1", -5, true },
        { "+7", 7, true },
        { "1e999", 1.7976931348623157e308, true },
        { "nan", 0, false },
        { "-inf", 0, false },
        { "0x1A", 0, true },
        { "1,5", 1, true },
        { "-", 0, false },
    };
    for (const auto& c : cases) {
        // ok starts at the opposite of the expected result, so the check proves the parser wrote
        // it.
        bool ok = !c.ok;
        EXPECT_EQ(plat::ParseLeadingDouble(c.text, &ok), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    bool ok = false;
    EXPECT_EQ(plat::ParseLeadingInt("12.7", &ok), 12);
    EXPECT_TRUE(ok);
    // No ok pointer is passed here; a value too large for int clamps to 2147483647.
    EXPECT_EQ(plat::ParseLeadingInt("99999999999"), 2147483647);
    EXPECT_EQ(plat::ParseLeadingInt("x1", &ok), 0);
    EXPECT_FALSE(ok);
}

} // namespace

namespace {

// Selected texts of a combo box and a list box, as the data exchange tool binds them.
class ChoicePage : public plat::Dialog {
public:
    ChoicePage()
        : plat::Dialog(testdlg::kPage)
    {
    }
    std::string port, entry;
    int portIndex = -1;
    bool withIndex = false;
    // The combo box 1009 is bound by text and, when withIndex is set, also by index. The list box
    // 1004 is bound by text only.
    void DoDataExchange(plat::DataExchange& dx) override
    {
        dx.CBString(1009, port);
        if (withIndex)
            dx.CBIndex(1009, portIndex);
        dx.LBString(1004, entry);
    }
};

TEST(DataExchange, ComboAndListTextsSelectTheirEntries)
{
    testdlg::Register();
    ChoicePage page;
    ASSERT_TRUE(page.Create(nullptr));
    plat::ComboBox* combo = page.comboBox(1009);
    plat::ListBox* list = page.listBox(1004);
    for (const char* s : { "COM10", "COM1", "com2", "/dev/ttyUSB0" })
        combo->AddString(s);
    for (const char* s : { "Block A", "Block B" })
        list->AddString(s);

    const struct {
        const char* shown;
        int selected;
    } cases[] = {
        { "COM1", 1 }, // the exact entry, not the first that begins with it
        { "COM2", 2 }, // without regard to case
        { "/dev/tty", 3 }, // else the first that begins with it
        { "LPT1", 3 }, // no such entry: the choice stays
    };
    for (const auto& c : cases) {
        page.port = c.shown;
        page.entry = "Block B";
        page.UpdateData(false);
        EXPECT_EQ(combo->GetCurSel(), c.selected) << c.shown;
        EXPECT_EQ(list->GetCurSel(), 1);
    }
    // Reading takes the selected entries' texts.
    combo->SetCurSel(2);
    list->SetCurSel(0);
    page.withIndex = true;
    EXPECT_TRUE(page.UpdateData(true));
    EXPECT_EQ(page.port, "com2");
    EXPECT_EQ(page.portIndex, 2);
    EXPECT_EQ(page.entry, "Block A");
    // Unlike the combo box, which keeps its choice, a list box given an unknown text drops its
    // selection to -1.
    page.entry = "Block C"; // not in the list: nothing selected
    page.UpdateData(false);
    EXPECT_EQ(list->GetCurSel(), -1);
}

} // namespace
