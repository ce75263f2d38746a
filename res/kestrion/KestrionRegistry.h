// Registers Kestrion's string table and dialog templates with the platform
// layer. Kestrion's resources are its own: it shares none with Galvora.
#pragma once

namespace kres {
void RegisterResources();
}
