#include "filters/marco_regla.h"
#include "filters/reglas.h"

namespace vx {

namespace {

// Gaps between the 1st and 2nd, 2nd and 3rd, ..., 5th and 6th, and 1st and
// 6th numbers of the ascending bet; a pair is active when one of its bounds is
// not 0, and an inactive pair accepts every gap.
constexpr int NUM_PARES = 6;
constexpr int TAM_DISTANCIAS = 64;  // a gap of 1..49 is at most 48

struct ReglaDISTANCIAS {
  TablaIndice<uint8_t> numero{};
  std::array<std::array<uint8_t, TAM_DISTANCIAS>, NUM_PARES> acepta{};

  // No early stop: with no pair active every bet is walked and none removed.
  bool Preparar(const Almacen& a) {
    const std::array<std::pair<int16_t, int16_t>, NUM_PARES> limites = {{
        {a.distancia12Minima, a.distancia12Maxima},
        {a.distancia23Minima, a.distancia23Maxima},
        {a.distancia34Minima, a.distancia34Maxima},
        {a.distancia45Minima, a.distancia45Maxima},
        {a.distancia56Minima, a.distancia56Maxima},
        {a.distancia16Minima, a.distancia16Maxima},
    }};
    for (int p = 0; p < NUM_PARES; ++p) {
      const auto [minimo, maximo] = limites[p];
      const bool activo = minimo != 0 || maximo != 0;
      for (int d = 0; d < TAM_DISTANCIAS; ++d)
        acepta[p][d] = !activo || (minimo <= d && d <= maximo);
    }
    numero = TablaNumeros(a);
    return true;
  }
  bool operator()(const uint8_t* apuesta) const {
    const int x1 = numero[apuesta[0]], x2 = numero[apuesta[1]], x3 = numero[apuesta[2]],
              x4 = numero[apuesta[3]], x5 = numero[apuesta[4]], x6 = numero[apuesta[5]];
    // Every pair is looked up (no early exit): cheaper than a branch per pair.
    return !(acepta[0][(x2 - x1) & 63] & acepta[1][(x3 - x2) & 63] & acepta[2][(x4 - x3) & 63] &
             acepta[3][(x5 - x4) & 63] & acepta[4][(x6 - x5) & 63] & acepta[5][(x6 - x1) & 63]);
  }
};

}  // namespace

int32_t AplicarFiltroDISTANCIAS(Almacen& almacen, Plataforma& plataforma) {
  return AplicarRegla<ReglaDISTANCIAS>(almacen, plataforma);
}

}  // namespace vx
