// Start-up of the harnesses of Kestrion's readers: numbers in the C locale and
// Kestrion's string table, from which the data type captions come.
#include "platform/Numbers.h"
#include "res/kestrion/KestrionRegistry.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    plat::InitApplicationLocale();
    kres::RegisterResources();
    return 0;
}
