#include "Groups.h"

#include "platform/Resources.h"

namespace res {

void RegisterComputeCalcResources()
{
}

} // namespace res
