/*
 * Builds the import notes about unread lines. Each loads a string id and fills its placeholders in
 * order with the given values turned to text. The list variant of RecordsLeftOutText falls back to
 * the plain one when no line numbers are given.
 */
#include "ReadNoteMessages.h"

#include "ReadNoteIds.h"
#include "platform/Resources.h"

namespace res {

std::string ReadStoppedText(const std::string& fileName, int stopLine, int unreadLines)
{
    return plat::LoadStringWith(
        IDS_READ_STOPPED, { fileName, std::to_string(stopLine), std::to_string(unreadLines) });
}

std::string RecordsLeftOutText(const std::string& fileName, int count)
{
    return plat::LoadStringWith(IDS_RECORDS_LEFT_OUT, { std::to_string(count), fileName });
}

std::string LinesLeftOutText(int id, const std::string& fileName, int count, int firstLine)
{
    return plat::LoadStringWith(id, { std::to_string(count), fileName, std::to_string(firstLine) });
}

std::string RecordsLeftOutText(const std::string& fileName, int count, const std::vector<int>& lines)
{
    if (lines.empty())
        return RecordsLeftOutText(fileName, count);
    std::string listed;
    for (const int line : lines)
        listed += (listed.empty() ? "" : ", ") + std::to_string(line);
    // With count 5 and lines {3, 7} the list reads "3, 7, ..."; with count 2 it stays "3, 7".
    if (count > static_cast<int>(lines.size()))
        listed += ", ...";
    return plat::LoadStringWith(IDS_RECORDS_LEFT_OUT_AT, { std::to_string(count), fileName, listed });
}

} // namespace res
