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
      if (!rechazada && longitudes) rechazada = a.numerosSeguidos[r.mayor] != 1;
      rechazo[patron] = rechazada;
    }
    numero = TablaNumeros(a);
    return true;
  }
  bool operator()(const uint8_t* apuesta) const {
    int patron = 0;
    for (int i = 0; i < NUMEROS_APUESTA - 1; ++i)
      patron |= (numero[apuesta[i + 1]] - numero[apuesta[i]] == 1) << i;
    return rechazo[patron];
  }
};

}  // namespace

int32_t AplicarFiltroSEGUIDOS(Almacen& almacen, Plataforma& plataforma) {
  return AplicarRegla<ReglaSEGUIDOS>(almacen, plataforma);
}

}  // namespace vx
