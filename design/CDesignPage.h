// The frame shared by the three design pages (horizontal alignment, vertical
// alignment, cross-section): a list of named entries with Add, Delete and
// Edit Alignment Name on the left; the element rows of the selected entry,
// the Add/Delete/Update buttons and a drawing area on the right.
//
// The page keeps its entries in an EntryTable (names and records); the list
// box mirrors the names, the list view shows the records of the selected
// entry that the page's splitter accepts, one row each, in record order.
// Each page class supplies its fields, record format, checks and drawing
// through the hooks below.
#pragma once

#include "common/Block.h"
#include "design/EntryTable.h"
#include "design/ImportedEntries.h"
#include "platform/Dialog.h"

#include <string>
#include <vector>

namespace plat {
class DeviceContext;
class ListBox;
class ListView;
}

namespace design {

// What differs between the pages' frames.
struct DesignPageConfig {
    int templateId = 0;
    int slotCount = 100;
    std::string profileSection; // holds the import dialog's FileFilter entry
    int filterStringId = 0; // filter of the import dialog
    int keyColumn = 1; // column compared by the overwrite question
    int keyEditId = 0; // edit focused when an overwrite is refused
    struct Column {
        int headingId;
        int width;
    };
    std::vector<Column> columns; // the number column included
    bool roadFileNames = false; // names end up in a RoadFile: "EndRoad" is refused
    // Why a name is refused that the page's file cannot read back ("%s": the name).
    int unsavableNameStringId = 0;
};

class CDesignPage : public plat::Dialog {
public:
    explicit CDesignPage(DesignPageConfig config);

    // Before the page's changes would be lost (program end, an import over
    // them): when the page holds unsaved changes, asks message 10350
    // (Yes/No/Cancel) and on Yes runs the page's export with its save
    // dialog. True when the caller may go on: nothing unsaved, No, or Yes
    // and the export saved. False on Cancel, or when the export saved
    // nothing (its dialog cancelled, a name it refuses, a failed write);
    // the page is then as it was.
    bool AskSaveChanges();
    // Program end, once the user has let every page go (AskSaveChanges):
    // destroying the window asks nothing more.
    void SkipSaveOnExit() { m_askedOnExit = true; }
    // Destroying the page window (DestroyWindow) calls this: a page that
    // was not let go with SkipSaveOnExit, and holds unsaved changes, asks
    // message 10350 (Yes/No: nothing can keep the page now) and on Yes runs
    // its export. Asks at most once.
    void AskSaveOnExit();

    // 1 after any change of entries, rows or records; 0 after initialisation
    // and after a successful export. Imports leave it as it was.
    int Modified = 0;
    // The row chosen by the last click in the element list (drawn in red);
    // -1 for none.
    int SelectedRow = -1;
    // The name field (edit 1001).
    std::string EntryName;

    const EntryTable& Entries() const { return Table; }
    const DesignPageConfig& Config() const { return m_config; }

    // Command handlers, one per control action.
    void OnAddAlignment();
    void OnDeleteAlignment();
    void OnEditAlignmentName();
    void OnSelchangeAlignmentList();
    void OnClickElementList();
    void OnAddElement();
    void OnDeleteElement();
    void OnUpdateElement();
    // The page's file commands (buttons 1054 and 1055).
    virtual void OnImportAlignment();
    virtual void OnExportAlignment();

    // For the import commands: empties the entry list, the element list, the
    // table and the name field.
    void ClearPage();
    // Appends an entry with its records to the table and the list; false
    // (nothing added) when every slot is in use.
    bool AppendEntry(const std::string& name, std::vector<std::string> records);
    // End of an import: selects entry 0, when there is one, and shows it.
    void ShowFirstEntry();
    // The open dialog of the import command with the page's filter, its
    // index preset from and, after OK, written to the profile entry
    // FileFilter. False on Cancel.
    bool AskImportFile(std::string& path, int& filterIndex);

    plat::ListBox* EntryList() const;
    plat::ListView* ElementList() const;

protected:
    bool OnInitDialog() override;
    void OnOK() override { }
    void OnCancel() override { }
    void OnSize(int cx, int cy) override;
    void OnDestroy() override;
    void DoDataExchange(plat::DataExchange& dx) override;

