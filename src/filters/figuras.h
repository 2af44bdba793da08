#pragma once
// Figures: how the six numbers of a bet split into groups (runs, decades or
// last digits), named by the group sizes in falling order. Each filter numbers
// only the figures it can meet, so the numbering is per filter.

#include <array>
#include <cstdint>

namespace vx {

// The values are the SEGUIDOS numbering, which has every figure.
enum class Figura : uint8_t {
  Ninguna = 0,
  F6_0 = 1,
  F5_1,
  F4_2,
  F4_1_1,
  F3_3,
  F3_2_1,
  F3_1_1_1,
  F2_2_2,
  F2_2_1_1,
  F2_1_1_1_1,
  F1_1_1_1_1_1,
};
inline constexpr int NUM_FIGURAS = 11;

// The figure of a split given by its group sizes (zeros are empty groups and
// ignored). Decided from the number of groups and the sizes that occur.
constexpr Figura FiguraDeGrupos(const int* tamanos, int numGrupos) {
  int k = 0;
  bool hay5 = false, hay4 = false, hay3 = false;
  for (int i = 0; i < numGrupos; ++i) {
    if (tamanos[i] == 0) continue;
    ++k;
    hay5 = hay5 || tamanos[i] == 5;
    hay4 = hay4 || tamanos[i] == 4;
    hay3 = hay3 || tamanos[i] == 3;
  }
  switch (k) {
    case 1: return Figura::F6_0;
    case 2: return hay5 ? Figura::F5_1 : hay4 ? Figura::F4_2 : Figura::F3_3;
    case 3: return hay4 ? Figura::F4_1_1 : hay3 ? Figura::F3_2_1 : Figura::F2_2_2;
    case 4: return hay3 ? Figura::F3_1_1_1 : Figura::F2_2_1_1;
    case 5: return Figura::F2_1_1_1_1;
    case 6: return Figura::F1_1_1_1_1_1;
    default: return Figura::Ninguna;
  }
}

// A figure's number in each filter's figure set; 0 when the filter cannot meet
// it (DECENAS has five decades; no last digit holds six numbers of 1..49).
constexpr int NumeroFiguraSeguidos(Figura f) { return static_cast<int>(f); }
constexpr int NumeroFiguraDecenas(Figura f) {
  return f == Figura::F1_1_1_1_1_1 ? 0 : static_cast<int>(f);
}
constexpr int NumeroFiguraTerminaciones(Figura f) {
  return f == Figura::F6_0 || f == Figura::Ninguna ? 0 : static_cast<int>(f) - 1;
}

// "6-0", "5-1", ... "1-1-1-1-1-1"; empty for Ninguna.
constexpr const char* NombreFigura(Figura f) {
  constexpr const char* nombres[] = {"",      "6-0",     "5-1",       "4-2",
                                     "4-1-1", "3-3",     "3-2-1",     "3-1-1-1",
                                     "2-2-2", "2-2-1-1", "2-1-1-1-1", "1-1-1-1-1-1"};
  return nombres[static_cast<int>(f)];
}

// The sum of the cubes of the group sizes differs for every split of six, so
// it names the figure: element s is the figure whose cubes add up to s.
inline constexpr std::array<Figura, 217> FIGURA_POR_CUBOS = [] {
  std::array<Figura, 217> t{};
  constexpr int particiones[NUM_FIGURAS][6] = {
      {6}, {5, 1}, {4, 2}, {4, 1, 1}, {3, 3}, {3, 2, 1},
      {3, 1, 1, 1}, {2, 2, 2}, {2, 2, 1, 1}, {2, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}};
  for (const auto& p : particiones) {
    int cubos = 0;
    for (int s : p) cubos += s * s * s;
    t[cubos] = FiguraDeGrupos(p, 6);
  }
  return t;
}();

}  // namespace vx
