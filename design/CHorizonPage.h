// The horizontal alignment page (dialog 130): up to 100 named alignments on
// the design page frame. Its element fields, records, checks and drawing are
// added with the horizontal alignment editor.
#pragma once

#include "design/CDesignPage.h"

namespace design {

class CHorizonPage : public CDesignPage {
public:
    static constexpr int kAlignmentSlots = 100;

    CHorizonPage();

    EntryTable& AlignmentTable() { return Table; }
    const EntryTable& AlignmentTable() const { return Table; }

protected:
    void InitPageControls() override;
};

} // namespace design
