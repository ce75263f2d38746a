// One registration function per resource group; each lives in its own file
// so the groups can grow independently.
#pragma once

namespace res {
void RegisterAppResources(); // AppResources.cpp: start-up, frame, view, about box
void RegisterDesignResources(); // DesignResources.cpp: the design pages' frame and the cross-section page
void RegisterDesignFileResources(); // DesignFileResources.cpp: cross-section files and imports
void RegisterComputeResources(); // ComputeResources.cpp: compute page and chart
void RegisterComputeCalcResources(); // ComputeCalcResources.cpp: computation, settings, section files
void RegisterPrintResources(); // PrintResources.cpp: print settings, printed pages, BMP export
void RegisterHorizonResources(); // HorizonResources.cpp: horizontal alignment page and its files
void RegisterVerticalResources(); // VerticalResources.cpp: vertical alignment page and its files
void RegisterExportResources(); // ExportResources.cpp: DXF and Excel exports
void RegisterReadNoteResources(); // ReadNoteResources.cpp: lines an import did not read
void RegisterImportResources(); // ImportResources.cpp: what the design pages' imports found or left out
}
