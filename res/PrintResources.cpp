#include "Groups.h"

#include "platform/Resources.h"

namespace res {

void RegisterPrintResources()
{
}

} // namespace res
