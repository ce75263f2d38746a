/*
 * A horizontal splitter with a fixed number of columns, each starting as an empty placeholder
 * widget that SetPane replaces. SetColumnInfo stores each column's ideal width and minimum.
 * RecalcLayout turns the ideal widths into sizes and gives the last column whatever width is left.
 */
#include "StaticSplitter.h"

#include <QWidget>

namespace plat {

StaticSplitter::StaticSplitter(int columns, QWidget* parent)
    : QSplitter(Qt::Horizontal, parent)
    , ideal_(std::max(columns, 1), 0)
{
    for (int c = 0; c < int(ideal_.size()); ++c) {
        addWidget(new QWidget);
        // Only the last column grows with the window.
        setStretchFactor(c, c + 1 == int(ideal_.size()) ? 1 : 0);
    }
    setHandleWidth(4);
}

void StaticSplitter::SetPane(int column, QWidget* widget)
{
    if (column < 0 || column >= count() || !widget)
        return;
    QWidget* old = replaceWidget(column, widget);
    // replaceWidget hands the old widget back to the caller, so it is deleted here.
    delete old;
    setStretchFactor(column, column + 1 == count() ? 1 : 0);
}

QWidget* StaticSplitter::GetPane(int column) const
{
    return column >= 0 && column < count() ? widget(column) : nullptr;
}

void StaticSplitter::SetColumnInfo(int column, int ideal, int minimum)
{
    if (column < 0 || column >= int(ideal_.size()))
        return;
    ideal_[column] = std::max(ideal, 0);
    if (QWidget* pane = widget(column))
        pane->setMinimumWidth(std::max(minimum, 0));
    // A minimum of 0 or less lets the user drag the column shut.
    setCollapsible(column, minimum <= 0);
}

void StaticSplitter::RecalcLayout()
{
    QList<int> sizes;
    int used = 0;
    for (int c = 0; c + 1 < int(ideal_.size()); ++c) {
        sizes << ideal_[c];
        used += ideal_[c] + handleWidth();
    }
    // Columns of 100 and 150 with a handle of 4 in a 600-wide splitter use 258, so a last ideal
    // width of 200 becomes 342.
    sizes << std::max(ideal_.back(), width() - used);
    setSizes(sizes);
}

} // namespace plat
