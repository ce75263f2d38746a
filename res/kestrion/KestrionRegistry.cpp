/*
 * Registers both Kestrion resource groups with the platform layer at most once per process, even
 * across threads.
 */
#include "res/kestrion/KestrionRegistry.h"

#include "res/kestrion/KestrionGroups.h"

#include <mutex>

namespace kres {

void RegisterResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterDialogResources();
        RegisterTransferResources();
    });
}

} // namespace kres
