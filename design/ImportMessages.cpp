#include "design/ImportMessages.h"

#include "design/ImportKind.h"
#include "platform/Prompter.h"
#include "platform/Resources.h"
#include "platform/TextBytes.h"
#include "res/ImportIds.h"
#include "res/ReadNoteMessages.h"

#include <QFileInfo>

namespace design {

void TellNothingFound(int stringId, const std::string& path)
{
    plat::MessageBox(plat::LoadStringWith(stringId, path), plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
}

void TellImportLeftOut(int stringId, const std::string& path, std::size_t kept, int dropped)
{
    if (dropped <= 0)
        return;
    const std::size_t held = kept + static_cast<std::size_t>(dropped);
    plat::MessageBox(NamingFile(plat::LoadStringWith(stringId, std::to_string(held), "%d"), path),
        plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
}

void TellElementsLeftOut(const std::string& path, const LeftOutElements& elements, int stringId)
{
    if (elements.empty())
        return;
    std::string text = plat::LoadStringWith(stringId, path);
    for (const std::string& named : elements.named)
        text += "\n" + named;
    if (static_cast<std::size_t>(elements.count) > elements.named.size())
        text += "\n... (" + std::to_string(elements.count) + " in all)";
    plat::MessageBox(text, plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
}

void TellAboutFile(int stringId, const std::string& path, bool stop)
{
    plat::MessageBox(NamingFile(plat::LoadString(stringId), path), plat::MsgButtons::Ok,
        stop ? plat::MsgIcon::Stop : plat::MsgIcon::Exclamation);
}

void TellLinesNotRead(const std::string& path, const common::LinesNotRead& notRead)
{
    const std::string name = plat::FromDisplay(QFileInfo(plat::ToDisplay(path)).fileName());
    if (notRead.skippedRecords > 0)
        plat::MessageBox(res::RecordsLeftOutText(name, notRead.skippedRecords), plat::MsgButtons::Ok,
            plat::MsgIcon::Exclamation);
    if (notRead.unreadLines > 0)
        plat::MessageBox(res::ReadStoppedText(name, notRead.stopLine, notRead.unreadLines),
            plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
}

} // namespace design
