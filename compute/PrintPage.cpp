/*
 * Draws one printed page from the compute model and project profile onto a device context. Print
 * mode 0 gives the chart page: frame, title, section name, the scaled chart and the two-column
 * project box. Any other mode gives a data-sheet page: header fields, a table of two point columns
 * with 23 rows each, and footer results. Each page function saves the font and background mode it
 * replaces and restores them at its end; DrawChart does the same for the pen. All positions come
 * from the PrintLayout helpers.
 */
#include "PrintPage.h"

#include "compute/ChartDrawing.h"
#include "compute/ComputeModel.h"
#include "platform/DeviceContext.h"
#include "platform/Resources.h"
#include "res/PrintIds.h"

#include <algorithm>

namespace compute {

namespace {

    using plat::DeviceContext;

    constexpr unsigned kCentredText = plat::kDtCentre | plat::kDtVCentre | plat::kDtSingleLine;
    constexpr unsigned kLeftText = plat::kDtLeft | plat::kDtVCentre | plat::kDtSingleLine;

    // Values stand 100 units right of their labels.
    constexpr int kValueOffset = 100;

    const char* const kFontFace = "Arial";

    void Line(DeviceContext& dc, int x1, int y1, int x2, int y2)
    {
        dc.MoveTo(x1, y1);
        dc.LineTo(x2, y2);
    }

    // The point-down triangle that flags a height on the vertical axis.
    void Triangle(DeviceContext& dc, int x, int y)
    {
        // The apex sits at (x, y) and the base runs 7 units above it, 14 wide.
        dc.MoveTo(x, y);
        dc.LineTo(x - 7, y - 7);
        dc.LineTo(x + 7, y - 7);
        dc.LineTo(x, y);
    }

    void LabelAndValue(
        DeviceContext& dc, int x, int top, int bottom, int right, int labelId, const std::string& value)
    {
        // The label comes from the string table. The value's box is shifted 100 units in full,
        // right edge included, so both boxes have the same width.
        dc.DrawText(plat::LoadString(labelId), x, top, right, bottom, kLeftText);
        dc.DrawText(value, x + kValueOffset, top, right + kValueOffset, bottom, kLeftText);
    }

