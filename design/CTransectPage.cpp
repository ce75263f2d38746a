/*
 * Fills in the design page frame's hooks for the cross-section page: its configuration, the
 * exchange of the start point, end point, type, radius and central angle fields, and the
 * conversions between those fields, the fixed-size ElementCells of a row, and its record. The
 * radius and angle edits are enabled or disabled with the type. Changing the type, adding an
 * element and clearing the fields each reset the radius and angle. After an add, the end point
 * becomes the next start point, so an outline is entered point by point.
 */
#include "design/CTransectPage.h"

#include "common/Angles.h"
#include "design/SectionDrawing.h"
#include "platform/ComboBox.h"
#include "platform/DataExchange.h"
#include "platform/ListView.h"
#include "platform/Numbers.h"
#include "res/DesignIds.h"

namespace design {

using namespace res;

namespace {

    // 1000 slots, and the overwrite question compares the start point name. roadFileNames stays
    // false, so the frame refuses no names on a RoadFile's account.
    DesignPageConfig TransectConfig()
    {
        DesignPageConfig c;
        c.templateId = IDD_TRANSECT_PAGE;
        c.slotCount = CTransectPage::kSectionSlots;
        c.profileSection = "Transect";
        c.filterStringId = IDS_TRANSECT_FILTER;
        c.keyColumn = 1; // start point name
        c.keyEditId = IDC_START_NAME;
        c.unsavableNameStringId = IDS_SECTION_NAME_UNSAVABLE;
        // The number column, then the nine ElementCells in cell order; X and Y appear twice, once
        // for each point.
        c.columns = {
            { IDS_COL_INDEX, 60 },
            { IDS_COL_START_POINT, 70 },
            { IDS_COL_X, 70 },
            { IDS_COL_Y, 70 },
            { IDS_COL_ELEMENT_TYPE, 80 },
            { IDS_COL_END_POINT, 70 },
            { IDS_COL_X, 70 },
            { IDS_COL_Y, 70 },
            { IDS_COL_CENTRAL_ANGLE, 105 },
            { IDS_COL_RADIUS, 70 },
        };
        return c;
    }

    std::vector<std::string> ToVector(const ElementCells& cells)
    {
        return std::vector<std::string>(cells.begin(), cells.end());
    }

