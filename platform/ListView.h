// List view in report mode: columns with headings, rows of cell texts.
//
// Two separate notions, as the pages rely on them:
// - the selection mark: the row last chosen by the user (click or keys). A
//   click on empty space clears the selection but keeps the mark; deleting or
//   inserting a row above shifts it; deleting its row or all rows makes it -1.
// - the selected state, queried with GetFirstSelectedRow().
// click() is emitted for every left click (also on empty space), after the
// selection and the mark are updated. Changes made from code emit nothing.
// Texts are bytes in the local 8-bit encoding; a missing row or cell reads "".
// Each row is kept as one compact string of its cells, the rows end to end in
// a few large blocks, and turned into shown text only when drawn, so long
// lists cost little more than their texts.
#pragma once

#include <QTreeView>
#include <initializer_list>
#include <string>
#include <string_view>

namespace plat {

class ImageList;
class ListRows;

class ListView : public QTreeView {
    Q_OBJECT
public:
    // Column formats.
    static constexpr int kFormatLeft = 0;
    static constexpr int kFormatRight = 1;
    static constexpr int kFormatCentre = 2;
    // Extended styles.
    static constexpr unsigned kFullRowSelect = 0x20;
    static constexpr unsigned kOneClickActivate = 0x40;
    static constexpr unsigned kTwoClickActivate = 0x80;

    explicit ListView(bool singleSelection = true, QWidget* parent = nullptr);

    // Columns. The first column is always left-aligned, whatever `format` says.
    int InsertColumn(int column, const std::string& heading, int format = kFormatLeft, int width = 80);
    int GetColumnCount() const;
    int GetColumnWidth(int column) const { return columnWidth(column); }
    std::string GetColumnHeading(int column) const;

    // Rows. InsertItem returns the row's index (past the end appends), -1 on failure.
    int InsertItem(int row, const std::string& text);
    // A row with its cells at once, as InsertItem and SetItemText of each
    // cell give it (cells beyond the columns are left out), made in one go:
    // long lists fill faster.
    int InsertItem(int row, std::initializer_list<std::string_view> cells);
    bool SetItemText(int row, int column, const std::string& text);
    std::string GetItemText(int row, int column) const;
    bool DeleteItem(int row);
    void DeleteAllItems();
    int GetItemCount() const;

    // Filling many rows: between BeginFill and EndFill the view is told of
    // the changes once, at the end (rows and selection start empty).
    void BeginFill();
    void EndFill();

    // Selection mark and selected state.
    int GetSelectionMark() const { return mark_; }
    void SetSelectionMark(int row) { mark_ = row; }
    int GetFirstSelectedRow() const; // -1 when none
    bool IsItemSelected(int row) const;
    void SetItemSelected(int row, bool selected);
    void ClearSelection();

    // The "hot" row the pages point at (kept, shown highlighted); -1 none.
    void SetHotItem(int row);
    int GetHotItem() const { return hot_; }
    void EnsureVisible(int row);

    void SetExtendedStyle(unsigned style);
    unsigned GetExtendedStyle() const { return extendedStyle_; }

    // Small icons: row images show image 0 of the list. Not owned; the list
    // must outlive the view. nullptr removes the images.
    void SetImageList(const ImageList* images);
    const ImageList* GetImageList() const { return images_; }

    // The row at `pos` (viewport coordinates), -1 on empty space.
    int RowAt(const QPoint& pos) const;
    // The rectangle of a row (viewport coordinates); empty when missing.
    QRect RowRect(int row) const;

signals:
    void click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int InsertRow(int row, std::initializer_list<std::string_view> cells);

    ListRows* rows_; // the model, a child of the view
    int mark_ = -1;
    int hot_ = -1;
    unsigned extendedStyle_ = 0;
    const ImageList* images_ = nullptr;
    bool pressed_ = false;
};

} // namespace plat
