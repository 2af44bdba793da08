// Behaviour of the reduction run and the exact-count adjustment.

#include <gtest/gtest.h>

#include "processing/rango_apuestas.h"
#include "processing/reduccion.h"
#include "reduccion_comun.h"

namespace vx::prueba {
namespace {

// Presses Stop after a number of event pumps, so that a run that would never
// end on its own still ends in the test.
class PlataformaConLimite : public PlataformaFalsa {
 public:
  // Progress record whose Stop flag the pump limit sets; while it is null the limit does nothing.
  ProgresoReduccion* progreso = nullptr;
  // Pump count at which Stop is pressed; a test can lower it to bound a run and then check that
  // the run stayed below it.
  int64_t limite = 2'000'000;
  // Pumps as the fake platform does, then presses Stop once its pump count `bombeos` has reached
  // the limit, so every later Stop check in the run sees it.
  void bombearEventos() override {
    PlataformaFalsa::bombearEventos();
    if (bombeos >= limite && progreso) progreso->detener = true;
  }
};

// Owns one run: the store, a platform with a pump limit, the progress record and the engine built
// on them. The engine is declared last, so it is destroyed before the objects it was handed.
struct Ejecucion {
  std::unique_ptr<Almacen> a;
  PlataformaConLimite plataforma;
  ProgresoPrueba progreso;
  std::unique_ptr<MotorReduccion> motor;

