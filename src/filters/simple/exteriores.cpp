#include "filters/geometria.h"
#include "filters/marco_regla.h"
#include "filters/reglas.h"

namespace vx {

// Count of exterior numbers (the border of the 49-number ticket). EURODREAMS
// never runs this rule: its row is switched off before a calculation.
int32_t AplicarFiltroEXTERIORES(Almacen& almacen, Plataforma& plataforma) {
  return AplicarRegla<ReglaCuenta<EsExterior, &Almacen::exterioresInterioresActivos>>(almacen,
                                                                                      plataforma);
}

}  // namespace vx
