// The horizontal alignment page's file commands: .HLN export, and the .HLN
// and LandXML imports.
#include "design/CHorizonPage.h"

#include "design/HorizonFiles.h"
#include "platform/ListBox.h"
#include "platform/Prompter.h"
#include "platform/Resources.h"
#include "platform/TextBytes.h"
#include "res/DesignIds.h"
#include "res/HorizonIds.h"

#include <QFileInfo>
#include <QString>

namespace design {

namespace {

    // The string `id` with its first `mark` ("%s" or "%d") replaced by `text`.
    std::string StringWith(int id, const std::string& text, const char* mark = "%s")
    {
        std::string s = plat::LoadString(id);
        const std::size_t at = s.find(mark);
        if (at != std::string::npos)
            s.replace(at, 2, text);
        return s;
    }

} // namespace

void CHorizonPage::OnImportAlignment()
{
    std::string path;
    int filterIndex = 1;
    if (!AskImportFile(path, filterIndex))
        return;

    // The file is read whole before the page changes, so a file that cannot
    // be read leaves the user's alignments alone.
    HorizonImport imported
        = ReadHorizonImport(plat::ToDisplay(path), filterIndex, AlignmentTable().SlotCount());
    if (!imported.ok) {
        plat::MessageBox(StringWith(res::IDS_HORIZON_READ_FAILED, plat::FromDisplay(imported.error)),
            plat::MsgButtons::Ok, plat::MsgIcon::Stop);
        return;
    }

    ClearPage();
    for (common::Block& alignment : imported.alignments)
        AppendEntry(alignment.name, std::move(alignment.records));
    ShowFirstEntry();

    if (imported.droppedAlignments > 0) {
        const std::string count = std::to_string(imported.alignments.size() + imported.droppedAlignments);
        plat::MessageBox(StringWith(res::IDS_HORIZON_TOO_MANY, count, "%d"), plat::MsgButtons::Ok,
            plat::MsgIcon::Exclamation);
    }
}

void CHorizonPage::OnExportAlignment()
{
    // An imported name the file cannot hold would cut the file short when
    // read back: the user renames it first.
    const EntryTable& table = AlignmentTable();
    for (int i = 0; i < table.Count(); ++i) {
        if (IsSafeEntryName(table.Name(i)))
            continue;
        plat::MessageBox(StringWith(res::IDS_HORIZON_NAME_UNSAVABLE, table.Name(i)), plat::MsgButtons::Ok,
            plat::MsgIcon::Exclamation);
        EntryList()->SetCurSel(i);
        OnSelchangeAlignmentList();
        return;
    }

    plat::FileRequest request;
    request.open = false;
    request.filter = plat::LoadString(res::IDS_HORIZON_FILTER);
    request.hideReadOnly = true;
    // The extension is added after the dialog, so the dialog cannot ask about
    // the file that is really written: the page asks below instead.
    request.overwritePrompt = false;
    const plat::FileResult chosen = plat::FileDialog(request);
    if (!chosen.ok || chosen.path().empty())
        return;

    const std::string path = HlnExportPath(chosen.path());
    const QString file = plat::ToDisplay(path);
    if (QFileInfo::exists(file)) {
        if (plat::MessageBox(StringWith(res::IDS_HORIZON_REPLACE_FILE, path), plat::MsgButtons::YesNo,
                plat::MsgIcon::Exclamation)
            != plat::IDYES)
            return;
    }

    // Every entry of the list is counted, with or without records.
    std::vector<common::Block> alignments;
    alignments.reserve(table.Count());
    for (int i = 0; i < table.Count(); ++i)
        alignments.push_back({ table.Name(i), table.Records(i) });

    QString error;
    if (!SaveHorizonFile(file, alignments, &error)) {
        // Nothing was saved: the changes stay marked as unsaved.
        plat::MessageBox(StringWith(res::IDS_HORIZON_SAVE_FAILED, plat::FromDisplay(error)),
            plat::MsgButtons::Ok, plat::MsgIcon::Stop);
        return;
    }
    Modified = 0;
}

} // namespace design
