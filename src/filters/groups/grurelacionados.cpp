#include "filters/groups/conjuntos.h"
#include "filters/reglas.h"

namespace vx {

namespace {

// Whether every condition can be given a subgroup of its own whose hit count
// it accepts: `acepta[i]` holds bit E when condition i accepts subgroup E.
bool AsignacionCompleta(const std::array<uint8_t, SUBGRUPOS_POR_GRUPO>& acepta, int condiciones,
                        int i = 0, unsigned usados = 0) {
  if (i == condiciones) return true;
  for (unsigned libres = acepta[i] & ~usados; libres != 0; libres &= libres - 1) {
    const unsigned e = libres & (0u - libres);
    if (AsignacionCompleta(acepta, condiciones, i + 1, usados | e)) return true;
  }
  return false;
}

}  // namespace

// Each related group in use (some subgroup holding a number) has its own pass
// over the bets still alive. A bet satisfies the group when each active
// condition can take a different filled subgroup in which the bet's count of
// numbers is one the condition accepts.
//
// The verdict depends only on the hit counts of the filled subgroups, at most
// six counts of 0..6: it is tabled once per group for every such tuple, the
// tuple written in base 7 so that the six index bytes of a bet add up to it.
int32_t AplicarFiltroGRURELACIONADOS(Almacen& almacen, Plataforma& plataforma) {
  int32_t eliminadas = 0;
  for (int g = 1; g <= MAX_GRUPOS_RELACIONADOS; ++g) {
    const int base = SUBGRUPOS_POR_GRUPO * (g - 1);
    // Filled subgroups are taken wherever they stand among the six rows, so a
    // group whose rows were not packed to the front still counts them all.
    std::array<int, SUBGRUPOS_POR_GRUPO> llenas{};
    int f = 0;
    for (int j = 1; j <= SUBGRUPOS_POR_GRUPO; ++j)
      if (AlgunaBandera(almacen.subgruposGRURELACIONADOS[base + j], 1, MAX_NUMERO)) llenas[f++] = base + j;
    if (f == 0) continue;
    std::array<uint8_t, SUBGRUPOS_POR_GRUPO> condicion{};
    int k = 0;
    for (int j = 1; j <= SUBGRUPOS_POR_GRUPO; ++j) {
      const auto& banderas = almacen.condicionesGRURELACIONADOS[base + j];
      // Active: some flag not 0, even one that accepts nothing.
      if (std::any_of(banderas.begin(), banderas.begin() + NUMEROS_APUESTA + 1,
                      [](uint8_t v) { return v != 0; }))
        condicion[k++] = MascaraAceptadas(banderas);
    }

    int potencia = 1;
    TablaIndice<int32_t> codigo{};
    for (int e = 0; e < f; ++e, potencia *= 7) {
      const auto& fila = almacen.subgruposGRURELACIONADOS[llenas[e]];
      const TablaIndice<int32_t> en =
          TablaPorNumero<int32_t>(almacen, [&](int x) { return fila[x] == 1; });
      for (int i = 0; i < 256; ++i) codigo[i] += en[i] * potencia;
    }
    std::vector<uint8_t> rechazo(static_cast<size_t>(potencia), 1);
    if (k != 0 && k <= f) {
      for (int c = 0; c < potencia; ++c) {
        std::array<int, SUBGRUPOS_POR_GRUPO> aciertos{};
        for (int e = 0, r = c; e < f; ++e, r /= 7) aciertos[e] = r % 7;
        std::array<uint8_t, SUBGRUPOS_POR_GRUPO> acepta{};
        for (int i = 0; i < k; ++i)
          for (int e = 0; e < f; ++e)
            if ((condicion[i] >> aciertos[e]) & 1) acepta[i] |= static_cast<uint8_t>(1u << e);
        rechazo[c] = !AsignacionCompleta(acepta, k);
      }
    }
    eliminadas += RecorrerApuestas(almacen, plataforma, [&](const uint8_t* a) {
      return rechazo[SumaIndices(codigo, a)];
    });
  }
  return eliminadas;
}

}  // namespace vx
