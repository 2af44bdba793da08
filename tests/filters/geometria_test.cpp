/*
 * Checks the ticket geometry: the neighbour bit masks of the 49-number ticket, the counts and
 * members of its outer and upper masks, and the row and column each number takes on the 49-number
 * and EuroDreams tickets.
 */
#include <gtest/gtest.h>

#include <bit>

#include "filters/geometria.h"

namespace vx {
namespace {

// Reads bits 1 to 49 of VECINOS_BOLETO[x] into an ascending list of neighbours.
std::vector<int> Vecinos(int x) {
  std::vector<int> v;
  for (int y = 1; y <= 49; ++y)
    if (VECINOS_BOLETO[x] >> y & 1) v.push_back(y);
  return v;
}

TEST(Geometria, vecinosEnElBoletoDe49) {
  using V = std::vector<int>;
  EXPECT_EQ(Vecinos(1), (V{2, 10, 11, 12}));
  EXPECT_EQ(Vecinos(9), (V{8, 18, 19}));
  EXPECT_EQ(Vecinos(10), (V{1, 11, 20, 21}));
  EXPECT_EQ(Vecinos(25), (V{14, 15, 16, 24, 26, 34, 35, 36}));
  EXPECT_EQ(Vecinos(40), (V{30, 31, 41}));
  EXPECT_EQ(Vecinos(49), (V{38, 39, 48}));
  // Every listed neighbour must also be colindante the other way round.
  for (int x = 1; x <= 49; ++x)
    for (int y : Vecinos(x)) EXPECT_TRUE(SonColindantes(y, x)) << x << " " << y;
}

TEST(Geometria, exterioresYSuperiores) {
  // Counts the members of both masks, independently of the sample numbers below.
  EXPECT_EQ(std::popcount(MASCARA_EXTERIORES), 25);
  EXPECT_EQ(std::popcount(MASCARA_SUPERIORES), 24);
  for (int x : {1, 10, 19, 20, 29, 30, 39, 45, 49}) EXPECT_TRUE(EsExterior(x)) << x;
  for (int x : {11, 18, 21, 28, 31, 38}) EXPECT_FALSE(EsExterior(x)) << x;
  for (int x : {1, 4, 10, 14, 40, 44}) EXPECT_TRUE(EsSuperior(x)) << x;
  for (int x : {5, 9, 15, 45, 49}) EXPECT_FALSE(EsSuperior(x)) << x;
}

TEST(Geometria, celdasDeLosDosBoletos) {
  EXPECT_EQ(CeldaBoleto49(10).fila, 0);
  EXPECT_EQ(CeldaBoleto49(10).columna, 1);
  EXPECT_EQ(CeldaBoleto49(9).fila, 9);
  EXPECT_EQ(CeldaBoleto49(9).columna, 0);
  EXPECT_EQ(CeldaBoletoEurodreams(1).fila, 0);
  EXPECT_EQ(CeldaBoletoEurodreams(5).columna, 4);
  EXPECT_EQ(CeldaBoletoEurodreams(6).fila, 1);
  EXPECT_EQ(CeldaBoletoEurodreams(6).columna, 0);
  EXPECT_EQ(CeldaBoletoEurodreams(40).fila, 7);
  EXPECT_EQ(CeldaBoletoEurodreams(40).columna, 4);
}

}  // namespace
}  // namespace vx
