/*
 * Drives a compute dialog page that shows design and measured data in two list views and a chart
 * drawn off screen. OnInitDialog sets up the lists, icons and handlers and attaches the chart's
 * paint callback. Data lives in model_; view and mouse state live in chart_. Zoom buttons, the
 * wheel and mouse events change chart_ and then ask for a repaint. OnPaintChart redraws through
 * picture_ into one kept memory surface and copies it to the screen.
 */
#include "compute/CComputePage.h"

#include "platform/ComboBox.h"
#include "platform/DataExchange.h"
#include "platform/DeviceContext.h"
#include "platform/DrawArea.h"
#include "platform/IconButton.h"
#include "platform/ListView.h"
#include "platform/MemorySurface.h"
#include "platform/Numbers.h"
#include "platform/PageLayout.h"
#include "res/AppImages.h"
#include "res/ComputeIds.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <limits>

using namespace res;

namespace {

// A list column: the string resource of its heading and the width passed to InsertColumn.
struct Column {
    int headingId;
    int width;
};

// Columns are inserted in this order, so the X and Y headings appear twice, once after the start
// point and once after the end point.
const Column kElementColumns[] = {
    { IDS_HEADING_START_POINT, 80 },
    { IDS_HEADING_X, 80 },
    { IDS_HEADING_Y, 80 },
    { IDS_HEADING_ELEMENT_TYPE, 80 },
    { IDS_HEADING_END_POINT, 80 },
    { IDS_HEADING_X, 80 },
    { IDS_HEADING_Y, 80 },
    { IDS_HEADING_CENTRAL_ANGLE, 105 },
    { IDS_HEADING_RADIUS, 80 },
};

// ShowPointRow writes sub-items 0, 1 and 2, and OnMouseMove writes 1 and 2, in the order name, X,
// Y used here.
const Column kPointColumns[] = {
    { IDS_HEADING_POINT_NAME, 70 },
    { IDS_HEADING_X, 72 },
    { IDS_HEADING_Y, 72 },
};

struct ButtonIcon {
    int buttonId;
    int iconId;
};

// OnInitDialog gives each listed button its icon at size 16 and skips any button it cannot find.
const ButtonIcon kButtonIcons[] = {
    { IDC_IMPORT_DESIGN, IDI_IMPORT },
    { IDC_IMPORT_MEASURE, IDI_IMPORT },
    { IDC_COMPUTE, IDI_COMPUTE },
    { IDC_COMPUTE_SETTING, IDI_SETTING },
    { IDC_SAVE_MEASURE_AS, IDI_SAVE_AS },
    { IDC_ZOOM_IN, IDI_ZOOM_IN },
    { IDC_ZOOM_OUT, IDI_ZOOM_OUT },
    { IDC_ZOOM_PAN, IDI_ZOOM_PAN },
    { IDC_ZOOM_ALL, IDI_ZOOM_ALL },
};

// The program's pan cursor (resource IDC_PAN_CURSOR): a hand.
QCursor PanCursor()
{
    // The picture is looked up under a resource path built from the cursor id's number. When no
    // such picture loads, the standard open hand is used instead.
    const QPixmap picture(QString(":/res/cursor_%1.png").arg(IDC_PAN_CURSOR));
    return picture.isNull() ? QCursor(Qt::OpenHandCursor) : QCursor(picture);
}

void SetUpList(plat::ListView* list, const Column* columns, int count)
{
    // A missing list is skipped, so initialisation still goes on for the other controls.
    if (!list)
        return;
    // The new flags are ORed into the current extended style, so existing style bits are kept.
    list->SetExtendedStyle(list->GetExtendedStyle() | plat::ListView::kFullRowSelect
        | plat::ListView::kOneClickActivate | plat::ListView::kTwoClickActivate);
    for (int i = 0; i < count; ++i)
        list->InsertColumn(
            i, plat::LoadString(columns[i].headingId), plat::ListView::kFormatCentre, columns[i].width);
}

} // namespace

CComputePage::CComputePage()
    : plat::Dialog(IDD_COMPUTE_PAGE)
{
}

CComputePage::~CComputePage() = default;

plat::ComboBox* CComputePage::DesignCombo() const { return comboBox(IDC_DESIGN_COMBO); }
plat::ComboBox* CComputePage::MeasuredCombo() const { return comboBox(IDC_MEASURE_COMBO); }
plat::ListView* CComputePage::PointList() const { return listView(IDC_POINT_LIST); }
plat::ListView* CComputePage::ElementList() const { return listView(IDC_ELEMENT_LIST); }

