// The cross-section page's file commands: .TLN export, and the .TLN, DXF and
// LandXML imports.
#include "design/CTransectPage.h"

#include "design/SectionFiles.h"
#include "platform/Prompter.h"
#include "platform/TextBytes.h"
#include "res/DesignFileIds.h"

#include <QString>

namespace design {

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

    const std::size_t kept = imported.sections.size();
    ShowImportedEntries(imported.sections);
    if (imported.unjoinedElements > 0)
        plat::MessageBoxId(res::IDS_SECTION_NOT_CLOSED, plat::MsgButtons::Ok, plat::MsgIcon::Stop);
    TellEntriesLeftOut(res::IDS_SECTION_TOO_MANY, kept, imported.droppedSections);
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
