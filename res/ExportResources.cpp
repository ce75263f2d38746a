#include "Groups.h"

#include "platform/Resources.h"

namespace res {

void RegisterExportResources()
{
}

} // namespace res
