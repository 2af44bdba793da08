#pragma once
// The filter rules. Each rule walks the bets of `apuestas` (index form) that no
// earlier rule removed, flags in `apuestaEliminada` the ones it rejects and
// returns how many it flagged itself.

#include <cstdint>

namespace vx {

struct Almacen;
class Plataforma;

// The rule of filter-list row `fila` (0..18). 0 for any other row.
int32_t AplicarFiltroFila(int fila, Almacen& almacen, Plataforma& plataforma);

}  // namespace vx
