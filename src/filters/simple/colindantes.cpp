#include "filters/geometria.h"
#include "filters/marco_regla.h"
#include "filters/reglas.h"

namespace vx {

namespace {

// A number counts when one of its neighbours on the 49-number ticket is in the
// bet: its neighbour mask meets the mask of the bet's numbers.
struct ReglaCOLINDANTES {
  TablaIndice<uint64_t> bit{}, vecinos{};
  std::array<uint8_t, 8> rechazo{};

  bool Preparar(const Almacen& a) {
    if (!HayCondicion(a.colindantesAcertados)) return false;
    for (int c = 0; c <= NUMEROS_APUESTA; ++c) rechazo[c] = a.colindantesAcertados[c] == 0;
    bit = TablaPorIndice<uint64_t>(a, [](int x) { return uint64_t{1} << (x & 63); });
    vecinos = TablaPorIndice<uint64_t>(a, [](int x) { return VECINOS_BOLETO[x & 63]; });
    return true;
  }
  bool operator()(const uint8_t* apuesta) const {
    uint64_t numeros = 0;
    for (int i = 0; i < NUMEROS_APUESTA; ++i) numeros |= bit[apuesta[i]];
    int cuenta = 0;
    for (int i = 0; i < NUMEROS_APUESTA; ++i) cuenta += (vecinos[apuesta[i]] & numeros) != 0;
    return rechazo[cuenta];
  }
};

}  // namespace

int32_t AplicarFiltroCOLINDANTES(Almacen& almacen, Plataforma& plataforma) {
  return AplicarRegla<ReglaCOLINDANTES>(almacen, plataforma);
}

}  // namespace vx
