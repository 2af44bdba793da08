#include "filters/groups/conjuntos.h"
#include "filters/reglas.h"

namespace vx {

// A ball k in use (some number allowed at it) requires the bet's k-th smallest
// number to be one of the numbers allowed there. No early stop: with no ball
// in use every bet is walked and none removed.
int32_t AplicarFiltroPOSICIONES(Almacen& almacen, Plataforma& plataforma) {
  std::array<TablaIndice<uint8_t>, NUMEROS_APUESTA> prohibido{};
  for (int k = 0; k < NUMEROS_APUESTA; ++k) {
    const auto& permitidos = almacen.numerosPOSICIONES[k + 1];
    if (!AlgunaBandera(permitidos, 1, MAX_NUMERO)) continue;
    // A selected number outside 1..49 is never allowed, like an unmarked one.
    prohibido[k] = TablaPorIndice<uint8_t>(almacen, [&](int x) {
      return !(x >= 1 && x <= MAX_NUMERO && permitidos[x] == 1);
    });
  }
  return RecorrerApuestas(almacen, plataforma, [&](const uint8_t* a) {
    return (prohibido[0][a[0]] | prohibido[1][a[1]] | prohibido[2][a[2]] | prohibido[3][a[3]] |
            prohibido[4][a[4]] | prohibido[5][a[5]]) != 0;
  });
}

}  // namespace vx
