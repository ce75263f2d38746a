/*
 * Runs the print-setting dialog's data round trip. Each show reads the stored project profile and
 * the compute model's current section name into the members, then pushes them into the controls.
 * On OK, DoDataExchange pulls the controls back and checks the fixed scale, then the profile is
 * stored. The section is renamed only when it still holds the name read at the show. The two radio
 * handlers only switch the scale field on or off; the scale value is read at the exchange.
 */
#include "CProjectSettingDlg.h"

#include "compute/ComputeModel.h"
#include "compute/ProjectProfile.h"
#include "platform/DataExchange.h"
#include "platform/IconButton.h"
#include "platform/Numbers.h"
#include "platform/Resources.h"
#include "res/PrintIds.h"

#include <QDateTime>

CProjectSettingDlg::CProjectSettingDlg(compute::ComputeModel* model)
    : plat::Dialog(res::IDD_PROJECT_SETTING)
    , model_(model)
{
}

// Only the slot range is checked here; OnOK also checks MeasuredCount before it writes a name.
int CProjectSettingDlg::CurrentSection() const
{
    if (!model_)
        return -1;
    const int sel = model_->SelectedMeasured;
    return sel >= 0 && sel < compute::ComputeModel::kSectionSlots ? sel : -1;
}

bool CProjectSettingDlg::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    // A missing OK or Cancel button is skipped rather than dereferenced.
    if (plat::IconButton* ok = button(plat::kIdOk))
        ok->SetIcon(res::IDI_PRINT_SETTING_OK, 16, 0);
    if (plat::IconButton* cancel = button(plat::kIdCancel))
        cancel->SetIcon(res::IDI_PRINT_SETTING_CANCEL, 16, 0);
    onClicked(res::IDC_RADIO_SELF_ADAPTION_SCALE, [this] { OnRadioSelfAdaptionScale(); });
    onClicked(res::IDC_RADIO_FIXED_SCALE, [this] { OnRadioFixedScale(); });
    return true;
}

void CProjectSettingDlg::DoDataExchange(plat::DataExchange& dx)
{
    dx.Text(res::IDC_PROJECT_CLASS, ClassText);
    dx.Text(res::IDC_PROJECT_COMMENT, CommentText);
    dx.Text(res::IDC_PROJECT_NAME, NameText);
    dx.Text(res::IDC_PROJECT_SURVEYOR, SurveyorText);
    dx.Text(res::IDC_PROJECT_TYPE, TypeText);
    dx.Text(res::IDC_PROJECT_UNIT, UnitText);
    dx.Text(res::IDC_PROJECT_TIME, TimeText);
    dx.Text(res::IDC_PROJECT_CHECK_UNIT, CheckUnitText);
    dx.Text(res::IDC_PROJECT_CHAINAGE, ChainageText);
    dx.Radio(res::IDC_RADIO_SELF_ADAPTION_SCALE, ScaleTypeValue);
    dx.Text(res::IDC_SCALE_VALUE, ScaleValue);
    // A fixed scale 1 : n needs n > 0 as stored ("%.3f"), or the printed
    // chart would have none.
    const bool storesPositive = plat::ParseLeadingDouble(plat::Format("%.3f", ScaleValue)) > 0;
    // This check runs only on save and only if no earlier field has failed, so the user sees just
    // one error. A fitted scale (0) accepts any value. Worked: 0.0004 formats as "0.000" and
    // parses to 0, so a fixed scale fails.
    if (dx.save() && !dx.failed() && ScaleTypeValue == 1 && !storesPositive)
        dx.Fail(res::IDC_SCALE_VALUE, plat::LoadString(res::IDS_SCALE_NOT_POSITIVE));
}

void CProjectSettingDlg::OnShowWindow(bool show)
{
    plat::Dialog::OnShowWindow(show);
    if (!show)
        return;
    // With no current section, chainageSection_ stays -1 and ChainageText keeps its earlier text,
    // so OK renames nothing.
    chainageSection_ = CurrentSection();
    if (chainageSection_ != -1) {
        ChainageText = model_->MeasuredNames[chainageSection_];
        chainageLoaded_ = ChainageText;
    }

    // The profile is read again at every show, so edits dropped by Cancel do not come back.
    const compute::ProjectProfile p = compute::ProjectProfile::Load();
    NameText = p.Name;
    UnitText = p.Unit;
    ClassText = p.Class;
    TypeText = p.Type;
    SurveyorText = p.Surveyor;
    CommentText = p.Comment;
    TimeText = p.Time;
    CheckUnitText = p.CheckUnit;
    // A profile with no stored time shows the current date and time, which OK then stores.
    if (TimeText.empty()) {
        const QDateTime now = QDateTime::currentDateTime();
        TimeText = compute::ProjectTimeText(
            now.date().year(), now.date().month(), now.date().day(), now.time().hour(), now.time().minute());
    }
    ScaleTypeValue = p.ScaleType;
    ScaleValue = p.Scale;

    // This must follow every assignment above, because it copies the members into the controls.
    UpdateData(false);
    // Any value but 0 enables the scale field, including -1 when no radio is set.
    EnableItem(res::IDC_SCALE_VALUE, ScaleTypeValue != 0);
}

void CProjectSettingDlg::OnRadioSelfAdaptionScale() { EnableItem(res::IDC_SCALE_VALUE, false); }

void CProjectSettingDlg::OnRadioFixedScale() { EnableItem(res::IDC_SCALE_VALUE, true); }

void CProjectSettingDlg::OnOK()
{
    if (!UpdateData(true))
        return; // the exchange has told the user; nothing is stored

    // A fresh profile is built, and every one of its fields is written from the members.
    compute::ProjectProfile p;
    p.Name = NameText;
    p.Unit = UnitText;
    p.Class = ClassText;
    p.Type = TypeText;
    p.Surveyor = SurveyorText;
    p.Comment = CommentText;
    p.Time = TimeText;
    p.CheckUnit = CheckUnitText;
    p.ScaleType = ScaleTypeValue;
    p.Scale = ScaleValue;
    p.Store();

    // The printed pages and exports show the new name; the measured combo
    // keeps the text it got at import. A section chosen or imported since the
    // show keeps its own name.
    const int section = chainageSection_;
    // The MeasuredCount bound and the unchanged-name test stop a rename from landing on a section
    // that has been removed or renamed since the show.
    if (section != -1 && section < model_->MeasuredCount
        && model_->MeasuredNames[section] == chainageLoaded_) {
        model_->MeasuredNames[section] = ChainageText;
        // The loaded name follows the new one, so the stored pair keeps matching the model.
        chainageLoaded_ = ChainageText;
    }

    EndDialog(plat::kIdOk);
}
