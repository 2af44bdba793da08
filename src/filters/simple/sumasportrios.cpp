#include "filters/intervalos.h"
#include "filters/marco_regla.h"
#include "filters/reglas.h"

namespace vx {

namespace {

// T1 is the sum of the three lowest numbers, T2 of the three highest; each
// trio with an active interval must be held by one of its intervals.
struct ReglaSUMASPORTRIOS {
  TablaIndice<uint8_t> numero{};
  std::array<uint8_t, 256> aceptaT1{}, aceptaT2{};  // by the trio's sum, at most 3 x 49

  bool Preparar(const Almacen& a) {
    const bool condicionT1 = AlgunIntervaloActivo(a.sumaMinimaT1, a.sumaMaximaT1);
    const bool condicionT2 = AlgunIntervaloActivo(a.sumaMinimaT2, a.sumaMaximaT2);
    if (!condicionT1 && !condicionT2) return false;
    aceptaT1.fill(1);
    aceptaT2.fill(1);
    if (condicionT1) aceptaT1 = TablaIntervalos<256>(a.sumaMinimaT1, a.sumaMaximaT1);
    if (condicionT2) aceptaT2 = TablaIntervalos<256>(a.sumaMinimaT2, a.sumaMaximaT2);
    numero = TablaNumeros(a);
    return true;
  }
  bool operator()(const uint8_t* apuesta) const {
    const int t1 = numero[apuesta[0]] + numero[apuesta[1]] + numero[apuesta[2]];
    const int t2 = numero[apuesta[3]] + numero[apuesta[4]] + numero[apuesta[5]];
    return !aceptaT1[t1 & 255] || !aceptaT2[t2 & 255];
  }
};

}  // namespace

int32_t AplicarFiltroSUMASPORTRIOS(Almacen& almacen, Plataforma& plataforma) {
  return AplicarRegla<ReglaSUMASPORTRIOS>(almacen, plataforma);
}

}  // namespace vx
