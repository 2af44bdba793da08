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
    int x[NUMEROS_APUESTA];
    for (int i = 0; i < NUMEROS_APUESTA; ++i) x[i] = numero[apuesta[i]];
    bool acepto = acepta[5][(x[5] - x[0]) & 63];
    for (int p = 0; p < NUM_PARES - 1; ++p) acepto &= acepta[p][(x[p + 1] - x[p]) & 63] != 0;
    return !acepto;
  }
};

}  // namespace

int32_t AplicarFiltroDISTANCIAS(Almacen& almacen, Plataforma& plataforma) {
  return AplicarRegla<ReglaDISTANCIAS>(almacen, plataforma);
}

}  // namespace vx