    // Copies as many cells as both hold: a three-text row fills the first three cells and leaves
    // the rest empty, and extra texts are dropped.
    ElementCells ToCells(const std::vector<std::string>& v)
    {
        ElementCells cells;
        for (std::size_t i = 0; i < cells.size() && i < v.size(); ++i)
            cells[i] = v[i];
        return cells;
    }

} // namespace

CTransectPage::CTransectPage()
    : CDesignPage(TransectConfig())
{
}

void CTransectPage::DoDataExchange(plat::DataExchange& dx)
{
    dx.CBIndex(IDC_ELEMENT_TYPE, ElementType);
    // A central angle outside 0 to 360, or a radius outside 0 to 99999999.999, stops the exchange
    // at that field; the frame still reads the name.
    dx.Text(IDC_CENTRAL_ANGLE, CentralAngle, 0.0, 360.0);
    dx.Text(IDC_END_NAME, EndName);
    dx.Text(IDC_END_X, EndX);
    dx.Text(IDC_END_Y, EndY);
    dx.Text(IDC_RADIUS, Radius, 0.0, 99999999.999);
    CDesignPage::DoDataExchange(dx); // the name field
    dx.Text(IDC_START_NAME, StartName);
    dx.Text(IDC_START_X, StartX);
    dx.Text(IDC_START_Y, StartY);
}

void CTransectPage::InitPageControls()
{
    plat::ComboBox* type = comboBox(IDC_ELEMENT_TYPE);
    type->AddString(TypeText(kTypeLine));
    type->AddString(TypeText(kTypeCurve));
    type->SetCurSel(kTypeLine);
    ElementType = kTypeLine;
    EnableCurveEdits(false);
    onSelChange(IDC_ELEMENT_TYPE, [this] { OnSelchangeElementType(); });
}

void CTransectPage::EnableCurveEdits(bool curve)
{
    EnableItem(IDC_RADIUS, curve);
    EnableItem(IDC_CENTRAL_ANGLE, curve);
}

ElementFields CTransectPage::Fields() const
{
    ElementFields f;
    f.startName = StartName;
    f.startX = StartX;
    f.startY = StartY;
    // Any type index other than Curve is treated as Line.
    f.type = ElementType == kTypeCurve ? kTypeCurve : kTypeLine;
    f.endName = EndName;
    f.endX = EndX;
    f.endY = EndY;
    f.radius = Radius;
    f.centralAngle = CentralAngle;
    return f;
}

void CTransectPage::OnSelchangeElementType()
{
    // The radius and the angle are reset whatever the other fields hold, so
    // the edits always match the type shown.
    UpdateData(true);
    const bool curve = ElementType == kTypeCurve;
    // Switching to Curve leaves a radius of 0 to be typed; switching to Line restores kLineRadius.
    Radius = curve ? 0 : kLineRadius;
    CentralAngle = 0;
    EnableCurveEdits(curve);
    UpdateData(false);
}

bool CTransectPage::ValidateElement()
{
    // A field that the exchange refuses ends the check before the element rules run.
    if (!UpdateData(true))
        return false;
    return design::ValidateElement(Fields());
}

// ---------------------------------------------------------------- rows

bool CTransectPage::SplitRecordForRow(const std::string& record, std::vector<std::string>& cells) const
{
    ElementCells split;
    if (!CellsFromRecord(record, split))
        return false;
    cells = ToVector(split);
    return true;
}

// Whether a record is listed is decided by IsListedRecord, not by whether the splitter accepts it.
bool CTransectPage::IsRowRecord(const std::string& record) const { return IsListedRecord(record); }

void CTransectPage::ClearEntryFields()
{
    StartName.clear();
    EndName.clear();
    StartX = StartY = EndX = EndY = 0;
    Radius = 0;
    CentralAngle = 0;
}

void CTransectPage::ClearFieldsAfterDelete()
{
    ClearEntryFields();
    // After a selection the radius is cleared to 0; after Delete it is set back to the line
    // radius. The type is left as it was in both cases.
    Radius = kLineRadius;
}

void CTransectPage::FieldsFromRow(int row)
{
    const ElementCells c = ToCells(RowCells(row));
    StartName = c[kCellStartName];
    StartX = plat::ParseLeadingDouble(c[kCellStartX]);
    StartY = plat::ParseLeadingDouble(c[kCellStartY]);
    // The type and the curve edits change only when the cell holds one of the two type texts; any
    // other text leaves both as they were.
    if (c[kCellType] == TypeText(kTypeLine) || c[kCellType] == TypeText(kTypeCurve)) {
        ElementType = c[kCellType] == TypeText(kTypeCurve) ? kTypeCurve : kTypeLine;
        EnableCurveEdits(ElementType == kTypeCurve);
    }
    EndName = c[kCellEndName];
    EndX = plat::ParseLeadingDouble(c[kCellEndX]);
    EndY = plat::ParseLeadingDouble(c[kCellEndY]);
    // The angle cell is read as radians and shown in the field as ddd.mmss.
    CentralAngle = common::RadianToDms(plat::ParseLeadingDouble(c[kCellAngle]));
    Radius = plat::ParseLeadingDouble(c[kCellRadius]);
}

bool CTransectPage::NewRowCells(std::vector<std::string>& cells)
{
    // The fields were read by the command just before.
    const ElementFields f = Fields();
    if (!design::ValidateElement(f))
        return false;
    cells = ToVector(CellsForAdd(f));
    return true;
}

void CTransectPage::AfterAddElement()
{
    // The next element starts where this one ended.
    FocusItem(IDC_END_NAME);
    StartName = EndName;
    StartX = EndX;
    StartY = EndY;
    EndName.clear();
    EndX = EndY = 0;
    CentralAngle = 0;
    // The next element starts as a line, with the radius kLineRadius and its curve edits disabled.
    Radius = kLineRadius;
    ElementType = kTypeLine;
    EnableCurveEdits(false);
    UpdateData(false);
}

std::string CTransectPage::RecordFromRow(const std::vector<std::string>& cells) const
{
    return RecordFromCells(ToCells(cells));
}

bool CTransectPage::UpdatedRow(std::vector<std::string>& cells, std::string& record)
{
    const ElementFields f = Fields();
    // Update checks only that the two point names can be stored; the record is built from the
    // cells and the type, so the row and the record match.
    if (!IsSafeFieldText(f.startName) || !IsSafeFieldText(f.endName))
        return false;
    const ElementCells c = CellsForUpdate(f);
    cells = ToVector(c);
    record = RecordForUpdate(c, f.type);
    return true;
}

// Converts every row at once; DrawElements below fetches rows one at a time instead.
std::vector<ElementCells> CTransectPage::ElementRows() const
{
    std::vector<ElementCells> rows;
    const int count = ElementList()->GetItemCount();
    rows.reserve(count);
    for (int row = 0; row < count; ++row)
        rows.push_back(ToCells(RowCells(row)));
    return rows;
}

// The callback turns row n into ElementCells when the drawing asks for it; SelectedRow is marked.
void CTransectPage::DrawElements(plat::DeviceContext& dc, const QRect& client)
{
    // Row by row: a long section is not copied whole on every paint.
    DrawSection(
        dc, client, ElementList()->GetItemCount(), [this](int row) { return ToCells(RowCells(row)); },
        SelectedRow);
}

} // namespace design
