/*
 * Fills in the design page frame's hooks for the horizontal alignment page: its configuration, the
 * exchange of the chainage, N and E edits, the type and radius combo boxes, and the conversions
 * between entry fields, list rows and records. Add and Update both build their five cells
 * (chainage, type, radius, N, E) through CellsFromFields. After an add, the rows are re-sorted by
 * chainage, and the drawing reads the rows back as cell lists.
 */
#include "design/CHorizonPage.h"

#include "common/InfiniteRadius.h"
#include "design/HorizonDrawing.h"
#include "design/HorizonRecord.h"
#include "design/HorizonRowOrder.h"
#include "platform/ComboBox.h"
#include "platform/DataExchange.h"
#include "platform/ListView.h"
#include "platform/Numbers.h"
#include "platform/TextBytes.h"
#include "res/AppImages.h"
#include "res/DesignIds.h"
#include "res/HorizonIds.h"

namespace design {

using namespace res;

namespace {

    // The frame's settings for this page: 100 slots, and the overwrite question compares the
    // chainage column. roadFileNames makes the frame refuse names that a RoadFile cannot hold.
    DesignPageConfig HorizonConfig()
    {
        DesignPageConfig c;
        c.templateId = IDD_HORIZON_PAGE;
        c.slotCount = CHorizonPage::kAlignmentSlots;
        c.profileSection = "Horizon";
        c.filterStringId = IDS_HORIZON_FILTER;
        c.keyColumn = 1; // chainage
        c.keyEditId = IDC_CHAINAGE;
        c.unsavableNameStringId = IDS_ALIGNMENT_NAME_UNSAVABLE;
        // The number column comes first, then the five cells that CellsFromFields produces, in the
        // same order.
        c.columns = {
            { IDS_COL_INDEX, 60 },
            { IDS_COL_CHAINAGE, 80 },
            { IDS_COL_ELEMENT_TYPE, 80 },
            { IDS_COL_RADIUS, 100 },
            { IDS_COL_N, 100 },
            { IDS_COL_E, 100 },
        };
        c.roadFileNames = true;
        return c;
    }

} // namespace

CHorizonPage::CHorizonPage()
    : CDesignPage(HorizonConfig())
{
}

void CHorizonPage::DoDataExchange(plat::DataExchange& dx)
{
    // The exchange runs in this order, so a refused chainage stops it before the name, N and E;
    // the frame's ReadFieldsWithName still reads the name.
    dx.Text(IDC_CHAINAGE, Chainage);
    CDesignPage::DoDataExchange(dx); // the name field
    dx.Text(IDC_NORTH, North);
    dx.Text(IDC_EAST, East);
}

void CHorizonPage::InitPageControls()
{
    // Only this page's rows carry the application's small image.
    ElementList()->SetImageList(&res::SmallImageList());

    // Types are added in type order, so an index in the combo equals a type number, as the
    // preselection and FieldsFromRow assume.
    plat::ComboBox* type = comboBox(IDC_ELEMENT_TYPE);
    for (int t = 0; t < kHorizonTypeCount; ++t)
        type->AddString(HorizonTypeName(t));
    type->SetCurSel(kHorizonLine);

    // Only the two infinite radii are listed; any other radius is typed into the combo's edit.
    plat::ComboBox* radius = comboBox(IDC_HORIZON_RADIUS);
    radius->AddString(plat::FromDisplay(common::PlusInfinityDisplay()));
    radius->AddString(plat::FromDisplay(common::MinusInfinityDisplay()));
    radius->SetCurSel(0);
}

std::string CHorizonPage::RadiusText() const
{
    // The edit text is read, not the selection, so a typed radius counts as much as a picked one.
    const std::string shown = comboBox(IDC_HORIZON_RADIUS)->GetWindowText();
    return common::RadiusDisplayToText(plat::ToDisplay(shown));
}

void CHorizonPage::SetRadiusText(const std::string& text)
{
    comboBox(IDC_HORIZON_RADIUS)->SetWindowText(plat::FromDisplay(common::RadiusTextToDisplay(text)));
}

// ---------------------------------------------------------------- rows

bool CHorizonPage::SplitRecordForRow(const std::string& record, std::vector<std::string>& cells) const
{
    return HorizonCellsFromRecord(record, cells);
}

void CHorizonPage::ClearEntryFields()
{
    Chainage = North = East = 0;
    SetRadiusText("");
}

void CHorizonPage::FieldsFromRow(int row)
{
    const std::vector<std::string> cells = RowCells(row);
    Chainage = plat::ParseLeadingDouble(cells[kHorizonChainage]);
    North = plat::ParseLeadingDouble(cells[kHorizonNorth]);
    East = plat::ParseLeadingDouble(cells[kHorizonEast]);
    SetRadiusText(cells[kHorizonRadius]);
    const int type = HorizonTypeOfName(cells[kHorizonType]);
    // A type name that is not found (-1) leaves the combo's current selection as it was.
    if (type >= 0)
        comboBox(IDC_ELEMENT_TYPE)->SetCurSel(type);
}

bool CHorizonPage::CellsFromFields(std::vector<std::string>& cells) const
{
    const plat::ComboBox* typeBox = comboBox(IDC_ELEMENT_TYPE);
    const std::string type = typeBox->GetLBText(typeBox->GetCurSel());
    const std::string radius = RadiusText();
    // A comma or a line break in the radius would split the record.
    if (type.empty() || !IsStorableRadiusText(radius))
        return false;
    // Four decimals: a chainage of 1234.5 becomes the cell "1234.5000".
    cells = {
        plat::Format("%.4f", Chainage),
        type,
        radius,
        plat::Format("%.4f", North),
        plat::Format("%.4f", East),
    };
    return true;
}

bool CHorizonPage::NewRowCells(std::vector<std::string>& cells)
{
    // The fields were read by the command just before.
    return CellsFromFields(cells);
}

std::string CHorizonPage::KeyOfCell(const std::string& cell) const { return ChainageKey(cell); }

void CHorizonPage::AfterAddElement()
{
    // Re-sorts the whole list so the new row takes its chainage place; the type combo keeps its
    // selection for the next element.
    SortRowsByChainage(*ElementList(), kHorizonFieldCount);
    SetRadiusText("");
    Chainage = North = East = 0;
    FocusItem(IDC_CHAINAGE);
    UpdateData(false);
}

std::string CHorizonPage::RecordFromRow(const std::vector<std::string>& cells) const
{
    return HorizonRecordFromCells(cells);
}

bool CHorizonPage::UpdatedRow(std::vector<std::string>& cells, std::string& record)
{
    if (!CellsFromFields(cells))
        return false;
    // The record is built from the same cells as the row, so Update leaves the row and the record
    // matching.
    record = HorizonRecordFromCells(cells);
    return true;
}

std::vector<std::vector<std::string>> CHorizonPage::ElementRows() const
{
    std::vector<std::vector<std::string>> rows;
    const int count = ElementList()->GetItemCount();
    rows.reserve(count);
    for (int row = 0; row < count; ++row)
        rows.push_back(RowCells(row));
    return rows;
}

void CHorizonPage::DrawElements(plat::DeviceContext& dc, const QRect& client)
{
    // The plan is drawn from a copy of every row, with SelectedRow marked.
    DrawPlan(dc, client, ElementRows(), SelectedRow);
}

} // namespace design
