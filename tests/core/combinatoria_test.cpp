/*
 * Checks the combinatorics core. It covers binomial counts and the descending product,
 * GenerarCombinaciones filling Almacen::apuestas from the selected numbers, the rank of a
 * combination (CSN) and its inverse, and sorting over index ranges. conSeleccion selects exactly
 * 1..n, so each generated row holds plain numbers that can be compared with ranks. filasDe reads
 * every row back, including column 7.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/almacen.h"
#include "core/combinatoria.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

// Rows and columns of apuestas are 1-based, so row f and column c are read as written and stored
// at c - 1.
std::vector<std::array<int, 7>> filasDe(const Almacen& a) {
  std::vector<std::array<int, 7>> r;
  for (int64_t f = 1; f <= a.apuestas.filas(); ++f) {
    std::array<int, 7> fila{};
    for (int c = 1; c <= 7; ++c) fila[c - 1] = a.apuestas(f, c);
    r.push_back(fila);
  }
  return r;
}

Almacen conSeleccion(int n) {
  Almacen a;
  a.numNumerosSeleccionados = static_cast<int16_t>(n);
  // numerosSeleccionados is 1-based: it has n + 1 slots, and slot 0 stays 0.
  a.numerosSeleccionados.assign(n + 1, 0);
  for (int i = 1; i <= n; ++i) a.numerosSeleccionados[i] = static_cast<uint8_t>(i);
  return a;
}

TEST(Combinaciones, coeficientes) {
  struct Caso {
    int n, k;
    double c;
  } casos[] = {{49, 6, 13983816}, {40, 6, 3838380}, {6, 6, 1}, {5, 6, 0},
               {10, 0, 1},        {0, 0, 1},        {49, 1, 49}, {22, 6, 74613}};
  for (const Caso& c : casos) {
    EXPECT_EQ(CalcularCombinaciones(c.n, c.k), c.c) << c.n << "," << c.k;
    EXPECT_EQ(CalcularCoeficienteBinomial(c.n, c.k), c.c) << c.n << "," << c.k;
  }
  EXPECT_EQ(CalcularCoeficienteBinomial(3, 5), 0);
  EXPECT_EQ(CalcularCoeficienteBinomial(5, 0), 1);
  // With 0 as the third argument the product takes six factors from 49 down. With 6 it takes none,
  // giving 1.0.
  EXPECT_EQ(CalcularProductoDescendente(49, 6, 0), 49.0 * 48 * 47 * 46 * 45 * 44);
  EXPECT_EQ(CalcularProductoDescendente(49, 6, 6), 1.0);
}

TEST(Generacion, sieteNumerosEnOrdenLexicografico) {
  Almacen a = conSeleccion(7);
  prueba::PlataformaFalsa p;
  // C(7,6) = 7 rows. They are expected in lexicographic order, with column 7 at 0 in each.
  ASSERT_EQ(GenerarCombinaciones(a, p, 6, 6), 7);
  const std::vector<std::array<int, 7>> esperadas = {
      {1, 2, 3, 4, 5, 6, 0}, {1, 2, 3, 4, 5, 7, 0}, {1, 2, 3, 4, 6, 7, 0}, {1, 2, 3, 5, 6, 7, 0},
      {1, 2, 4, 5, 6, 7, 0}, {1, 3, 4, 5, 6, 7, 0}, {2, 3, 4, 5, 6, 7, 0}};
  EXPECT_EQ(filasDe(a), esperadas);
}

TEST(Generacion, subconjuntosMenoresRellenanCon99) {
  prueba::PlataformaFalsa p;
  Almacen a = conSeleccion(7);
  // C(7,5) = 21 rows. Column 6, past the five numbers, holds 99 and column 7 stays 0. Each row
  // stays ascending up to its fifth number.
  ASSERT_EQ(GenerarCombinaciones(a, p, 5, 6), 21);
  for (const auto& f : filasDe(a)) {
    EXPECT_EQ(f[5], 99);
    EXPECT_EQ(f[6], 0);
    EXPECT_LT(f[3], f[4]);
  }
  // A second call on the same store replaces its rows. The seven one-number rows carry 99 in
  // columns 2..6.
  ASSERT_EQ(GenerarCombinaciones(a, p, 1, 7), 7);
  const auto filas = filasDe(a);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(filas[i][0], i + 1);
    for (int c = 1; c < 6; ++c) EXPECT_EQ(filas[i][c], 99);
    EXPECT_EQ(filas[i][6], 0);
  }
}

TEST(Generacion, casosLimite) {
  prueba::PlataformaFalsa p;
  Almacen seis = conSeleccion(6);
  // Six selected numbers give the single row 1..6. A size of 0, or of 7 with only 6 per row, gives
  // no rows.
  ASSERT_EQ(GenerarCombinaciones(seis, p, 6, 6), 1);
  EXPECT_EQ(filasDe(seis).front(), (std::array<int, 7>{1, 2, 3, 4, 5, 6, 0}));
  Almacen a = conSeleccion(10);
  EXPECT_EQ(GenerarCombinaciones(a, p, 0, 6), 0);
  EXPECT_EQ(GenerarCombinaciones(a, p, 7, 7), 0);
}

TEST(Generacion, cedeElControlCadaQuinientasApuestas) {
  prueba::PlataformaFalsa p;
  // C(12,6) = 924 bets cross one multiple of 500, so the fake platform must count exactly one
  // yield.
  Almacen a = conSeleccion(12);  // 924 bets
  ASSERT_EQ(GenerarCombinaciones(a, p, 6, 6), 924);
  EXPECT_EQ(p.bombeos, 1);
}

TEST(Generacion, cuarentaYNueveNumerosCoincidenConElRango) {
  // Every generated row is the combination of its own rank: order and content
  // at once, over the full size.
  prueba::PlataformaFalsa p;
  Almacen a = conSeleccion(49);
  ASSERT_EQ(GenerarCombinaciones(a, p, 6, 6), TOTAL_COMBINACIONES);
  std::array<uint8_t, 6> c{};
  // Every 9973rd rank is sampled to keep the check short, and the last row is checked on its own.
  // Rank 13983816 is 44..49.
  for (int32_t f = 1; f <= TOTAL_COMBINACIONES; f += 9973) {
    ASSERT_TRUE(ObtenerCombinacionCSN(f, 6, 49, c.data()));
    for (int k = 0; k < 6; ++k) ASSERT_EQ(a.apuestas(f, k + 1), c[k]) << f;
  }
  for (int k = 0; k < 6; ++k) EXPECT_EQ(a.apuestas(TOTAL_COMBINACIONES, k + 1), 44 + k);
}

TEST(RangoCSN, valoresConocidosYSuInversa) {
  struct Caso {
    std::array<uint8_t, 6> c;
    int32_t rango;
  } casos[] = {{{1, 2, 3, 4, 5, 6}, 1},
               {{1, 2, 3, 4, 5, 7}, 2},
               {{1, 2, 3, 4, 5, 8}, 3},
               {{1, 2, 3, 4, 5, 49}, 44},
               {{1, 2, 3, 4, 6, 7}, 45},
               {{44, 45, 46, 47, 48, 49}, 13983816}};
  for (const Caso& c : casos) {
    EXPECT_EQ(CalcularCSN(6, 49, c.c.data()), c.rango);
    std::array<uint8_t, 6> vuelta{};
    ASSERT_TRUE(ObtenerCombinacionCSN(c.rango, 6, 49, vuelta.data()));
    EXPECT_EQ(vuelta, c.c);
  }
}

TEST(RangoCSN, idaYVueltaEnTodasLasDeSeisDeCuarenta) {
  prueba::PlataformaFalsa p;
  Almacen a = conSeleccion(40);
  const int32_t total = GenerarCombinaciones(a, p, 6, 6);
  ASSERT_EQ(total, 3838380);
  std::array<uint8_t, 6> vuelta{};
  // Every one of the 3838380 rows is ranked among the combinations of 49 and turned back into the
  // same row. Its rank among combinations of 40 must equal its row number, which shows the
  // generator writes rows in rank order.
  for (int32_t f = 1; f <= total; ++f) {
    const uint8_t* fila = a.apuestas.fila(f);
    // Ranked among the combinations of 6 of 49, as the program ranks every bet.
    const int32_t r49 = CalcularCSN(6, 49, fila);
    ASSERT_TRUE(ObtenerCombinacionCSN(r49, 6, 49, vuelta.data()));
    ASSERT_TRUE(std::equal(vuelta.begin(), vuelta.end(), fila)) << f;
    ASSERT_EQ(CalcularCSN(6, 40, fila), f);
  }
}

TEST(RangoCSN, rangoFueraDeIntervaloFalla) {
  // A rank of 0, a negative rank or one past 13983816 must fail, and c[0] keeps its 9, so nothing
  // is written. A size of 1 fails too.
  std::array<uint8_t, 6> c{9, 9, 9, 9, 9, 9};
  for (int32_t r : {0, -5, 13983817}) {
    EXPECT_FALSE(ObtenerCombinacionCSN(r, 6, 49, c.data())) << r;
    EXPECT_EQ(c[0], 9);
  }
  EXPECT_FALSE(ObtenerCombinacionCSN(1, 1, 49, c.data()));
}

TEST(Ordenacion, tramosDentroDeUnaTablaMayor) {
  std::vector<int32_t> v = {100, 5, 1, 4, 2, 3, -100};
  // The bounds are inclusive indices 1..5, so the 100 and -100 outside them must not move.
  OrdenarAscendente(v, 1, 5);
  EXPECT_EQ(v, (std::vector<int32_t>{100, 1, 2, 3, 4, 5, -100}));
  OrdenarDescendente(v, 1, 5);
  EXPECT_EQ(v, (std::vector<int32_t>{100, 5, 4, 3, 2, 1, -100}));
  // Equal keys and a one-element range are the degenerate inputs. Both must come back unchanged.
  std::vector<int32_t> iguales(5, 7), uno = {3};
  OrdenarAscendente(iguales, 0, 4);
  OrdenarAscendente(uno, 0, 0);
  EXPECT_EQ(iguales, std::vector<int32_t>(5, 7));
  EXPECT_EQ(uno, std::vector<int32_t>{3});
}

TEST(Ordenacion, entradaYaOrdenadaGrandeNoDesbordaLaPila) {
  // Two million values already in order. A sort that splits badly on ordered input would recurse
  // about two million levels deep, so this test passing shows the recursion depth stays bounded.
  std::vector<int32_t> v(2'000'000);
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int32_t>(i);
  OrdenarDescendente(v, 0, static_cast<int64_t>(v.size()) - 1);
  EXPECT_EQ(v.front(), 1'999'999);
  OrdenarAscendente(v, 0, static_cast<int64_t>(v.size()) - 1);
  EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
}

}  // namespace
}  // namespace vx
