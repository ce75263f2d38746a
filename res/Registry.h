// Registers every string table and dialog template of Galvora with the
// platform layer. Call once at start-up, before the first window is built.
#pragma once

namespace res {
void RegisterResources();
}
