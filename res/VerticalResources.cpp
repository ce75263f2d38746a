#include "Groups.h"

#include "platform/Resources.h"

namespace res {

void RegisterVerticalResources()
{
}

} // namespace res
