// The texts an import shows about the lines of a file it did not read.
#pragma once

#include <string>
#include <vector>

namespace res {

// IDS_READ_STOPPED filled in: the file's name, the line that ended the
// reading and the number of lines after it.
std::string ReadStoppedText(const std::string& fileName, int stopLine, int unreadLines);

// IDS_RECORDS_LEFT_OUT filled in: the number of record lines left out and
// the file's name.
std::string RecordsLeftOutText(const std::string& fileName, int count);

// String `id` of the form "%d lines of %s ... line %d" filled in: the number
// of lines left out, the file's name and the first of those lines.
std::string LinesLeftOutText(int id, const std::string& fileName, int count, int firstLine);

// IDS_RECORDS_LEFT_OUT_AT filled in: the number, the file's name and the
// lines listed (the first few of them, "..." after them when there are more).
std::string RecordsLeftOutText(const std::string& fileName, int count, const std::vector<int>& lines);

} // namespace res
