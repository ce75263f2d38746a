// The cut/fill compute page (dialog 139): design and measured sections, the
// six results, the point and element lists and the chart. Its data lives in
// a window-free compute::ComputeModel that the chart, the printed pages and
// the exports read; the widgets show the model.
#pragma once

#include "compute/COfficeMap.h"
#include "compute/ChartPicture.h"
#include "compute/ChartView.h"
#include "compute/ComputeModel.h"
#include "platform/Dialog.h"

#include <memory>

namespace plat {
class MemorySurface;
}

class CComputePage : public plat::Dialog {
    Q_OBJECT
public:
    CComputePage();
    ~CComputePage() override;

    // The page's data: sections, the current measured section, the design
    // polyline, feet, deviations and results.
    compute::ComputeModel& Model() { return model_; }
    const compute::ComputeModel& Model() const { return model_; }
    // The chart's window-free state: chart rectangle, transforms, hot point,
    // panning and dragging.
    compute::ChartView& Chart() { return chart_; }

    // The controls the section handlers fill (null before Create).
    plat::ComboBox* DesignCombo() const; // 1035
    plat::ComboBox* MeasuredCombo() const; // 1034
    plat::ListView* PointList() const; // 1033
    plat::ListView* ElementList() const; // 1005

    // Makes Model().SelectedDesign follow combo 1035 and rebuilds the design
    // polyline DesignX/DesignY from it (empty when none is chosen). Run it
    // whenever the chosen design section or its rows change.
    void RebuildDesignPolyline();
    // List 1033 shows Model().PointRows (all rows, or one row).
    void ShowPointRows();
    void ShowPointRow(int row);
    // Repaints the chart (control 1026) and the page around it.
    void InvalidateDrawArea();

    // Section files and selection.
    void OnImportDesign();
    void OnSelchangeDesign();
    void OnImportMeasure();
    void OnSelchangeMeasure();
    void OnSaveMeasureAs();
    // Computation and its settings.
    void OnCompute();
    void OnComputeSetting();
    // Chart.
    void OnZoomIn();
    void OnZoomOut();
    void OnZoomAll();
    void OnZoomPan();
    void OnClickPointList();

    // The picture the chart keeps between repaints.
    const compute::ChartPicture& Picture() const { return picture_; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& dx) override;
    // Enter and Escape inside the page do nothing.
    void OnOK() override { }
    void OnCancel() override { }
    void OnSize(int cx, int cy) override;
    void OnLButtonDown(const QPoint& pos, Qt::KeyboardModifiers modifiers) override;
    void OnLButtonUp(const QPoint& pos, Qt::KeyboardModifiers modifiers) override;
    void OnMouseMove(const QPoint& pos, Qt::MouseButtons buttons) override;
    void OnMouseWheel(int delta, const QPoint& pos) override;

private:
    void OnPaintChart(plat::DeviceContext& dc);
    compute::PixelRect ChartArea() const; // control 1026 in page pixels
    int MeasuredSelection() const; // combo 1034, -1 for none
    int DesignSelection() const; // combo 1035, -1 for none
    void SyncChartRect();
    void UpdatePanCursor(const QPoint& pos);

    compute::ComputeModel model_;
    compute::ChartView chart_ { model_ };
    compute::ChartPicture picture_;
    COfficeMap officeMap_;
    std::unique_ptr<plat::MemorySurface> memDC_;
    int lastWidth_ = -1;
    int lastHeight_ = -1;
};
