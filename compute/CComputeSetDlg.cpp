#include "CComputeSetDlg.h"

#include "ComputeSettings.h"
#include "SectionAdjust.h"

#include "platform/DataExchange.h"
#include "platform/IconButton.h"
#include "res/ComputeCalcIds.h"

using namespace res;

CComputeSetDlg::CComputeSetDlg(QWidget* parent)
    : plat::Dialog(IDD_COMPUTE_SET)
    , parent_(parent)
{
}

int CComputeSetDlg::Run()
{
    const int code = DoModal(parent_);
    DestroyWindow();
    return code;
}

bool CComputeSetDlg::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    const compute::ComputeSettings stored = compute::LoadComputeSettings();
    OffsetHValue = stored.offsetH;
    OffsetVValue = stored.offsetV;
    MinHeightText = stored.minHeight;
    MarkPointValue = stored.markPoint;
    UpdateData(false);
    if (auto* ok = button(plat::kIdOk))
        ok->SetIcon(IDI_COMPUTE_SET_OK, 16);
    if (auto* cancel = button(plat::kIdCancel))
        cancel->SetIcon(IDI_COMPUTE_SET_CANCEL, 16);
    return true;
}

void CComputeSetDlg::DoDataExchange(plat::DataExchange& dx)
{
    dx.Text(IDC_OFFSET_H, OffsetHValue);
    dx.Text(IDC_OFFSET_V, OffsetVValue);
    // A bottom height that is not a number is refused like a number field,
    // rather than being read as 0 m; the previous text stays.
    std::string text = MinHeightText;
    dx.Text(IDC_MIN_HEIGHT, text);
    if (dx.save() && !dx.failed()) {
        double height = 0;
        if (!compute::ParseBottomHeight(text, height))
            dx.Text(IDC_MIN_HEIGHT, height); // fails as a number field does, with its message
        if (!dx.failed())
            MinHeightText = text;
    }
    dx.Check(IDC_MARK_POINT, MarkPointValue);
}

void CComputeSetDlg::OnDestroy()
{
    plat::Dialog::OnDestroy();
    // Cancel keeps what was typed too, for the next opening of the dialog.
    UpdateData(true);
    compute::ComputeSettings settings;
    settings.offsetH = OffsetHValue;
    settings.offsetV = OffsetVValue;
    settings.minHeight = MinHeightText;
    settings.markPoint = MarkPointValue;
    compute::StoreComputeSettings(settings);
}
