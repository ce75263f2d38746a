#include "ReadNoteMessages.h"

#include "ReadNoteIds.h"
#include "platform/Resources.h"

#include <string_view>

namespace res {

namespace {

    // Replaces the first `mark` of `text` by `value`, inserted as it is.
    void FillFirst(std::string& text, std::string_view mark, const std::string& value)
    {
        const std::size_t at = text.find(mark);
        if (at != std::string::npos)
            text.replace(at, mark.size(), value);
    }

} // namespace

std::string ReadStoppedText(const std::string& fileName, int stopLine, int unreadLines)
{
    std::string text = plat::LoadString(IDS_READ_STOPPED);
    FillFirst(text, "%s", fileName);
    FillFirst(text, "%d", std::to_string(stopLine));
    FillFirst(text, "%d", std::to_string(unreadLines));
    return text;
}

std::string RecordsLeftOutText(const std::string& fileName, int count)
{
    std::string text = plat::LoadString(IDS_RECORDS_LEFT_OUT);
    FillFirst(text, "%d", std::to_string(count));
    FillFirst(text, "%s", fileName);
    return text;
}

std::string LinesLeftOutText(int id, const std::string& fileName, int count, int firstLine)
{
    std::string text = plat::LoadString(id);
    // The numbers first: a "%d" in the file's name stays as it is.
    FillFirst(text, "%d", std::to_string(count));
    FillFirst(text, "%d", std::to_string(firstLine));
    FillFirst(text, "%s", fileName);
    return text;
}

std::string RecordsLeftOutText(const std::string& fileName, int count, const std::vector<int>& lines)
{
    if (lines.empty())
        return RecordsLeftOutText(fileName, count);
    std::string listed;
    for (const int line : lines)
        listed += (listed.empty() ? "" : ", ") + std::to_string(line);
    if (count > static_cast<int>(lines.size()))
        listed += ", ...";
    // Filled from the back, so a "%s" in the file's name stays as it is.
    std::string text = plat::LoadString(IDS_RECORDS_LEFT_OUT_AT);
    const std::size_t name = text.find("%s");
    const std::size_t at = text.find("%s", name + 2);
    text.replace(at, 2, listed);
    text.replace(name, 2, fileName);
    FillFirst(text, "%d", std::to_string(count));
    return text;
}

} // namespace res
