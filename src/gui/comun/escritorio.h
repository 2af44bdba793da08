#pragma once
// How the program shows itself to the desktop: it names the desktop entry it
// is installed with, so the desktop groups its windows under that entry, and
// every window carries the program's icon, the same the entry shows.

namespace vx {

void IdentificarEnEscritorio();

}  // namespace vx
