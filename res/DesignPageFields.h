// The horizontal and vertical pages share the design pages' frame template
// and add their own fields to it.
#pragma once

#include "platform/Resources.h"

#include <cstddef>

namespace res {

// Adds `count` controls to the registered template `templateId`, once: when
// the template already holds the first of them that has an id, or when no
// such template is registered, nothing changes.
void AddPageFields(int templateId, const plat::ControlTemplate* fields, std::size_t count);

} // namespace res
