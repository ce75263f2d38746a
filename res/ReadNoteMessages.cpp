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

} // namespace res
