#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "results/escrutinio.h"
#include "results/recuento_aciertos.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

uint64_t Mascara(std::initializer_list<int> numeros) {
  uint64_t m = 0;
  for (int x : numeros) m |= uint64_t{1} << x;
  return m;
}

// Six different numbers of 1..maximo.
uint64_t Aleatoria(std::mt19937& g, int maximo) {
  uint64_t m = 0;
  std::uniform_int_distribution<int> numero(1, maximo);
  while (std::popcount(m) < 6) m |= uint64_t{1} << numero(g);
  return m;
}

// A mask one or two numbers away from `base`, so that 4, 5 and 6 hits are common.
uint64_t Vecina(std::mt19937& g, uint64_t base, int maximo) {
  std::uniform_int_distribution<int> cambios(0, 2), numero(1, maximo);
  for (int k = cambios(g); k > 0; --k) {
    uint64_t resto = base;
    for (int i = std::uniform_int_distribution<int>(0, 5)(g); i > 0; --i) resto &= resto - 1;
    base &= ~(resto & (~resto + 1));  // one number out
    while (std::popcount(base) < 6) base |= uint64_t{1} << numero(g);
  }
  return base;
}

// The rule as written: per bet, its numbers found in the combination.
struct Literal {
  CuentasAciertos h{};
  int64_t conNumero = 0;
};
Literal RecuentoLiteral(const std::vector<uint64_t>& apuestas, uint64_t comb, int numero) {
  Literal r;
  for (uint64_t a : apuestas) {
    int aciertos = 0;
    for (int x = 0; x < 64; ++x) aciertos += ((a >> x) & 1U) && ((comb >> x) & 1U) ? 1 : 0;
    ++r.h[static_cast<size_t>(aciertos)];
    if (aciertos == 5 && numero > 0 && numero < 64 && ((a >> numero) & 1U)) ++r.conNumero;
  }
  return r;
}

