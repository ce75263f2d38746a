// Ordering the element rows of an alignment page by chainage.
#pragma once

namespace plat {
class ListView;
}

namespace design {

// Orders the rows of `list` by the number in column 1, ascending; rows with
// equal chainages keep their order. The texts of columns 1 to `columnCount`
// move with their row; column 0 (the row numbers) stays, so the rows stay
// numbered from the top. Fewer than two rows: nothing happens.
void SortRowsByChainage(plat::ListView& list, int columnCount);

} // namespace design
