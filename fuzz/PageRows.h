// What the design pages make of an entry they imported, as far as it needs no
// window: the rows of its records and the points they draw.
#pragma once

#include "common/Block.h"

namespace fuzz {

// The horizontal page: the rows of the alignment's records and its plan.
void ShowHorizonEntry(const common::Block& alignment);

// The vertical page: the points of the profile's records and its picture.
void ShowVerticalEntry(const common::Block& profile);

// The cross-section page: the rows of the section's records and its outline.
void ShowSectionEntry(const common::Block& section);

} // namespace fuzz
