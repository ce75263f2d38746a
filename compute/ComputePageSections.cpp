// Section files and the choice of the current sections on the compute page.
#include "compute/CComputePage.h"

#include "compute/MeasurementFile.h"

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

using namespace res;

namespace {

QString LocalPath(const std::string& path) { return QString::fromLocal8Bit(path.c_str()); }

std::string FileName(const std::string& path)
{
    return QFileInfo(LocalPath(path)).fileName().toLocal8Bit().toStdString();
}

// Where the reading of a file stopped with lines after it unread.
void TellReadStopped(const std::string& path, int stopLine, int unreadLines)
{
    if (unreadLines > 0)
        plat::MessageBox(res::ReadStoppedText(FileName(path), stopLine, unreadLines), plat::MsgButtons::Ok,
            plat::MsgIcon::Exclamation);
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

    compute::ComputeModel& m = Model();
    DesignCombo()->ResetContent();
    ElementList()->DeleteAllItems();
    m.DesignCount = 0;
    // A file that cannot be opened reads as no sections, without a message.
    // The records are read in place and copied once, into the slots.
    std::string bytes;
    const common::BlockViewResult read
        = common::CrossSectionFile::ReadFileViews(LocalPath(chosen.path()), bytes);
    for (const common::BlockView& block : read.blocks) {
        if (m.DesignCount >= compute::ComputeModel::kSectionSlots)
            break;
        const auto records = read.Records(block);
        m.DesignRows[static_cast<std::size_t>(m.DesignCount++)].assign(records.begin(), records.end());
        DesignCombo()->AddString(std::string(block.name));
    }
    if (read.droppedBlocks > 0)
        plat::MessageBoxId(IDS_TOO_MANY_SECTIONS, plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
    if (read.notRead.skippedRecords > 0)
        plat::MessageBox(res::RecordsLeftOutText(FileName(chosen.path()), read.notRead.skippedRecords),
            plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
    TellReadStopped(chosen.path(), read.notRead.stopLine, read.notRead.unreadLines);
    if (DesignCombo()->GetCount() > 0) {
        DesignCombo()->SetCurSel(0);
        OnSelchangeDesign();
    } else {
        RebuildDesignPolyline();
    }
}

void CComputePage::OnSelchangeDesign()
{
    const int s = DesignCombo()->GetCurSel();
    if (s < 0)
        return;
    compute::ComputeModel& m = Model();
    plat::ListView* list = ElementList();
    list->BeginFill();
    m.FootX.clear();
    m.FootY.clear();
    m.Deviations.clear();
    int row = 0;
    for (const std::string& record : m.DesignRows[static_cast<std::size_t>(s)]) {
        // Each record split afresh: a short one shows empty cells.
        std::string_view fields[9];
        const int count = common::LeadingFields(record, fields, 9);
        const int r = list->InsertItem(row++, std::string(fields[0]));
        for (int column = 1; column < 9; ++column)
            list->SetItemText(r, column, column < count ? std::string(fields[column]) : std::string());
    }
    list->EndFill();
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

    compute::ComputeModel& m = Model();
    compute::BeginMeasurementImport(m);
    MeasuredCombo()->ResetContent();
    PointList()->DeleteAllItems();
    m.PointRows.clear(); // the list's texts, emptied with it

    compute::MeasurementImport import;
    for (const std::string& path : chosen.paths) {
        const bool read = compute::ReadMeasurementFile(LocalPath(path), m, import);
        for (int i = MeasuredCombo()->GetCount(); i < m.MeasuredCount; ++i)
            MeasuredCombo()->AddString(m.MeasuredNames[static_cast<std::size_t>(i)]);
        if (import.formatError) {
            plat::MessageBoxId(IDS_FILE_FORMAT_WRONG, plat::MsgButtons::Ok, plat::MsgIcon::Stop);
            TellReadStopped(path, import.stopLine, import.unreadLines);
            break;
        }
        if (!read)
            continue; // could not be opened: passed over
        if (MeasuredCombo()->GetCount() > 0) {
            MeasuredCombo()->SetCurSel(0);
            OnSelchangeMeasure();
        }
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
        Model().SelectedMeasured = -1;
        return;
    }
    compute::LoadMeasuredSection(Model(), s);
    ShowPointRows();
    InvalidateDrawArea();
    OnZoomAll();
}

void CComputePage::OnSaveMeasureAs()
{
    const compute::ComputeModel& m = Model();
    if (m.PointRows.empty() || PointList()->GetItemCount() == 0) {
        plat::MessageBoxId(IDS_NO_MEASURE_DATA, plat::MsgButtons::Ok, plat::MsgIcon::Exclamation);
        return;
    }
    plat::FileRequest request;
    request.filter = plat::LoadString(IDS_MEASURE_SAVE_FILTER);
    request.hideReadOnly = true;
    const std::string path = plat::AskSavePath(request, compute::MeasurementSavePath, IDS_REPLACE_FILE);
    if (path.empty())
        return;
    QString error;
    if (!compute::WriteMeasurementFile(LocalPath(path), m, &error))
        plat::MessageBox(error.toLocal8Bit().toStdString(), plat::MsgButtons::Ok, plat::MsgIcon::Stop);
}
