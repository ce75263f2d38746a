/*
 * Drives the print settings dialog through its item ids the way a user would. It checks what the
 * dialog stores in the Project section of the profile and in the model's measured-section names.
 * Each fixture clears that section and gives the dialog a model with two measured sections, the
 * second selected, before creating it. Tests then show the dialog, type, click radios, and press
 * OK or Cancel. Showing loads the stored fields and the selected section's name. OK checks a fixed
 * scale before writing anything, and on refusal it shows a message and keeps the dialog open.
 */
#include "compute/CProjectSettingDlg.h"
#include "compute/ComputeModel.h"
#include "compute/ProjectProfile.h"
#include "platform/Profile.h"
#include "res/PrintIds.h"

#include "ScriptedPrompter.h"
#include "UserActions.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>

#include <functional>

#include <gtest/gtest.h>

using namespace res;

namespace {

void ClearProjectSection()
{
    // Removes the whole Project section from the profile's INI file, and sync() writes the removal
    // out before the dialog reads it.
    QSettings settings(QString::fromStdString(plat::ProfileFilePath()), QSettings::IniFormat);
    settings.remove("Project");
    settings.sync();
}

bool HasProjectEntry(const std::string& entry)
{
    // A sentinel default tells an absent entry apart from a stored empty string.
    return plat::GetProfileString("Project", entry, "<missing>") != "<missing>";
}

// A dialog on a compute page's data with one measured section chosen.
struct Fixture {
    compute::ComputeModel model;
    // Members are initialised in declaration order, so model exists before its address is handed
    // to the dialog.
    CProjectSettingDlg dialog { &model };

    Fixture()
    {
        // Clears the profile before the dialog is created, so nothing stored by an earlier test is
        // loaded.
        ClearProjectSection();
        model.MeasuredCount = 2;
        model.MeasuredNames[0] = "K1+0.00";
        model.MeasuredNames[1] = "K1+20.00";
        // Section 1 is current, so the chainage field loads K1+20.00.
        model.SelectedMeasured = 1;
        dialog.Create(nullptr);
    }
    void Show() { dialog.ShowWindow(true); }
    std::string Text(int id) { return dialog.GetItemText(id); }
    void Type(int id, const std::string& text) { dialog.SetItemText(id, text); }
    void ClickRadio(int id)
    {
        QRadioButton* r = dialog.radio(id);
        // A real mouse click 5 pixels in, vertically centred on the button, so the dialog's own
        // radio handling runs rather than a direct setChecked.
        user::Click(r, QPoint(5, r->height() / 2));
    }
};

} // namespace

TEST(PrintSetting, TimeTextHasNoLeadingZeros)
{
    // Date and time parts print without padding, with two spaces between the date and the time.
    EXPECT_EQ(compute::ProjectTimeText(2016, 5, 7, 9, 5), "2016-5-7  9:5");
    EXPECT_EQ(compute::ProjectTimeText(2026, 12, 31, 23, 59), "2026-12-31  23:59");
    EXPECT_EQ(compute::ProjectTimeText(2000, 1, 1, 0, 0), "2000-1-1  0:0");
}

TEST(PrintSetting, FirstShowOnAFreshProfile)
{
    Fixture f;
    f.Show();
    for (int id : { IDC_PROJECT_NAME, IDC_PROJECT_UNIT, IDC_PROJECT_CLASS, IDC_PROJECT_TYPE,
             IDC_PROJECT_SURVEYOR, IDC_PROJECT_COMMENT, IDC_PROJECT_CHECK_UNIT })
        EXPECT_EQ(f.Text(id), "") << id;
    // The current local time in that format: a four-digit year, then month, day, hour and minute
    // with no leading zero.
    const QRegularExpression localTime("^\\d{4}-[1-9]\\d?-[1-9]\\d?  (0|[1-9]\\d?):(0|[1-9]\\d?)$");
    EXPECT_TRUE(localTime.match(QString::fromStdString(f.Text(IDC_PROJECT_TIME))).hasMatch())
        << f.Text(IDC_PROJECT_TIME);
    EXPECT_EQ(f.Text(IDC_PROJECT_CHAINAGE), "K1+20.00");
    EXPECT_TRUE(f.dialog.radio(IDC_RADIO_SELF_ADAPTION_SCALE)->isChecked());
    EXPECT_FALSE(f.dialog.radio(IDC_RADIO_FIXED_SCALE)->isChecked());
    // The fitted radio is the default, with the scale field showing 1 and disabled.
    EXPECT_EQ(f.Text(IDC_SCALE_VALUE), "1");
    EXPECT_FALSE(f.dialog.edit(IDC_SCALE_VALUE)->isEnabled());
    EXPECT_FALSE(HasProjectEntry("Time")); // nothing reaches the profile before OK
    EXPECT_FALSE(HasProjectEntry("Scale"));
}

