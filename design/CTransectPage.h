// The cross-section page (dialog 136): up to 1000 named design sections,
// each a clockwise outline of Line and Curve elements entered point by
// point, with its drawing. The entry list, the element commands, the save
// prompt and the resizing are the design page frame's.
#pragma once

#include "design/CDesignPage.h"
#include "design/ElementRecord.h"

namespace design {

class CTransectPage : public CDesignPage {
public:
    static constexpr int kSectionSlots = 1000;

    CTransectPage();

    // The sections' names and ElementRecord lines, in list order.
    EntryTable& SectionTable() { return Table; }
    const EntryTable& SectionTable() const { return Table; }

    // Entry fields, shown in and read from their edits.
    std::string& SectionName = EntryName; // edit 1001
    std::string StartName; // edit 1020
    double StartX = 0, StartY = 0; // edits 1021, 1022 (m)
    std::string EndName; // edit 1007
    double EndX = 0, EndY = 0; // edits 1024, 1025 (m)
    double Radius = kLineRadius; // edit 1018, 0 to 99999999.999 (m)
    double CentralAngle = 0; // edit 1019, DmsAngle ddd.mmss, 0 to 360
    int ElementType = kTypeLine; // combo 1009: 0 "Line", 1 "Curve"

    // Combo 1009 changed by the user.
    void OnSelchangeElementType();
    // The checks of an element before it is added (reads the fields first).
    bool ValidateElement();

    // .TLN export and the imports, defined with the section file code.
    void OnImportAlignment() override;
    void OnExportAlignment() override;

    // The rows of the element list as the drawing reads them.
    std::vector<ElementCells> ElementRows() const;

protected:
    void DoDataExchange(plat::DataExchange& dx) override;
    void InitPageControls() override;
    bool SplitRecordForRow(const std::string& record, std::vector<std::string>& cells) const override;
    bool IsRowRecord(const std::string& record) const override;
    void ClearEntryFields() override;
    void ClearFieldsAfterDelete() override;
    void FieldsFromRow(int row) override;
    bool NewRowCells(std::vector<std::string>& cells) override;
    void AfterAddElement() override;
    std::string RecordFromRow(const std::vector<std::string>& cells) const override;
    bool UpdatedRow(std::vector<std::string>& cells, std::string& record) override;
    void DrawElements(plat::DeviceContext& dc, const QRect& client) override;

private:
    ElementFields Fields() const;
    void EnableCurveEdits(bool curve);
};

} // namespace design
