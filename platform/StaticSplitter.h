// A splitter with a fixed set of panes in one row: the left column keeps its
// width when the window grows, the right one takes the rest.
#pragma once

#include <QSplitter>

namespace plat {

class StaticSplitter : public QSplitter {
    Q_OBJECT
public:
    // `columns` panes, created empty; fill them with SetPane.
    StaticSplitter(int columns, QWidget* parent = nullptr);

    // Places `widget` in pane `column` (the splitter becomes its parent).
    void SetPane(int column, QWidget* widget);
    QWidget* GetPane(int column) const;
    // The width a column gets at the next layout, and the narrowest it may be.
    void SetColumnInfo(int column, int ideal, int minimum);
    // Applies the ideal widths; the last column takes what is left.
    void RecalcLayout();

private:
    std::vector<int> ideal_;
};

} // namespace plat