TEST(PrintSetting, RadiosEnableTheScaleField)
{
    Fixture f;
    f.Show();
    f.ClickRadio(IDC_RADIO_FIXED_SCALE);
    EXPECT_TRUE(f.dialog.edit(IDC_SCALE_VALUE)->isEnabled());
    f.ClickRadio(IDC_RADIO_SELF_ADAPTION_SCALE);
    EXPECT_FALSE(f.dialog.edit(IDC_SCALE_VALUE)->isEnabled());
}

TEST(PrintSetting, OkStoresTheSectionAndRenamesTheCurrentMeasuredSection)
{
    Fixture f;
    f.Show();
    f.Type(IDC_PROJECT_NAME, "North Portal");
    f.Type(IDC_PROJECT_UNIT, "Tunnel Works");
    f.Type(IDC_PROJECT_CLASS, "III");
    f.Type(IDC_PROJECT_TYPE, "Shotcrete");
    f.Type(IDC_PROJECT_SURVEYOR, "A. Surveyor");
    f.Type(IDC_PROJECT_COMMENT, "second blast");
    f.Type(IDC_PROJECT_TIME, "yesterday");
    f.Type(IDC_PROJECT_CHECK_UNIT, "Supervision");
    f.Type(IDC_PROJECT_CHAINAGE, "K1+20.00 left");
    f.ClickRadio(IDC_RADIO_FIXED_SCALE);
    f.Type(IDC_SCALE_VALUE, "500");
    f.dialog.ClickButton(plat::kIdOk);

    EXPECT_FALSE(f.dialog.isVisible());
    const compute::ProjectProfile p = compute::ProjectProfile::Load();
    EXPECT_EQ(p.Name, "North Portal");
    EXPECT_EQ(p.Unit, "Tunnel Works");
    EXPECT_EQ(p.Class, "III");
    EXPECT_EQ(p.Type, "Shotcrete");
    EXPECT_EQ(p.Surveyor, "A. Surveyor");
    EXPECT_EQ(p.Comment, "second blast");
    EXPECT_EQ(p.Time, "yesterday");
    EXPECT_EQ(p.CheckUnit, "Supervision");
    EXPECT_EQ(p.ScaleType, 1);
    // The scale is stored with three decimals and shown again without them.
    EXPECT_EQ(plat::GetProfileString("Project", "Scale"), "500.000");
    // Only the section current at show time takes the chainage text.
    EXPECT_EQ(f.model.MeasuredNames[1], "K1+20.00 left");
    EXPECT_EQ(f.model.MeasuredNames[0], "K1+0.00");

    // The next show starts from what was stored; a typed date stays as typed.
    f.Show();
    EXPECT_EQ(f.Text(IDC_PROJECT_TIME), "yesterday");
    EXPECT_EQ(f.Text(IDC_PROJECT_CHAINAGE), "K1+20.00 left");
    EXPECT_EQ(f.Text(IDC_SCALE_VALUE), "500");
    EXPECT_TRUE(f.dialog.radio(IDC_RADIO_FIXED_SCALE)->isChecked());
    EXPECT_TRUE(f.dialog.edit(IDC_SCALE_VALUE)->isEnabled());
}

TEST(PrintSetting, FittedScaleStillStoresTheValueInTheField)
{
    Fixture f;
    f.Show();
    // With the fitted radio chosen, 0 is accepted and stored without any scale check.
    f.Type(IDC_SCALE_VALUE, "0"); // no scale is needed for a fitted chart
    f.dialog.ClickButton(plat::kIdOk);
    EXPECT_FALSE(f.dialog.isVisible());
    EXPECT_EQ(plat::GetProfileInt("Project", "ScaleType", -1), 0);
    EXPECT_EQ(plat::GetProfileString("Project", "Scale"), "0.000");
}