bool CComputePage::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    SetUpList(ElementList(), kElementColumns, std::size(kElementColumns));
    SetUpList(PointList(), kPointColumns, std::size(kPointColumns));

    // PanState 0 leaves panning off; UpdatePanCursor shows the hand only while it is above zero.
    model_.ViewXMin = model_.ViewYMin = model_.ViewXMax = model_.ViewYMax = 0;
    chart_.PanState = 0;

    // One off-screen surface the size of the screen, made once.
    QSize screen(1024, 768);
    // Without a primary screen the surface starts at 1024 by 768. OnPaintChart enlarges it if the
    // chart is ever larger.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        screen = s->size();
    memDC_ = std::make_unique<plat::MemorySurface>(screen.width(), screen.height());

    model_.HorizontalOffset = model_.VerticalOffset = 0;
    // -1 means no hot point; OnMouseMove selects a list row only when the hot point is not -1.
    chart_.HotPoint = -1;
    chart_.DraggingPoint = 0;
    model_.SelectedMeasured = -1;
    model_.BottomHeight = std::numeric_limits<double>::infinity();

    if (PointList())
        PointList()->SetImageList(&res::SmallImageList());
    if (ElementList())
        ElementList()->SetImageList(&res::SmallImageList());
    for (const ButtonIcon& b : kButtonIcons)
        if (plat::IconButton* button = this->button(b.buttonId))
            button->SetIcon(b.iconId, 16);

    onSelChange(IDC_DESIGN_COMBO, [this] { OnSelchangeDesign(); });
    onSelChange(IDC_MEASURE_COMBO, [this] { OnSelchangeMeasure(); });
    onClicked(IDC_IMPORT_DESIGN, [this] { OnImportDesign(); });
    onClicked(IDC_IMPORT_MEASURE, [this] { OnImportMeasure(); });
    onClicked(IDC_SAVE_MEASURE_AS, [this] { OnSaveMeasureAs(); });
    onClicked(IDC_COMPUTE, [this] { OnCompute(); });
    onClicked(IDC_COMPUTE_SETTING, [this] { OnComputeSetting(); });
    onClicked(IDC_ZOOM_IN, [this] { OnZoomIn(); });
    onClicked(IDC_ZOOM_OUT, [this] { OnZoomOut(); });
    onClicked(IDC_ZOOM_ALL, [this] { OnZoomAll(); });
    onClicked(IDC_ZOOM_PAN, [this] { OnZoomPan(); });
    onListClick(IDC_POINT_LIST, [this] { OnClickPointList(); });

    // The chart's paint callback is attached first, so SyncChartRect can read the attached area's
    // client size.
    officeMap_.Attach(drawArea(IDC_CHART), [this](plat::DeviceContext& dc) { OnPaintChart(dc); });
    SyncChartRect();
    return true;
}

// The six area and mean values move between their text controls and the matching model_ fields.
void CComputePage::DoDataExchange(plat::DataExchange& dx)
{
    dx.Text(IDC_MEASURE_AREA, model_.MeasureArea);
    dx.Text(IDC_CUT_AREA, model_.CutArea);
    dx.Text(IDC_FILL_AREA, model_.FillArea);
    dx.Text(IDC_DESIGN_AREA, model_.DesignArea);
    dx.Text(IDC_MEAN_CUT, model_.MeanCut);
    dx.Text(IDC_MEAN_FILL, model_.MeanFill);
}

void CComputePage::RebuildDesignPolyline()
{
    // The design selection is copied into the model before the rebuild; it is -1 when the combo is
    // missing.
    model_.SelectedDesign = DesignCombo() ? DesignCombo()->GetCurSel() : -1;
    model_.RebuildDesignPolyline();
}

void CComputePage::ShowPointRows()
{
    plat::ListView* list = PointList();
    if (!list)
        return;
    // Row i of the list gets the name, x and y of PointRows[i]; BeginFill and EndFill bracket the
    // whole fill.
    list->BeginFill();
    for (size_t i = 0; i < model_.PointRows.size(); ++i) {
        const compute::PointRow& row = model_.PointRows[i];
        list->InsertItem(static_cast<int>(i), { row.name, row.x, row.y });
    }
    list->EndFill();
}

void CComputePage::ShowPointRow(int row)
{
    plat::ListView* list = PointList();
    // A row outside PointRows is ignored.
    if (!list || row < 0 || static_cast<size_t>(row) >= model_.PointRows.size())
        return;
    const compute::PointRow& r = model_.PointRows[row];
    list->SetItemText(row, 0, r.name);
    list->SetItemText(row, 1, r.x);
    list->SetItemText(row, 2, r.y);
}

void CComputePage::InvalidateDrawArea() { plat::InvalidateDrawArea(this, item(IDC_CHART)); }

compute::PixelRect CComputePage::ChartArea() const
{
    const QRect r = ItemRect(IDC_CHART);
    // Width and height become right and bottom edges: a rectangle at left 10 with width 200 gives
    // a right edge of 210.
    return { r.left(), r.top(), r.left() + r.width(), r.top() + r.height() };
}

void CComputePage::SyncChartRect()
{
    const QSize size = officeMap_.ClientSize();
    // An empty size, as before layout, is skipped, so the chart keeps its last usable size.
    if (!size.isEmpty())
        chart_.SetClientSize(size.width(), size.height());
}

int CComputePage::MeasuredSelection() const { return MeasuredCombo() ? MeasuredCombo()->GetCurSel() : -1; }

int CComputePage::DesignSelection() const { return DesignCombo() ? DesignCombo()->GetCurSel() : -1; }

