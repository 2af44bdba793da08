#include "filters/groups/conjuntos.h"
#include "filters/reglas.h"

namespace vx {

// Each group in use (some number flag 1) has its own pass over the bets still
// alive. A bet's hits on a group are its compared positions (position 1 = its
// smallest number) holding a number of the group; the bet stays when the group
// accepts that many hits.
int32_t AplicarFiltroGRUPOS(Almacen& almacen, Plataforma& plataforma) {
  int32_t eliminadas = 0;
  for (int g = 1; g <= MAX_GRUPOS; ++g) {
    const auto& numeros = almacen.numerosGRUPOS[g];
    if (!AlgunaBandera(numeros, 1, MAX_NUMERO)) continue;
    const TablaIndice<uint8_t> enGrupo =
        TablaPorNumero<uint8_t>(almacen, [&](int x) { return numeros[x] == 1; });
    std::array<TablaIndice<uint8_t>, NUMEROS_APUESTA> acierto{};
    for (int p = 0; p < NUMEROS_APUESTA; ++p)
      if (almacen.posicionesGRUPOS[g][p + 1] == 1) acierto[p] = enGrupo;
    std::array<uint8_t, 8> rechazo{};
    for (int c = 0; c <= NUMEROS_APUESTA; ++c) rechazo[c] = almacen.aciertosGRUPOS[g][c] != 1;
    eliminadas += RecorrerApuestas(almacen, plataforma, [&](const uint8_t* a) {
      return rechazo[acierto[0][a[0]] + acierto[1][a[1]] + acierto[2][a[2]] + acierto[3][a[3]] +
                     acierto[4][a[4]] + acierto[5][a[5]]];
    });
  }
  return eliminadas;
}

}  // namespace vx
