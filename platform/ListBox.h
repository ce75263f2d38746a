// Single-selection list box. selChange() is emitted only for the user's
// clicks and keys, never for changes made from code. Texts are bytes in the
// local 8-bit encoding; indexes are 0-based, -1 means none.
#pragma once

#include <QListWidget>
#include <string>

namespace plat {

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(bool sorted = false, QWidget* parent = nullptr);

    int AddString(const std::string& text);
    int InsertString(int index, const std::string& text); // -1 or past the end appends
    int DeleteString(int index); // remaining count, -1 when out of range
    void ResetContent();
    int GetCount() const { return count(); }
    int GetCurSel() const;
    int SetCurSel(int index); // -1 clears; returns -1 when out of range
    std::string GetText(int index) const; // "" when out of range
    int FindStringExact(int start, const std::string& text) const;
    void SetItemHeight(int pixels);
    int GetItemHeight() const { return itemHeight_; }

signals:
    void selChange(); // the user selected an entry

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool sorted_;
    int itemHeight_ = 0;
};

} // namespace plat
