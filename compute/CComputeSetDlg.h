// "Compute Setting" (dialog 143): the offsets added to the measured points,
// the bottom compute height, and the point marking of the printed chart.
// The dialog stores its fields in the profile section ComputeSet whenever it
// closes, OK or Cancel; the compute page applies them only on OK.
#pragma once

#include "platform/Dialog.h"

#include <string>

class CComputeSetDlg : public plat::Dialog {
    Q_OBJECT
public:
    explicit CComputeSetDlg(QWidget* parent = nullptr);

    // Runs the dialog modally and closes it (storing the fields); IDOK or
    // IDCANCEL.
    int Run();

    double OffsetHValue = 0; // edit 1061, metres
    double OffsetVValue = 0; // edit 1062, metres
    std::string MinHeightText; // edit 1063; empty = no bottom height
    int MarkPointValue = 0; // check box 1069

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& dx) override;
    void OnDestroy() override;

private:
    QWidget* parent_;
};
