// Section files and the choice of the current sections on the compute page.
#include "compute/CComputePage.h"

#include "compute/MeasurementFile.h"
#include "compute/SectionRecords.h"

#include "common/CrossSectionFile.h"
#include "common/TextSplit.h"
#include "platform/ComboBox.h"
#include "platform/ListView.h"
#include "platform/Prompter.h"
#include "platform/Resources.h"
#include "res/ComputeCalcIds.h"
#include "res/ComputeIds.h"
#include "res/ReadNoteMessages.h"

#include <QFileInfo>
#include <QString>

#include <memory>

using namespace res;

namespace {

// Paths are kept as local 8-bit strings and converted here for Qt.
QString LocalPath(const std::string& path) { return QString::fromLocal8Bit(path.c_str()); }

// The name without its directory, as used in every message here.
std::string FileName(const std::string& path)
{
    return QFileInfo(LocalPath(path)).fileName().toLocal8Bit().toStdString();
}

// Where the reading of a file stopped with lines after it unread.
void TellReadStopped(const std::string& path, int stopLine, int unreadLines)
{
    // No message when reading reached the file's end.
    if (unreadLines > 0)
        plat::MessageBox(res::ReadStoppedText(FileName(path), stopLine, unreadLines), plat::MsgButtons::Ok,
            plat::MsgIcon::Exclamation);
}

// Message `id` with the file's name in place of "%s".
void TellAbout(int id, const std::string& path)
{
    plat::MessageBox(
        plat::LoadStringWith(id, FileName(path)), plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
}

// What a measurement file that could be read left out, or that it held
// nothing for the page.
void TellMeasurementNotes(const std::string& path, const compute::MeasurementFileNotes& notes)
{
    if (notes.beforeHeader > 0)
        plat::MessageBox(res::LinesLeftOutText(IDS_BEFORE_FIRST_HEADER, FileName(path), notes.beforeHeader,
                             notes.firstBeforeHeader),
            plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
    if (notes.notPoints > 0)
        plat::MessageBox(res::LinesLeftOutText(
                             IDS_MEASURE_NOT_POINTS, FileName(path), notes.notPoints, notes.firstNotPoint),
            plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
    // A file with neither a header nor a point gets a no-section message, after any other notes.
    if (notes.headers == 0 && notes.points == 0)
        TellAbout(IDS_MEASURE_NO_SECTION, path);
}

} // namespace

void CComputePage::OnImportDesign()
{
    plat::FileRequest request;
    request.open = true;
    request.filter = plat::LoadString(IDS_DESIGN_FILE_FILTER);
    request.hideReadOnly = true;
    request.overwritePrompt = true;
    const plat::FileResult chosen = plat::FileDialog(request);
    if (!chosen.ok)
        return;

    // The file is read whole before the page changes: one that cannot be
    // read, is of another kind or holds no section leaves the page as it was.
    const std::string& path = chosen.path();
    // The extension alone refuses a measurement file before anything is read.
    if (compute::HasMeasurementExtension(path)) {
        TellAbout(IDS_DESIGN_IS_MEASUREMENT, path);
        return;
    }
    std::string bytes;
    const common::BlockViewResult read = common::CrossSectionFile::ReadFileViews(LocalPath(path), bytes);
    if (!read.ok) {
        plat::MessageBox(plat::LoadStringWith(IDS_DESIGN_READ_FAILED, read.error.toLocal8Bit().toStdString()),
            plat::MsgButtons::Ok, plat::MsgIcon::Stop);
        return;
    }
    compute::DesignSections sections = compute::TakeDesignSections(read, bytes);
    // The contents can still reveal a measurement file with another extension.
    if (sections.seemsMeasurement) {
        TellAbout(IDS_DESIGN_IS_MEASUREMENT, path);
        return;
    }
    if (read.ignoredRecords > 0)
        plat::MessageBox(res::LinesLeftOutText(IDS_BEFORE_FIRST_HEADER, FileName(path), read.ignoredRecords,
                             sections.firstBeforeHeaderLine),
            plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
    // Returning here, before the combo is reset, keeps the earlier design sections. Where reading
    // stopped is reported before the no-section message.
    if (sections.names.empty()) {
        TellReadStopped(path, read.notRead.stopLine, read.notRead.unreadLines);
        TellAbout(IDS_DESIGN_NO_SECTION, path);
        return;
    }

    compute::ComputeModel& m = Model();
    // From here on, the old design sections are replaced: combo, element list and count start
    // again from zero.
    DesignCombo()->ResetContent();
    ElementList()->DeleteAllItems();
    m.DesignCount = 0;
    // No more than kSectionSlots sections are taken. The droppedBlocks message below reports what
    // the reader itself dropped.
    for (std::size_t i = 0; i < sections.names.size() && m.DesignCount < compute::ComputeModel::kSectionSlots;
         ++i) {
        // The records are moved out; only the names of sections are read afterwards.
        m.DesignRows[static_cast<std::size_t>(m.DesignCount++)] = std::move(sections.records[i]);
        DesignCombo()->AddString(sections.names[i]);
    }
    if (read.droppedBlocks > 0)
        plat::MessageBoxId(IDS_TOO_MANY_SECTIONS, plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
    if (read.notRead.skippedRecords > 0)
        plat::MessageBox(res::RecordsLeftOutText(FileName(path), read.notRead.skippedRecords),
            plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
    if (sections.leftOut > 0)
        plat::MessageBox(res::LinesLeftOutText(IDS_DESIGN_NOT_ELEMENTS, FileName(path), sections.leftOut,
                             sections.firstLeftOutLine),
            plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
    TellReadStopped(path, read.notRead.stopLine, read.notRead.unreadLines);
    // Selecting the first section and calling the handler fills the list and chart as a user's
    // choice would.
    DesignCombo()->SetCurSel(0);
    OnSelchangeDesign();
}

void CComputePage::OnSelchangeDesign()
{
    const int s = DesignCombo()->GetCurSel();
    if (s < 0)
        return;
    compute::ComputeModel& m = Model();
    plat::ListView* list = ElementList();
    list->BeginFill();
    // Feet and deviations belong to the previous outline, so they are cleared.
    m.FootX.clear();
    m.FootY.clear();
    m.Deviations.clear();
    int row = 0;
    for (const std::string& record : m.DesignRows[static_cast<std::size_t>(s)]) {
        // Each record split afresh: a short one shows empty cells.
        std::string_view fields[9];
        const int count = common::LeadingFields(record, fields, 9);
        // row++ appends each record at the end. The returned index r addresses its other cells.
        const int r = list->InsertItem(row++, std::string(fields[0]));
        for (int column = 1; column < 9; ++column)
            list->SetItemText(r, column, column < count ? std::string(fields[column]) : std::string());
    }
    list->EndFill();
    // The polyline is rebuilt before the chart is invalidated and repainted, so it draws the new
    // outline. OnZoomAll then fits the view.
    RebuildDesignPolyline();
    InvalidateDrawArea();
    if (QWidget* chart = item(IDC_CHART))
        chart->repaint();
    OnZoomAll();
}

void CComputePage::OnImportMeasure()
{
    plat::FileRequest request;
    request.open = true;
    request.multiSelect = true;
    request.filter = plat::LoadString(IDS_MEASURE_FILE_FILTER);
    request.hideReadOnly = true;
    request.overwritePrompt = true;
    const plat::FileResult chosen = plat::FileDialog(request);
    if (!chosen.ok)
        return;

    // The files are read into sections of their own first, so that an
    // import that reads no section leaves the page as it was.
    compute::ComputeModel& m = Model();
    // A separate, heap-allocated model collects the sections, since its 1000-slot arrays make it
    // large. The page is touched only if something was read.
    auto read = std::make_unique<compute::ComputeModel>();
    // SourceText starts from the page's and goes back to it only when the import succeeds.
    read->SourceText = m.SourceText;
    compute::MeasurementImport import;
    bool selects = false; // a file ended with a section read
    std::string failed; // the file whose wrong header ended the import
    for (const std::string& path : chosen.paths) {
        QString error;
        const bool whole = compute::ReadMeasurementFile(LocalPath(path), *read, import, &error);
        // A file that cannot be read for reasons other than its format is reported and skipped;
        // the next file is still read.
        if (!whole && !import.formatError) {
            plat::MessageBox(plat::LoadStringWith(IDS_MEASURE_READ_FAILED, error.toLocal8Bit().toStdString()),
                plat::MsgButtons::Ok, plat::MsgIcon::Stop);
            continue;
        }
        TellMeasurementNotes(path, import.file);
        // A wrong header ends the whole import. Sections read before it are still kept below.
        if (import.formatError) {
            failed = path;
            break;
        }
        // MeasuredCount only grows across files, so once true this stays true. If the very first
        // file fails on its format after reading sections, they are kept but none is selected.
        selects = selects || read->MeasuredCount > 0;
    }
    // When no section was read, the page stays as it was, and the format-error message is not
    // shown either.
    if (read->MeasuredCount == 0)
        return;

    compute::BeginMeasurementImport(m);
    // The swaps hand the old sections to the temporary model, which frees them when the function
    // ends.
    m.MeasuredNames.swap(read->MeasuredNames);
    m.MeasuredChainages.swap(read->MeasuredChainages);
    m.MeasuredRows.swap(read->MeasuredRows);
    m.MeasuredCount = read->MeasuredCount;
    m.SourceText = read->SourceText;
    MeasuredCombo()->ResetContent();
    PointList()->DeleteAllItems();
    m.PointRows.clear(); // the list's texts, emptied with it
    for (int i = 0; i < m.MeasuredCount; ++i)
        MeasuredCombo()->AddString(m.MeasuredNames[static_cast<std::size_t>(i)]);
    if (import.formatError) {
        plat::MessageBoxId(IDS_FILE_FORMAT_WRONG, plat::MsgButtons::Ok, plat::MsgIcon::Stop);
        TellReadStopped(failed, import.stopLine, import.unreadLines);
    }
    // Without a section to select, the combo is left without a selection and the point list stays
    // empty.
    if (selects) {
        MeasuredCombo()->SetCurSel(0);
        OnSelchangeMeasure();
    }
    if (import.sectionsDropped)
        plat::MessageBoxId(IDS_TOO_MANY_SECTIONS, plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
    if (import.pointsDropped)
        plat::MessageBoxId(IDS_TOO_MANY_POINTS, plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
}

void CComputePage::OnSelchangeMeasure()
{
    const int s = MeasuredCombo()->GetCurSel();
    if (s < 0) {
        // Only the selection index is cleared; the loaded points stay.
        Model().SelectedMeasured = -1;
        return;
    }
    // The section is loaded into the model before its rows are shown and the chart is fitted.
    compute::LoadMeasuredSection(Model(), s);
    ShowPointRows();
    InvalidateDrawArea();
    OnZoomAll();
}

void CComputePage::OnSaveMeasureAs()
{
    const compute::ComputeModel& m = Model();
    // Both the model's rows and the list's items must be present before saving.
    if (m.PointRows.empty() || PointList()->GetItemCount() == 0) {
        plat::MessageBoxId(IDS_NO_MEASURE_DATA, plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
        return;
    }
    plat::FileRequest request;
    request.filter = plat::LoadString(IDS_MEASURE_SAVE_FILTER);
    request.hideReadOnly = true;
    const std::string path = plat::AskSavePath(request, compute::MeasurementSavePath, IDS_REPLACE_FILE);
    // An empty path means the user cancelled.
    if (path.empty())
        return;
    QString error;
    if (!compute::WriteMeasurementFile(LocalPath(path), m, &error))
        plat::MessageBox(error.toLocal8Bit().toStdString(), plat::MsgButtons::Ok, plat::MsgIcon::Stop);
}
