// The cross-section page's file commands: .TLN export, and the .TLN, DXF and
// LandXML imports.
#include "design/CTransectPage.h"

#include "design/SectionFiles.h"
#include "platform/Prompter.h"
#include "platform/Resources.h"
#include "res/DesignFileIds.h"

#include <QFileInfo>
#include <QString>

namespace design {

namespace {

    // The string `id` with its first "%s" replaced by `text`.
    std::string StringWith(int id, const std::string& text)
    {
        std::string s = plat::LoadString(id);
        std::size_t at = s.find("%s");
        if (at != std::string::npos)
            s.replace(at, 2, text);
        return s;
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
        QString::fromLocal8Bit(path), SectionFileKindOfFilter(filterIndex), SectionTable().SlotCount());
    if (!imported.ok) {
        plat::MessageBoxId(res::IDS_FILE_IN_USE, plat::MsgButtons::Ok, plat::MsgIcon::Stop);
        return;
    }

    ClearPage();
    for (common::Block& section : imported.sections)
        AppendEntry(section.name, std::move(section.records));
    ShowFirstEntry();

    if (imported.unjoinedElements > 0)
        plat::MessageBoxId(res::IDS_SECTION_NOT_CLOSED, plat::MsgButtons::Ok, plat::MsgIcon::Stop);
    if (imported.droppedSections > 0) {
        std::string count = std::to_string(imported.sections.size() + imported.droppedSections);
        std::string text = plat::LoadString(res::IDS_SECTION_TOO_MANY);
        std::size_t at = text.find("%d");
        if (at != std::string::npos)
            text.replace(at, 2, count);
        plat::MessageBox(text, plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
    }
}

void CTransectPage::OnExportAlignment()
{
    plat::FileRequest request;
    request.open = false;
    request.filter = plat::LoadString(res::IDS_SECTION_EXPORT_FILTER);
    request.hideReadOnly = true;
    // The extension is added after the dialog, so the dialog cannot ask about
    // the file that is really written: the page asks below instead.
    request.overwritePrompt = false;
    plat::FileResult chosen = plat::FileDialog(request);
    if (!chosen.ok || chosen.path().empty())
        return;

    const std::string path = TlnExportPath(chosen.path());
    const QString file = QString::fromLocal8Bit(path);
    if (QFileInfo::exists(file)) {
        const std::string question = StringWith(res::IDS_SECTION_REPLACE_FILE, path);
        if (plat::MessageBox(question, plat::MsgButtons::YesNo, plat::MsgIcon::Exclamation) != plat::IDYES)
            return;
    }

    std::vector<common::Block> sections;
    const EntryTable& table = SectionTable();
    sections.reserve(table.Count());
    for (int i = 0; i < table.Count(); ++i)
        sections.push_back({ table.Name(i), table.Records(i) });

    QString error;
    if (!SaveSectionFile(file, sections, &error)) {
        // Nothing was saved: the changes stay marked as unsaved.
        plat::MessageBox(StringWith(res::IDS_SECTION_SAVE_FAILED, error.toLocal8Bit().toStdString()),
            plat::MsgButtons::Ok, plat::MsgIcon::Stop);
        return;
    }
    Modified = 0;
}

} // namespace design
