// Keeps the rows of a page's element list and the records of the selected
// entry in step. A row is shown for every record the page can split; a
// record it cannot split gets no row but stays in the entry untouched, so
// row r always stands for the r-th listable record.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace design {

using RecordFilter = std::function<bool(const std::string& record)>;

// Index into `records` of the record shown in row `row`; -1 when no such row.
int RecordIndexOfRow(const std::vector<std::string>& records, int row, const RecordFilter& listed);

// The records after the rows were rewritten: the listed records are replaced,
// in order, by `rowRecords`; unlisted records keep their places; rows beyond
// the listed records are appended, and listed records beyond the rows are
// dropped.
std::vector<std::string> RebuildRecords(const std::vector<std::string>& records,
    const std::vector<std::string>& rowRecords, const RecordFilter& listed);

} // namespace design
