// The cross-section page's file commands: .TLN export, and the .TLN, DXF and
// LandXML imports.
#include "design/CTransectPage.h"

#include "design/ImportNotes.h"
#include "design/SectionFiles.h"
#include "platform/Prompter.h"
#include "platform/Resources.h"
#include "platform/TextBytes.h"
#include "res/DesignFileIds.h"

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
    std::string path;
    int filterIndex = 1;
    if (!AskImportFile(path, filterIndex))
        return;

    // The file is read whole before the page changes, so a file that cannot
    // be read leaves the user's sections alone.
    SectionImport imported = ReadSectionImport(
        plat::ToDisplay(path), SectionFileKindOfFilter(filterIndex), SectionTable().SlotCount());
    if (!imported.ok) {
        plat::MessageBoxId(res::IDS_FILE_IN_USE, plat::MsgButtons::Ok, plat::MsgIcon::Stop);
        return;
    }

    // A drawing without an outline would leave the page empty for nothing.
    if (SectionFileKindOfFilter(filterIndex) == SectionFileKind::Dxf && imported.sections.empty()) {
        plat::MessageBoxId(res::IDS_SECTION_NO_OUTLINE, plat::MsgButtons::Ok, plat::MsgIcon::Stop);
        return;
    }

    const std::size_t kept = imported.sections.size();
    ShowImportedEntries(imported.sections);
    if (imported.unjoinedElements > 0 || imported.outlineOpen)
        plat::MessageBoxId(res::IDS_SECTION_NOT_CLOSED, plat::MsgButtons::Ok, plat::MsgIcon::Stop);
    if (!imported.notClockwise.empty())
        plat::MessageBox(
            plat::LoadStringWith(res::IDS_SECTION_NOT_CLOCKWISE, NameList(imported.notClockwise)),
            plat::MsgButtons::Ok, plat::MsgIcon::Stop);
    TellEntriesLeftOut(res::IDS_SECTION_TOO_MANY, kept, imported.droppedSections);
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
