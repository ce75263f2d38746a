// Excel and DXF exports of the view's compute page.
#include "CGalvoraView.h"

void CGalvoraView::OnSaveAsExcelFile() { }

void CGalvoraView::OnSaveAsDxfFile() { }
