// Printed page and BMP export of the view.
#include "CGalvoraView.h"

void CGalvoraView::DrawPrintPage(plat::DeviceContext& dc, const QRect& drawRect, int page, int pageCount)
{
}

void CGalvoraView::OnSaveAsBmpImage()
{
}
