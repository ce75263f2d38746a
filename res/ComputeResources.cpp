#include "Groups.h"

#include "platform/Resources.h"

namespace res {

void RegisterComputeResources()
{
}

} // namespace res
