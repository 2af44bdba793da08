#include "filters/groups/conjuntos.h"
#include "filters/reglas.h"

namespace vx {

// Each group in use (some interval whose bounds are not both 0) has its own
// pass over the bets still alive: the sum of the valuations of a bet's numbers
// in the group must lie in one of the group's active intervals, both bounds
// included.
//
// Sums are 32-bit, so valuations a Base document brings outside 0..100 add up
// without wrapping; the verdict for every sum the selection can give is built
// once per group, as a table from the least to the greatest such sum.
int32_t AplicarFiltroVALORACIONES(Almacen& almacen, Plataforma& plataforma) {
  int32_t eliminadas = 0;
  for (int g = 1; g <= MAX_GRUPOS_VALORACIONES; ++g) {
    const auto& minima = almacen.valoracionMinima[g];
    const auto& maxima = almacen.valoracionMaxima[g];
    const auto& valoracion = almacen.valoracionNumero[g];
    std::array<bool, INTERVALOS_VALORACIONES + 1> activo{};
    bool enUso = false;
    for (int k = 1; k <= INTERVALOS_VALORACIONES; ++k)
      enUso |= activo[k] = minima[k] != 0 || maxima[k] != 0;
    if (!enUso) continue;

    const TablaIndice<int32_t> valor =
        TablaPorNumero<int32_t>(almacen, [&](int x) { return valoracion[x]; });
    // Every byte, named number or not, adds a value of this table.
    const auto [menor, mayor] = std::minmax_element(valor.begin(), valor.end());
    const int32_t base = NUMEROS_APUESTA * *menor;
    std::vector<uint8_t> rechazo(static_cast<size_t>(NUMEROS_APUESTA) * (*mayor - *menor) + 1);
    for (size_t i = 0; i < rechazo.size(); ++i) {
      const int32_t suma = base + static_cast<int32_t>(i);
      bool dentro = false;
      for (int k = 1; k <= INTERVALOS_VALORACIONES && !dentro; ++k)
        dentro = activo[k] && minima[k] <= suma && suma <= maxima[k];
      rechazo[i] = !dentro;
    }
    eliminadas += RecorrerApuestas(almacen, plataforma, [&](const uint8_t* a) {
      return rechazo[SumaIndices(valor, a) - base];
    });
  }
  return eliminadas;
}

}  // namespace vx
