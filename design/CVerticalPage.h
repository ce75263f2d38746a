// The vertical alignment page (dialog 133): up to 100 named alignments on
// the design page frame. Its element fields, records, checks and drawing are
// added with the vertical alignment editor.
#pragma once

#include "design/CDesignPage.h"

namespace design {

class CVerticalPage : public CDesignPage {
public:
    static constexpr int kAlignmentSlots = 100;

    CVerticalPage();

    EntryTable& ProfileTable() { return Table; }
    const EntryTable& ProfileTable() const { return Table; }
};

} // namespace design