void CComputePage::OnPaintChart(plat::DeviceContext& dc)
{
    const QSize size = officeMap_.ClientSize();
    const compute::PixelRect rc { 0, 0, size.width(), size.height() };
    // The chart rectangle is taken before drawing, so even the first paint
    // has a scale to draw with.
    chart_.SetClientSize(rc.right, rc.bottom);
    chart_.EnsureWindow();
    // The surface only grows, one dimension at a time: a 1920 by 1080 surface and a 2000 by 900
    // chart give a 2000 by 1080 surface.
    if (!memDC_ || memDC_->width() < rc.right || memDC_->height() < rc.bottom) {
        const int w = std::max(rc.right, memDC_ ? memDC_->width() : 0);
        const int h = std::max(rc.bottom, memDC_ ? memDC_->height() : 0);
        memDC_ = std::make_unique<plat::MemorySurface>(w, h);
    }
    // The kept picture is drawn again only when the view or the data
    // changed; a hover that only moves the hot point copies it.
    picture_.Draw(memDC_->dc(), rc, model_, chart_, MeasuredSelection(), DesignSelection());
    // Only the chart's own rectangle is copied, from the surface's top-left corner.
    dc.BitBlt(0, 0, rc.right, rc.bottom, *memDC_, 0, 0);
}

void CComputePage::OnZoomIn()
{
    chart_.ZoomIn();
    InvalidateDrawArea();
}

void CComputePage::OnZoomOut()
{
    chart_.ZoomOut();
    InvalidateDrawArea();
}

void CComputePage::OnZoomAll()
{
    SyncChartRect();
    // ZoomAll is told which data sets have a selection, and the chart is repainted only when it
    // returns true.
    const bool measured = MeasuredCombo() && MeasuredCombo()->GetCurSel() >= 0;
    const bool design = DesignCombo() && DesignCombo()->GetCurSel() >= 0;
    if (chart_.ZoomAll(measured, design))
        InvalidateDrawArea();
}

// This only arms panning; the cursor changes on the next press or move over the chart.
void CComputePage::OnZoomPan() { chart_.ArmPan(); }

void CComputePage::OnClickPointList()
{
    // The list's selection mark becomes the hot point; it is -1 when the list is missing.
    chart_.HotPoint = PointList() ? PointList()->GetSelectionMark() : -1;
    InvalidateDrawArea();
}

void CComputePage::OnSize(int cx, int cy)
{
    // The first call only records the size. Later calls move each listed control by the change
    // from the last size, passing its mode value 1 or 2 unchanged.
    if (lastWidth_ >= 0) {
        const int stretched[][2] = { { IDC_POINT_LIST, 1 }, { IDC_CHART, 2 }, { IDC_MEASURE_GROUP, 1 } };
        for (const auto& [id, mode] : stretched)
            plat::MoveCtrlWithParent(this, item(id), lastWidth_, lastHeight_, cx, cy, mode);
    }
    lastWidth_ = cx;
    lastHeight_ = cy;
    SyncChartRect();
}

void CComputePage::OnLButtonDown(const QPoint& pos, Qt::KeyboardModifiers)
{
    if (QWidget* chart = item(IDC_CHART))
        chart->setFocus();
    chart_.Press({ pos.x(), pos.y() });
    UpdatePanCursor(pos);
}

void CComputePage::OnMouseMove(const QPoint& pos, Qt::MouseButtons)
{
    const compute::ChartView::MoveResult moved = chart_.Move({ pos.x(), pos.y() }, ChartArea());
    // A non-negative dragged index means a measured point moved, and its list row shows the new
    // coordinates with three decimals, so 1234.5 shows as 1234.500. Otherwise the list only
    // follows a changed hot point.
    if (moved.dragged >= 0) {
        if (plat::ListView* list = PointList()) {
            list->SetItemText(moved.dragged, 1, plat::Format("%.3f", model_.MeasuredX[moved.dragged]));
            list->SetItemText(moved.dragged, 2, plat::Format("%.3f", model_.MeasuredY[moved.dragged]));
        }
    } else if (moved.hotChanged && chart_.HotPoint != -1 && PointList()) {
        PointList()->SetHotItem(chart_.HotPoint);
    }
    // The chart is invalidated on every move, dragged or not.
    InvalidateDrawArea();
    UpdatePanCursor(pos);
}

void CComputePage::OnLButtonUp(const QPoint& pos, Qt::KeyboardModifiers)
{
    chart_.Release();
    UpdatePanCursor(pos);
}

void CComputePage::OnMouseWheel(int delta, const QPoint&)
{
    // Each wheel event zooms one step, whatever its size; a delta of zero counts as zooming out.
    if (delta <= 0)
        OnZoomOut();
    else
        OnZoomIn();
}

// Called after each press, move and release, so the cursor follows both PanState and whether the
// pointer is inside ChartArea.
void CComputePage::UpdatePanCursor(const QPoint& pos)
{
    // The hand shows over the chart while panning is armed or running.
    if (chart_.PanState > 0 && ChartArea().Contains(pos.x(), pos.y()))
        setCursor(PanCursor());
    else
        unsetCursor();
}
