/*
 * Puts a multi-column list on a QTreeView that shows no tree. The model, ListRows, keeps each row
 * as one string of length-prefixed cells in CompactRows, with a heading and a format per column.
 * ListView turns index-based calls into model changes and keeps two rows in step as rows come and
 * go: its mark, the last row clicked or keyed onto, and its hot row. It copies the hot row into
 * the model, which paints that row's background. BeginFill and EndFill wrap a bulk load in one
 * model reset, and single changes send no signals while it lasts.
 */
#include "platform/ListView.h"

#include "platform/CompactRows.h"
#include "platform/ImageList.h"
#include "platform/TextBytes.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <vector>

namespace plat {

namespace {
    Qt::Alignment alignmentOf(int format)
    {
        switch (format) {
        case ListView::kFormatRight:
            return Qt::AlignRight | Qt::AlignVCenter;
        case ListView::kFormatCentre:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
        }
    }

    // A row is one string: each cell its length (7 bits a byte, the high bit
    // set while more follow), then its bytes.
    void AppendCell(std::string& row, std::string_view cell)
    {
        // Example: a 300-byte cell gets the prefix 0xAC 0x02, that is 44 with the high bit set and
        // then 2, since 44 + 2·128 = 300; a cell under 128 bytes takes one prefix byte.
        std::size_t n = cell.size();
        while (n >= 0x80) {
            row.push_back(static_cast<char>((n & 0x7F) | 0x80));
            n >>= 7;
        }
        row.push_back(static_cast<char>(n));
        row.append(cell);
    }

    // The cell at the start of `rest`, which then moves past it.
    std::string_view TakeCell(std::string_view& rest)
    {
        // On a cut-short row the length is built from the bytes there are, and substr keeps the
        // cell within what is left, so reading never goes past the row.
        std::size_t n = 0;
        int shift = 0;
        while (!rest.empty()) {
            const auto byte = static_cast<unsigned char>(rest.front());
            rest.remove_prefix(1);
            n |= static_cast<std::size_t>(byte & 0x7F) << shift;
            shift += 7;
            if (!(byte & 0x80))
                break;
        }
        const std::string_view cell = rest.substr(0, n);
        rest.remove_prefix(cell.size());
        return cell;
    }

    std::string_view CellOf(std::string_view row, int column)
    {
        std::string_view rest = row;
        std::string_view cell;
        // Walks every earlier cell, so the cost grows with the column. A column past the row's
        // last cell reads as empty.
        for (int c = 0; c <= column; ++c)
            cell = TakeCell(rest);
        return cell;
    }

