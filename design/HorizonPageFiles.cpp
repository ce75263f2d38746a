// The horizontal alignment page's file commands: .HLN export, and the .HLN
// and LandXML imports.
#include "design/CHorizonPage.h"

#include "design/HorizonFiles.h"
#include "design/ImportKind.h"
#include "design/ImportMessages.h"
#include "platform/Prompter.h"
#include "platform/Resources.h"
#include "platform/TextBytes.h"
#include "res/DesignIds.h"
#include "res/HorizonIds.h"
#include "res/ImportIds.h"

#include <QString>

namespace design {

void CHorizonPage::OnImportAlignment()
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
    const int kind = ImportFilterOfFile(path, filterIndex, { ".HLN", ".xml" });
    HorizonImport imported = ReadHorizonImport(plat::ToDisplay(path), kind, AlignmentTable().SlotCount());
    if (imported.otherKind.refused) {
        TellOtherKind(path, imported.otherKind.kind, common::BlockFileKind::Alignment);
        return;
    }
    if (!imported.ok) {
        plat::MessageBox(
            plat::LoadStringWith(res::IDS_HORIZON_READ_FAILED, plat::FromDisplay(imported.error)),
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
    TellImportLeftOut(res::IDS_HORIZON_TOO_MANY, path, kept, imported.droppedAlignments);
    TellLinesNotRead(path, imported.notRead);
}

void CHorizonPage::OnExportAlignment()
{
    // An imported name the file cannot hold would cut the file short when
    // read back: the user renames it first.
    if (!CheckNamesForExport())
        return;

    std::string path;
    if (!AskExportFile(res::IDS_HORIZON_FILTER, HlnExportPath, res::IDS_HORIZON_REPLACE_FILE, path))
        return;
    QString error;
    const bool saved = SaveHorizonFile(plat::ToDisplay(path), EntryBlocks(), &error);
    EndExport(saved, error, res::IDS_HORIZON_SAVE_FAILED);
}

} // namespace design
