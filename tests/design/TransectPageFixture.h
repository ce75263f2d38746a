// A cross-section page built from its template inside a shown host window,
// with a scripted prompter, as the view hosts it.
#pragma once

#include "ScriptedPrompter.h"
#include "UserActions.h"
#include "design/CTransectPage.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/ListView.h"
#include "platform/Numbers.h"
#include "platform/Resources.h"
#include "res/DesignIds.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace pagetest {

using namespace res;

// Shows `page` in a host window and makes it the active window, so focus
// moves as it does on screen.
inline void Host(QWidget& host, plat::Dialog& page)
{
    host.resize(900, 640);
    ASSERT_TRUE(page.Create(&host));
    page.MoveWindow(0, 0, page.width(), page.height());
    page.ShowWindow(true);
    host.show();
    QApplication::setActiveWindow(&host);
    QApplication::processEvents();
}

// The row texts of a list view, columns 0 on.
inline std::vector<std::string> Row(plat::ListView* list, int row)
{
    std::vector<std::string> cells;
    for (int c = 0; c < list->GetColumnCount(); ++c)
        cells.push_back(list->GetItemText(row, c));
    return cells;
}

class TransectPageTest : public ::testing::Test {
protected:
    void SetUp() override { Host(host, page); }

    plat::ListBox* sections() { return page.EntryList(); }
    plat::ListView* rows() { return page.ElementList(); }
    const std::vector<std::string>& records(int i = 0) { return page.SectionTable().Records(i); }
    void Type(int id, const std::string& text) { page.SetItemText(id, text); }
    void Press(int id) { page.ClickButton(id); }

    void AddSection(const std::string& name)
    {
        Type(IDC_ENTRY_NAME, name);
        Press(IDC_ADD_ENTRY);
    }
    // Types an element into the fields; a curve when `angle` is given.
    void Element(const std::string& start, const std::string& sx, const std::string& sy,
        const std::string& end, const std::string& ex, const std::string& ey, const std::string& angle = "",
        const std::string& radius = "")
    {
        if (!angle.empty())
            user::Choose(page.comboBox(IDC_ELEMENT_TYPE), 1);
        else if (page.comboBox(IDC_ELEMENT_TYPE)->GetCurSel() != 0)
            user::Choose(page.comboBox(IDC_ELEMENT_TYPE), 0);
        Type(IDC_START_NAME, start);
        Type(IDC_START_X, sx);
        Type(IDC_START_Y, sy);
        Type(IDC_END_NAME, end);
        Type(IDC_END_X, ex);
        Type(IDC_END_Y, ey);
        if (!angle.empty()) {
            Type(IDC_CENTRAL_ANGLE, angle);
            Type(IDC_RADIUS, radius);
        }
    }
    void AddElement(const std::string& start, const std::string& sx, const std::string& sy,
        const std::string& end, const std::string& ex, const std::string& ey, const std::string& angle = "",
        const std::string& radius = "")
    {
        Element(start, sx, sy, end, ex, ey, angle, radius);
        Press(IDC_ADD_ELEMENT);
    }

    QWidget host;
    design::CTransectPage page;
    ScriptedPrompter prompts;
};

} // namespace pagetest
