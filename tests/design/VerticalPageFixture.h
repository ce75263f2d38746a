// A vertical alignment page built from its template inside a shown host
// window, with a scripted prompter, as the view hosts it.
#pragma once

#include "TransectPageFixture.h"
#include "design/CVerticalPage.h"
#include "res/VerticalIds.h"

namespace pagetest {

class VerticalPageTest : public ::testing::Test {
protected:
    void SetUp() override { Host(host, page); }

    plat::ListBox* alignments() { return page.EntryList(); }
    plat::ListView* rows() { return page.ElementList(); }
    const std::vector<std::string>& records(int i = 0) { return page.ProfileTable().Records(i); }
    void Type(int id, const std::string& text) { page.SetItemText(id, text); }
    void Press(int id) { page.ClickButton(id); }

    void AddAlignment(const std::string& name)
    {
        Type(IDC_ENTRY_NAME, name);
        Press(IDC_ADD_ENTRY);
    }
    // Types a point into the four fields.
    void Point(const std::string& chainage, const std::string& height, const std::string& radius = "0",
        const std::string& tangent = "0")
    {
        Type(IDC_CHAINAGE, chainage);
        Type(IDC_HEIGHT, height);
        Type(IDC_VERTICAL_RADIUS, radius);
        Type(IDC_TANGENT_LENGTH, tangent);
    }
    void AddPoint(const std::string& chainage, const std::string& height, const std::string& radius = "0",
        const std::string& tangent = "0")
    {
        Point(chainage, height, radius, tangent);
        Press(IDC_ADD_ELEMENT);
    }
    // Column 1 (the chainage) of every row, top to bottom.
    std::vector<std::string> Chainages()
    {
        std::vector<std::string> out;
        for (int r = 0; r < rows()->GetItemCount(); ++r)
            out.push_back(rows()->GetItemText(r, 1));
        return out;
    }
    std::vector<std::string> Fields()
    {
        return { page.GetItemText(IDC_CHAINAGE), page.GetItemText(IDC_HEIGHT),
            page.GetItemText(IDC_VERTICAL_RADIUS), page.GetItemText(IDC_TANGENT_LENGTH) };
    }

    QWidget host;
    design::CVerticalPage page;
    ScriptedPrompter prompts;
};

} // namespace pagetest
