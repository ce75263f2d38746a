// The selection mark against the selected state of the report list view.
#include "platform/ListView.h"
#include "UserActions.h"
#include "platform/ComboBox.h"
#include "platform/ImageList.h"
#include "platform/ListBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Three centred columns and five rows, numbered "1" to "5", with column 1 holding "c0" to "c4".
// The view is sized and shown before each test.
class ListViewRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.resize(300, 200);
        view.InsertColumn(0, "No.", plat::ListView::kFormatCentre, 40);
        view.InsertColumn(1, "Chainage", plat::ListView::kFormatCentre, 80);
        view.InsertColumn(2, "Radius", plat::ListView::kFormatCentre, 80);
        for (int i = 0; i < 5; ++i) {
            view.InsertItem(i, std::to_string(i + 1));
            view.SetItemText(i, 1, "c" + std::to_string(i));
        }
        view.show();
    }
    plat::ListView view;
};

TEST_F(ListViewRows, MarkIsTheRowLastChosenByTheUser)
{
    // Nothing sets the mark until a row is chosen through user::ClickRow, so it starts at -1.
    EXPECT_EQ(view.GetSelectionMark(), -1);
    view.SetItemSelected(3, true); // selecting from code does not move the mark
    EXPECT_EQ(view.GetSelectionMark(), -1);
    EXPECT_EQ(view.GetFirstSelectedRow(), 3);

    // A click moves both the mark and the selection, and it drops row 3 because the view keeps one
    // selected row.
    user::ClickRow(&view, 2);
    EXPECT_EQ(view.GetSelectionMark(), 2);
    EXPECT_EQ(view.GetFirstSelectedRow(), 2);
    EXPECT_FALSE(view.IsItemSelected(3)); // single selection

    user::ClickRow(&view, -1); // empty space clears the selection, keeps the mark
    EXPECT_EQ(view.GetFirstSelectedRow(), -1);
    EXPECT_EQ(view.GetSelectionMark(), 2);
}

// The mark starts on row 3. Deleting row 4 below leaves it at 3, deleting row 0 moves it to 2, and
// inserting at 0 moves it back to 3. Appending at 99 leaves it at 3, and deleting row 3 itself
// clears it to -1.
TEST_F(ListViewRows, MarkFollowsRowsDeletedAndInsertedAbove)
{
    user::ClickRow(&view, 3);
    const struct {
        const char* action;
        int row;
        int mark;
    } steps[] = {
        { "delete", 4, 3 }, // below: unchanged
        { "delete", 0, 2 }, // above: shifts up
        { "insert", 0, 3 }, // above: shifts down
        { "insert", 99, 3 }, // appended below
        { "delete", 3, -1 }, // its own row: gone
    };
    for (const auto& s : steps) {
        if (std::string(s.action) == "delete")
            EXPECT_TRUE(view.DeleteItem(s.row));
        else
            view.InsertItem(s.row, "new");
        EXPECT_EQ(view.GetSelectionMark(), s.mark) << s.action << " " << s.row;
    }
    // DeleteAllItems resets the mark, the selection and the count together.
    user::ClickRow(&view, 1);
    view.DeleteAllItems();
    EXPECT_EQ(view.GetSelectionMark(), -1);
    EXPECT_EQ(view.GetFirstSelectedRow(), -1);
    EXPECT_EQ(view.GetItemCount(), 0);
}

// Rows outside 0..4 and columns outside 0..2 read as empty. Writing there returns false, and so
// does deleting row 5. Inserting at 42 appends and returns the real row, 5.
TEST_F(ListViewRows, MissingRowsAndCellsReadEmpty)
{
    EXPECT_EQ(view.GetItemText(1, 1), "c1");
    EXPECT_EQ(view.GetItemText(1, 2), "");
    EXPECT_EQ(view.GetItemText(5, 0), "");
    EXPECT_EQ(view.GetItemText(-1, 0), "");
    EXPECT_EQ(view.GetItemText(0, 3), "");
    EXPECT_FALSE(view.SetItemText(9, 0, "x"));
    EXPECT_FALSE(view.SetItemText(0, 7, "x"));
    EXPECT_FALSE(view.DeleteItem(5));
    EXPECT_EQ(view.InsertItem(42, "6"), 5); // past the end appends
    EXPECT_EQ(view.GetItemText(5, 0), "6");
}

