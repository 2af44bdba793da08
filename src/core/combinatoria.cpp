/*
 * Computes binomial coefficients, writes every k-subset of the selected positions into the bet
 * table, and converts an ascending combination to and from its 1-based lexicographic rank (CSN). A
 * constexpr Pascal table gives exact C(n, k) for n up to 64 and k up to 8, and binomialEntero
 * falls back to the rounded double formula beyond that. Both CSN directions go through
 * binomialEntero. GenerarCombinaciones writes rows in the same lexicographic order that
 * CalcularCSN ranks, so for k >= 2 row r holds the combination of rank r.
 */
#include "core/combinatoria.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "core/almacen.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

// GenerarCombinaciones hands control to the event loop after this many written rows.
constexpr int kPasoBombeoGeneracion = 500;
constexpr int kMaxN = 64;

// Exact binomials C(n, k) for n, k <= 64 that fit in 64 bits (k <= 8 covers
// every caller; larger k are computed on demand).
struct TablaBinomial {
  // Row n holds C(n, 0)..C(n, 8); larger k are not stored.
  std::array<std::array<int64_t, 9>, kMaxN + 1> c{};
  constexpr TablaBinomial() {
    for (int n = 0; n <= kMaxN; ++n) {
      c[n][0] = 1;
      // Pascal's rule, for example C(4, 2) = C(3, 1) + C(3, 2) = 3 + 3 = 6; row 0 keeps only C(0,
      // 0) = 1.
      for (int k = 1; k <= 8; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
    }
  }
};
constexpr TablaBinomial kBinomial;

inline int64_t binomialEntero(int n, int k) {
  // Out-of-range arguments give 0, so CSN terms where fewer than k values remain add nothing.
  if (k < 0 || n < 0 || k > n) return 0;
  if (n <= kMaxN && k <= 8) return kBinomial.c[n][k];
  // Outside the table, the double product is rounded to the nearest integer.
  return std::llround(CalcularCombinaciones(n, k));
}

}  // namespace

double CalcularProductoDescendente(int n, int k, int paso) {
  double producto = 1.0;
  // For example n = 49, k = 6, paso = 0 multiplies 49·48·47·46·45·44; paso = k runs no iteration
  // and leaves 1.
  for (int i = paso; i < k; ++i) producto *= static_cast<double>(n - (i - paso));
  return producto;
}

double CalcularCombinaciones(int n, int k) {
  // Divides by k!: 10068347520 / 720 = 13983816 for C(49, 6).
  return CalcularProductoDescendente(n, k, 0) / CalcularProductoDescendente(k, k, 0);
}

double CalcularCoeficienteBinomial(int32_t n, int32_t k) {
  double arriba = 1.0;
  double abajo = 1.0;
  // With k = 0 both loops are empty and the result is 1.
  for (int32_t v = n - k + 1; v <= n; ++v) arriba *= static_cast<double>(v);
  for (int32_t v = 1; v <= k; ++v) abajo *= static_cast<double>(v);
  return arriba / abajo;
}

int32_t GenerarCombinaciones(Almacen& almacen, Plataforma& plataforma, int k, int filas) {
  const int n = almacen.numNumerosSeleccionados;
  const auto total = static_cast<int32_t>(std::llround(CalcularCombinaciones(n, k)));
  // The table is sized to C(n, k) before k is checked.
  almacen.apuestas.redimensionar(total);
  // Also returns 0 when n < k, since C(n, k) is then 0.
  if (k < 1 || k > 6 || total <= 0) return 0;
  (void)filas;  // every row has room for 7 columns; columns above 6 stay 0

  std::array<uint8_t, 6> p{};
  // Starts at the first combination 1, 2, …, k.
  for (int i = 0; i < k; ++i) p[i] = static_cast<uint8_t>(i + 1);

  uint8_t* destino = almacen.apuestas.fila(1);
  int32_t fila = 0;
  int hastaBombeo = kPasoBombeoGeneracion;
  // With k = 1 the advance step starts at i = -1, so a single pass writes 1..n and stops.
  const int ultimo = k - 1;
  for (;;) {
    // The last position varies fastest: write its whole run at once.
    const int limiteUltimo = n;
    // For example n = 5, k = 3 from 1,2,3: the last position runs 3, 4, 5, giving rows 123, 124,
    // 125.
    for (int v = p[ultimo]; v <= limiteUltimo; ++v) {
      p[ultimo] = static_cast<uint8_t>(v);
      for (int c = 0; c < k; ++c) destino[c] = p[c];
      for (int c = k; c < 6; ++c) destino[c] = POSICION_VACIA;
      destino += COLUMNAS_APUESTA;
      ++fila;
      if (--hastaBombeo == 0) {
        hastaBombeo = kPasoBombeoGeneracion;
        plataforma.bombearEventos();
      }
    }
    // Advance the rightmost position that can still grow.
    int i = ultimo - 1;
    while (i >= 0 && p[i] == n - k + 1 + i) --i;
    if (i < 0) break;
    ++p[i];
    // The followers restart as consecutive values, so 1,4,5 becomes 2,3,4.
    for (int j = i + 1; j < k; ++j) p[j] = static_cast<uint8_t>(p[j - 1] + 1);
  }
  return fila;
}

int32_t CalcularCSN(int k, int n, const uint8_t* combinacion) {
  // Sum over v in (anterior, c_i) of C(n - v, k - i), in closed form:
  // C(n - anterior, k - i + 1) - C(n - c_i + 1, k - i + 1).
  int64_t suma = 0;
  // Acts as the value before the first element.
  int anterior = 0;
  for (int i = 1; i <= k - 1; ++i) {
    const int actual = combinacion[i - 1];
    suma += binomialEntero(n - anterior, k - i + 1) - binomialEntero(n - actual + 1, k - i + 1);
    anterior = actual;
  }
  // The last element adds only its offset past the previous one; this reads combinacion[k − 2],
  // hence k >= 2.
  return static_cast<int32_t>(suma + combinacion[k - 1] - combinacion[k - 2]);
}

bool ObtenerCombinacionCSN(int32_t csn, int k, int n, uint8_t* combinacion) {
  // Every check runs before anything is written.
  if (k < 2 || k > n || csn < 1 || csn > binomialEntero(n, k)) return false;
  int64_t base = 0;
  int v = 0;
  for (int i = 1; i <= k - 1; ++i) {
    ++v;
    // Each value v at position i starts a block of C(n − v, k − i) combinations; blocks are
    // skipped while the rank lies past them. For n = 3, k = 2, csn = 3: C(2, 1) = 2 < 3 skips v =
    // 1, then v = 2 stops, and the last value is 2 + (3 − 2) = 3.
    while (base + binomialEntero(n - v, k - i) < csn) {
      base += binomialEntero(n - v, k - i);
      ++v;
    }
    combinacion[i - 1] = static_cast<uint8_t>(v);
  }
  combinacion[k - 1] = static_cast<uint8_t>(combinacion[k - 2] + (csn - base));
  return true;
}

void OrdenarAscendente(std::span<int32_t> a, int64_t inicio, int64_t fin) {
  if (inicio >= fin) return;
  // fin is inclusive, hence the + 1; slices of zero or one element return untouched.
  std::sort(a.begin() + inicio, a.begin() + fin + 1);
}

void OrdenarDescendente(std::span<int32_t> a, int64_t inicio, int64_t fin) {
  if (inicio >= fin) return;
  // The same inclusive slice, sorted largest first.
  std::sort(a.begin() + inicio, a.begin() + fin + 1, std::greater<int32_t>());
}

}  // namespace vx
