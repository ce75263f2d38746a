// The vertical alignment page (dialog 133): up to 100 named alignments, each
// an ordered list of points of intersection given by chainage and height,
// where a point may carry a vertical curve (a radius and a tangent length).
// Points are kept in chainage order and drawn as a profile with heights ten
// times exaggerated. The entry list, the element commands, the save prompt
// and the resizing are the design page frame's.
#pragma once

#include "design/CDesignPage.h"
#include "design/VerticalRecord.h"

#include <string>
#include <vector>

namespace design {

class CVerticalPage : public CDesignPage {
public:
    static constexpr int kAlignmentSlots = 100;
    // The largest tangent length the field takes.
    static constexpr double kMaxTangentLength = 999999;

    CVerticalPage();

    // The alignments' names and ProfileRecord lines, in list order.
    EntryTable& ProfileTable() { return Table; }
    const EntryTable& ProfileTable() const { return Table; }

    // Entry fields, shown in and read from their edits (metres).
    std::string& AlignmentName = EntryName; // edit 1001
    double Chainage = 0; // edit 1006
    double Height = 0; // edit 1015
    double Radius = 0; // edit 1016; 0: no vertical curve
    double TangentLength = 0; // edit 1017, 0 to kMaxTangentLength

    // .VLN export and the .VLN and LandXML imports.
    void OnImportAlignment() override;
    void OnExportAlignment() override;

    // The rows of the element list as the drawing reads them.
    std::vector<ProfilePoint> ProfileRows() const;

protected:
    void DoDataExchange(plat::DataExchange& dx) override;
    bool SplitRecordForRow(const std::string& record, std::vector<std::string>& cells) const override;
    void ClearEntryFields() override;
    void FieldsFromRow(int row) override;
    bool NewRowCells(std::vector<std::string>& cells) override;
    std::string KeyOfCell(const std::string& cell) const override;
    void AfterAddElement() override;
    bool UpdatedRow(std::vector<std::string>& cells, std::string& record) override;
    void DrawElements(plat::DeviceContext& dc, const QRect& client) override;

private:
    ProfilePoint Fields() const;
};

} // namespace design
