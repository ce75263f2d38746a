// Combo box with the behaviour the pages rely on: adding an item never
// selects it, filling or selecting from code sends no notification, and
// selChange() is emitted only when the user picks an entry. Texts are bytes
// in the local 8-bit encoding. Indexes are 0-based; -1 means none.
#pragma once

#include <QComboBox>
#include <string>

namespace plat {

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    // `sorted`: AddString inserts in case-insensitive order. `editable`: the
    // drop-down kind with an edit field (the list-only kind otherwise).
    explicit ComboBox(bool sorted = false, bool editable = false, QWidget* parent = nullptr);

    int AddString(const std::string& text); // index of the new item
    int InsertString(int index, const std::string& text); // -1 or past the end appends
    int DeleteString(int index); // remaining count, -1 when out of range
    void ResetContent();
    int GetCount() const { return count(); }
    int GetCurSel() const { return currentIndex(); }
    int SetCurSel(int index); // -1 clears; returns -1 when out of range
    std::string GetLBText(int index) const; // "" when out of range
    // First item beginning with `prefix` (case-insensitive) from after `start`; -1 none.
    int FindString(int start, const std::string& prefix) const;
    int FindStringExact(int start, const std::string& text) const;
    // The selected item's text, or the edit's text for the drop-down kind.
    std::string GetWindowText() const;
    void SetWindowText(const std::string& text); // drop-down kind only

    bool sorted() const { return sorted_; }

signals:
    void selChange(); // the user chose an entry

private:
    bool sorted_;
};

} // namespace plat
