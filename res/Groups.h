// One registration function per resource group; each lives in its own file
// so the groups can grow independently.
#pragma once

namespace res {
void RegisterAppResources();     // AppResources.cpp: frame, view, start-up
void RegisterDesignResources();  // DesignResources.cpp: the three design pages
void RegisterComputeResources(); // ComputeResources.cpp: compute page, settings, printing, exports
}
