#pragma once
// Binomial coefficients, generation of every k-subset of the selection,
// the combination rank (CSN) and its inverse, and the integer sorts.

#include <cstdint>
#include <span>

namespace vx {

struct Almacen;
class Plataforma;

// n·(n−1)·…·(n−k+paso+1), k − paso factors; 1 when paso = k.
double CalcularProductoDescendente(int n, int k, int paso);
// C(n, k) as a double; exact for n <= 49. 0 when k > n >= 0. Requires k >= 0.
double CalcularCombinaciones(int n, int k);
// The same value; kept under both names because both are used.
double CalcularCoeficienteBinomial(int32_t n, int32_t k);

// Every k-subset of positions 1..N (N = numNumerosSeleccionados) in
// lexicographic order into `apuestas` (index form), columns k+1..6 = 99,
// columns above 6 = 0. Hands control to the event loop every 500 rows.
// Returns the number of rows; 0 (nothing written) for k outside 1..6.
int32_t GenerarCombinaciones(Almacen& almacen, Plataforma& plataforma, int k, int filas);

// 1-based lexicographic rank of an ascending k-combination of 1..n
// (`combinacion` holds its k values, element 0 first). Requires k >= 2.
int32_t CalcularCSN(int k, int n, const uint8_t* combinacion);
// The inverse: fills combinacion[0..k-1]. False, and nothing written, when
// csn is outside 1..C(n, k) or k < 2.
bool ObtenerCombinacionCSN(int32_t csn, int k, int n, uint8_t* combinacion);

// In-place sorts of the slice a[inicio..fin] (indices into the span).
void OrdenarAscendente(std::span<int32_t> a, int64_t inicio, int64_t fin);
void OrdenarDescendente(std::span<int32_t> a, int64_t inicio, int64_t fin);

}  // namespace vx