    // A closed outline through the first `count` points.
    template <typename ToPoint> void ClosedOutline(DeviceContext& dc, std::size_t count, ToPoint point)
    {
        // Nothing is drawn for an empty list. The last LineTo returns to the first point to close
        // the outline.
        if (count == 0)
            return;
        const QPoint first = point(0);
        dc.MoveTo(first.x(), first.y());
        for (std::size_t i = 1; i < count; ++i) {
            const QPoint p = point(i);
            dc.LineTo(p.x(), p.y());
        }
        dc.LineTo(first.x(), first.y());
    }

} // namespace

PrintPage::PrintPage(const ComputeModel& model, const ProjectProfile& project, int markPoint, int fontDpi)
    : model_(model)
    , project_(project)
    , markPoint_(markPoint)
    , fontDpi_(fontDpi > 0 ? fontDpi : 96)
{
}

int PrintPage::CurrentSection() const
{
    // -1 and any slot past kSectionSlots both yield -1, which keeps MeasuredNames and
    // MeasuredChainages from being indexed out of range.
    const int sel = model_.SelectedMeasured;
    return sel >= 0 && sel < ComputeModel::kSectionSlots ? sel : -1;
}

void PrintPage::Draw(DeviceContext& dc, const PageRect& drawRect, int printMode, int page) const
{
    // Only the data sheet uses `page`; the chart is always a single page.
    if (printMode == 0)
        DrawChartPage(dc, drawRect);
    else
        DrawDataSheet(dc, drawRect, page);
}

void PrintPage::DrawChartPage(DeviceContext& dc, const PageRect& drawRect) const
{
    const PageRect f = PrintFrame(drawRect);
    // The 23-point title font is selected first; its return value is the font restored at the end.
    const plat::Font oldFont = dc.SelectFont(plat::Font::FromPoints(kFontFace, 23, fontDpi_));
    const plat::BackgroundMode oldMode = dc.SetBkMode(plat::BackgroundMode::Transparent);

    dc.Rectangle(f.left, f.top, f.right, f.bottom);
    dc.DrawText(
        plat::LoadString(res::IDS_PRINT_CHART_TITLE), f.left, f.top, f.right, f.top + 100, kCentredText);
    // The return value is dropped because oldFont already holds the original font.
    dc.SelectFont(plat::Font::FromPoints(kFontFace, 10, fontDpi_));
    const int section = CurrentSection();
    if (section != -1)
        dc.DrawText(model_.MeasuredNames[section], f.left, f.top + 50, f.right, f.top + 150, kCentredText);
    // This separator runs 290 above the frame bottom: the scale text sits just above it and the
    // project box, from 280 up, below it.
    Line(dc, f.left, f.bottom - 290, f.right, f.bottom - 290);

    DrawChart(dc, f);
    DrawProjectBox(dc, f);

    dc.SelectFont(oldFont);
    dc.SetBkMode(oldMode);
}

void PrintPage::DrawChart(DeviceContext& dc, const PageRect& f) const
{
    const PageRect a = ChartArea(f);
    const ChartTransform tr = MakeChartTransform(a, model_.DesignX, model_.DesignY, model_.MeasuredX,
        model_.MeasuredY, project_.ScaleType, project_.Scale);
    if (!tr.valid)
        return; // no design outline: no axes, scale or outlines
    const int oX = tr.oX;
    const int oY = tr.oY;
    const bool toLeft = FlagsToLeft(oX, a);

    DrawArrowAxes(dc, a.left, a.top, a.right, a.bottom, oX, oY);

    // The origin flag: a triangle at the origin and a 60-unit leader along its base, pointing to
    // the side FlagsToLeft chose.
    Triangle(dc, oX, oY);
    Line(dc, oX + 7, oY - 7, toLeft ? oX - 60 : oX + 60, oY - 7);

    dc.TextOut(
        f.left + 10, f.bottom - 310, FormatNumber(plat::LoadString(res::IDS_PRINT_SCALE), tr.denominator));
    for (const AxisTick& tick : HorizontalTicks(oX, a.left, a.right, tr.denominator)) {
        // Ticks rise 5 units from the horizontal axis; labels start 13 left of the tick and 3
        // below the axis.
        Line(dc, tick.position, oY, tick.position, oY - 5);
        dc.TextOut(tick.position - 13, oY + 3, tick.label);
    }
    for (const AxisTick& tick : VerticalTicks(oY, a.top, a.bottom, tr.denominator)) {
        Line(dc, oX, tick.position, oX + 5, tick.position);
        dc.TextOut(oX + 10, tick.position - 6, tick.label);
    }
    dc.TextOut(a.right - 10, oY + 5, "X");
    dc.TextOut(oX + 10, a.top, "Y");

    const int section = CurrentSection();
    if (section != -1) {
        // Flag texts share one x: 60 left of the axis when flags go left, otherwise 10 right.
        const int textX = toLeft ? oX - 60 : oX + 10;
        dc.TextOut(textX, oY - 23, Format3(model_.MeasuredChainages[section]));
        // A second flag marks the highest design y and is labelled with that height.
        const int yT = tr.Y(tr.maxYd);
        Triangle(dc, oX, yT);
        Line(dc, oX - 7, yT - 7, toLeft ? oX - 60 : oX + 60, yT - 7);
        dc.TextOut(textX, yT - 23, Format3(tr.maxYd));
    }

    // Red for the design outline, green for the measured one, blue for deviation marks. The
    // original pen is restored after the marks.
    const plat::Pen oldPen = dc.SelectPen(plat::Pen(plat::PenStyle::Solid, 1, QColor(255, 0, 0)));
    const std::size_t designCount = std::min(model_.DesignX.size(), model_.DesignY.size());
    ClosedOutline(dc, designCount,
        [&](std::size_t i) { return QPoint(tr.X(model_.DesignX[i]), tr.Y(model_.DesignY[i])); });

    dc.SelectPen(plat::Pen(plat::PenStyle::Solid, 1, QColor(0, 128, 0)));
    const std::size_t measuredCount = std::min(model_.MeasuredX.size(), model_.MeasuredY.size());
    ClosedOutline(dc, measuredCount,
        [&](std::size_t i) { return QPoint(tr.X(model_.MeasuredX[i]), tr.Y(model_.MeasuredY[i])); });

    // A mark needs the point and its foot; the value is written where a
    // deviation exists for it.
    dc.SelectPen(plat::Pen(plat::PenStyle::Solid, 1, QColor(0, 0, 255)));
    // Until the feet are filled in no marks are drawn, since the count is the shortest of feet and
    // measured points.
    const std::size_t markCount = std::min({ model_.FootX.size(), model_.FootY.size(), measuredCount });
    // The frame's centre goes to DrawPointLabel along with each foot.
    const int centreX = Midpoint(f.left, f.right);
    const int centreY = Midpoint(f.top, f.bottom);
    for (std::size_t i = 0; i < markCount; ++i) {
        if (!IsMarkedPoint(static_cast<int>(i), markPoint_))
            continue;
        const int px = tr.X(model_.MeasuredX[i]);
        const int py = tr.Y(model_.MeasuredY[i]);
        const int fx = tr.X(model_.FootX[i]);
        const int fy = tr.Y(model_.FootY[i]);
        Line(dc, px, py, fx, fy);
        const std::string value
            = i < model_.Deviations.size() ? Format3(model_.Deviations[i]) : std::string();
        DrawPointLabel(dc, value, fx, fy, centreX, centreY);
    }
    dc.SelectPen(oldPen);
}

void PrintPage::DrawProjectBox(DeviceContext& dc, const PageRect& f) const
{
    struct Entry {
        int label;
        std::string value;
    };
    const ComputeModel& m = model_;
    const ProjectProfile& p = project_;
    // Column 1 holds eight entries and column 2 seven. Both start at the same height.
    const Entry column1[] = {
        { res::IDS_PRINT_UNITS, plat::LoadString(res::IDS_PRINT_UNITS_VALUE) },
        { res::IDS_PRINT_ROCK_TYPE, p.Class },
        { res::IDS_PRINT_DESIGN_AREA, Format3(m.DesignArea) },
        { res::IDS_PRINT_FILL_AREA, Format3(m.FillArea) },
        { res::IDS_PRINT_MEAN_FILL, Format3(m.MeanFill) },
        { res::IDS_PRINT_SURVEYOR, p.Surveyor },
        { res::IDS_PRINT_DATE, p.Time },
        { res::IDS_PRINT_COMMENT, p.Comment },
    };
    const Entry column2[] = {
        { res::IDS_PRINT_PROJECT_NAME, p.Name },
        { res::IDS_PRINT_SUPPORTING, p.Type },
        { res::IDS_PRINT_MEASURE_AREA, Format3(m.MeasureArea) },
        { res::IDS_PRINT_CUT_AREA, Format3(m.CutArea) },
        { res::IDS_PRINT_MEAN_CUT, Format3(m.MeanCut) },
        { res::IDS_PRINT_COMPANY, p.Unit },
        { res::IDS_PRINT_SUPERVISOR, p.CheckUnit },
    };
    const int x1 = f.left + 30;
    const int x2 = Midpoint(f.left, f.right) - 10;
    int k = 0;
    for (const Entry& e : column1) {
        // Rows step 33 units down from 280 above the frame bottom; each box is 30 high. The eighth
        // row ends 19 above the bottom.
        LabelAndValue(dc, x1, f.bottom - 280 + 33 * k, f.bottom - 250 + 33 * k, f.right, e.label, e.value);
        ++k;
    }
    k = 0;
    for (const Entry& e : column2) {
        LabelAndValue(dc, x2, f.bottom - 280 + 33 * k, f.bottom - 250 + 33 * k, f.right, e.label, e.value);
        ++k;
    }
}

void PrintPage::DrawDataSheet(DeviceContext& dc, const PageRect& drawRect, int page) const
{
    const PageRect f = PrintFrame(drawRect);
    const plat::Font oldFont = dc.SelectFont(plat::Font::FromPoints(kFontFace, 23, fontDpi_));
    const plat::BackgroundMode oldMode = dc.SetBkMode(plat::BackgroundMode::Transparent);

    dc.DrawText(
        plat::LoadString(res::IDS_PRINT_DATA_TITLE), f.left, f.top, f.right, f.top + 30, kCentredText);
    dc.SelectFont(plat::Font::FromPoints(kFontFace, 10, fontDpi_));

    const ComputeModel& m = model_;
    const ProjectProfile& p = project_;
    const int mid = Midpoint(f.left, f.right);
    const int section = CurrentSection();
    // Without a current section the chainage field is left blank.
    const std::string sectionName = section != -1 ? m.MeasuredNames[section] : std::string();

    // Three header rows, 30 apart from 50 below the frame top, end at f.top + 140, just above the
    // line at 150.
    const auto headerRow = [&](int x, int k, int label, const std::string& value) {
        LabelAndValue(dc, x, f.top + 50 + 30 * k, f.top + 80 + 30 * k, f.right, label, value);
    };
    headerRow(f.left, 0, res::IDS_PRINT_PROJECT_NAME, p.Name);
    headerRow(f.left, 1, res::IDS_PRINT_COMPANY, p.Unit);
    headerRow(f.left, 2, res::IDS_PRINT_SUPERVISOR, p.CheckUnit);
    headerRow(mid + 100, 0, res::IDS_PRINT_CHAINAGE, sectionName);
    headerRow(mid + 100, 1, res::IDS_PRINT_DATE, p.Time);
    headerRow(mid + 100, 2, res::IDS_PRINT_SURVEYOR, p.Surveyor);
    Line(dc, f.left, f.top + 150, f.right - 10, f.top + 150);

    // Eight equal cells across the frame less 10; for example a width of 1000 gives 123. The
    // headings repeat every four cells, one set per point column.
    const int cellWidth = (f.right - 10 - f.left) / 8;
    const int headings[]
        = { res::IDS_COLUMN_INDEX, res::IDS_COLUMN_X, res::IDS_COLUMN_Y, res::IDS_PRINT_CUT_FILL };
    for (int c = 0; c < 8; ++c) {
        const int left = f.left - 10 + c * cellWidth;
        dc.DrawText(plat::LoadString(headings[c % 4]), left, f.top + 160, left + cellWidth, f.top + 190,
            kCentredText);
    }
    // Without a section only the headings and the header and footer fields are printed.
    if (section != -1)
        DrawDataRows(dc, f, page);

    // The footer rows step 30 down from 100 above the frame bottom, under a line at 105.
    const int footerLine = f.bottom - 105;
    Line(dc, f.left, footerLine, f.right - 10, footerLine);
    const auto footerRow = [&](int x, int k, int label, const std::string& value) {
        LabelAndValue(dc, x, f.bottom - 100 + 30 * k, f.bottom - 70 + 30 * k, f.right, label, value);
    };
    footerRow(f.left, 0, res::IDS_PRINT_DESIGN_AREA, Format3(m.DesignArea));
    footerRow(f.left, 1, res::IDS_PRINT_MEASURE_AREA, Format3(m.MeasureArea));
    footerRow(f.left, 2, res::IDS_PRINT_MEAN_FILL, Format3(m.MeanFill));
    footerRow(f.left, 3, res::IDS_PRINT_COMMENT, p.Comment);
    footerRow(mid, 0, res::IDS_PRINT_CUT_AREA, Format3(m.CutArea));
    footerRow(mid, 1, res::IDS_PRINT_FILL_AREA, Format3(m.FillArea));
    footerRow(mid, 2, res::IDS_PRINT_UNITS, plat::LoadString(res::IDS_PRINT_UNITS_VALUE));

    dc.SelectFont(oldFont);
    dc.SetBkMode(oldMode);
}

void PrintPage::DrawDataRows(DeviceContext& dc, const PageRect& f, int page) const
{
    const ComputeModel& m = model_;
    // The rows the point list shows, in its order: after a trim these are
    // not the file's lines.
    const std::size_t rowCount = m.PointRows.size();
    const int cellWidth = (f.right - 10 - f.left) / 8;
    for (int j = 0; j < RowsPerColumn; ++j) {
        // Rows start at f.top + 190, right under the heading band from 160 to 190.
        const int top = f.top + 190 + 30 * j;
        for (int column = 0; column < 2; ++column) {
            // On page 1, row 0 of column 1 is index 23. A page below 1 gives a negative index,
            // which is skipped.
            const int index = DataSheetPointIndex(page, j, column);
            if (index < 0 || static_cast<std::size_t>(index) >= rowCount)
                continue;
            const std::size_t i = static_cast<std::size_t>(index);
            // The number is 1-based. X and Y are the point list's own texts; the deviation cell
            // stays blank where no deviation exists.
            const std::string cells[4] = {
                std::to_string(index + 1),
                m.PointRows[i].x,
                m.PointRows[i].y,
                i < m.Deviations.size() ? Format3(m.Deviations[i]) : std::string(),
            };
            for (int c = 0; c < 4; ++c) {
                // Column 1 fills cells 4 to 7, matching the second set of headings.
                const int left = f.left - 10 + (column * 4 + c) * cellWidth;
                dc.DrawText(cells[c], left, top, left + cellWidth, top + 30, kCentredText);
            }
        }
    }
}

} // namespace compute
