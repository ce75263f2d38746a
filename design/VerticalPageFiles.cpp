// The vertical alignment page's file commands: .VLN export, and the .VLN and
// LandXML imports.
#include "design/CVerticalPage.h"

#include "common/RoadFile.h"
#include "design/VerticalFiles.h"
#include "platform/ListBox.h"
#include "platform/Prompter.h"
#include "platform/Resources.h"
#include "res/DesignIds.h"
#include "res/VerticalIds.h"

#include <QFileInfo>
#include <QString>

namespace design {

namespace {

    // The string `id` with its first `mark` ("%s" or "%d") replaced by `text`.
    std::string Message(int id, const std::string& text, const char* mark = "%s")
    {
        std::string s = plat::LoadString(id);
        const std::size_t at = s.find(mark);
        if (at != std::string::npos)
            s.replace(at, 2, text);
        return s;
    }

    QString FileName(const std::string& path)
    {
        return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()));
    }

    std::string Bytes(const QString& text)
    {
        const QByteArray bytes = text.toLocal8Bit();
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }

} // namespace

void CVerticalPage::OnImportAlignment()
{
    std::string path;
    int filterIndex = 1;
    if (!AskImportFile(path, filterIndex))
        return;

    // The file is read whole before the page changes, so a file that cannot
    // be read leaves the user's alignments alone.
    VerticalImport imported = ReadVerticalImport(FileName(path), filterIndex, ProfileTable().SlotCount());
    if (!imported.ok) {
        plat::MessageBox(Message(res::IDS_VERTICAL_READ_FAILED, Bytes(imported.error)), plat::MsgButtons::Ok,
            plat::MsgIcon::Stop);
        return;
    }

    ClearPage();
    for (common::Block& alignment : imported.alignments)
        AppendEntry(alignment.name, std::move(alignment.records));
    ShowFirstEntry();

    if (imported.droppedAlignments > 0) {
        const std::string count = std::to_string(imported.alignments.size() + imported.droppedAlignments);
        plat::MessageBox(Message(res::IDS_VERTICAL_TOO_MANY, count, "%d"), plat::MsgButtons::Ok,
            plat::MsgIcon::Exclamation);
    }
}

bool CVerticalPage::CheckNamesForExport()
{
    for (int i = 0; i < ProfileTable().Count(); ++i) {
        if (IsSafeEntryName(ProfileTable().Name(i)))
            continue;
        EntryList()->SetCurSel(i);
        OnSelchangeAlignmentList();
        plat::MessageBoxId(res::IDS_NEED_NAME, plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
        FocusItem(res::IDC_ENTRY_NAME);
        return false;
    }
    return true;
}

void CVerticalPage::OnExportAlignment()
{
    // A name the file cannot read back (an imported one) must be changed
    // first: the file would lose it, or every alignment after it.
    if (!CheckNamesForExport())
        return;

    plat::FileRequest request;
    request.open = false;
    request.filter = plat::LoadString(res::IDS_VERTICAL_FILTER);
    request.hideReadOnly = true;
    // The extension is added after the dialog, so the dialog cannot ask about
    // the file that is really written: the page asks below instead.
    request.overwritePrompt = false;
    const plat::FileResult chosen = plat::FileDialog(request);
    if (!chosen.ok || chosen.path().empty())
        return;

    const std::string path = VlnExportPath(chosen.path());
    if (QFileInfo::exists(FileName(path))
        && plat::MessageBox(Message(res::IDS_VERTICAL_REPLACE_FILE, path), plat::MsgButtons::YesNo,
               plat::MsgIcon::Exclamation)
            != plat::IDYES)
        return;

    // Every entry of the list is counted, with or without records.
    std::vector<common::Block> alignments;
    alignments.reserve(ProfileTable().Count());
    for (int i = 0; i < ProfileTable().Count(); ++i)
        alignments.push_back({ ProfileTable().Name(i), ProfileTable().Records(i) });

    QString error;
    if (!common::RoadFile::WriteFile(FileName(path), alignments, &error)) {
        // Nothing was saved: the changes stay marked as unsaved.
        plat::MessageBox(
            Message(res::IDS_VERTICAL_SAVE_FAILED, Bytes(error)), plat::MsgButtons::Ok, plat::MsgIcon::Stop);
        return;
    }
    Modified = 0;
}

} // namespace design
