#include "res/kestrion/KestrionGroups.h"

#include "platform/Resources.h"

namespace kres {

void RegisterTransferResources()
{
}

} // namespace kres
