/*
 * Runs every resource group's registration inside std::call_once. A later call to
 * RegisterResources does nothing, and concurrent first callers wait for the one that runs.
 */
#include "Registry.h"

#include "Groups.h"

#include <mutex>

namespace res {

void RegisterResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterAppResources();
        RegisterDesignResources();
        RegisterDesignFileResources();
        RegisterComputeResources();
        RegisterComputeCalcResources();
        RegisterPrintResources();
        RegisterHorizonResources();
        RegisterVerticalResources();
        RegisterExportResources();
        RegisterReadNoteResources();
        RegisterImportResources();
    });
}

} // namespace res
