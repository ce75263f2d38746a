#include "platform/ListView.h"

#include "platform/ImageList.h"
#include "platform/TextBytes.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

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
} // namespace

ListView::ListView(bool singleSelection, QWidget* parent)
    : QTreeWidget(parent)
{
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
    setHeaderLabels(QStringList());
    setColumnCount(0);
}

int ListView::InsertColumn(int column, const std::string& heading, int format, int width)
{
    const int n = static_cast<int>(formats_.size());
    if (column < 0 || column > n)
        column = n;
    if (column == 0)
        format = kFormatLeft;
    formats_.insert(formats_.begin() + column, format);
    setColumnCount(n + 1);
    // Move the later columns' headings and cells one place to the right.
    QTreeWidgetItem* head = headerItem();
    for (int c = n; c > column; --c) {
        head->setText(c, head->text(c - 1));
        head->setTextAlignment(c, alignmentOf(formats_[static_cast<std::size_t>(c)]));
        header()->resizeSection(c, header()->sectionSize(c - 1));
        for (int r = 0; r < topLevelItemCount(); ++r) {
            QTreeWidgetItem* it = topLevelItem(r);
            it->setText(c, it->text(c - 1));
            it->setData(c, kBytesRole, it->data(c - 1, kBytesRole));
            it->setTextAlignment(c, alignmentOf(formats_[static_cast<std::size_t>(c)]));
        }
    }
    head->setText(column, QString::fromLocal8Bit(heading));
    head->setTextAlignment(column, alignmentOf(format));
    setColumnWidth(column, width);
    for (int r = 0; r < topLevelItemCount(); ++r) {
        QTreeWidgetItem* it = topLevelItem(r);
        it->setText(column, QString());
        it->setData(column, kBytesRole, QVariant());
        it->setTextAlignment(column, alignmentOf(format));
    }
    return column;
}

QTreeWidgetItem* ListView::row(int index) const
{
    if (index < 0 || index >= topLevelItemCount())
        return nullptr;
    return topLevelItem(index);
}

void ListView::applyRowLook(QTreeWidgetItem* item) const
{
    for (std::size_t c = 0; c < formats_.size(); ++c)
        item->setTextAlignment(static_cast<int>(c), alignmentOf(formats_[c]));
    item->setIcon(0, images_ ? images_->Icon(0) : QIcon());
}

int ListView::InsertItem(int rowIndex, const std::string& text)
{
    const int n = topLevelItemCount();
    if (rowIndex < 0 || rowIndex > n)
        rowIndex = n;
    auto* item = new QTreeWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setText(0, ToDisplay(text));
    item->setData(0, kBytesRole, ToByteArray(text));
    applyRowLook(item);
    {
        const QSignalBlocker block(this);
        insertTopLevelItem(rowIndex, item);
    }
    if (mark_ >= rowIndex)
        ++mark_;
    if (hot_ >= rowIndex)
        ++hot_;
    return rowIndex;
}

bool ListView::SetItemText(int rowIndex, int column, const std::string& text)
{
    QTreeWidgetItem* item = row(rowIndex);
    if (!item || column < 0 || column >= static_cast<int>(formats_.size()))
        return false;
    item->setText(column, ToDisplay(text));
    item->setData(column, kBytesRole, ToByteArray(text));
    return true;
}

std::string ListView::GetItemText(int rowIndex, int column) const
{
    const QTreeWidgetItem* item = row(rowIndex);
    if (!item || column < 0 || column >= static_cast<int>(formats_.size()))
        return std::string();
    return ItemBytes(item->data(column, kBytesRole), item->text(column));
}

bool ListView::DeleteItem(int rowIndex)
{
    QTreeWidgetItem* item = row(rowIndex);
    if (!item)
        return false;
    {
        const QSignalBlocker block(this);
        delete takeTopLevelItem(rowIndex);
    }
    if (mark_ == rowIndex)
        mark_ = -1;
    else if (mark_ > rowIndex)
        --mark_;
    if (hot_ == rowIndex)
        hot_ = -1;
    else if (hot_ > rowIndex)
        --hot_;
    return true;
}

void ListView::DeleteAllItems()
{
    {
        const QSignalBlocker block(this);
        clear();
    }
    mark_ = -1;
    hot_ = -1;
}

int ListView::GetFirstSelectedRow() const
{
    for (int r = 0; r < topLevelItemCount(); ++r)
        if (topLevelItem(r)->isSelected())
            return r;
    return -1;
}

bool ListView::IsItemSelected(int rowIndex) const
{
    const QTreeWidgetItem* item = row(rowIndex);
    return item && item->isSelected();
}

void ListView::SetItemSelected(int rowIndex, bool selected)
{
    QTreeWidgetItem* item = row(rowIndex);
    if (!item)
        return;
    const QSignalBlocker block(this);
    if (selected && selectionMode() == QAbstractItemView::SingleSelection)
        clearSelection();
    item->setSelected(selected);
}

void ListView::ClearSelection()
{
    const QSignalBlocker block(this);
    clearSelection();
}

void ListView::SetHotItem(int rowIndex)
{
    QTreeWidgetItem* old = row(hot_);
    if (old)
        for (int c = 0; c < columnCount(); ++c)
            old->setData(c, Qt::BackgroundRole, QVariant());
    hot_ = row(rowIndex) ? rowIndex : -1;
    if (QTreeWidgetItem* item = row(hot_)) {
        for (int c = 0; c < columnCount(); ++c)
            item->setBackground(c, palette().color(QPalette::Midlight));
        scrollToItem(item);
    }
}

void ListView::EnsureVisible(int rowIndex)
{
    if (QTreeWidgetItem* item = row(rowIndex))
        scrollToItem(item);
}

void ListView::SetExtendedStyle(unsigned style) { extendedStyle_ = style; }

void ListView::SetImageList(const ImageList* images)
{
    images_ = images;
    for (int r = 0; r < topLevelItemCount(); ++r)
        topLevelItem(r)->setIcon(0, images_ ? images_->Icon(0) : QIcon());
}

int ListView::RowAt(const QPoint& pos) const
{
    const QTreeWidgetItem* item = itemAt(pos);
    return item ? indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) : -1;
}

void ListView::mousePressEvent(QMouseEvent* event)
{
    const int hit = RowAt(event->position().toPoint());
    QTreeWidget::mousePressEvent(event);
    if (hit < 0)
        clearSelection(); // empty space: nothing selected, the mark stays
    if (hit >= 0)
        mark_ = hit;
    pressed_ = event->button() == Qt::LeftButton;
}

void ListView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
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
    QTreeWidget::keyPressEvent(event);
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    if (current >= 0 && IsItemSelected(current))
        mark_ = current;
}

} // namespace plat
