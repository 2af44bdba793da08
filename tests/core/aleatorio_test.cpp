/*
 * Checks the generator Aleatorio from outside. Its values must lie in [0,1) with a mean near 0.5.
 * A reset followed by the same seed must repeat a series, whatever was drawn before. Clock seeds
 * taken apart in time must differ. Whole numbers must stay within 1..n.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/api/aleatorio.h"

namespace vx {
namespace {

std::vector<double> serie(Aleatorio& g, int n) {
  std::vector<double> v;
  for (int i = 0; i < n; ++i) v.push_back(g.siguiente());
  return v;
}

TEST(Aleatorio, uniformeEnCeroUno) {
  Aleatorio g;
  double suma = 0;
  for (int i = 0; i < 100000; ++i) {
    const double u = g.siguiente();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
    suma += u;
  }
  EXPECT_NEAR(suma / 100000, 0.5, 0.01);
}

TEST(Aleatorio, reinicioYSemillaRepitenLaSerie) {
  Aleatorio a, b;
  serie(b, 17);  // b is elsewhere in its sequence
  // Each generator is reset before it is seeded, so the 17 earlier draws of b leave no trace.
  // Equal seeds must then give equal 50-value series, and seeds 42 and 43 must give different
  // ones.
  a.reiniciar();
  a.sembrar(42);
  b.reiniciar();
  b.sembrar(42);
  EXPECT_EQ(serie(a, 50), serie(b, 50));
  a.reiniciar();
  a.sembrar(43);
  b.reiniciar();
  b.sembrar(42);
  EXPECT_NE(serie(a, 50), serie(b, 50));
}

TEST(Aleatorio, relojDaSeriesDistintas) {
  Aleatorio a, b;
  a.sembrarDesdeReloj();
  // The pause keeps the two clock readings from coinciding, so the two seeds differ.
  std::this_thread::sleep_for(std::chrono::microseconds(50));
  b.sembrarDesdeReloj();
  EXPECT_NE(serie(a, 10), serie(b, 10));
}

TEST(Aleatorio, enteroSiempreDentroDelIntervalo) {
  Aleatorio g;
  // The bounds run from the smallest range, 1, up to 13983816, the count of 6-of-49 combinations.
  for (int n : {1, 2, 7, 13983816}) {
    for (int i = 0; i < 20000; ++i) {
      const int32_t j = g.enteroEntre1Y(n);
      ASSERT_GE(j, 1);
      ASSERT_LE(j, n);
    }
  }
}

}  // namespace
}  // namespace vx
