// The cross-section page's file commands: .TLN export, and the .TLN, DXF and
// LandXML imports.
#include "design/CTransectPage.h"

namespace design {

void CTransectPage::OnImportAlignment() { }

void CTransectPage::OnExportAlignment() { }

} // namespace design
