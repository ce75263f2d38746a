/*
 * Maps list rows to record positions and writes edited rows back. Both functions walk the records
 * in order, so row r is the r-th record the filter accepts.
 */
#include "design/RowRecords.h"

namespace design {

int RecordIndexOfRow(const std::vector<std::string>& records, int row, const RecordFilter& listed)
{
    if (row < 0)
        return -1;
    int seen = 0;
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        if (!listed(records[i]))
            continue;
        if (seen == row)
            return i;
        ++seen;
    }
    return -1;
}

std::vector<std::string> RebuildRecords(const std::vector<std::string>& records,
    const std::vector<std::string>& rowRecords, const RecordFilter& listed)
{
    std::vector<std::string> out;
    out.reserve(records.size() + rowRecords.size());
    std::size_t next = 0;
    for (const std::string& record : records) {
        if (!listed(record)) {
            out.push_back(record);
        } else if (next < rowRecords.size()) {
            out.push_back(rowRecords[next]);
            ++next;
        }
    }
    for (; next < rowRecords.size(); ++next)
        out.push_back(rowRecords[next]);
    return out;
}

} // namespace design