    // The row with `cell` put in place of column `column` (or inserted
    // before it), of `columns` cells before the change.
    std::string ChangedRow(std::string_view row, int columns, int column, std::string_view cell, bool insert)
    {
        std::string out;
        // The two extra bytes hold the length prefix of any new cell under 16384 bytes.
        out.reserve(row.size() + cell.size() + 2);
        std::string_view rest = row;
        for (int c = 0; c < columns; ++c) {
            const std::string_view old = TakeCell(rest);
            // Replacing drops the old cell. Inserting writes the new cell and then the old one, so
            // the new cell takes `column` and the rest move right.
            if (c == column) {
                AppendCell(out, cell);
                if (!insert)
                    continue;
            }
            AppendCell(out, old);
        }
        // Inserting at or past the end appends the cell, as when a column is added after the last.
        if (insert && column >= columns)
            AppendCell(out, cell);
        return out;
    }
} // namespace

// The rows and columns behind the view.
class ListRows : public QAbstractTableModel {
public:
    explicit ListRows(QObject* parent)
        : QAbstractTableModel(parent)
    {
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(formats.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return ToDisplay(Cell(index.row(), index.column()));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(alignmentOf(formats[static_cast<std::size_t>(index.column())]));
        case Qt::DecorationRole:
            // Only the first column shows the icon, and every row shows the same one.
            return index.column() == 0 && !icon.isNull() ? QVariant(icon) : QVariant();
        case Qt::BackgroundRole:
            // The hot row alone gets the background, in the colour SetHotItem last read.
            return index.row() == hot ? QVariant(hotColour) : QVariant();
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
            return {};
        if (role == Qt::DisplayRole)
            return ToDisplay(headings[static_cast<std::size_t>(section)]);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(alignmentOf(formats[static_cast<std::size_t>(section)]));
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    std::string Cell(int row, int column) const
    {
        return std::string(CellOf(rows[static_cast<std::size_t>(row)], column));
    }

    void InsertColumn(int column, const std::string& heading, int format)
    {
        const int n = columnCount();
        // Each row is rebuilt with an empty cell at `column`, its cells counted by the columns
        // before the change.
        beginInsertColumns(QModelIndex(), column, column);
        for (std::size_t r = 0; r < rows.size(); ++r)
            rows.Set(r, ChangedRow(rows[r], n, column, {}, true));
        headings.insert(headings.begin() + column, heading);
        formats.insert(formats.begin() + column, format);
        endInsertColumns();
    }

    // `texts` fill the first cells; cells beyond the columns are left out.
    void InsertRow(int row, std::initializer_list<std::string_view> texts)
    {
        std::string cells;
        // One prefix byte for each empty cell, and two prefix bytes for each given text.
        std::size_t bytes = static_cast<std::size_t>(columnCount());
        for (std::string_view t : texts)
            bytes += t.size() + 2;
        cells.reserve(bytes);
        // A row has at least its first cell, even before any column exists.
        const int count = std::max(1, columnCount());
        int c = 0;
        for (auto t = texts.begin(); t != texts.end() && c < count; ++t, ++c)
            AppendCell(cells, *t);
        for (; c < count; ++c)
            AppendCell(cells, {});
        // During a fill the model is inside one reset, so per-row signals are left out.
        if (!filling)
            beginInsertRows(QModelIndex(), row, row);
        rows.Insert(static_cast<std::size_t>(row), cells);
        if (!filling)
            endInsertRows();
    }

    void SetCell(int row, int column, const std::string& text)
    {
        const auto r = static_cast<std::size_t>(row);
        rows.Set(r, ChangedRow(rows[r], columnCount(), column, text, false));
        if (!filling)
            emit dataChanged(index(row, column), index(row, column), { Qt::DisplayRole });
    }

    void RemoveRow(int row)
    {
        // Keeps `hot` on the same row: it is cleared when that row goes, and moves up one when a
        // row above it goes.
        if (hot == row)
            hot = -1;
        else if (hot > row)
            --hot;
        if (!filling)
            beginRemoveRows(QModelIndex(), row, row);
        rows.Erase(static_cast<std::size_t>(row));
        if (!filling)
            endRemoveRows();
    }

    void BeginFill()
    {
        // Starts a reset that EndFill ends. The rows and the hot row are cleared here, so a fill
        // always starts empty.
        beginResetModel();
        rows.Clear();
        hot = -1;
        filling = true;
    }

    void EndFill()
    {
        filling = false;
        endResetModel();
    }

    void RowChanged(int row)
    {
        // -1 and rows out of range are ignored, so callers can pass a cleared hot row.
        if (row >= 0 && row < rowCount() && !filling)
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }

    CompactRows rows;
    std::vector<std::string> headings;
    std::vector<int> formats;
    QIcon icon;
    int hot = -1;
    QColor hotColour;
    bool filling = false;
};

ListView::ListView(bool singleSelection, QWidget* parent)
    : QTreeView(parent)
    , rows_(new ListRows(this))
{
    setModel(rows_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(
        singleSelection ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    setAllColumnsShowFocus(true);
    setIconSize(QSize(16, 16));
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

int ListView::InsertColumn(int column, const std::string& heading, int format, int width)
{
    const int n = GetColumnCount();
    // An out-of-range column appends. The first column is always left-aligned, whatever format is
    // asked for.
    if (column < 0 || column > n)
        column = n;
    if (column == 0)
        format = kFormatLeft;
    // The later columns keep their widths as they move one place right.
    std::vector<int> widths;
    for (int c = column; c < n; ++c)
        widths.push_back(columnWidth(c));
    rows_->InsertColumn(column, heading, format);
    // Example: inserting at 1 of 3 columns saves the widths of columns 1 and 2 and gives them to
    // columns 2 and 3.
    for (int c = column + 1; c <= n; ++c)
        setColumnWidth(c, widths[static_cast<std::size_t>(c - column - 1)]);
    setColumnWidth(column, width);
    return column;
}

int ListView::GetColumnCount() const { return rows_->columnCount(); }

std::string ListView::GetColumnHeading(int column) const
{
    if (column < 0 || column >= GetColumnCount())
        return {};
    return rows_->headings[static_cast<std::size_t>(column)];
}

int ListView::InsertItem(int rowIndex, const std::string& text) { return InsertRow(rowIndex, { text }); }

int ListView::InsertItem(int rowIndex, std::initializer_list<std::string_view> cells)
{
    return InsertRow(rowIndex, cells);
}

int ListView::InsertRow(int rowIndex, std::initializer_list<std::string_view> cells)
{
    const int n = GetItemCount();
    if (rowIndex < 0 || rowIndex > n)
        rowIndex = n;
    rows_->InsertRow(rowIndex, cells);
    // Rows at or after the inserted one move down, so the mark and the hot row move with them. The
    // model's own hot row is changed only by RemoveRow, so it is set here.
    if (mark_ >= rowIndex)
        ++mark_;
    if (hot_ >= rowIndex)
        ++hot_;
    rows_->hot = hot_;
    return rowIndex;
}

bool ListView::SetItemText(int rowIndex, int column, const std::string& text)
{
    if (rowIndex < 0 || rowIndex >= GetItemCount() || column < 0 || column >= GetColumnCount())
        return false;
    rows_->SetCell(rowIndex, column, text);
    return true;
}

std::string ListView::GetItemText(int rowIndex, int column) const
{
    if (rowIndex < 0 || rowIndex >= GetItemCount() || column < 0 || column >= GetColumnCount())
        return std::string();
    return rows_->Cell(rowIndex, column);
}

bool ListView::DeleteItem(int rowIndex)
{
    if (rowIndex < 0 || rowIndex >= GetItemCount())
        return false;
    rows_->RemoveRow(rowIndex);
    if (mark_ == rowIndex)
        mark_ = -1;
    else if (mark_ > rowIndex)
        --mark_;
    // The model has already moved or cleared its hot row for the removed row, so the view takes
    // that value.
    hot_ = rows_->hot;
    return true;
}

void ListView::DeleteAllItems()
{
    // An empty fill: one reset that leaves no rows.
    rows_->BeginFill();
    rows_->EndFill();
    mark_ = -1;
    hot_ = -1;
}

int ListView::GetItemCount() const { return rows_->rowCount(); }

void ListView::BeginFill()
{
    rows_->BeginFill();
    mark_ = -1;
    hot_ = -1;
}

void ListView::EndFill() { rows_->EndFill(); }

int ListView::GetFirstSelectedRow() const
{
    int first = -1;
    // The lowest selected row is taken, whatever order the selection model lists them in.
    for (const QModelIndex& index : selectionModel()->selectedRows())
        if (first < 0 || index.row() < first)
            first = index.row();
    return first;
}

bool ListView::IsItemSelected(int rowIndex) const
{
    return rowIndex >= 0 && rowIndex < GetItemCount()
        && selectionModel()->isRowSelected(rowIndex, QModelIndex());
}

void ListView::SetItemSelected(int rowIndex, bool selected)
{
    if (rowIndex < 0 || rowIndex >= GetItemCount())
        return;
    // Rows makes the change cover the whole row. In single selection ClearAndSelect drops the old
    // row first.
    QItemSelectionModel::SelectionFlags how = QItemSelectionModel::Rows;
    if (!selected)
        how |= QItemSelectionModel::Deselect;
    else if (selectionMode() == QAbstractItemView::SingleSelection)
        how |= QItemSelectionModel::ClearAndSelect;
    else
        how |= QItemSelectionModel::Select;
    selectionModel()->select(rows_->index(rowIndex, 0), how);
}

void ListView::ClearSelection() { selectionModel()->clearSelection(); }

void ListView::SetHotItem(int rowIndex)
{
    const int old = hot_;
    hot_ = rowIndex >= 0 && rowIndex < GetItemCount() ? rowIndex : -1;
    rows_->hot = hot_;
    // The colour is read from the palette at each call. Both the old and the new hot row are
    // repainted.
    rows_->hotColour = palette().color(QPalette::Midlight);
    rows_->RowChanged(old);
    rows_->RowChanged(hot_);
    EnsureVisible(hot_);
}

void ListView::EnsureVisible(int rowIndex)
{
    if (rowIndex >= 0 && rowIndex < GetItemCount())
        scrollTo(rows_->index(rowIndex, 0));
}

void ListView::SetExtendedStyle(unsigned style) { extendedStyle_ = style; }

void ListView::SetImageList(const ImageList* images)
{
    images_ = images;
    // Every row shows the first icon of the list, so the whole first column is repainted.
    rows_->icon = images_ ? images_->Icon(0) : QIcon();
    if (GetItemCount() > 0)
        emit rows_->dataChanged(
            rows_->index(0, 0), rows_->index(GetItemCount() - 1, 0), { Qt::DecorationRole });
}

int ListView::RowAt(const QPoint& pos) const
{
    const QModelIndex index = indexAt(pos);
    return index.isValid() ? index.row() : -1;
}

QRect ListView::RowRect(int rowIndex) const
{
    if (rowIndex < 0 || rowIndex >= GetItemCount())
        return {};
    return visualRect(rows_->index(rowIndex, 0));
}

void ListView::mousePressEvent(QMouseEvent* event)
{
    // The row is found from the press point before the base class handles the press.
    const int hit = RowAt(event->position().toPoint());
    QTreeView::mousePressEvent(event);
    if (hit < 0)
        clearSelection(); // empty space: nothing selected, the mark stays
    if (hit >= 0)
        mark_ = hit;
    // Any other button clears pressed_, so the release that follows emits no click.
    pressed_ = event->button() == Qt::LeftButton;
}

void ListView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        emit click();
    }
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a click of its own.
    mousePressEvent(event);
}

void ListView::keyPressEvent(QKeyEvent* event)
{
    QTreeView::keyPressEvent(event);
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    // The mark follows the keyboard only onto a selected row; moving the current row without
    // selecting it leaves the mark where it was.
    if (current >= 0 && IsItemSelected(current))
        mark_ = current;
}

} // namespace plat
