#include "filters/geometria.h"
#include "filters/marco_regla.h"
#include "filters/reglas.h"

namespace vx {

// Count of upper numbers (units digit 0..4, rows 0..4 of the 49-number ticket).
int32_t AplicarFiltroSUPERIORES(Almacen& almacen, Plataforma& plataforma) {
  return AplicarRegla<ReglaCuenta<EsSuperior, &Almacen::superioresInferioresActivos>>(almacen,
                                                                                      plataforma);
}

}  // namespace vx
