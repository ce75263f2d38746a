#include "res/kestrion/KestrionGroups.h"

#include "platform/Resources.h"

namespace kres {

void RegisterDialogResources()
{
}

} // namespace kres
