// The "Compute Setting" dialog: what it shows, what it stores on OK and on
// Cancel, and the refusal of a bottom height that is not a number.
#include "compute/CComputeSetDlg.h"
#include "compute/ComputeSettings.h"

#include "ScriptedPrompter.h"
#include "platform/DataExchange.h"
#include "platform/IconButton.h"
#include "platform/Profile.h"
#include "res/ComputeCalcIds.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace res;

namespace {

// These are the four ComputeSet profile entries the dialog reads when it opens.
void StoreProfile(const std::string& h, const std::string& v, const std::string& minHeight, int mark)
{
    plat::WriteProfileString("ComputeSet", "OffsetH", h);
    plat::WriteProfileString("ComputeSet", "OffsetV", v);
    plat::WriteProfileString("ComputeSet", "MinHeight", minHeight);
    plat::WriteProfileInt("ComputeSet", "MarkPoint", mark);
}

std::string Stored(const char* entry) { return plat::GetProfileString("ComputeSet", entry, "<none>"); }

// Runs the dialog; each action runs in turn once the dialog is up.
int RunWith(CComputeSetDlg& dlg, std::vector<std::function<void()>> actions)
{
    for (std::size_t i = 0; i < actions.size(); ++i)
        QTimer::singleShot(static_cast<int>(i) * 10, &dlg, actions[i]);
    return dlg.Run();
}

void Type(CComputeSetDlg& dlg, int id, const char* text) { dlg.edit(id)->setText(text); }

} // namespace

TEST(ComputeSetDialog, ShowsTheProfileAndStoresOnOk)
{
    ScriptedPrompter prompts;
    StoreProfile("0.100", "-0.200", "1.5", 1);
    CComputeSetDlg dlg;
    std::string shownH, shownMin;
    bool checked = false, icons = false;
    const int code = RunWith(dlg, { [&] {
        shownH = dlg.GetItemText(IDC_OFFSET_H);
        shownMin = dlg.GetItemText(IDC_MIN_HEIGHT);
        checked = dlg.checkBox(IDC_MARK_POINT)->isChecked();
        // This compares the OK and Cancel icons with fixed resource numbers.
        icons = dlg.button(plat::kIdOk)->iconId() == 159 && dlg.button(plat::kIdCancel)->iconId() == 160;
        dlg.grab().save("/tmp/ccalc_compute_set.png");
        Type(dlg, IDC_OFFSET_H, "0.25");
        Type(dlg, IDC_OFFSET_V, "-1");
        Type(dlg, IDC_MIN_HEIGHT, "-3.5");
        dlg.checkBox(IDC_MARK_POINT)->setChecked(false);
        dlg.ClickButton(plat::kIdOk);
    } });
    EXPECT_EQ(code, plat::IDOK);
    // The profile text "0.100" is shown in its shortest form, while on OK the offsets are stored
    // with three decimals.
    EXPECT_EQ(shownH, "0.1");
    EXPECT_EQ(shownMin, "1.5");
    EXPECT_TRUE(checked);
    EXPECT_TRUE(icons);
    EXPECT_EQ(dlg.OffsetHValue, 0.25);
    EXPECT_EQ(dlg.OffsetVValue, -1);
    // The bottom height is kept and stored as the typed text, not reformatted as a number.
    EXPECT_EQ(dlg.MinHeightText, "-3.5");
    EXPECT_EQ(dlg.MarkPointValue, 0);
    EXPECT_EQ(Stored("OffsetH"), "0.250");
    EXPECT_EQ(Stored("OffsetV"), "-1.000");
    EXPECT_EQ(Stored("MinHeight"), "-3.5");
    EXPECT_EQ(plat::GetProfileInt("ComputeSet", "MarkPoint", -1), 0);
}

TEST(ComputeSetDialog, CancelStoresWhatWasTypedForTheNextOpening)
{
    ScriptedPrompter prompts;
    StoreProfile("0.000", "0.000", "", 0);
    {
        CComputeSetDlg dlg;
        const int code = RunWith(dlg, { [&] {
            Type(dlg, IDC_OFFSET_H, "2");
            Type(dlg, IDC_MIN_HEIGHT, "4");
            dlg.checkBox(IDC_MARK_POINT)->setChecked(true);
            dlg.ClickButton(plat::kIdCancel);
        } });
        EXPECT_EQ(code, plat::IDCANCEL);
    }
    // Even on Cancel the typed values are written, so the next opening shows them.
    EXPECT_EQ(Stored("OffsetH"), "2.000");
    EXPECT_EQ(Stored("MinHeight"), "4");
    EXPECT_EQ(plat::GetProfileInt("ComputeSet", "MarkPoint", -1), 1);

    // LoadComputeSettings reads the same entries, giving the offset as a number and the bottom
    // height as text.
    const compute::ComputeSettings s = compute::LoadComputeSettings();
    EXPECT_EQ(s.offsetH, 2);
    EXPECT_EQ(s.minHeight, "4");
    EXPECT_EQ(s.markPoint, 1);
}

TEST(ComputeSetDialog, BottomHeightThatIsNoNumberIsRefused)
{
    ScriptedPrompter prompts;
    StoreProfile("0.000", "0.000", "1", 0);
    // Exactly one warning with an exclamation icon is expected, answered with OK.
    prompts.ExpectMessage("Enter a number.", plat::IDOK, plat::MsgIcon::Exclamation);
    CComputeSetDlg dlg;
    bool stillOpen = false;
    const int code = RunWith(dlg,
        { [&] {
             Type(dlg, IDC_MIN_HEIGHT, "abc");
             dlg.ClickButton(plat::kIdOk);
         },
            [&] {
                // The dialog is still visible here, so the refused OK did not close it.
                stillOpen = dlg.isVisible();
                Type(dlg, IDC_MIN_HEIGHT, "2.5");
                dlg.ClickButton(plat::kIdOk);
            } });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(code, plat::IDOK);
    EXPECT_EQ(dlg.MinHeightText, "2.5");
    EXPECT_EQ(Stored("MinHeight"), "2.5");
}

TEST(ComputeSetDialog, CancelWithAFaultyFieldKeepsTheOpeningValuesFromThere)
{
    ScriptedPrompter prompts;
    StoreProfile("0.500", "0.700", "1", 0);
    // The message comes while the dialog closes.
    prompts.ExpectMessage("Enter a number.", plat::IDOK, plat::MsgIcon::Exclamation);
    CComputeSetDlg dlg;
    RunWith(dlg, { [&] {
        Type(dlg, IDC_OFFSET_H, "3");
        Type(dlg, IDC_OFFSET_V, "x");
        Type(dlg, IDC_MIN_HEIGHT, "9");
        dlg.ClickButton(plat::kIdCancel);
    } });
    EXPECT_EQ(Stored("OffsetH"), "3.000"); // exchanged before the faulty field
    // OffsetV fails, so it and the fields after it keep their profile values and the "9" typed for
    // the bottom height is not stored.
    EXPECT_EQ(Stored("OffsetV"), "0.700");
    EXPECT_EQ(Stored("MinHeight"), "1");

    // A bottom height that is no number, cancelled: the previous text stays.
    prompts.ExpectMessage("Enter a number.", plat::IDOK);
    CComputeSetDlg again;
    RunWith(again, { [&] {
        Type(again, IDC_MIN_HEIGHT, "deep");
        again.ClickButton(plat::kIdCancel);
    } });
    EXPECT_EQ(Stored("MinHeight"), "1");
}
