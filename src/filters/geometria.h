#pragma once
// Where each number lies on the paper ticket, and the sets of numbers the
// ticket-geometry filters count. Shared by the rules, the number grids and the
// reports, so that they all place a number in the same cell.

#include <array>
#include <cstdint>

namespace vx {

struct CeldaBoleto {
  int fila;
  int columna;
};

// PRIMITIVA and BONOLOTO: five columns by tens, ten rows by the units digit.
// Column 0 holds 1..9 (row 0 of it is empty), column 4 holds 40..49.
constexpr CeldaBoleto CeldaBoleto49(int x) { return {x % 10, x / 10}; }

// EURODREAMS: eight rows of five, 1..5 in the first row.
constexpr CeldaBoleto CeldaBoletoEurodreams(int x) { return {(x - 1) / 5, (x - 1) % 5}; }

inline constexpr int FILAS_BOLETO_49 = 10;
inline constexpr int COLUMNAS_BOLETO_49 = 5;
inline constexpr int FILAS_BOLETO_EURODREAMS = 8;
inline constexpr int COLUMNAS_BOLETO_EURODREAMS = 5;

// The border of the 49-number ticket: column 0, column 4, row 0 and row 9.
constexpr bool EsExterior(int x) {
  const CeldaBoleto c = CeldaBoleto49(x);
  return c.columna == 0 || c.columna == 4 || c.fila == 0 || c.fila == 9;
}

// Rows 0..4 of the 49-number ticket (units digit 0..4).
constexpr bool EsSuperior(int x) { return CeldaBoleto49(x).fila <= 4; }

// Two different numbers of 1..49 whose cells touch, diagonals included. There
// is no wrap-around between columns: 9 and 10 do not touch.
constexpr bool SonColindantes(int a, int b) {
  if (a == b || a < 1 || b < 1 || a > 49 || b > 49) return false;
  const CeldaBoleto ca = CeldaBoleto49(a), cb = CeldaBoleto49(b);
  const int df = ca.fila - cb.fila, dc = ca.columna - cb.columna;
  return df >= -1 && df <= 1 && dc >= -1 && dc <= 1;
}

// Bit x set for every number x of 1..49 with the property.
template <class Propiedad>
constexpr uint64_t MascaraNumeros(Propiedad propiedad) {
  uint64_t m = 0;
  for (int x = 1; x <= 49; ++x)
    if (propiedad(x)) m |= uint64_t{1} << x;
  return m;
}

inline constexpr uint64_t MASCARA_EXTERIORES = MascaraNumeros(EsExterior);
inline constexpr uint64_t MASCARA_SUPERIORES = MascaraNumeros(EsSuperior);

// Element x: bit y set for every neighbour y of x on the 49-number ticket.
inline constexpr std::array<uint64_t, 64> VECINOS_BOLETO = [] {
  std::array<uint64_t, 64> v{};
  for (int x = 1; x <= 49; ++x)
    v[x] = MascaraNumeros([x](int y) { return SonColindantes(x, y); });
  return v;
}();

}  // namespace vx
