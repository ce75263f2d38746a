// The horizontal alignment page (dialog 130): up to 100 named alignments,
// each an ordered list of elements (Line, Curve, Clothoid, End Point) given
// by the chainage and the N and E coordinates of their start points, kept in
// chainage order and drawn in plan. The entry list, the element commands,
// the save prompt and the resizing are the design page frame's.
#pragma once

#include "design/CDesignPage.h"

#include <string>
#include <vector>

namespace design {

class CHorizonPage : public CDesignPage {
public:
    static constexpr int kAlignmentSlots = 100;

    CHorizonPage();

    // The alignments' names and AlignmentRecord lines, in list order.
    EntryTable& AlignmentTable() { return Table; }
    const EntryTable& AlignmentTable() const { return Table; }

    // Entry fields, shown in and read from their edits.
    std::string& AlignmentName = EntryName; // edit 1001
    double Chainage = 0; // edit 1006 (m)
    double North = 0; // edit 1011 (m)
    double East = 0; // edit 1012 (m)

    // The radius field (combo 1010's edit) as stored in a record: "+∞" and
    // "-∞" give the infinite radius texts, anything else is taken as typed.
    std::string RadiusText() const;
    // Shows a record's radius text in the radius field ("+∞" / "-∞" for the
    // infinite radius texts).
    void SetRadiusText(const std::string& text);

    // .HLN export and the .HLN and LandXML imports.
    void OnImportAlignment() override;
    void OnExportAlignment() override;

    // The rows of the element list (columns 1 to 5) as the drawing reads them.
    std::vector<std::vector<std::string>> ElementRows() const;

protected:
    void DoDataExchange(plat::DataExchange& dx) override;
    void InitPageControls() override;
    bool SplitRecordForRow(const std::string& record, std::vector<std::string>& cells) const override;
    void ClearEntryFields() override;
    void FieldsFromRow(int row) override;
    bool NewRowCells(std::vector<std::string>& cells) override;
    std::string KeyOfCell(const std::string& cell) const override;
    void AfterAddElement() override;
    std::string RecordFromRow(const std::vector<std::string>& cells) const override;
    bool UpdatedRow(std::vector<std::string>& cells, std::string& record) override;
    void DrawElements(plat::DeviceContext& dc, const QRect& client) override;

private:
    // The row texts from the entry fields; false when the type or the radius
    // cannot be stored.
    bool CellsFromFields(std::vector<std::string>& cells) const;
};

} // namespace design
