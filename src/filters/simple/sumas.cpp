/*
 * Rejects a bet when the 512-entry table built from the sumaMinima and sumaMaxima intervals does
 * not accept the sum of its six numbers. Preparar returns false, before building any table, when
 * no interval is active.
 */
#include "filters/intervalos.h"
#include "filters/marco_regla.h"
#include "filters/reglas.h"

namespace vx {

namespace {

struct ReglaSUMAS {
  TablaIndice<uint16_t> numero{};
  std::array<uint8_t, 512> acepta{};  // by the sum, at most 6 x 49

  bool Preparar(const Almacen& a) {
    if (!AlgunIntervaloActivo(a.sumaMinima, a.sumaMaxima)) return false;
    acepta = TablaIntervalos<512>(a.sumaMinima, a.sumaMaxima);
    numero = TablaPorIndice<uint16_t>(a, [](int x) { return x; });
    return true;
  }
  bool operator()(const uint8_t* apuesta) const {
    return !acepta[SumaIndices(numero, apuesta) & 511];
  }
};

}  // namespace

int32_t AplicarFiltroSUMAS(Almacen& almacen, Plataforma& plataforma) {
  return AplicarRegla<ReglaSUMAS>(almacen, plataforma);
}

}  // namespace vx
