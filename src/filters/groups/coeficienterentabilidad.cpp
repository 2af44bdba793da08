#include <cmath>

#include "filters/groups/conjuntos.h"
#include "filters/reglas.h"

namespace vx {

namespace {

// x to the nearest integer, an exact half to the even one. Adding and taking
// away 2^52 + 2^51 leaves the rounded value for |x| < 2^51 in the default
// rounding mode, without a library call per bet.
inline double Redondear(double x) {
  constexpr double kMagia = 6755399441055744.0;
  if (std::fabs(x) < 2251799813685248.0) return (x + kMagia) - kMagia;
  return std::nearbyint(x);
}

// The product of a bet's six factors, in the order of its positions,
// rounded to 14 decimal places.
inline double Producto(const TablaIndice<double>& factor, const uint8_t* a) {
  double p = 1.0;
  for (int i = 0; i < NUMEROS_APUESTA; ++i) p = factor[a[i]] * p;
  return Redondear(p * 1e14) / 1e14;
}

}  // namespace

// The coefficient of a bet is the product of the real percentages of its
// numbers over the product of their bet percentages, each as a fraction of 1
// and each product rounded to 14 decimal places; a percentage of 0 or less
// adds no factor. The bet stays when its coefficient, rounded to tenths, is an
// accepted value (9.9 standing for every value from 9.9 up). With no value
// accepted the rule stops at once.
//
// A bet product that rounds to 0 gives an unbounded coefficient, value 9.9,
// unless the real product is 0 too: that coefficient has no value and the bet
// is rejected.
int32_t AplicarFiltroCR(Almacen& almacen, Plataforma& plataforma) {
  if (!AlgunaBandera(almacen.rangosCR, 0, 100)) return 0;
  const auto factor = [&](const Desde1<double, MAX_NUMERO>& porcentajes) {
    return TablaPorNumero<double>(almacen, [&](int x) {
      const double v = porcentajes[x];
      return v > 0 ? v / 100 : 1.0;
    });
  };
  const TablaIndice<double> apostado = factor(almacen.porcentajesApostados);
  const TablaIndice<double> real = factor(almacen.porcentajesReales);
  std::array<uint8_t, 100> acepta{};
  for (int c = 0; c < 100; ++c) acepta[c] = almacen.rangosCR[c] == 1;

  // The coefficient of a flagged bet plays no part, so it is computed only
  // for the bets the walk examines.
  return RecorrerApuestas(almacen, plataforma, [&](const uint8_t* a) {
    const double coeficiente = Producto(real, a) / Producto(apostado, a);
    const double t = Redondear(coeficiente * 10) / 10 * 10;
    if (t >= 99) return acepta[99] == 0;
    if (!(t >= 0)) return true;  // no value: 0 / 0
    return acepta[static_cast<int>(Redondear(t))] == 0;
  });
}

}  // namespace vx
