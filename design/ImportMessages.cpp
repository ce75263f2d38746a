/*
 * Shows the design pages' import messages, each with its text loaded from the string table and
 * naming the file. The counting messages show nothing when their count is zero or empty.
 * TellOtherKind turns a refused kind into words through KindText.
 */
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
    // This is the number the file held: for example, 100 kept and 3 dropped give "103".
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
    // named may hold fewer entries than count; with 10 named of 25, the text ends "... (25 in
    // all)".
    if (static_cast<std::size_t>(elements.count) > elements.named.size())
        text += "\n... (" + std::to_string(elements.count) + " in all)";
    plat::MessageBox(text, plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
}

void TellAboutFile(int stringId, const std::string& path, bool stop)
{
    // stop chooses between the stop and exclamation icons.
    plat::MessageBox(NamingFile(plat::LoadString(stringId), path), plat::MsgButtons::Ok,
        stop ? plat::MsgIcon::Stop : plat::MsgIcon::Exclamation);
}

namespace {

    // Unknown has no name of its own and gives an empty text.
    std::string KindText(common::BlockFileKind kind)
    {
        switch (kind) {
        case common::BlockFileKind::Alignment:
            return plat::LoadString(res::IDS_KIND_ALIGNMENT);
        case common::BlockFileKind::Profile:
            return plat::LoadString(res::IDS_KIND_PROFILE);
        case common::BlockFileKind::Section:
            return plat::LoadString(res::IDS_KIND_SECTION);
        case common::BlockFileKind::Measurement:
            return plat::LoadString(res::IDS_KIND_MEASUREMENT);
        case common::BlockFileKind::Unknown:
            break;
        }
        return {};
    }

} // namespace

void TellOtherKind(const std::string& path, common::BlockFileKind fileKind, common::BlockFileKind pageKind)
{
    // An Unknown file kind gets the message that names only the page's kind.
    const std::string text = fileKind == common::BlockFileKind::Unknown
        ? plat::LoadStringWith(res::IDS_IMPORT_NOT_PAGE_KIND, { path, KindText(pageKind) })
        : plat::LoadStringWith(res::IDS_IMPORT_OTHER_KIND, { path, KindText(fileKind), KindText(pageKind) });
    plat::MessageBox(text, plat::MsgButtons::Ok, plat::MsgIcon::Stop);
}

void TellLinesNotRead(const std::string& path, const common::LinesNotRead& notRead)
{
    // The messages name the file by its last path part alone: "dir/b.HLN" gives "b.HLN".
    const std::string name = plat::FromDisplay(QFileInfo(plat::ToDisplay(path)).fileName());
    // The two boxes are independent, and both may show, one after the other.
    if (notRead.skippedRecords > 0)
        plat::MessageBox(res::RecordsLeftOutText(name, notRead.skippedRecords, notRead.skippedLines),
            plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
    if (notRead.unreadLines > 0)
        plat::MessageBox(res::ReadStoppedText(name, notRead.stopLine, notRead.unreadLines),
            plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
}

} // namespace design
