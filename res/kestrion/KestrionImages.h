// Kestrion's own pictures, embedded by kestrion.qrc (none of Galvora's).
// The program must call Q_INIT_RESOURCE(kestrion) once before loading them,
// since they live in a static library.
#pragma once

#include <QIcon>

namespace kres {

constexpr int IDR_MAINFRAME = 128; // the program icon

// The icon of resource `id`; a null icon when there is none.
QIcon LoadIcon(int id);

} // namespace kres
