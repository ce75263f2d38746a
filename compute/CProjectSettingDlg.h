// The "Print Setting" dialog (template 142): the project texts and the chart
// scale of the printed pages, kept in the profile section `Project`, and the
// name of the compute page's current measured section. Modeless: every show
// loads the fields afresh, OK stores them and hides the dialog, Cancel only
// hides it. OK renames only the section the name was loaded from, and only
// while that section is still there.
#pragma once

#include "platform/Dialog.h"

#include <string>

namespace compute {
struct ComputeModel;
}

class CProjectSettingDlg : public plat::Dialog {
    Q_OBJECT
public:
    // `model` is the compute page's data, whose current measured section's
    // name the dialog shows and renames; may be null (no section then).
    explicit CProjectSettingDlg(compute::ComputeModel* model = nullptr);

    void SetComputeModel(compute::ComputeModel* model) { model_ = model; }

    std::string ClassText; // edit 1046 "Rock Type:"
    std::string CommentText; // edit 1051
    std::string NameText; // edit 1043 "Project Name:"
    std::string SurveyorText; // edit 1050
    std::string TypeText; // edit 1047 "Supporting:"
    std::string UnitText; // edit 1044 "Company:"
    std::string TimeText; // edit 1052 "Date:"
    std::string CheckUnitText; // edit 1053 "Supervisor:"
    std::string ChainageText; // edit 1006: the current measured section's name
    int ScaleTypeValue = -1; // radios 1067 (0, fitted) and 1068 (1, fixed)
    double ScaleValue = 0.0; // edit 1066: n of the fixed scale 1 : n

    void OnRadioSelfAdaptionScale();
    void OnRadioFixedScale();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& dx) override;
    void OnShowWindow(bool show) override;
    void OnOK() override;

private:
    // The compute page's current measured section; -1 when none.
    int CurrentSection() const;

    compute::ComputeModel* model_;
    // The section the chainage field was loaded from at the last show, and
    // the name it had then: the dialog is modeless, so by OK the page may
    // have another section chosen or new sections imported.
    int chainageSection_ = -1;
    std::string chainageLoaded_;
};