TEST(PrintSetting, RefusedScalesStoreNothingAndKeepTheDialogOpen)
{
    struct Case {
        const char* typed;
        const char* message;
    };
    // Non-numbers, empty text and values that are not above zero are refused.
    const Case cases[] = {
        { "abc", "Enter a number." }, { "", "Enter a number." }, { "0", "Enter a number greater than 0." },
        { "-250", "Enter a number greater than 0." },
        { "0.0004", "Enter a number greater than 0." }, // stored as 0.000
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Fixture f;
        f.Show();
        f.Type(IDC_PROJECT_NAME, "Changed");
        f.Type(IDC_PROJECT_CHAINAGE, "renamed");
        f.ClickRadio(IDC_RADIO_FIXED_SCALE);
        f.Type(IDC_SCALE_VALUE, c.typed);
        {
            // The prompter answers the expected exclamation message with OK, and its scope ends
            // before the dialog's state is checked.
            ScriptedPrompter prompts;
            prompts.ExpectMessage(c.message, plat::IDOK, plat::MsgIcon::Exclamation);
            f.dialog.ClickButton(plat::kIdOk);
        }
        EXPECT_TRUE(f.dialog.isVisible());
        // A refusal writes nothing: neither the typed name nor the scale type reaches the profile,
        // and the section keeps its name.
        EXPECT_FALSE(HasProjectEntry("Name"));
        EXPECT_FALSE(HasProjectEntry("ScaleType"));
        EXPECT_EQ(f.model.MeasuredNames[1], "K1+20.00");
    }
}

TEST(PrintSetting, CancelForgetsTheEdits)
{
    Fixture f;
    f.Show();
    f.Type(IDC_PROJECT_NAME, "North Portal");
    f.dialog.ClickButton(plat::kIdOk);
    f.Show();
    f.Type(IDC_PROJECT_NAME, "abandoned");
    f.Type(IDC_PROJECT_CHAINAGE, "abandoned");
    // Cancel hides the dialog without writing anything. The next show reloads the stored name and
    // section name and drops the abandoned text.
    f.dialog.ClickButton(plat::kIdCancel);
    EXPECT_FALSE(f.dialog.isVisible());
    EXPECT_EQ(compute::ProjectProfile::Load().Name, "North Portal");
    EXPECT_EQ(f.model.MeasuredNames[1], "K1+20.00");
    f.Show();
    EXPECT_EQ(f.Text(IDC_PROJECT_NAME), "North Portal");
    EXPECT_EQ(f.Text(IDC_PROJECT_CHAINAGE), "K1+20.00");
}

TEST(PrintSetting, ShowingTheOpenDialogAgainKeepsWhatIsTyped)
{
    Fixture f;
    f.Show();
    f.Type(IDC_PROJECT_NAME, "typed, not stored");
    f.Show(); // the bar's item while the dialog is open only activates it
    EXPECT_EQ(f.Text(IDC_PROJECT_NAME), "typed, not stored");
}

TEST(PrintSetting, WithoutACurrentSectionTheChainageIsNeitherLoadedNorWritten)
{
    Fixture f;
    // With no current section, showing leaves the chainage field empty, and OK writes its text
    // into no section.
    f.model.SelectedMeasured = -1;
    f.Show();
    EXPECT_EQ(f.Text(IDC_PROJECT_CHAINAGE), "");
    f.Type(IDC_PROJECT_CHAINAGE, "typed");
    f.Type(IDC_PROJECT_SURVEYOR, "B");
    f.dialog.ClickButton(plat::kIdOk);
    EXPECT_EQ(compute::ProjectProfile::Load().Surveyor, "B");
    EXPECT_EQ(f.model.MeasuredNames[0], "K1+0.00");
    EXPECT_EQ(f.model.MeasuredNames[1], "K1+20.00");
    // The field keeps its own text for the next show.
    f.Show();
    EXPECT_EQ(f.Text(IDC_PROJECT_CHAINAGE), "typed");
}

