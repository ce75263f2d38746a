// The vertical alignment page's file commands: .VLN export, and the .VLN and
// LandXML imports.
#include "design/CVerticalPage.h"

#include "common/RoadFile.h"
#include "design/ImportKind.h"
#include "design/ImportMessages.h"
#include "design/VerticalFiles.h"
#include "platform/Prompter.h"
#include "platform/Resources.h"
#include "platform/TextBytes.h"
#include "res/DesignIds.h"
#include "res/ImportIds.h"
#include "res/VerticalIds.h"

#include <QString>

namespace design {

void CVerticalPage::OnImportAlignment()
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
    // be read, or holds no alignment, leaves the user's alignments alone.
    // Its extension names its kind before the remembered filter does.
    const int kind = ImportFilterOfFile(path, filterIndex, { ".VLN", ".xml" });
    VerticalImport imported = ReadVerticalImport(plat::ToDisplay(path), kind, ProfileTable().SlotCount());
    if (imported.otherKind.refused) {
        TellOtherKind(path, imported.otherKind.kind, common::BlockFileKind::Profile);
        return;
    }
    if (!imported.ok) {
        plat::MessageBox(
            plat::LoadStringWith(res::IDS_VERTICAL_READ_FAILED, plat::FromDisplay(imported.error)),
            plat::MsgButtons::Ok, plat::MsgIcon::Stop);
        return;
    }
    if (imported.alignments.empty()) {
        TellNothingFound(res::IDS_IMPORT_NO_ALIGNMENT, path);
        return;
    }

    const std::size_t kept = imported.alignments.size();
    ShowImportedEntries(imported.alignments);
    TellElementsLeftOut(path, imported.refusedElements);
    TellImportLeftOut(res::IDS_VERTICAL_TOO_MANY, path, kept, imported.droppedAlignments);
    TellLinesNotRead(path, imported.notRead);
}

void CVerticalPage::OnExportAlignment()
{
    // A name the file cannot read back (an imported one) must be changed
    // first: the file would lose it, or every alignment after it.
    if (!CheckNamesForExport())
        return;

    std::string path;
    if (!AskExportFile(res::IDS_VERTICAL_FILTER, VlnExportPath, res::IDS_VERTICAL_REPLACE_FILE, path))
        return;
    QString error;
    const bool saved = common::RoadFile::WriteFile(plat::ToDisplay(path), EntryBlocks(), &error);
    EndExport(saved, error, res::IDS_VERTICAL_SAVE_FAILED);
}

} // namespace design
