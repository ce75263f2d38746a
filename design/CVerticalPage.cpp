/*
 * Fills in the design page frame's hooks for the vertical alignment page: its configuration, the
 * exchange of the chainage, height, radius and tangent length edits, and the conversions, through
 * ProfilePoint, between those fields, list rows and records. Add checks a point with
 * IsNewPointValid, and Update checks it with IsStorablePoint. After an add, the rows are re-sorted
 * by chainage and the fields are zeroed for the next point.
 */
#include "design/CVerticalPage.h"

#include "design/HorizonRecord.h"
#include "design/HorizonRowOrder.h"
#include "design/VerticalDrawing.h"
#include "platform/DataExchange.h"
#include "platform/ListView.h"
#include "platform/Numbers.h"
#include "res/DesignIds.h"
#include "res/VerticalIds.h"

namespace design {

using namespace res;

namespace {

    // 100 slots, and the overwrite question compares chainages. roadFileNames makes the frame
    // refuse names that a RoadFile cannot hold. There are five columns, the number column
    // included.
    DesignPageConfig VerticalConfig()
    {
        DesignPageConfig c;
        c.templateId = IDD_VERTICAL_PAGE;
        c.slotCount = CVerticalPage::kAlignmentSlots;
        c.profileSection = "Vertical";
        c.filterStringId = IDS_VERTICAL_FILTER;
        c.keyColumn = 1; // chainage
        c.keyEditId = IDC_CHAINAGE;
        c.unsavableNameStringId = IDS_ALIGNMENT_NAME_UNSAVABLE;
        c.columns = {
            { IDS_COL_INDEX, 60 },
            { IDS_COL_CHAINAGE, 80 },
            { IDS_COL_HEIGHT, 80 },
            { IDS_COL_RADIUS, 100 },
            { IDS_COL_TANGENT, 110 },
        };
        c.roadFileNames = true;
        return c;
    }

} // namespace

CVerticalPage::CVerticalPage()
    : CDesignPage(VerticalConfig())
{
}

void CVerticalPage::DoDataExchange(plat::DataExchange& dx)
{
    dx.Text(IDC_CHAINAGE, Chainage);
    dx.Text(IDC_HEIGHT, Height);
    CDesignPage::DoDataExchange(dx); // the name field
    // The tangent length is stored before its range is checked.
    dx.Text(IDC_TANGENT_LENGTH, TangentLength);
    // A tangent length below 0 or above kMaxTangentLength stops the exchange before the radius.
    dx.MinMax(TangentLength, 0.0, kMaxTangentLength);
    dx.Text(IDC_VERTICAL_RADIUS, Radius);
}

ProfilePoint CVerticalPage::Fields() const
{
    ProfilePoint p;
    p.chainage = Chainage;
    p.height = Height;
    p.radius = Radius;
    p.tangentLength = TangentLength;
    return p;
}

bool CVerticalPage::SplitRecordForRow(const std::string& record, std::vector<std::string>& cells) const
{
    return SplitProfileRecord(record, cells);
}

// A radius of 0 means no vertical curve, so a cleared point has none.
void CVerticalPage::ClearEntryFields() { Chainage = Height = Radius = TangentLength = 0; }

void CVerticalPage::FieldsFromRow(int row)
{
    const ProfilePoint p = ProfilePointOfCells(RowCells(row));
    Chainage = p.chainage;
    Height = p.height;
    Radius = p.radius;
    TangentLength = p.tangentLength;
}

bool CVerticalPage::NewRowCells(std::vector<std::string>& cells)
{
    // The fields were read by the command just before.
    const ProfilePoint p = Fields();
    // A point that IsNewPointValid refuses gets no row.
    if (!IsNewPointValid(p))
        return false;
    cells = ProfileCells(p);
    return true;
}

std::string CVerticalPage::KeyOfCell(const std::string& cell) const { return ChainageKey(cell); }

void CVerticalPage::AfterAddElement()
{
    // Re-sorts the whole list so the new point takes its chainage place among the others.
    SortRowsByChainage(*ElementList(), kProfileFieldCount);
    ClearEntryFields();
    FocusItem(IDC_CHAINAGE);
    UpdateData(false);
}

bool CVerticalPage::UpdatedRow(std::vector<std::string>& cells, std::string& record)
{
    const ProfilePoint p = Fields();
    if (!IsStorablePoint(p))
        return false;
    cells = ProfileCells(p);
    // The frame's RecordFromRow, which this page does not override, turns the new cells into the
    // record.
    record = RecordFromRow(cells);
    return true;
}

std::vector<ProfilePoint> CVerticalPage::ProfileRows() const
{
    std::vector<ProfilePoint> rows;
    const int count = ElementList()->GetItemCount();
    rows.reserve(count);
    for (int row = 0; row < count; ++row)
        rows.push_back(ProfilePointOfCells(RowCells(row)));
    return rows;
}

void CVerticalPage::DrawElements(plat::DeviceContext& dc, const QRect& client)
{
    // The profile is drawn from a copy of every row, with SelectedRow marked.
    DrawProfile(dc, client, ProfileRows(), SelectedRow);
}

} // namespace design
