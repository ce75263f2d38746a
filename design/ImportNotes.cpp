/*
 * Shows up to two message boxes naming the file by its last path part: the number of records left
 * out, then where reading stopped and how many lines went unread.
 */
#include "design/ImportNotes.h"

#include "platform/Prompter.h"
#include "platform/TextBytes.h"
#include "res/ReadNoteMessages.h"

#include <QFileInfo>

namespace design {

void TellLinesNotRead(const std::string& path, const common::LinesNotRead& notRead)
{
    const std::string name = plat::FromDisplay(QFileInfo(plat::ToDisplay(path)).fileName());
    if (notRead.skippedRecords > 0)
        plat::MessageBox(res::RecordsLeftOutText(name, notRead.skippedRecords), plat::MsgButtons::Ok,
            plat::MsgIcon::Exclamation);
    // Shown after the left-out box when both counts are set.
    if (notRead.unreadLines > 0)
        plat::MessageBox(res::ReadStoppedText(name, notRead.stopLine, notRead.unreadLines),
            plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
}

} // namespace design
