/*
 * Wraps a Qt combo box so that each item keeps its original bytes alongside the display text, and
 * reads of an item return those bytes rather than re-encoded text. Every change made from code
 * runs under a QSignalBlocker, so the pages' selChange handler fires only for the user's own
 * choices. A sorted box finds its insertion point by a linear scan. Inserting into a box with no
 * selection leaves it with no selection.
 */
#include "platform/ComboBox.h"

#include "platform/TextBytes.h"

#include <QLineEdit>

namespace plat {

ComboBox::ComboBox(bool sorted, bool editable, QWidget* parent)
    : QComboBox(parent)
    , sorted_(sorted)
{
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    // activated is emitted for user choices only, never for setCurrentIndex.
    connect(this, &QComboBox::activated, this, [this](int) { emit selChange(); });
}

int ComboBox::AddString(const std::string& text)
{
    int index = count();
    const QString qtext = QString::fromLocal8Bit(text);
    if (sorted_) {
        index = 0;
        // The scan stops at the first item that sorts after the new text, so equal texts keep
        // their insertion order; with "a" and "c" listed, adding "B" stops at "c" and goes to
        // index 1.
        while (index < count() && QString::compare(itemText(index), qtext, Qt::CaseInsensitive) <= 0)
            ++index;
    }
    return InsertString(index, text);
}

int ComboBox::InsertString(int index, const std::string& text)
{
    // A negative or past-the-end index becomes an append.
    if (index < 0 || index > count())
        index = count();
    // This is true whenever nothing is selected, not only for an empty box; the edit text is saved
    // first so that what the user typed survives the reset below.
    const bool wasEmpty = currentIndex() < 0;
    const QString editText = isEditable() ? currentText() : QString();
    const QSignalBlocker block(this);
    insertItem(index, ToDisplay(text));
    // The raw bytes are kept in their own role so GetLBText can return them exactly, whatever the
    // display conversion did to them.
    setItemData(index, ToByteArray(text), kBytesRole);
    // Qt selects the first item added to an empty box; the pages expect none.
    if (wasEmpty) {
        setCurrentIndex(-1);
        if (isEditable())
            setEditText(editText);
    }
    return index;
}

int ComboBox::DeleteString(int index)
{
    if (index < 0 || index >= count())
        return -1;
    const QSignalBlocker block(this);
    // The selection is read before removal, so the comparison below sees the index the removed
    // item had.
    const int selected = currentIndex();
    removeItem(index);
    // Deleting the selected item leaves no selection rather than moving it on.
    if (selected == index)
        setCurrentIndex(-1);
    return count();
}

void ComboBox::ResetContent()
{
    const QSignalBlocker block(this);
    clear();
}

int ComboBox::SetCurSel(int index)
{
    const QSignalBlocker block(this);
    if (index < 0 || index >= count()) {
        setCurrentIndex(-1);
        return -1;
    }
    setCurrentIndex(index);
    return index;
}

std::string ComboBox::GetLBText(int index) const
{
    if (index < 0 || index >= count())
        return std::string();
    return ItemBytes(itemData(index, kBytesRole), itemText(index));
}

int ComboBox::FindString(int start, const std::string& prefix) const
{
    const QString p = QString::fromLocal8Bit(prefix);
    const int n = count();
    // The search begins just after `start` and wraps around; with three items and start 1 it
    // checks 2, 0, then 1, while -1 or an out-of-range start checks from 0.
    const int first = start < 0 || start >= n ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
        const int i = (first + k) % n;
        if (itemText(i).startsWith(p, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

int ComboBox::FindStringExact(int start, const std::string& text) const
{
    const QString t = QString::fromLocal8Bit(text);
    const int n = count();
    const int first = start < 0 || start >= n ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
        const int i = (first + k) % n;
        if (QString::compare(itemText(i), t, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::string ComboBox::GetWindowText() const
{
    if (isEditable())
        return currentIndex() >= 0 && currentText() == itemText(currentIndex()) ? GetLBText(currentIndex())
                                                                                : FromDisplay(currentText());
    return GetLBText(currentIndex());
}

void ComboBox::SetWindowText(const std::string& text)
{
    if (!isEditable())
        return;
    const QSignalBlocker block(this);
    setEditText(QString::fromLocal8Bit(text));
}

} // namespace plat
