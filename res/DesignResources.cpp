#include "Groups.h"

#include "platform/Resources.h"

namespace res {

void RegisterDesignResources()
{
}

} // namespace res