TEST(PrintSetting, OkRenamesOnlyTheSectionTheFieldWasLoadedFrom)
{
    // The dialog is modeless: between its show and OK the compute page may
    // choose another section or import new ones.
    struct Case {
        const char* what;
        int shownWith; // SelectedMeasured when the dialog is shown
        const char* typed; // nullptr: the field is left as loaded
        std::function<void(compute::ComputeModel&)> meanwhile;
        std::vector<std::string> names; // MeasuredNames[0..1] after OK
    };
    // choose switches the current section. import overwrites the first names, sets the count and
    // selects section 0, leaving later slots as they were.
    const auto choose = [](int s) { return [s](compute::ComputeModel& m) { m.SelectedMeasured = s; }; };
    const auto import = [](std::vector<std::string> names) {
        return [names](compute::ComputeModel& m) {
            m.MeasuredCount = static_cast<int>(names.size());
            for (std::size_t i = 0; i < names.size(); ++i)
                m.MeasuredNames[i] = names[i];
            m.SelectedMeasured = 0;
        };
    };
    // Text typed at show time goes to the section it was loaded from, even after another is
    // chosen. After an import the typed text is written nowhere, even when slot 1 still reads
    // K1+20.00 but lies past the new count of one. A field left empty at show writes nothing.
    const Case cases[] = {
        { "another section chosen, field untouched", 1, nullptr, choose(0), { "K1+0.00", "K1+20.00" } },
        { "another section chosen, field renamed", 1, "K1+20.00 left", choose(0),
            { "K1+0.00", "K1+20.00 left" } },
        { "shown before any section, one imported", -1, nullptr, import({ "K0+100.00" }),
            { "K0+100.00", "K1+20.00" } },
        { "other sections imported", 1, "renamed", import({ "K2+0.00", "K2+20.00" }),
            { "K2+0.00", "K2+20.00" } },
        { "fewer sections imported", 1, "renamed", import({ "K2+0.00" }), { "K2+0.00", "K1+20.00" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.model.SelectedMeasured = c.shownWith;
        f.Show();
        if (c.typed)
            f.Type(IDC_PROJECT_CHAINAGE, c.typed);
        c.meanwhile(f.model);
        f.dialog.ClickButton(plat::kIdOk);
        EXPECT_FALSE(f.dialog.isVisible());
        EXPECT_EQ(f.model.MeasuredNames[0], c.names[0]);
        EXPECT_EQ(f.model.MeasuredNames[1], c.names[1]);
    }
}

TEST(PrintSetting, WithoutAComputePageNothingBreaks)
{
    ClearProjectSection();
    // With no model, OK still closes the dialog and writes the profile; the chainage text has no
    // section to go to.
    CProjectSettingDlg dialog;
    dialog.Create(nullptr);
    dialog.ShowWindow(true);
    dialog.SetItemText(IDC_PROJECT_CHAINAGE, "K0+5.00");
    dialog.ClickButton(plat::kIdOk);
    EXPECT_FALSE(dialog.isVisible());
    // The default fitted scale type 0 is what gets stored.
    EXPECT_EQ(compute::ProjectProfile::Load().ScaleType, 0);
}

TEST(PrintSetting, LooksRight)
{
    Fixture f;
    f.Show();
    // Setting GALVORA_RENDER_DIR saves a screenshot of the shown dialog.
    if (const char* dir = std::getenv("GALVORA_RENDER_DIR"))
        f.dialog.grab().save(QString("%1/print_setting.png").arg(dir));
    // Top to bottom: Project Name, Company, Supervisor, Rock Type, Supporting,
    // Surveyor, Comment, Date, Chainage.
    const int order[] = { IDC_PROJECT_NAME, IDC_PROJECT_UNIT, IDC_PROJECT_CHECK_UNIT, IDC_PROJECT_CLASS,
        IDC_PROJECT_TYPE, IDC_PROJECT_SURVEYOR, IDC_PROJECT_COMMENT, IDC_PROJECT_TIME, IDC_PROJECT_CHAINAGE };
    // Each field must sit lower on the dialog than the one before it in this order.
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(f.dialog.ItemRect(order[i - 1]).top(), f.dialog.ItemRect(order[i]).top()) << order[i];
    EXPECT_EQ(f.dialog.windowTitle().toStdString(), "Print Setting");
}
