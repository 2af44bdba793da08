/*
 * Rejects bets by how their numbers form runs of consecutive values. Preparar judges each of the
 * 32 step patterns once, against the run-figure flags and the longest-run flags, and stores the
 * verdict. The per-bet call then only builds its five-step pattern and reads that verdict.
 */
#include "filters/figuras.h"
#include "filters/marco_regla.h"
#include "filters/reglas.h"

namespace vx {

namespace {

// The runs of a bet are decided by its five steps: bit i set when number i+2
// is exactly one more than number i+1. The 32 step patterns are judged once.
constexpr int NUM_PATRONES = 1 << (NUMEROS_APUESTA - 1);

struct Rachas {
  std::array<int, NUMEROS_APUESTA> longitudes{};
  int numRachas = 0;
  int mayor = 0;
};

// The run lengths always add up to 6. Pattern 0b00011 gives runs 3,1,1,1 (four runs, longest 3).
// Pattern 0 gives six runs of 1, which fills longitudes.
Rachas RachasDePatron(int patron) {
  Rachas r;
  int longitud = 1;
  for (int i = 0; i < NUMEROS_APUESTA - 1; ++i) {
    if (patron & (1 << i)) {
      ++longitud;
    } else {
      r.longitudes[r.numRachas++] = longitud;
      longitud = 1;
    }
  }
  r.longitudes[r.numRachas++] = longitud;
  for (int i = 0; i < r.numRachas; ++i) r.mayor = std::max(r.mayor, r.longitudes[i]);
  return r;
}

struct ReglaSEGUIDOS {
  TablaIndice<uint8_t> numero{};
  std::array<uint8_t, NUM_PATRONES> rechazo{};

  bool Preparar(const Almacen& a) {
    const bool longitudes = HayCondicion(a.numerosSeguidos);
    const bool figuras = AlgunaBandera(a.figurasSeguidos, 1, 11);
    if (!longitudes && !figuras) return false;
    for (int patron = 0; patron < NUM_PATRONES; ++patron) {
      const Rachas r = RachasDePatron(patron);
      bool rechazada = false;
      if (figuras) {
        const int figura =
            NumeroFiguraSeguidos(FiguraDeGrupos(r.longitudes.data(), r.numRachas));
        rechazada = a.figurasSeguidos[figura] == 0;
      }
      // The longest run is checked only when the figure has not already rejected the pattern, and
      // its flag must be exactly 1 for the bet to pass.
      if (!rechazada && longitudes) rechazada = a.numerosSeguidos[r.mayor] != 1;
      rechazo[patron] = rechazada;
    }
    numero = TablaNumeros(a);
    return true;
  }
  bool operator()(const uint8_t* apuesta) const {
    const int x1 = numero[apuesta[0]], x2 = numero[apuesta[1]], x3 = numero[apuesta[2]],
              x4 = numero[apuesta[3]], x5 = numero[apuesta[4]], x6 = numero[apuesta[5]];
    // For example, bet 3,4,5,10,20,21 has steps 1,1,5,10,1, so its pattern is 0b10011, which is
    // 19.
    const int patron = (x2 - x1 == 1) | (x3 - x2 == 1) << 1 | (x4 - x3 == 1) << 2 |
                       (x5 - x4 == 1) << 3 | (x6 - x5 == 1) << 4;
    return rechazo[patron];
  }
};

}  // namespace

int32_t AplicarFiltroSEGUIDOS(Almacen& almacen, Plataforma& plataforma) {
  return AplicarRegla<ReglaSEGUIDOS>(almacen, plataforma);
}

}  // namespace vx