TEST(CuentaSubconjuntos, soloAdmiteSeisNumerosDistintosDe1a49) {
  CuentaSubconjuntos t;
  EXPECT_TRUE(t.anadir(Mascara({1, 2, 3, 4, 5, 6})));
  EXPECT_TRUE(t.anadir(Mascara({44, 45, 46, 47, 48, 49})));
  EXPECT_FALSE(t.anadir(Mascara({1, 2, 3, 4, 5})));          // a repeated number leaves five
  EXPECT_FALSE(t.anadir(Mascara({1, 2, 3, 4, 5, 50})));      // beyond 49
  EXPECT_FALSE(t.anadir(Mascara({0, 1, 2, 3, 4, 5})));       // an empty column
  EXPECT_FALSE(t.anadir(Mascara({1, 2, 3, 4, 5, 6, 7})));
  EXPECT_EQ(t.apuestas(), 2);
  EXPECT_EQ(t.aciertos(Mascara({1, 2, 3, 4, 5, 6})), (CuentasAciertos{1, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(t.aciertos(Mascara({44, 45, 46, 47, 48, 49})), (CuentasAciertos{1, 0, 0, 0, 0, 0, 1}));
}

// Combinations of every shape against a set with repeats: six numbers, fewer
// (an empty or repeated position), numbers beyond 49, and a complementario
// outside, inside or beyond the combination.
TEST(CuentaSubconjuntos, igualAlRecuentoLiteral) {
  std::mt19937 g(2024);
  std::vector<uint64_t> apuestas;
  for (int i = 0; i < 3000; ++i) apuestas.push_back(Aleatoria(g, i % 3 == 0 ? 12 : 49));
  for (int i = 0; i < 200; ++i) apuestas.push_back(apuestas[static_cast<size_t>(i)]);
  CuentaSubconjuntos t;
  for (uint64_t a : apuestas) ASSERT_TRUE(t.anadir(a));

  std::uniform_int_distribution<int> numero(0, 63), tamano(0, 6);
  for (int caso = 0; caso < 600; ++caso) {
    uint64_t comb = caso % 2 ? Vecina(g, apuestas[static_cast<size_t>(caso)], 49) : Aleatoria(g, 12);
    if (caso % 7 == 0) comb &= comb - 1;                     // five numbers
    if (caso % 11 == 0) comb = comb & (comb - 1) & (comb - 2);  // fewer still
    if (caso % 13 == 0) comb = (comb & (comb - 1)) | uint64_t{1} << 55;
    if (caso % 17 == 0) comb = 0;
    int complementario = numero(g) % 50;
    if (caso % 5 == 0 && comb != 0) complementario = std::countr_zero(comb);  // inside
    if (caso % 19 == 0) complementario = 52;
    if (caso % 3 == 0) {  // a number of a bet with five hits
      const uint64_t a = apuestas[static_cast<size_t>(caso)];
      complementario = 63 - std::countl_zero(a);
      comb = (a & ~(uint64_t{1} << complementario)) | uint64_t{1} << (complementario == 49 ? 1 : 49);
    }
    const Literal esperado = RecuentoLiteral(apuestas, comb, complementario);
    ASSERT_EQ(t.aciertos(comb), esperado.h) << caso;
    ASSERT_EQ(t.cincoConNumero(comb, complementario), esperado.conNumero) << caso;
  }
}

// The two ways of one run: same counts, and the window gets its turn at the
// same points.
TEST(RecuentoAciertos, ambasManerasIgualesConApuestasIrregulares) {
  std::mt19937 g(99);
  for (int64_t n : {1, 9, 10, 25, 1000}) {
    TablaApuestas t;
    t.redimensionar(n);
    for (int64_t b = 1; b <= n; ++b) {
      const uint64_t m = Aleatoria(g, b % 2 ? 14 : 49);
      int c = 1;
      for (int x = 1; x < 64; ++x)
        if ((m >> x) & 1U) t(b, c++) = static_cast<uint8_t>(x);
      t(b, 7) = static_cast<uint8_t>(b % 10);
    }
    // Rows no subset count can hold, counted one by one beside the others.
    if (n >= 10) {
      t(2, 6) = 0;
      t(3, 6) = t(3, 5);
      t(4, 6) = 57;
    }
    std::vector<uint64_t> mascaras;
    for (int64_t b = 1; b <= n; ++b) mascaras.push_back(MascaraApuesta(t.fila(b)));

    prueba::PlataformaFalsa pa, pb;
    ControlMultiEscrutinio control;
    RecuentoAciertos a(t, n, 50, MetodoRecuento::ApuestaPorApuesta);
    RecuentoAciertos b(t, n, 50, MetodoRecuento::PorSubconjuntos);
    ASSERT_EQ(a.preparar(pa, control), FinRecuento::Seguir);
    ASSERT_EQ(b.preparar(pb, control), FinRecuento::Seguir);
    const int64_t bombeosPreparar = pb.bombeos;
    EXPECT_EQ(bombeosPreparar, n / PasoComprobacion(n));  // the step of the run below 655,360 bets
    for (int k = 0; k < 50; ++k) {
      uint64_t comb = k % 2 ? Vecina(g, mascaras[static_cast<size_t>(k) % mascaras.size()], 49) : Aleatoria(g, 14);
      if (k == 4) comb |= uint64_t{1} << 57;
      const int complementario = k % 4 == 0 ? 0 : (k % 4 == 1 ? 57 : 1 + k % 49);
      CuentasAciertos ca{}, cb{};
      int64_t na = 0, nb = 0;
      ASSERT_EQ(a.contar(pa, control, comb, complementario, ca, na), FinRecuento::Seguir);
      ASSERT_EQ(b.contar(pb, control, comb, complementario, cb, nb), FinRecuento::Seguir);
      const Literal esperado = RecuentoLiteral(mascaras, comb, complementario);
      ASSERT_EQ(ca, esperado.h) << n << " " << k;
      ASSERT_EQ(cb, esperado.h) << n << " " << k;
      ASSERT_EQ(na, esperado.conNumero);
      ASSERT_EQ(nb, esperado.conNumero);
    }
    EXPECT_EQ(pa.bombeos, pb.bombeos - bombeosPreparar);
  }
}

TEST(RecuentoAciertos, parada) {
  TablaApuestas t;
  t.redimensionar(30);
  for (int64_t b = 1; b <= 30; ++b)
    for (int c = 1; c <= 6; ++c) t(b, c) = static_cast<uint8_t>(c + b % 40);
  prueba::PlataformaFalsa plataforma;
  ControlMultiEscrutinio control;
  control.procesoDetenido = true;
  // Filling the subset counts looks at the stop at its first point already.
  RecuentoAciertos b(t, 30, 10, MetodoRecuento::PorSubconjuntos);
  EXPECT_EQ(b.preparar(plataforma, control), FinRecuento::Detenido);
  for (MetodoRecuento m : {MetodoRecuento::ApuestaPorApuesta, MetodoRecuento::PorSubconjuntos}) {
    control.procesoDetenido = false;
    RecuentoAciertos r(t, 30, 10, m);
    ASSERT_EQ(r.preparar(plataforma, control), FinRecuento::Seguir);
    control.procesoDetenido = true;
    CuentasAciertos h{};
    int64_t c = 0;
    EXPECT_EQ(r.contar(plataforma, control, Mascara({1, 2, 3, 4, 5, 6}), 0, h, c), FinRecuento::Detenido);
  }
}

TEST(RecuentoAciertos, lasMedidasEligenLaManera) {
  // Many bets against a few combinations, or a few against many: bet by bet.
  EXPECT_EQ(RecuentoAciertos::Elegir(13983816, 10), MetodoRecuento::ApuestaPorApuesta);
  EXPECT_EQ(RecuentoAciertos::Elegir(100, 999999), MetodoRecuento::ApuestaPorApuesta);
  EXPECT_EQ(RecuentoAciertos::Elegir(5, 3), MetodoRecuento::ApuestaPorApuesta);
  // Both sides large: by subsets.
  EXPECT_EQ(RecuentoAciertos::Elegir(13983816, 3000), MetodoRecuento::PorSubconjuntos);
  EXPECT_EQ(RecuentoAciertos::Elegir(13983816, 999999), MetodoRecuento::PorSubconjuntos);
  EXPECT_EQ(RecuentoAciertos::Elegir(100000, 3000), MetodoRecuento::PorSubconjuntos);
  const TablaApuestas vacia;
  EXPECT_EQ(RecuentoAciertos(vacia, 0, 0).metodo(), MetodoRecuento::ApuestaPorApuesta);
}

}  // namespace
}  // namespace vx
