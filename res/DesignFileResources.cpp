#include "Groups.h"

#include "platform/Resources.h"

namespace res {

void RegisterDesignFileResources()
{
}

} // namespace res
