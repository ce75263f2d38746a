// Printed page and BMP export of the view.
#include "CGalvoraView.h"

#include "BmpWriter.h"
#include "ExportPrompts.h"
#include "compute/ComputeSettings.h"
#include "compute/PrintPage.h"
#include "compute/ProjectProfile.h"
#include "platform/DeviceContext.h"
#include "platform/MemorySurface.h"
#include "platform/Prompter.h"
#include "res/PrintIds.h"

namespace {

// The chart page is drawn into this rectangle of the bitmap, whatever its
// size; the rest stays white.
const QRect kBmpDrawRect = plat::DeviceContext::Box(0, 0, 762, 1090);

const char* const kBmpFilter = "BMP Files (*.bmp)|*.bmp|All Files (*.*)|*.*||";

} // namespace

void CGalvoraView::DrawPrintPage(plat::DeviceContext& dc, const QRect& drawRect, int page, int pageCount)
{
    // Read afresh for every page, so a change stored meanwhile shows at once.
    const compute::PrintPage printPage(ComputePage.Model(), compute::ProjectProfile::Load(),
        compute::LoadComputeSettings().markPoint, logicalDpiY());
    const compute::PageRect rect { drawRect.left(), drawRect.top(), drawRect.right(), drawRect.bottom() };
    printPage.Draw(dc, rect, PrintMode, page);
}

void CGalvoraView::OnSaveAsBmpImage()
{
    // From here on the menu's print and preview give the chart page too,
    // even when the dialog is cancelled.
    PrintMode = 0;

    const std::string path = app::AskExportPath(kBmpFilter, app::WithBmpExtension);
    if (path.empty())
        return;

    const app::BmpSize size = app::ChartBitmapSize(logicalDpiX(), logicalDpiY());
    if (!app::BmpSizeIsWritable(size.width, size.height))
        return;
    plat::MemorySurface surface(size.width, size.height, logicalDpiY());
    surface.dc().SetBkMode(plat::BackgroundMode::Transparent);
    surface.dc().FillSolidRect(0, 0, size.width, size.height, QColor(255, 255, 255));
    // One pixel per logical unit: at 96 dpi the printed page's 1/96 inch.
    DrawPrintPage(surface.dc(), kBmpDrawRect, 1, 65535);

    std::string error;
    if (!app::SaveBmp16(path, surface.image(), &error)) {
        app::TellWriteFailed(error);
        return;
    }
    plat::MessageBoxId(res::IDS_BMP_EXPORT_FINISHED, plat::MsgButtons::Ok, plat::MsgIcon::Information);
}