    // --- Hooks of each page ---
    // Fills the page's combo boxes and sets its controls' first state.
    virtual void InitPageControls() { }
    // The row texts (columns 1 on) of a record; false when the page's
    // splitter refuses it (the record then gets no row).
    virtual bool SplitRecordForRow(const std::string& record, std::vector<std::string>& cells) const;
    // Whether a record gets a row (the splitter's verdict alone).
    virtual bool IsRowRecord(const std::string& record) const;
    // Empties the page's entry fields (after a selection or Delete Alignment).
    virtual void ClearEntryFields() { }
    // Empties the page's entry fields after Delete element.
    virtual void ClearFieldsAfterDelete() { ClearEntryFields(); }
    // Copies the cells of `row` into the entry fields.
    virtual void FieldsFromRow(int row) { }
    // The row texts of a new element from the entry fields; false when the
    // page's checks refuse them (message 10357).
    virtual bool NewRowCells(std::vector<std::string>& cells) { return false; }
    // The text the overwrite question compares in the key column.
    virtual std::string KeyOfCell(const std::string& cell) const { return cell; }
    // The page's own steps after a row was added or overwritten (ordering,
    // clearing and focusing of the fields).
    virtual void AfterAddElement() { }
    // The record of a row, for rebuilding the entry's records after Add.
    virtual std::string RecordFromRow(const std::vector<std::string>& cells) const;
    // The row texts and the record written by Update from the entry fields;
    // false when the fields cannot be stored (message 10357).
    virtual bool UpdatedRow(std::vector<std::string>& cells, std::string& record) { return false; }
    // Draws the selected entry into the drawing area, after the frame and the
    // grid; `client` is the drawing area's rectangle (left and top 0).
    virtual void DrawElements(plat::DeviceContext& dc, const QRect& client) { }

    // A name the page's file reads back as typed.
    bool IsSafeEntryName(const std::string& name) const;
    // The first entry whose name IsSafeEntryName refuses; -1 when none.
    int FirstUnsavableEntry() const;
    // Before an export: when an entry's name cannot be saved, that entry is
    // shown, the user is told why and the name field gets the focus; false
    // then, and nothing may be written until it is renamed.
    bool CheckNamesForExport();

    // --- Steps shared by the pages' file commands ---
    // End of an import read whole: the page's entries are replaced by
    // `blocks` (moved from) and the first is shown.
    void ShowImportedEntries(std::vector<common::Block>& blocks);
    // The same for what an import read (a block file's records are shared
    // with the table, not copied).
    void ShowImportedEntries(ImportedEntries& entries);
    // The export's save dialog with filter string `filterStringId`; `path`
    // is the chosen name after `exportPath` (the page's extension rule).
    // When that file exists, question `replaceStringId` ("%s": the path)
    // must be answered Yes. False on Cancel, an empty name or No.
    bool AskExportFile(int filterStringId, std::string (*exportPath)(const std::string&), int replaceStringId,
        std::string& path);
    // Every entry as a named block, in list order, with or without records.
    std::vector<common::Block> EntryBlocks() const;
    // End of an export: a successful save clears Modified; a failed one
    // shows message `failedStringId` with `error` in place of "%s" and
    // leaves Modified as it was.
    void EndExport(bool saved, const QString& error, int failedStringId);
    // The cells of row `row`, columns 1 on.
    std::vector<std::string> RowCells(int row) const;
    void SetRowCells(int row, const std::vector<std::string>& cells);
    int SelectedEntry() const;
    void InvalidateDrawArea();
    void PaintDrawArea(plat::DeviceContext& dc);

    EntryTable Table;

private:
    void ShowEntryRows(int entry);
    void RenumberRows();
    void RebuildEntryRecords(int entry);
    void RefuseName(int messageId);
    // The fields read for an entry command: the exchange runs as for every
    // command (a refused number field has its message), and the name field
    // is read even when the exchange stopped at a number field before it.
    void ReadFieldsWithName();
    void RefuseUnsavableName(const std::string& name);

    DesignPageConfig m_config;
    // The page's client size at the last resize; -1 until the first.
    int m_lastWidth = -1;
    int m_lastHeight = -1;
    bool m_askedOnExit = false;
};

} // namespace design
