/*
 * Wraps QListWidget as a list box addressed by index. Each entry shows its text converted for
 * display and keeps the original bytes under kBytesRole, which GetText returns. Every change made
 * from code runs under a QSignalBlocker, so selChange comes only from the mouse and key overrides.
 * When sorted, AddString finds its place by a case-insensitive compare. An item height, once set,
 * is applied to each entry added later.
 */
#include "platform/ListBox.h"

#include "platform/TextBytes.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace plat {

ListBox::ListBox(bool sorted, QWidget* parent)
    : QListWidget(parent)
    , sorted_(sorted)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

int ListBox::AddString(const std::string& text)
{
    int index = count();
    const QString qtext = QString::fromLocal8Bit(text);
    if (sorted_) {
        index = 0;
        // Entries that compare equal are passed over, so a new text lands after its equals: adding
        // "b" to a, B, c puts it at index 2.
        while (index < count() && QString::compare(item(index)->text(), qtext, Qt::CaseInsensitive) <= 0)
            ++index;
    }
    return InsertString(index, text);
}

int ListBox::InsertString(int index, const std::string& text)
{
    if (index < 0 || index > count())
        index = count();
    const QSignalBlocker block(this);
    auto* it = new QListWidgetItem(ToDisplay(text));
    it->setData(kBytesRole, ToByteArray(text));
    if (itemHeight_ > 0)
        it->setSizeHint(QSize(0, itemHeight_));
    insertItem(index, it);
    return index;
}

int ListBox::DeleteString(int index)
{
    if (index < 0 || index >= count())
        return -1;
    const QSignalBlocker block(this);
    const bool wasSelected = GetCurSel() == index;
    delete takeItem(index);
    // Qt would move the selection on to a neighbour; the pages expect none.
    if (wasSelected)
        clearSelection();
    return count();
}

void ListBox::ResetContent()
{
    const QSignalBlocker block(this);
    clear();
}

int ListBox::GetCurSel() const
{
    const QList<QListWidgetItem*> items = selectedItems();
    // Single selection leaves at most one selected item, so the first is the selection.
    return items.isEmpty() ? -1 : row(items.front());
}

int ListBox::SetCurSel(int index)
{
    const QSignalBlocker block(this);
    if (index < 0 || index >= count()) {
        clearSelection();
        return -1;
    }
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(index));
    return index;
}

std::string ListBox::GetText(int index) const
{
    if (index < 0 || index >= count())
        return std::string();
    return ItemBytes(item(index)->data(kBytesRole), item(index)->text());
}

int ListBox::FindStringExact(int start, const std::string& text) const
{
    const QString t = QString::fromLocal8Bit(text);
    const int n = count();
    // The search starts just after `start` and wraps round, so `start` itself is checked last; an
    // out-of-range start searches from 0.
    const int first = start < 0 || start >= n ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
        const int i = (first + k) % n;
        if (QString::compare(item(i)->text(), t, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void ListBox::SetItemHeight(int pixels)
{
    itemHeight_ = pixels;
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(QSize(0, pixels));
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    // A click on an entry reports a selection change even when it picks the
    // entry already selected; a click below the last entry reports nothing.
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        emit selChange();
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    // Compared after the key to tell whether the user really moved the selection.
    const int before = GetCurSel();
    QListWidget::keyPressEvent(event);
    const int after = currentRow();
    // A key can move the current row without selecting it; the row is then selected under a
    // blocker, and selChange follows only if the selected row changed.
    if (after >= 0 && after != before) {
        const QSignalBlocker block(this);
        setCurrentRow(after, QItemSelectionModel::ClearAndSelect);
    }
    if (GetCurSel() != before)
        emit selChange();
}

} // namespace plat
