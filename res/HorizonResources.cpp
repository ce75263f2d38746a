#include "Groups.h"

#include "platform/Resources.h"

namespace res {

void RegisterHorizonResources()
{
}

} // namespace res
