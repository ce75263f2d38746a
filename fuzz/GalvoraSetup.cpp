// Start-up of the harnesses of Galvora's readers: numbers in the C locale and
// Galvora's string tables, from which the rows take their type names.
#include "platform/Numbers.h"
#include "res/Registry.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    plat::InitApplicationLocale();
    res::RegisterResources();
    return 0;
}
