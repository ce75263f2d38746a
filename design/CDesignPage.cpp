/*
 * Runs a design page of named entries, each a list of text records held in Table and mirrored by
 * name in an entry list box. The selected entry's records are shown as rows of an element list
 * view and drawn in a drawing area. Entry commands check the name before they change Table and the
 * list box at the same index, so list position i and Table entry i are always the same entry.
 * Element commands read the fields through UpdateData, change the rows, and then write the change
 * back into the entry's records, where records without a row keep their place. Each change sets
 * Modified to 1, a successful save clears it, and closing the page asks to save while it is set.
 */
#include "design/CDesignPage.h"

#include "design/DesignDrawing.h"
#include "design/RowRecords.h"
#include "platform/DataExchange.h"
#include "platform/DeviceContext.h"
#include "platform/DrawArea.h"
#include "platform/IconButton.h"
#include "platform/ListBox.h"
#include "platform/ListView.h"
#include "platform/PageLayout.h"
#include "platform/Profile.h"
#include "platform/Prompter.h"
#include "platform/Resources.h"
#include "platform/TextBytes.h"
#include "res/DesignIds.h"

namespace design {

using namespace res;

namespace {

    constexpr int kEntryItemHeight = 18;

} // namespace

CDesignPage::CDesignPage(DesignPageConfig config)
    : plat::Dialog(config.templateId)
    , Table(config.slotCount)
    , m_config(std::move(config))
{
}

plat::ListBox* CDesignPage::EntryList() const { return listBox(IDC_ENTRY_LIST); }

plat::ListView* CDesignPage::ElementList() const { return listView(IDC_ELEMENT_LIST); }

int CDesignPage::SelectedEntry() const { return EntryList() ? EntryList()->GetCurSel() : -1; }

// This class's exchange covers only the entry name field.
void CDesignPage::DoDataExchange(plat::DataExchange& dx) { dx.Text(IDC_ENTRY_NAME, EntryName); }

bool CDesignPage::OnInitDialog()
{
    plat::Dialog::OnInitDialog();

    plat::ListView* list = ElementList();
    // One list column per configured column, its heading loaded from the column's string id;
    // column 0 holds each row's number (see RenumberRows).
    for (std::size_t i = 0; i < m_config.columns.size(); ++i)
        list->InsertColumn(static_cast<int>(i), plat::LoadString(m_config.columns[i].headingId),
            plat::ListView::kFormatCentre, m_config.columns[i].width);
    list->SetExtendedStyle(list->GetExtendedStyle() | plat::ListView::kFullRowSelect
        | plat::ListView::kOneClickActivate | plat::ListView::kTwoClickActivate);

    InitPageControls();
    EntryList()->SetItemHeight(kEntryItemHeight);
    // Reset after InitPageControls, so a page that has just opened counts as unchanged whatever
    // that setup did.
    Modified = 0;

    const std::pair<int, int> icons[] = {
        { IDC_IMPORT, IDI_IMPORT },
        { IDC_EXPORT, IDI_EXPORT },
        { IDC_ADD_ENTRY, IDI_ADD },
        { IDC_DELETE_ENTRY, IDI_DELETE },
        { IDC_EDIT_ENTRY_NAME, IDI_RENAME },
        { IDC_ADD_ELEMENT, IDI_ADD },
        { IDC_DELETE_ELEMENT, IDI_DELETE },
        { IDC_UPDATE_ELEMENT, IDI_UPDATE },
    };
    // A button missing from the template is skipped and gets no icon.
    for (const auto& [id, icon] : icons)
        if (plat::IconButton* b = button(id))
            b->SetIcon(icon, 16);

    onClicked(IDC_ADD_ENTRY, [this] { OnAddAlignment(); });
    onClicked(IDC_DELETE_ENTRY, [this] { OnDeleteAlignment(); });
    onClicked(IDC_EDIT_ENTRY_NAME, [this] { OnEditAlignmentName(); });
    onSelChange(IDC_ENTRY_LIST, [this] { OnSelchangeAlignmentList(); });
    onListClick(IDC_ELEMENT_LIST, [this] { OnClickElementList(); });
    onClicked(IDC_ADD_ELEMENT, [this] { OnAddElement(); });
    onClicked(IDC_DELETE_ELEMENT, [this] { OnDeleteElement(); });
    onClicked(IDC_UPDATE_ELEMENT, [this] { OnUpdateElement(); });
    onClicked(IDC_IMPORT, [this] { OnImportAlignment(); });
    onClicked(IDC_EXPORT, [this] { OnExportAlignment(); });
    onPaint(IDC_DRAW_AREA, [this](plat::DeviceContext& dc) { PaintDrawArea(dc); });
    return true;
}

// ---------------------------------------------------------------- entries

bool CDesignPage::IsSafeEntryName(const std::string& name) const
{
    // The file writes the name into a header line ">>name,count": a comma
    // would cut it and a line break would split the line.
    if (name.find_first_of(",\r\n") != std::string::npos)
        return false;
    // A name starting with ">>" would read as a header line of its own.
    if (name.compare(0, 2, ">>") == 0)
        return false;
    // With roadFileNames set, any name containing "EndRoad" is refused as well: "MainEndRoad"
    // fails, "Main" passes.
    return !(m_config.roadFileNames && name.find("EndRoad") != std::string::npos);
}

void CDesignPage::RefuseName(int messageId)
{
    plat::MessageBoxId(messageId, plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
    FocusItem(IDC_ENTRY_NAME);
}

void CDesignPage::RefuseUnsavableName(const std::string& name)
{
    plat::MessageBox(plat::LoadStringWith(m_config.unsavableNameStringId, name), plat::MsgButtons::Ok,
        plat::MsgIcon::Exclamation);
    FocusItem(IDC_ENTRY_NAME);
}

void CDesignPage::ReadFieldsWithName()
{
    // True means every field was read, the name among them. Otherwise the qualified call runs this
    // class's exchange, not an override, so the name is still read although another field was
    // refused.
    if (UpdateData(true))
        return;
    plat::DataExchange name(*this, true);
    CDesignPage::DoDataExchange(name);
}

void CDesignPage::OnAddAlignment()
{
    // The entry commands use no number field: a refused one has had its
    // message, and the command goes on with the values held and the name
    // typed.
    ReadFieldsWithName();
    // Checks run in this order, and the first one that fails shows its message and focuses the
    // name: empty, unsavable, already in the table, table full. Nothing changes until all of them
    // have passed.
    if (EntryName.empty()) {
        RefuseName(IDS_NEED_NAME);
        return;
    }
    if (!IsSafeEntryName(EntryName)) {
        RefuseUnsavableName(EntryName);
        return;
    }
    if (Table.IndexOf(EntryName) >= 0) {
        RefuseName(IDS_NAME_EXISTS);
        return;
    }
    if (Table.IsFull()) {
        RefuseName(IDS_TABLE_FULL);
        return;
    }
    // Table and list box both append at the end, so the new entry has the same index in each. It
    // is selected with no rows and empty fields.
    Table.Append(EntryName);
    const int index = EntryList()->AddString(EntryName);
    EntryList()->SetCurSel(index);
    ElementList()->DeleteAllItems();
    SelectedRow = -1;
    ClearEntryFields();
    UpdateData(false);
    FocusItem(IDC_ENTRY_NAME);
    InvalidateDrawArea();
    Modified = 1;
}

void CDesignPage::OnDeleteAlignment()
{
    ReadFieldsWithName(); // goes on whatever the exchange reported
    const int entry = SelectedEntry();
    // An entry whose list text is empty counts as no selection.
    if (entry < 0 || EntryList()->GetText(entry).empty()) {
        plat::MessageBoxId(IDS_SELECT_DELETE, plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
        return;
    }
    const std::string text = plat::LoadStringWith(IDS_ASK_DELETE_ENTRY, EntryList()->GetText(entry));
    if (plat::MessageBox(text, plat::MsgButtons::YesNo, plat::MsgIcon::Question) != plat::IDYES)
        return;
    // Removed from Table and the list box at the same index so the two stay aligned; nothing is
    // selected afterwards.
    Table.Remove(entry);
    EntryList()->DeleteString(entry);
    EntryList()->SetCurSel(-1);
    ElementList()->DeleteAllItems();
    SelectedRow = -1;
    InvalidateDrawArea();
    EntryName.clear();
    ClearEntryFields();
    UpdateData(false);
    Modified = 1;
}

void CDesignPage::OnEditAlignmentName()
{
    ReadFieldsWithName(); // goes on whatever the exchange reported
    const int entry = SelectedEntry();
    if (entry < 0)
        return;
    if (!IsSafeEntryName(EntryName)) {
        RefuseUnsavableName(EntryName);
        return;
    }
    // Deleting and reinserting at the same index replaces the text in place and then reselects it,
    // so the list position still matches the Table entry that Rename changes.
    EntryList()->DeleteString(entry);
    EntryList()->InsertString(entry, EntryName);
    EntryList()->SetCurSel(entry);
    Table.Rename(entry, EntryName);
    Modified = 1;
}

void CDesignPage::OnSelchangeAlignmentList()
{
    // Cleared first, so no row index from the previous entry survives into the new entry's rows.
    SelectedRow = -1;
    // The entry fields are cleared below whatever the exchange finds, so a
    // refused field does not hold up the choice of another entry.
    UpdateData(true);
    const int entry = SelectedEntry();
    if (entry < 0)
        return;
    // EntryName takes the list text, so after UpdateData(false) the name field shows the chosen
    // entry.
    EntryName = EntryList()->GetText(entry);
    ShowEntryRows(entry);
    ClearEntryFields();
    UpdateData(false);
    InvalidateDrawArea();
}

void CDesignPage::ShowEntryRows(int entry)
{
    plat::ListView* list = ElementList();
    list->BeginFill();
    // The records are read where they are (an imported file's bytes), one
    // at a time through one string.
    const std::size_t count = Table.RecordCount(entry);
    std::string record;
    std::vector<std::string> cells;
    for (std::size_t k = 0; k < count; ++k) {
        record.assign(Table.Record(entry, k));
        // A record that SplitRecordForRow rejects gets no row but keeps its place in the Table.
        // The row numbers then skip: with records 1 and 3 shown, the rows read 1 and 3.
        if (!SplitRecordForRow(record, cells))
            continue;
        // The number text is the record's position in the entry.
        const int row = list->InsertItem(list->GetItemCount(), std::to_string(k + 1));
        SetRowCells(row, cells);
    }
    list->EndFill();
}

void CDesignPage::ClearPage()
{
    // Empties the list box, the rows and the Table together, and the name both on screen and in
    // EntryName.
    EntryList()->ResetContent();
    ElementList()->DeleteAllItems();
    Table.Clear();
    SelectedRow = -1;
    EntryName.clear();
    SetItemText(IDC_ENTRY_NAME, "");
    InvalidateDrawArea();
}

bool CDesignPage::AppendEntry(const std::string& name, std::vector<std::string> records)
{
    // The list box gains the name only when the Table accepted the entry, so a refused entry
    // leaves the two aligned.
    if (!Table.Append(name, std::move(records)))
        return false;
    EntryList()->AddString(name);
    return true;
}

void CDesignPage::ShowFirstEntry()
{
    // Selects entry 0 and calls the selection handler, which shows its rows as a user's click
    // would.
    if (EntryList()->GetCount() == 0)
        return;
    EntryList()->SetCurSel(0);
    OnSelchangeAlignmentList();
}

bool CDesignPage::AskImportFile(std::string& path, int& filterIndex)
{
    plat::FileRequest request;
    request.open = true;
    request.filter = plat::LoadString(m_config.filterStringId);
    // The filter chosen last time is read from the profile, 1 when none is stored, and written
    // back only when the user confirms a file.
    request.filterIndex = plat::GetProfileInt(m_config.profileSection, "FileFilter", 1);
    request.overwritePrompt = true;
    request.hideReadOnly = true;
    const plat::FileResult result = plat::FileDialog(request);
    if (!result.ok)
        return false;
    plat::WriteProfileInt(m_config.profileSection, "FileFilter", result.filterIndex);
    path = result.path();
    filterIndex = result.filterIndex;
    return true;
}

void CDesignPage::ShowImportedEntries(std::vector<common::Block>& blocks)
{
    ClearPage();
    // Each block's records are moved into the Table, so the blocks' record lists are not to be
    // relied on afterwards.
    for (common::Block& block : blocks)
        AppendEntry(block.name, std::move(block.records));
    ShowFirstEntry();
}

void CDesignPage::ShowImportedEntries(ImportedEntries& entries)
{
    ClearPage();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // AppendTo reports whether the Table took entry i; only then is the Table's last name, the
        // one just added, shown.
        if (entries.AppendTo(i, Table))
            EntryList()->AddString(Table.Name(Table.Count() - 1));
    }
    ShowFirstEntry();
}

int CDesignPage::FirstUnsavableEntry() const
{
    // Returns the first entry in Table order whose name the file could not hold, or -1 when all
    // can.
    for (int i = 0; i < Table.Count(); ++i) {
        if (!IsSafeEntryName(Table.Name(i)))
            return i;
    }
    return -1;
}

bool CDesignPage::CheckNamesForExport()
{
    const int unsavable = FirstUnsavableEntry();
    if (unsavable < 0)
        return true;
    // The entry with the unsavable name is selected and shown before the message, so the user sees
    // which name to change; false stops the export.
    EntryList()->SetCurSel(unsavable);
    OnSelchangeAlignmentList();
    RefuseUnsavableName(Table.Name(unsavable));
    return false;
}

bool CDesignPage::AskExportFile(
    int filterStringId, std::string (*exportPath)(const std::string&), int replaceStringId, std::string& path)
{
    plat::FileRequest request;
    request.filter = plat::LoadString(filterStringId);
    request.hideReadOnly = true;
    path = plat::AskSavePath(request, exportPath, replaceStringId);
    // An empty path stands for a choice that was cancelled or refused.
    return !path.empty();
}

std::vector<common::Block> CDesignPage::EntryBlocks() const
{
    // Every entry of the list is counted, with or without records.
    std::vector<common::Block> blocks;
    blocks.reserve(Table.Count());
    for (int i = 0; i < Table.Count(); ++i) {
        common::Block& block = blocks.emplace_back();
        block.name = Table.Name(i);
        const std::size_t count = Table.RecordCount(i);
        block.records.reserve(count);
        for (std::size_t k = 0; k < count; ++k)
            block.records.emplace_back(Table.Record(i, k));
    }
    return blocks;
}

void CDesignPage::EndExport(bool saved, const QString& error, int failedStringId)
{
    if (!saved) {
        // Nothing was saved: the changes stay marked as unsaved.
        plat::MessageBox(plat::LoadStringWith(failedStringId, plat::FromDisplay(error)), plat::MsgButtons::Ok,
            plat::MsgIcon::Stop);
        return;
    }
    // Only a save clears Modified.
    Modified = 0;
}

void CDesignPage::OnImportAlignment() { }
void CDesignPage::OnExportAlignment() { }

// ---------------------------------------------------------------- rows

std::vector<std::string> CDesignPage::RowCells(int row) const
{
    std::vector<std::string> cells;
    const int columns = static_cast<int>(m_config.columns.size());
    // Column 0 is the row number, so cell c comes from column c + 1: with three columns, a row
    // gives two cells.
    for (int c = 1; c < columns; ++c)
        cells.push_back(ElementList()->GetItemText(row, c));
    return cells;
}

void CDesignPage::SetRowCells(int row, const std::vector<std::string>& cells)
{
    // The reverse of RowCells: cell c goes to column c + 1, and the number column is left
    // untouched.
    for (std::size_t c = 0; c < cells.size(); ++c)
        ElementList()->SetItemText(row, static_cast<int>(c) + 1, cells[c]);
}

void CDesignPage::RenumberRows()
{
    plat::ListView* list = ElementList();
    for (int row = 0; row < list->GetItemCount(); ++row)
        list->SetItemText(row, 0, std::to_string(row + 1));
}

bool CDesignPage::SplitRecordForRow(const std::string& record, std::vector<std::string>& cells) const
{
    return false;
}

bool CDesignPage::IsRowRecord(const std::string& record) const
{
    std::vector<std::string> cells;
    return SplitRecordForRow(record, cells);
}

std::string CDesignPage::RecordFromRow(const std::vector<std::string>& cells) const
{
    std::string record;
    // Joins the cells with commas: {"A", "1.5", "2"} gives "A,1.5,2".
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            record += ',';
        record += cells[i];
    }
    return record;
}

void CDesignPage::RebuildEntryRecords(int entry)
{
    std::vector<std::string> rowRecords;
    const int rows = ElementList()->GetItemCount();
    rowRecords.reserve(rows);
    // One record per row, in row order, built from that row's cells.
    for (int row = 0; row < rows; ++row)
        rowRecords.push_back(RecordFromRow(RowCells(row)));
    // Records the page cannot show keep their places among the rows' records.
    Table.SetRecords(entry, RebuildRecords(Table.Records(entry), rowRecords, [this](const std::string& r) {
        return IsRowRecord(r);
    }));
}

void CDesignPage::OnClickElementList()
{
    // A click away from any row clears SelectedRow. A click on a row fills the fields from it and
    // remembers it in SelectedRow.
    const int row = ElementList()->GetSelectionMark();
    if (row < 0) {
        SelectedRow = -1;
    } else {
        FieldsFromRow(row);
        UpdateData(false);
        SelectedRow = row;
    }
    InvalidateDrawArea();
}

void CDesignPage::OnAddElement()
{
    // A refused field stops the command before anything is asked or changed.
    if (!UpdateData(true))
        return;
    const int entry = SelectedEntry();
    if (entry < 0) {
        plat::MessageBoxId(IDS_SELECT_ENTRY, plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
        return;
    }
    std::vector<std::string> cells;
    if (!NewRowCells(cells)) {
        plat::MessageBoxId(IDS_INVALID_DATA, plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
        return;
    }

    // Every question is asked before any row changes, so a No leaves the
    // rows and the records exactly as they were.
    plat::ListView* list = ElementList();
    // keyColumn counts list columns, where 0 is the number column, while the cells start at column
    // 1, so cell keyColumn - 1 is the key: keyColumn 2 uses cells[1].
    const int keyIndex = m_config.keyColumn - 1;
    const std::string key = KeyOfCell(cells.at(keyIndex));
    std::vector<int> matches;
    for (int row = 0; row < list->GetItemCount(); ++row) {
        // Rows are compared by the KeyOfCell of their key text, so two texts that give the same
        // key count as the same element.
        if (KeyOfCell(list->GetItemText(row, m_config.keyColumn)) != key)
            continue;
        // One question per matching row. A No to any of them ends the command with no row changed
        // and the key field focused.
        if (plat::MessageBoxId(IDS_ASK_OVERWRITE, plat::MsgButtons::YesNo, plat::MsgIcon::Question)
            != plat::IDYES) {
            FocusItem(m_config.keyEditId);
            return;
        }
        matches.push_back(row);
    }
    for (int row : matches)
        SetRowCells(row, cells);
    if (matches.empty()) {
        // Both counts are read before the insert, so with 3 rows the new one goes in at index 3
        // and is numbered 4.
        const int row = list->InsertItem(list->GetItemCount(), std::to_string(list->GetItemCount() + 1));
        SetRowCells(row, cells);
    }

    AfterAddElement();
    // The records are rebuilt from all the rows after AfterAddElement, so whatever that changed in
    // the rows is kept as well.
    RebuildEntryRecords(entry);
    Modified = 1;
    InvalidateDrawArea();
}

void CDesignPage::OnDeleteElement()
{
    UpdateData(true); // goes on whatever the exchange reported
    plat::ListView* list = ElementList();
    const int row = list->GetFirstSelectedRow();
    const int entry = SelectedEntry();
    // Without both a selected row and an entry, the fields are only written back.
    if (row < 0 || entry < 0) {
        UpdateData(false);
        return;
    }
    if (plat::MessageBoxId(IDS_ASK_DELETE_ELEMENT, plat::MsgButtons::YesNo, plat::MsgIcon::Question)
        != plat::IDYES) {
        UpdateData(false);
        return;
    }
    // The row's record index is found before the row is deleted, with IsRowRecord telling which
    // records have rows; -1 leaves the records as they were.
    const int index = RecordIndexOfRow(
        Table.Records(entry), row, [this](const std::string& r) { return IsRowRecord(r); });
    list->DeleteItem(row);
    RenumberRows();
    if (index >= 0) {
        std::vector<std::string> records = Table.Records(entry);
        // Only that record is removed; records without a row stay where they are.
        records.erase(records.begin() + index);
        Table.SetRecords(entry, std::move(records));
    }
    Modified = 1;
    SelectedRow = -1;
    InvalidateDrawArea();
    ClearFieldsAfterDelete();
    UpdateData(false);
}

void CDesignPage::OnUpdateElement()
{
    if (!UpdateData(true))
        return;
    const int row = ElementList()->GetSelectionMark();
    const int entry = SelectedEntry();
    if (row < 0 || entry < 0)
        return;
    std::vector<std::string> cells;
    std::string record;
    if (!UpdatedRow(cells, record)) {
        plat::MessageBoxId(IDS_INVALID_DATA, plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
        return;
    }
    // The row and the fields change before the record does; UpdatedRow gives the row's cells and
    // its record text together.
    SetRowCells(row, cells);
    UpdateData(false);
    const int index = RecordIndexOfRow(
        Table.Records(entry), row, [this](const std::string& r) { return IsRowRecord(r); });
    if (index >= 0) {
        std::vector<std::string> records = Table.Records(entry);
        // The new record replaces, in place, the one the row stands for.
        records[index] = record;
        Table.SetRecords(entry, std::move(records));
    }
    Modified = 1;
    InvalidateDrawArea();
}

// ---------------------------------------------------------------- window

void CDesignPage::OnSize(int cx, int cy)
{
    plat::Dialog::OnSize(cx, cy);
    // The first size comes while the page is built from its template.
    if (m_lastWidth == -1) {
        m_lastWidth = cx;
        m_lastHeight = cy;
        return;
    }
    const std::pair<int, int> stretch[] = {
        { IDC_ENTRY_GROUP, 1 },
        { IDC_ENTRY_LIST, 1 },
        { IDC_ELEMENT_LIST, 2 },
        { IDC_ELEMENT_GROUP, 2 },
        { IDC_DRAW_AREA, 2 },
    };
    for (const auto& [id, mode] : stretch)
        plat::MoveCtrlWithParent(this, item(id), m_lastWidth, m_lastHeight, cx, cy, mode);

    // The list keeps its height; the drawing area takes the height change.
    // A drop larger than the list squeezes it to nothing above, and an empty
    // rectangle is still where the list is: it is stretched back all the same.
    if (item(IDC_ELEMENT_LIST) && item(IDC_DRAW_AREA)) {
        QRect list = ItemRect(IDC_ELEMENT_LIST);
        const QRect draw = ItemRect(IDC_DRAW_AREA);
        // A list top of 100 and a drawing top of 300 give a height of 195; a drawing top less than
        // 5 below the list's top clamps the height to 0.
        list.setHeight(std::max(0, draw.top() - 5 - list.top()));
        MoveItem(IDC_ELEMENT_LIST, list);
        InvalidateItem(IDC_ELEMENT_LIST);
    }
    // The sizes are kept so the next call moves the controls by the change since this one.
    m_lastWidth = cx;
    m_lastHeight = cy;
}

bool CDesignPage::AskSaveChanges()
{
    // Returns true when the caller may go on (nothing changed, or No) and false on Cancel, or when
    // the save left Modified set.
    if (Modified != 1)
        return true;
    const int answer
        = plat::MessageBoxId(IDS_ASK_SAVE, plat::MsgButtons::YesNoCancel, plat::MsgIcon::Question);
    if (answer == plat::IDNO)
        return true;
    if (answer != plat::IDYES)
        return false;
    // A successful export clears Modified; a cancelled, refused or failed
    // one leaves it set.
    OnExportAlignment();
    return Modified != 1;
}

void CDesignPage::AskSaveOnExit()
{
    // Asked at most once per page, whatever the answer; no Cancel is offered here.
    if (m_askedOnExit)
        return;
    m_askedOnExit = true;
    if (Modified != 1)
        return;
    if (plat::MessageBoxId(IDS_ASK_SAVE, plat::MsgButtons::YesNo, plat::MsgIcon::Question) == plat::IDYES)
        OnExportAlignment();
}

void CDesignPage::OnDestroy() { AskSaveOnExit(); }

void CDesignPage::InvalidateDrawArea() { plat::InvalidateDrawArea(this, item(IDC_DRAW_AREA)); }

void CDesignPage::PaintDrawArea(plat::DeviceContext& dc)
{
    QWidget* area = item(IDC_DRAW_AREA);
    if (!area)
        return;
    // The client rectangle is in the area's own coordinates, from (0, 0).
    const QRect client(0, 0, area->width(), area->height());
    // Pen and font are saved first and put back last, so the drawing functions may select their
    // own and the context is left as it came.
    const plat::Pen oldPen = dc.GetPen();
    const plat::Font oldFont = dc.GetFont();
    DrawDesignBackground(dc, client);
    DrawElements(dc, client);
    dc.SelectPen(oldPen);
    dc.SelectFont(oldFont);
}

} // namespace design
