#include "filters/marco_regla.h"
#include "filters/reglas.h"

namespace vx {

namespace {
bool EsPar(int x) { return x % 2 == 0; }
}  // namespace

// Count of even numbers.
int32_t AplicarFiltroPARESIMPARES(Almacen& almacen, Plataforma& plataforma) {
  return AplicarRegla<ReglaCuenta<EsPar, &Almacen::paresActivos>>(almacen, plataforma);
}

}  // namespace vx
