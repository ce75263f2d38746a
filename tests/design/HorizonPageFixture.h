// A horizontal alignment page built from its template inside a shown host
// window, with a scripted prompter, as the view hosts it.
#pragma once

#include "TransectPageFixture.h" // Host, Row
#include "design/CHorizonPage.h"
#include "res/HorizonIds.h"

namespace pagetest {

class HorizonPageTest : public ::testing::Test {
protected:
    void SetUp() override { Host(host, page); }

    plat::ListBox* alignments() { return page.EntryList(); }
    plat::ListView* rows() { return page.ElementList(); }
    plat::ComboBox* typeBox() { return page.comboBox(IDC_ELEMENT_TYPE); }
    plat::ComboBox* radiusBox() { return page.comboBox(IDC_HORIZON_RADIUS); }
    const std::vector<std::string>& records(int i = 0) { return page.AlignmentTable().Records(i); }
    void Type(int id, const std::string& text) { page.SetItemText(id, text); }
    void Press(int id) { page.ClickButton(id); }

    void AddAlignment(const std::string& name)
    {
        Type(IDC_ENTRY_NAME, name);
        Press(IDC_ADD_ENTRY);
    }
    // Types an element into the fields: type 0 Line ... 3 End Point; the
    // radius as the field shows it ("+∞" for the infinite radius).
    void Element(const std::string& chainage, int type, const std::string& radius, const std::string& n,
        const std::string& e)
    {
        if (typeBox()->GetCurSel() != type)
            user::Choose(typeBox(), type);
        Type(IDC_CHAINAGE, chainage);
        radiusBox()->SetWindowText(radius);
        Type(IDC_NORTH, n);
        Type(IDC_EAST, e);
    }
    void AddElement(const std::string& chainage, int type, const std::string& radius, const std::string& n,
        const std::string& e)
    {
        Element(chainage, type, radius, n, e);
        Press(IDC_ADD_ELEMENT);
    }
    // Column 1 of every row.
    std::vector<std::string> Chainages()
    {
        std::vector<std::string> c;
        for (int r = 0; r < rows()->GetItemCount(); ++r)
            c.push_back(rows()->GetItemText(r, 1));
        return c;
    }

    QWidget host;
    design::CHorizonPage page;
    ScriptedPrompter prompts;
};

inline const std::string kPlus = "+\xE2\x88\x9E"; // "+∞" in UTF-8
inline const std::string kMinus = "-\xE2\x88\x9E";

} // namespace pagetest
