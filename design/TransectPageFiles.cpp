// The cross-section page's file commands: .TLN export, and the .TLN, DXF and
// LandXML imports.
#include "design/CTransectPage.h"

#include "design/ImportKind.h"
#include "design/ImportMessages.h"
#include "design/SectionFiles.h"
#include "platform/PlainFile.h"
#include "platform/Prompter.h"
#include "platform/Resources.h"
#include "platform/TextBytes.h"
#include "res/DesignFileIds.h"
#include "res/ImportIds.h"

#include <QFileInfo>
#include <QString>

namespace design {

namespace {

    // Names for a message: the first few, joined by commas.
    std::string NameList(const std::vector<std::string>& names)
    {
        constexpr std::size_t kShown = 5;
        std::string list;
        for (std::size_t i = 0; i < names.size() && i < kShown; ++i)
            list += (i > 0 ? ", " : "") + names[i];
        if (names.size() > kShown)
            list += ", ...";
        return list;
    }

} // namespace

void CTransectPage::OnImportAlignment()
{
    // The page's unsaved changes are kept, saved or let go before a file
    // may replace them.
    if (!AskSaveChanges())
        return;
    std::string path;
    int filterIndex = 1;
    if (!AskImportFile(path, filterIndex))
        return;

    // The file is read whole before the page changes, so a file that cannot
    // be read, or holds no section, leaves the user's sections alone. Its
    // extension names its kind before the remembered filter does.
    const SectionFileKind kind
        = SectionFileKindOfFilter(ImportFilterOfFile(path, filterIndex, { ".TLN", ".dxf", ".xml" }));
    SectionImport imported = ReadSectionImport(plat::ToDisplay(path), kind, SectionTable().SlotCount());
    if (imported.otherKind.refused) {
        TellOtherKind(path, imported.otherKind.kind, common::BlockFileKind::Section);
        return;
    }
    if (!imported.ok) {
        // A regular file that could be opened was refused for what it holds;
        // a folder or a device is no file at all.
        if (const QFileInfo info(plat::ToDisplay(path)); info.exists() && !plat::IsPlainFile(info.filePath()))
            plat::MessageBox(plat::LoadStringWith(res::IDS_IMPORT_NOT_A_FILE, path), plat::MsgButtons::Ok,
                plat::MsgIcon::Stop);
        else if (info.isFile() && info.isReadable())
            plat::MessageBox(
                plat::LoadStringWith(res::IDS_SECTION_READ_FAILED, plat::FromDisplay(imported.error)),
                plat::MsgButtons::Ok, plat::MsgIcon::Stop);
        else
            TellAboutFile(res::IDS_FILE_IN_USE, path, true);
        return;
    }
    if (imported.sections.empty()) {
        // A drawing says what kept its outline out, or which entities it was
        // searched for.
        if (imported.unjoinedElements > 0)
            plat::MessageBox(NamingFile(plat::LoadStringWith(res::IDS_SECTION_STRAY_ELEMENTS,
                                            std::to_string(imported.unjoinedElements), "%d"),
                                 path),
                plat::MsgButtons::Ok, plat::MsgIcon::Stop);
        else if (!imported.notClockwise.empty())
            plat::MessageBox(NamingFile(plat::LoadStringWith(res::IDS_SECTION_NOT_CLOCKWISE_REFUSED,
                                            NameList(imported.notClockwise)),
                                 path),
                plat::MsgButtons::Ok, plat::MsgIcon::Stop);
        else if (kind == SectionFileKind::Dxf)
            TellAboutFile(res::IDS_SECTION_NO_OUTLINE, path, true);
        else
            TellNothingFound(res::IDS_IMPORT_NO_SECTION, path);
        return;
    }

    const std::size_t kept = imported.sections.size();
    ShowImportedEntries(imported.sections);
    if (imported.outlineOpen)
        TellAboutFile(res::IDS_SECTION_NOT_CLOSED, path, true);
    if (!imported.notClockwise.empty())
        plat::MessageBox(
            NamingFile(
                plat::LoadStringWith(res::IDS_SECTION_NOT_CLOCKWISE, NameList(imported.notClockwise)), path),
            plat::MsgButtons::Ok, plat::MsgIcon::Stop);
    TellElementsLeftOut(path, imported.unreadElements, res::IDS_SECTION_ELEMENTS_LEFT_OUT);
    TellImportLeftOut(res::IDS_SECTION_TOO_MANY, path, kept, imported.droppedSections);
    TellLinesNotRead(path, imported.notRead);
}

void CTransectPage::OnExportAlignment()
{
    std::string path;
    if (!AskExportFile(res::IDS_SECTION_EXPORT_FILTER, TlnExportPath, res::IDS_SECTION_REPLACE_FILE, path))
        return;
    QString error;
    const bool saved = SaveSectionFile(plat::ToDisplay(path), EntryBlocks(), &error);
    EndExport(saved, error, res::IDS_SECTION_SAVE_FAILED);
}

} // namespace design
