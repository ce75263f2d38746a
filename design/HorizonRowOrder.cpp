/*
 * Reads columns 1 to columnCount of every row, orders the rows by ChainageOrder of column 1, and
 * writes each place's texts back from the row the order names, leaving column 0 as it is.
 */
#include "design/HorizonRowOrder.h"

#include "design/HorizonRecord.h"
#include "platform/ListView.h"

#include <string>
#include <vector>

namespace design {

void SortRowsByChainage(plat::ListView& list, int columnCount)
{
    const int rows = list.GetItemCount();
    if (rows < 2)
        return;
    // Every row is read before any is written, since writing place r in place would overwrite a
    // row that moves later.
    std::vector<std::vector<std::string>> cells(rows);
    std::vector<std::string> chainages(rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 1; c <= columnCount; ++c)
            cells[r].push_back(list.GetItemText(r, c));
        chainages[r] = cells[r].empty() ? std::string() : cells[r][0];
    }
    const std::vector<int> order = ChainageOrder(chainages);
    for (int r = 0; r < rows; ++r) {
        // A row already in its place is not rewritten.
        if (order[r] == r)
            continue;
        const std::vector<std::string>& moved = cells[order[r]];
        for (int c = 1; c <= columnCount; ++c)
            list.SetItemText(r, c, moved[c - 1]);
    }
}

} // namespace design