  // Links the pump limit to this run's progress record before building the engine over the store.
  explicit Ejecucion(std::unique_ptr<Almacen> almacen) : a(std::move(almacen)) {
    plataforma.progreso = &progreso;
    motor = std::make_unique<MotorReduccion>(*a, plataforma, progreso);
  }
};

// Six distinct positions of n become a bit mask, position p being bit p − 1, and Rango and Mascara
// must round-trip it. The radius-4 walk must visit each bet that differs by one or two numbers
// exactly once, with a rank below C(n, 6): for n = 12 that is 6·6 + 15·15 = 261 bets.
TEST(RangoApuestas, vecinosConRangoCorrectoYSinRepetir) {
  std::mt19937_64 azar(3);
  for (int n : {7, 12, 22, 30, 49}) {
    for (int prueba = 0; prueba < 20; ++prueba) {
      std::vector<int> pos = PrimerosNumeros(n);
      std::shuffle(pos.begin(), pos.end(), azar);
      uint64_t m = 0;
      for (int i = 0; i < 6; ++i) m |= uint64_t{1} << (pos[i] - 1);
      ASSERT_EQ(rango::Mascara(rango::Rango(m)), m);
      std::set<uint32_t> vistos;
      rango::ParaVecinos(m, n, 4, [&](uint64_t v, uint32_t r) {
        EXPECT_EQ(std::popcount(v), 6);
        EXPECT_EQ(rango::Rango(v), r);
        EXPECT_TRUE(vistos.insert(r).second);
        EXPECT_LT(r, rango::Binomio(n, 6));
      });
      EXPECT_EQ(vistos.size(), 6u * (n - 6) + 15u * rango::Binomio(n - 6, 2)) << n;
      size_t cercanas = 0;
      // Counts the visited bets sharing at least three numbers with m; the total must be every
      // such bet, itself included: for n = 12, 1 + 36 + 225 + 20·20 = 662.
      rango::ParaCercanas(m, n, 3, [&](uint64_t v) { cercanas += std::popcount(v & m) >= 3; });
      EXPECT_EQ(cercanas, 1 + 6u * (n - 6) + 15u * rango::Binomio(n - 6, 2) +
                              20u * rango::Binomio(n - 6, 3));
    }
  }
}

// ParaRangosCercanos must give the same ranks as ranking each bet that ParaCercanas visits. Both
// lists are sorted, so only the set is compared, for every number of misses up to 6, or up to 3
// when n is above 24.
TEST(RangoApuestas, rangosCercanosSonLosDeLasApuestasCercanas) {
  std::mt19937_64 azar(8);
  for (int n : {6, 7, 9, 13, 24, 49}) {
    for (int prueba = 0; prueba < 4; ++prueba) {
      std::vector<int> pos = PrimerosNumeros(n);
      std::shuffle(pos.begin(), pos.end(), azar);
      uint64_t m = 0;
      for (int i = 0; i < 6; ++i) m |= uint64_t{1} << (pos[i] - 1);
      for (int fallos = 0; fallos <= (n > 24 ? 3 : 6); ++fallos) {
        std::vector<uint32_t> esperados;
        rango::ParaCercanas(m, n, fallos, [&](uint64_t v) { esperados.push_back(rango::Rango(v)); });
        std::vector<uint32_t> vistos;
        rango::ParaRangosCercanos(m, n, fallos, [&](uint32_t r) { vistos.push_back(r); });
        std::sort(esperados.begin(), esperados.end());
        std::sort(vistos.begin(), vistos.end());
        ASSERT_EQ(vistos, esperados) << "n=" << n << " fallos=" << fallos;
      }
    }
  }
}

// All C(11, 6) = 462 bets of 11 numbers must get distinct ranks below 462, so the ranks fill 0 to
// 461 with no gap.
TEST(RangoApuestas, rangosDensosEnTodoElConjunto) {
  std::mt19937_64 azar(1);
  auto a = AlmacenConApuestas(PrimerosNumeros(11), 0, azar);
  std::vector<bool> visto(rango::Binomio(11, 6), false);
  for (int32_t i = 1; i <= a->numApuestas; ++i) {
    const uint32_t r = rango::Rango(rango::MascaraDePosiciones(a->apuestas.fila(i)));
    ASSERT_LT(r, visto.size());
    EXPECT_FALSE(visto[r]);
    visto[r] = true;
  }
}

// Up to 22 numbers, types 0 to 2 take coverage with radius 2·type, and types 3 and 4 the
// sequential walk with radius equal to the type. Above 22, coverage stays only for types 0 and 1
// of bets that are not imported, and imported ones go sequential. Types 5 and −1 get no algorithm.
TEST(ElegirAlgoritmo, segunNumerosPronosticoYTipo) {
  struct Caso {
    int n, pronostico, tipo;
    AlgoritmoReduccion algoritmo;
    int radio;
  };
  using A = AlgoritmoReduccion;
  const Caso casos[] = {
      {22, 0, 0, A::Cobertura, 0},  {22, 0, 1, A::Cobertura, 2},  {22, 2, 2, A::Cobertura, 4},
      {22, 0, 3, A::Secuencial, 3}, {22, 2, 4, A::Secuencial, 4}, {23, 0, 1, A::Cobertura, 2},
      {23, 1, 2, A::Secuencial, 2}, {49, 0, 0, A::Cobertura, 0},  {23, 2, 0, A::Secuencial, 0},
      {23, 2, 1, A::Secuencial, 1}, {30, 0, 5, A::Ninguno, 0},    {12, 0, -1, A::Ninguno, 0},
  };
  for (const Caso& c : casos) {
    int radio = 0;
    EXPECT_EQ(ElegirAlgoritmo(c.n, c.pronostico, c.tipo, &radio), c.algoritmo)
        << c.n << " " << c.pronostico << " " << c.tipo;
    // The radius is only checked when an algorithm is chosen.
    if (c.algoritmo != A::Ninguno) { EXPECT_EQ(radio, c.radio); }
  }
}

// Any two bets of seven numbers share five, so at radius 2 the first bet covers the other six and
// is the only final bet, with and without cycles; its seventh column stays 0.
TEST(Reduccion, sieteNumerosAlCincoDanUnaApuesta) {
  std::mt19937_64 azar(1);
  for (bool ciclos : {false, true}) {
    Ejecucion e(AlmacenConApuestas(PrimerosNumeros(7), 0, azar));
    AplicarAjustes(*e.a, {.tipo = 1, .ciclos = ciclos});
    e.motor->CalcularSistema();
    ASSERT_EQ(e.a->apuestasFinales.filas(), 1);
    EXPECT_EQ(Filas(e.a->apuestasFinales)[0], (std::vector<int>{1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(e.a->contadorReducidas, 1);
    EXPECT_EQ(e.motor->numCiclos(), 1);
    EXPECT_EQ(e.progreso.ciclos, "1");
    EXPECT_EQ(e.motor->contadorInicial(1), 7);  // 1 + 6 * (7 - 6)
  }
}

TEST(Reduccion, contadoresSinEliminadasSegunTipo) {
  std::mt19937_64 azar(1);
  // No bet is removed, so every bet has the same counter: 1 for type 0, 1 + 6·(10 − 6) = 25 for
  // type 1, and 25 + 15·C(4, 2) = 115 for type 2.
  const int esperado[] = {1, 25, 115};
  for (int tipo = 0; tipo <= 2; ++tipo) {
    Ejecucion e(AlmacenConApuestas(PrimerosNumeros(10), 0, azar));
    AplicarAjustes(*e.a, {.tipo = tipo, .porcentaje = 5});
    e.motor->ProcesarSistema();
    for (int64_t i = 1; i <= e.a->contadorCondicionadas; ++i)
      ASSERT_EQ(e.motor->contadorInicial(i), esperado[tipo]);
  }
}

// Radius 0 covers only the bet itself: the whole set, in visiting order. Later
// cycles reach the same count in other orders and never replace the first.
TEST(Reduccion, radioCeroAlCienPorCienConservaElConjuntoYLosEmpatesNoSustituyen) {
  std::mt19937_64 azar(5);
  // Ten numbers with 40% removed take the coverage path; 23 imported numbers with almost all
  // removed take the sequential path.
  for (bool importadoSecuencial : {false, true}) {
    auto a = AlmacenConApuestas(NumerosAlAzar(importadoSecuencial ? 23 : 10, azar),
                                importadoSecuencial ? 0.9995 : 0.4, azar);
    if (importadoSecuencial) ComoImportadas(*a);
    Ejecucion e(std::move(a));
    AplicarAjustes(*e.a, {.tipo = 0, .porcentaje = 100, .ciclos = true});
    // Stop is pressed when the cycle label reaches 4, so the run ends after cycle 4 and the label
    // shows it.
    e.progreso.pararEnCiclo = 4;
    e.motor->CalcularSistema();
    const int64_t m = e.a->contadorCondicionadas;
    // The finals must equal the conditioned bets row for row, mapped from positions to their
    // numbers.
    ASSERT_EQ(e.a->apuestasFinales.filas(), m);
    for (int64_t i = 1; i <= m; ++i)
      for (int c = 1; c <= 6; ++c)
        ASSERT_EQ(e.a->apuestasFinales(i, c),
                  e.a->numerosSeleccionados[e.a->apuestasCondicionadas(i, c)]);
    EXPECT_EQ(e.progreso.ciclos, "4");
  }
}

// A preset final row of 41 to 47 must survive a Stop at the first progress of cycle 0: no cycle
// counted, no result written, the reduced count left at 0. Types 1 and 2 stop in coverage, type 3
// in the sequential walk.
TEST(Reduccion, pararEnElPrimerCicloDejaLasApuestasFinalesComoEstaban) {
  std::mt19937_64 azar(2);
  for (int tipo : {1, 2, 3}) {
    Ejecucion e(AlmacenConApuestas(PrimerosNumeros(12), 0.3, azar));
    AplicarAjustes(*e.a, {.tipo = tipo, .porcentaje = 100, .ciclos = true});
    e.a->apuestasFinales.redimensionar(1);
    for (int c = 1; c <= 7; ++c) e.a->apuestasFinales(1, c) = static_cast<uint8_t>(40 + c);
    e.a->contadorReducidas = 0;
    const auto antes = Filas(e.a->apuestasFinales);
    e.progreso.pararEnBarra = 1;  // at the first progress of the first cycle
    e.motor->CalcularSistema();
    EXPECT_EQ(Filas(e.a->apuestasFinales), antes) << tipo;
    EXPECT_EQ(e.motor->numCiclos(), 0);
    EXPECT_FALSE(e.motor->resultadoEscrito());
    EXPECT_EQ(e.a->contadorReducidas, 0);
    EXPECT_TRUE(e.progreso.detener);
  }
}

// Stop is pressed once the bar reaches 10% while the label reads "Analizando ...", that is while
// the counters are being built. The label goes back to 0 and no counter is saved, so
// contadorInicial gives 0.
TEST(Reduccion, pararMientrasSeCuentanLosContadoresNoDaResultado) {
  std::mt19937_64 azar(2);
  Ejecucion e(AlmacenConApuestas(PrimerosNumeros(14), 0.2, azar));
  AplicarAjustes(*e.a, {.tipo = 2, .porcentaje = 100});
  struct Progreso : ProgresoPrueba {
    void mostrarBarra(int p) override {
      ProgresoPrueba::mostrarBarra(p);
      if (p >= 10 && ciclos == "Analizando ...") detener = true;
    }
  } progreso;
  // The engine is rebuilt on this local progress record; the first engine is destroyed here.
  e.motor = std::make_unique<MotorReduccion>(*e.a, e.plataforma, progreso);
  e.motor->CalcularSistema();
  EXPECT_TRUE(progreso.detener);
  EXPECT_FALSE(e.motor->resultadoEscrito());
  EXPECT_EQ(progreso.ciclos, "0");
  EXPECT_EQ(progreso.etiquetasCiclos, (std::vector<QString>{"0", "Analizando ...", "0"}));
  EXPECT_EQ(e.motor->contadorInicial(1), 0);
}

// A sequential run that ends on its first cycle counts no cycle; the exact
// count is still reached.
TEST(Reduccion, numeroExactoTrasTerminarEnElPrimerCiclo) {
  std::mt19937_64 azar(1);
  Ejecucion e(AlmacenConApuestas(PrimerosNumeros(10), 0, azar));
  // Type 4 on 10 numbers, where any two bets share at least 6 + 6 − 10 = 2 numbers; five distinct
  // bets are asked for, with the exact count on and no cycles.
  AplicarAjustes(*e.a, {.tipo = 4, .numeroApuestas = true, .pedidas = 5, .exactas = true});
  e.motor->CalcularSistema();
  EXPECT_EQ(e.motor->numCiclos(), 0);
  EXPECT_EQ(e.progreso.ciclos, "0");
  ASSERT_EQ(e.a->apuestasFinales.filas(), 5);
  EXPECT_EQ(e.a->contadorReducidas, 5);
  EXPECT_EQ(e.progreso.apuestas, 5);
  // Each final bet must be ascending, drawn from numbers 1 to 10, with 0 in the seventh column,
  // and all five must differ.
  std::set<std::vector<int>> distintas;
  for (const auto& f : Filas(e.a->apuestasFinales)) {
    EXPECT_TRUE(std::is_sorted(f.begin(), f.begin() + 6));
    EXPECT_GE(f[0], 1);
    EXPECT_LE(f[5], 10);
    EXPECT_EQ(f[6], 0);
    distintas.insert(f);
  }
  EXPECT_EQ(distintas.size(), 5u);
  EXPECT_TRUE(e.plataforma.mensajes.empty());
}

// Number-of-bets mode, exact count on, cycles off: one cycle, then the
// adjustment, without waiting for Stop.
TEST(Reduccion, secuencialSinCiclosConNumeroExactoTerminaSolo) {
  std::mt19937_64 azar(4);
  Ejecucion e(AlmacenConApuestas(PrimerosNumeros(14), 0.5, azar));
  AplicarAjustes(*e.a, {.tipo = 3, .numeroApuestas = true, .pedidas = 3, .exactas = true});
  // With a lower pump limit, a run waiting for Stop would reach it; ending below it shows the run
  // finished by itself with three bets written.
  e.plataforma.limite = 100000;
  e.motor->ProcesarSistema();
  EXPECT_LT(e.plataforma.bombeos, e.plataforma.limite);
  EXPECT_EQ(e.a->apuestasFinales.filas(), 3);
  EXPECT_TRUE(e.motor->resultadoEscrito());
}

TEST(Reduccion, normalizaPorcentajeYNumeroDeApuestas) {
  struct Caso {
    int porcentaje, pedidas, porcentajeFinal, pedidasFinal;
  };
  // A percentage of 0 or less, or above 100, becomes 100; fewer than one bet becomes 1; 55% and 3
  // bets stay as they are.
  const Caso casos[] = {{0, 0, 100, 1}, {150, -5, 100, 1}, {-20, 7, 100, 7}, {55, 3, 55, 3}};
  std::mt19937_64 azar(1);
  for (const Caso& c : casos) {
    Ejecucion e(AlmacenConApuestas(PrimerosNumeros(8), 0, azar));
    AplicarAjustes(*e.a, {.tipo = 1, .porcentaje = c.porcentaje, .pedidas = c.pedidas});
    e.motor->ProcesarSistema();
    EXPECT_EQ(e.a->porcentajeReduccion, c.porcentajeFinal);
    EXPECT_EQ(e.a->numApuestasReduccion, c.pedidasFinal);
  }
}

TEST(Reduccion, numeroDeApuestasSinCiclosDaLasPedidas) {
  std::mt19937_64 azar(8);
  // On 13 numbers, type 1 uses coverage and type 3 the sequential walk; without cycles both must
  // end with exactly the four bets asked for.
  for (int tipo : {1, 3}) {
    Ejecucion e(AlmacenConApuestas(PrimerosNumeros(13), 0.2, azar));
    AplicarAjustes(*e.a, {.tipo = tipo, .numeroApuestas = true, .pedidas = 4});
    e.motor->CalcularSistema();
    EXPECT_EQ(e.a->apuestasFinales.filas(), 4) << tipo;
    EXPECT_EQ(e.a->contadorReducidas, 4);
  }
}

// Without random mode each shuffle is seeded from the cycle number, so two runs on copies of one
// store, both stopped at cycle 5, must give the same final bets.
TEST(Reduccion, sinModoAleatorioCadaEjecucionDaLoMismo) {
  std::mt19937_64 azar(6);
  auto base = AlmacenConApuestas(PrimerosNumeros(12), 0.3, azar);
  AplicarAjustes(*base, {.tipo = 3, .porcentaje = 90, .ciclos = true});
  std::vector<std::vector<int>> primera;
  for (int vez = 0; vez < 2; ++vez) {
    Ejecucion e(std::make_unique<Almacen>(*base));
    e.progreso.pararEnCiclo = 5;
    e.motor->CalcularSistema();
    if (vez == 0) primera = Filas(e.a->apuestasFinales);
    else EXPECT_EQ(Filas(e.a->apuestasFinales), primera);
  }
}

TEST(Reduccion, recortarConservaLasPrimerasSinModoAleatorio) {
  std::mt19937_64 azar(1);
  Ejecucion e(AlmacenConApuestas(PrimerosNumeros(12), 0, azar));
  AplicarAjustes(*e.a, {.tipo = 1});
  e.motor->ProcesarSistema();
  const auto completas = Filas(e.a->apuestasFinales);
  ASSERT_GT(completas.size(), 2u);
  // Trimming the full result to two must keep the first two rows in their order when random mode
  // is off.
  e.a->numApuestasReduccion = 2;
  e.motor->AjustarApuestas();
  EXPECT_EQ(Filas(e.a->apuestasFinales),
            (std::vector<std::vector<int>>{completas[0], completas[1]}));
  EXPECT_EQ(e.a->contadorReducidas, 2);
}

// More bets asked for than there are conditioned bets (the calculation refuses
// it beforehand): an error, and the final bets untouched.
TEST(Reduccion, completarSinCandidatasSuficientesNoTocaLasFinales) {
  std::mt19937_64 azar(1);
  Ejecucion e(AlmacenConApuestas(PrimerosNumeros(8), 0, azar));
  AplicarAjustes(*e.a, {.tipo = 1, .porcentaje = 100});
  e.motor->ProcesarSistema();
  const auto antes = Filas(e.a->apuestasFinales);
  const int64_t reducidas = e.a->contadorReducidas;
  e.a->numApuestasReduccion = 40;  // C(8, 6) = 28
  // Completing to 40 needs more candidates than the 28 conditioned bets: exactly one message,
  // starting with ERROR:, and the finals and reduced count unchanged.
  e.motor->AjustarApuestas();
  EXPECT_EQ(Filas(e.a->apuestasFinales), antes);
  EXPECT_EQ(e.a->contadorReducidas, reducidas);
  ASSERT_EQ(e.plataforma.mensajes.size(), 1u);
  EXPECT_TRUE(e.plataforma.ultimoMensaje().startsWith("ERROR: "));
}

TEST(Reduccion, importadasConNumeroNoMarcadoSeRechazan) {
  std::mt19937_64 azar(1);
  Ejecucion e(AlmacenConApuestas(PrimerosNumeros(9), 0, azar));
  ComoImportadas(*e.a);
  // 45 is not among the marked numbers 1 to 9, so the import must be refused with one error, no
  // final bet and Stop pressed.
  e.a->apuestasImportadas(3, 6) = 45;
  AplicarAjustes(*e.a, {.tipo = 1});
  e.a->apuestasFinales.redimensionar(0);
  e.motor->CalcularSistema();
  ASSERT_EQ(e.plataforma.mensajes.size(), 1u);
  EXPECT_TRUE(e.plataforma.ultimoMensaje().startsWith("ERROR: "));
  EXPECT_EQ(e.a->apuestasFinales.filas(), 0);
  EXPECT_TRUE(e.progreso.detener);
}

TEST(Reduccion, porcentajesPorNumeroAntesYDespues) {
  std::mt19937_64 azar(1);
  // Seven marked numbers at radius 2 give one final bet. Numbers that are not marked show "0 %"
  // with a space and are not present; the others show a rounded percentage such as 86%.
  Ejecucion e(AlmacenConApuestas({3, 8, 10, 21, 30, 44, 49}, 0, azar));
  AplicarAjustes(*e.a, {.tipo = 1});
  std::vector<PorcentajesNumeros> vistos;
  struct Progreso : ProgresoPrueba {
    std::vector<PorcentajesNumeros>* vistos;
    // Records every percentage table shown: one before the reduction and one after it.
    void mostrarPorcentajes(const PorcentajesNumeros& p) override { vistos->push_back(p); }
  };
  Progreso progreso;
  progreso.vistos = &vistos;
  MotorReduccion motor(*e.a, e.plataforma, progreso);
  motor.CalcularSistema();
  ASSERT_EQ(vistos.size(), 2u);
  EXPECT_EQ(vistos[0].titulo, "Porcentajes ANTES de reducir");
  EXPECT_EQ(vistos[0].texto[3], "86%");  // 6 of 7 bets: 85.71
  EXPECT_EQ(vistos[0].texto[1], "0 %");
  EXPECT_FALSE(vistos[0].presente[1]);
  EXPECT_TRUE(vistos[0].presente[49]);
  EXPECT_EQ(vistos[1].titulo, "Porcentajes DESPUES de reducir");
  EXPECT_EQ(vistos[1].texto[3], "100%");
  EXPECT_EQ(vistos[1].texto[49], "0 %");  // the one bet is 3-8-10-21-30-44
}

TEST(Reduccion, porcentajesRedondeanLaMitadAlPar) {
  Almacen a;
  // Position p holds number p, so positions and numbers coincide here.
  a.numerosSeleccionados = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  TablaApuestas t;
  t.redimensionar(8);  // number 7 in 1 of 8 bets: 12.5 -> 12; number 8 in 3: 37.5 -> 38
  for (int i = 1; i <= 8; ++i)
    for (int c = 1; c <= 6; ++c) t(i, c) = static_cast<uint8_t>(c);
  t(1, 6) = 7;
  for (int i = 2; i <= 4; ++i) t(i, 6) = 8;
  PorcentajesNumeros p;
  CalcularPorcentajes(a, t, 8, false, QStringLiteral("x"), p);
  EXPECT_EQ(p.texto[7], "12%");
  EXPECT_EQ(p.texto[8], "38%");
  // Number 6 appears in column 6 only in rows 5 to 8, four of eight: 50%.
  EXPECT_EQ(p.texto[6], "50%");
}

}  // namespace
}  // namespace vx::prueba
