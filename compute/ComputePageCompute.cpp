// Compute and its settings on the compute page.
#include "compute/CComputePage.h"

#include "compute/CComputeSetDlg.h"
#include "compute/CutFillCompute.h"
#include "compute/SectionAdjust.h"

#include "platform/ComboBox.h"
#include "platform/Prompter.h"
#include "res/ComputeCalcIds.h"

#include <cmath>
#include <limits>

void CComputePage::OnCompute()
{
    if (!DesignCombo() || DesignCombo()->GetCurSel() < 0)
        return;
    // The outline of the section chosen now, whether or not the chart has
    // painted since.
    RebuildDesignPolyline();
    compute::RunCompute(Model());
    InvalidateDrawArea();
    UpdateData(false);
    // The results shown are of an empty section: say why it is empty.
    const compute::ComputeModel& m = Model();
    if (m.MeasuredX.empty() && std::isfinite(m.BottomHeight) && m.SelectedMeasured >= 0
        && !m.MeasuredRows[static_cast<std::size_t>(m.SelectedMeasured)].empty())
        plat::MessageBoxId(res::IDS_NOTHING_ABOVE_BOTTOM, plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
}

void CComputePage::OnComputeSetting()
{
    CComputeSetDlg dlg(this);
    if (dlg.Run() != plat::IDOK)
        return;
    compute::ComputeModel& m = Model();
    m.HorizontalOffset = dlg.OffsetHValue;
    m.VerticalOffset = dlg.OffsetVValue;
    double bottom = std::numeric_limits<double>::infinity();
    compute::ParseBottomHeight(dlg.MinHeightText, bottom); // the dialog refused anything else
    m.BottomHeight = bottom;

    compute::ApplyOffsets(m, m.HorizontalOffset, m.VerticalOffset);
    // The old feet belong to the points before they moved.
    compute::TrimAtBottomHeight(m, m.BottomHeight);
    ShowPointRows();
    InvalidateDrawArea();
    OnZoomAll();
}