// Column 0 is made centred in SetUp yet reads left-aligned, while column 1 keeps its centring.
// Inserting a column at 1 moves each later cell one column right.
TEST_F(ListViewRows, ColumnsAlignAndImagesShow)
{
    // The first column stays left-aligned; the others take their format.
    auto alignment = [](const QVariant& v) { return v.value<Qt::Alignment>() & Qt::AlignHorizontal_Mask; };
    EXPECT_EQ(alignment(view.model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole)), Qt::AlignLeft);
    EXPECT_EQ(alignment(view.model()->index(0, 1).data(Qt::TextAlignmentRole)), Qt::AlignHCenter);
    EXPECT_EQ(view.GetColumnWidth(1), 80);
    EXPECT_EQ(view.InsertColumn(1, "Type", plat::ListView::kFormatLeft, 50), 1);
    EXPECT_EQ(view.GetItemText(2, 1), "");
    EXPECT_EQ(view.GetItemText(2, 2), "c2"); // cells moved right with their column
    EXPECT_EQ(view.GetColumnCount(), 4);

    // A 32×16 strip on a magenta key, split into 16×16 images, gives two images. Add returns the
    // first index, 0, and the key colour comes out fully transparent.
    QImage strip(32, 16, QImage::Format_RGB32);
    strip.fill(QColor(255, 0, 255));
    strip.setPixel(3, 3, qRgb(0, 0, 255));
    plat::ImageList images(16, 16);
    EXPECT_EQ(images.Add(strip, QColor(255, 0, 255)), 0);
    EXPECT_EQ(images.Count(), 2);
    EXPECT_EQ(qAlpha(images.Image(0).pixel(0, 0)), 0); // the key colour is transparent
    EXPECT_EQ(images.Image(0).pixel(3, 3), qRgb(0, 0, 255));
    // Once the image list is set, rows show an icon, including a row inserted afterwards.
    view.SetImageList(&images);
    EXPECT_FALSE(view.model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    view.InsertItem(0, "0");
    EXPECT_FALSE(view.model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
}

} // namespace

namespace {

// The same three-row delete runs on a list view, a list box and a combo box. Deleting the selected
// entry must leave no selection in any of them.
TEST(ListControls, DeletingTheSelectedEntryLeavesNoSelection)
{
    plat::ListView view;
    view.InsertColumn(0, "No.");
    plat::ListBox list;
    plat::ComboBox combo;
    for (const char* s : { "a", "b", "c" }) {
        view.InsertItem(view.GetItemCount(), s);
        list.AddString(s);
        combo.AddString(s);
    }
    view.show();
    list.show();
    view.SetItemSelected(1, true);
    list.SetCurSel(1);
    combo.SetCurSel(1);
    view.DeleteItem(1);
    list.DeleteString(1);
    combo.DeleteString(1);
    EXPECT_EQ(view.GetFirstSelectedRow(), -1);
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(combo.GetCurSel(), -1);
    // Deleting another entry keeps the selection on its entry.
    view.SetItemSelected(1, true);
    list.SetCurSel(1);
    combo.SetCurSel(1);
    // Deleting the entry above the selection moves the selection from 1 to 0, keeping it on "c".
    view.DeleteItem(0);
    list.DeleteString(0);
    combo.DeleteString(0);
    EXPECT_EQ(view.GetFirstSelectedRow(), 0);
    EXPECT_EQ(list.GetCurSel(), 0);
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_EQ(list.GetText(0), "c");
}

} // namespace

// Each row goes into `whole` in one call and into `byCell` as a first cell plus SetItemText calls.
// Both are filled between BeginFill and EndFill, and then every cell must read the same in the two
// views.
TEST(ListViewFill, RowsGivenWholeReadAsRowsFilledCellByCell)
{
    // Each row inserted whole into one list and cell by cell into another.
    const std::vector<std::vector<std::string>> rows {
        { "P1", "12.3450", "-0.0010" }, { "", "", "" }, { "only the first" },
        { "\xb2\xe2\xc1\xbf", "x" }, // bytes of another code page
        { "a", "b", "c", "beyond the columns" },
        { std::string(300, 'n'), std::string(200, 'x'), "y" }, // longer than a byte can count
    };
    plat::ListView whole, byCell;
    for (plat::ListView* view : { &whole, &byCell })
        for (int c = 0; c < 3; ++c)
            view->InsertColumn(c, "c" + std::to_string(c));
    whole.BeginFill();
    byCell.BeginFill();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string>& r = rows[i];
        const int at = static_cast<int>(i);
        // Only the first 1 to 4 values of each row are passed, so the four-value row carries one
        // cell beyond the three columns.
        if (r.size() == 1)
            whole.InsertItem(at, { r[0] });
        else if (r.size() == 2)
            whole.InsertItem(at, { r[0], r[1] });
        else if (r.size() == 3)
            whole.InsertItem(at, { r[0], r[1], r[2] });
        else
            whole.InsertItem(at, { r[0], r[1], r[2], r[3] });
        const int row = byCell.InsertItem(at, r[0]);
        for (std::size_t c = 1; c < r.size(); ++c)
            byCell.SetItemText(row, static_cast<int>(c), r[c]);
    }
    whole.EndFill();
    byCell.EndFill();
    ASSERT_EQ(whole.GetItemCount(), static_cast<int>(rows.size()));
    // Column 3 lies past the columns, so both views must also agree on what reads there.
    for (int row = 0; row < whole.GetItemCount(); ++row)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(whole.GetItemText(row, c), byCell.GetItemText(row, c)) << row << "," << c;
    EXPECT_EQ(whole.GetItemText(0, 1), "12.3450");
    EXPECT_EQ(whole.GetItemText(2, 2), "");
    // A 300-character cell comes back whole, not cut to a byte-sized length.
    EXPECT_EQ(whole.GetItemText(5, 0), std::string(300, 'n'));
    // Inserted whole above others, the row takes its place like any other.
    EXPECT_EQ(whole.InsertItem(1, { "new", "1", "2" }), 1);
    EXPECT_EQ(whole.GetItemText(1, 2), "2");
    EXPECT_EQ(whole.GetItemText(2, 0), "");
}
