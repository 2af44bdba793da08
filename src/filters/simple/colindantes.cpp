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
    const uint64_t numeros = bit[apuesta[0]] | bit[apuesta[1]] | bit[apuesta[2]] |
                             bit[apuesta[3]] | bit[apuesta[4]] | bit[apuesta[5]];
    const int cuenta = ((vecinos[apuesta[0]] & numeros) != 0) +
                       ((vecinos[apuesta[1]] & numeros) != 0) +
                       ((vecinos[apuesta[2]] & numeros) != 0) +
                       ((vecinos[apuesta[3]] & numeros) != 0) +
                       ((vecinos[apuesta[4]] & numeros) != 0) +
                       ((vecinos[apuesta[5]] & numeros) != 0);
    return rechazo[cuenta];
  }
};

}  // namespace

int32_t AplicarFiltroCOLINDANTES(Almacen& almacen, Plataforma& plataforma) {
  return AplicarRegla<ReglaCOLINDANTES>(almacen, plataforma);
}

}  // namespace vx
