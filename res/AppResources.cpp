#include "Groups.h"

#include "platform/Resources.h"

namespace res {

void RegisterAppResources()
{
}

} // namespace res
