// The rules on hand-checked bets: which count, figure or sum a rule sees in a
// bet, and whole settings that keep or reject it.

#include <gtest/gtest.h>

#include <functional>

#include "filters/reglas.h"
#include "filters/apoyo_filtros.h"

namespace vx::prueba {
namespace {

using Apuesta = std::array<int, 6>;

// What a rule measures in a bet: with only value v accepted, the bet is kept
// exactly when v is the value it has.
struct CasoValor {
  // `aceptarSolo` accepts only one value v. The range `desde`..`hasta` is tried in full.
  // `esperado` is the value the rule should measure in `apuesta`.
  const char* nombre;
  ReglaFiltro regla;
  std::function<void(Almacen&, int)> aceptarSolo;
  int desde, hasta;
  Apuesta apuesta;
  int esperado;
};

// Accepts count v in the set that the member pointer picks.
void SoloCuenta(Banderas06 Almacen::*conjunto, Almacen& a, int v) { (a.*conjunto)[v] = 1; }
// Turns a member pointer into the setter each case calls with its value.
auto Cuenta(Banderas06 Almacen::*conjunto) {
  return [conjunto](Almacen& a, int v) { SoloCuenta(conjunto, a, v); };
}

// Worked cases. "colindantes en cadena": 14-25 and 25-36 touch diagonally, 40-41 touch side by
// side, and 49 touches nothing, which gives 5. "suma de T2": 40+41+42 = 123. "figura decenas
// 4-1-1" is not in ascending order; it counts 1, 1, 0, 0, 4, which is figure 4.
const CasoValor kCasosValor[] = {
    {"exteriores de 1..6", AplicarFiltroEXTERIORES, Cuenta(&Almacen::exterioresInterioresActivos),
     0, 6, {1, 2, 3, 4, 5, 6}, 6},
    {"exteriores de 11..16", AplicarFiltroEXTERIORES,
     Cuenta(&Almacen::exterioresInterioresActivos), 0, 6, {11, 12, 13, 14, 15, 16}, 0},
    {"exteriores del borde", AplicarFiltroEXTERIORES,
     Cuenta(&Almacen::exterioresInterioresActivos), 0, 6, {10, 19, 20, 29, 30, 39}, 6},
    {"exteriores mezclados", AplicarFiltroEXTERIORES,
     Cuenta(&Almacen::exterioresInterioresActivos), 0, 6, {9, 11, 18, 21, 38, 40}, 2},
    {"superiores de 5..9,15", AplicarFiltroSUPERIORES,
     Cuenta(&Almacen::superioresInferioresActivos), 0, 6, {5, 6, 7, 8, 9, 15}, 0},
    {"superiores de 10,21,32,43,44,45", AplicarFiltroSUPERIORES,
     Cuenta(&Almacen::superioresInferioresActivos), 0, 6, {10, 21, 32, 43, 44, 45}, 5},
    {"colindantes de 1..6", AplicarFiltroCOLINDANTES, Cuenta(&Almacen::colindantesAcertados), 0,
     6, {1, 2, 3, 4, 5, 6}, 6},
    {"colindantes sueltos", AplicarFiltroCOLINDANTES, Cuenta(&Almacen::colindantesAcertados), 0,
     6, {1, 3, 5, 7, 9, 25}, 0},
    {"9 y 10 no se tocan", AplicarFiltroCOLINDANTES, Cuenta(&Almacen::colindantesAcertados), 0,
     6, {9, 10, 30, 32, 34, 36}, 0},
    {"1 y 12 en diagonal", AplicarFiltroCOLINDANTES, Cuenta(&Almacen::colindantesAcertados), 0,
     6, {1, 12, 30, 33, 45, 49}, 2},
    {"colindantes en cadena", AplicarFiltroCOLINDANTES, Cuenta(&Almacen::colindantesAcertados),
     0, 6, {14, 25, 36, 40, 41, 49}, 5},
    {"pares", AplicarFiltroPARESIMPARES, Cuenta(&Almacen::paresActivos), 0, 6,
     {2, 3, 10, 25, 40, 49}, 3},
    {"seguidos de 1..6", AplicarFiltroSEGUIDOS, Cuenta(&Almacen::numerosSeguidos), 0, 6,
     {1, 2, 3, 4, 5, 6}, 6},
    {"seguidos sueltos", AplicarFiltroSEGUIDOS, Cuenta(&Almacen::numerosSeguidos), 0, 6,
     {1, 3, 5, 7, 9, 11}, 1},
    {"seguidos 3-2-1", AplicarFiltroSEGUIDOS, Cuenta(&Almacen::numerosSeguidos), 0, 6,
     {3, 4, 5, 20, 21, 40}, 3},
    // 9 and 10 are consecutive numbers even though they do not touch on the ticket.
    {"seguidos entre columnas", AplicarFiltroSEGUIDOS, Cuenta(&Almacen::numerosSeguidos), 0, 6,
     {8, 9, 10, 11, 30, 40}, 4},
    {"figura seguidos 6-0", AplicarFiltroSEGUIDOS,
     [](Almacen& a, int f) { a.figurasSeguidos[f] = 1; }, 1, 11, {1, 2, 3, 4, 5, 6}, 1},
    {"figura seguidos 1-1-1-1-1-1", AplicarFiltroSEGUIDOS,
     [](Almacen& a, int f) { a.figurasSeguidos[f] = 1; }, 1, 11, {1, 3, 5, 7, 9, 11}, 11},
    {"figura seguidos 3-2-1", AplicarFiltroSEGUIDOS,
     [](Almacen& a, int f) { a.figurasSeguidos[f] = 1; }, 1, 11, {3, 4, 5, 20, 21, 40}, 6},
    {"figura seguidos 3-3", AplicarFiltroSEGUIDOS,
     [](Almacen& a, int f) { a.figurasSeguidos[f] = 1; }, 1, 11, {1, 2, 3, 7, 8, 9}, 5},
    {"figura seguidos 2-2-1-1", AplicarFiltroSEGUIDOS,
     [](Almacen& a, int f) { a.figurasSeguidos[f] = 1; }, 1, 11, {1, 2, 10, 20, 21, 40}, 9},
    {"figura decenas 6-0", AplicarFiltroDECENAS,
     [](Almacen& a, int f) { a.figurasDecenas[f] = 1; }, 1, 10, {1, 2, 3, 4, 5, 6}, 1},
    {"figura decenas 2-1-1-1-1", AplicarFiltroDECENAS,
     [](Almacen& a, int f) { a.figurasDecenas[f] = 1; }, 1, 10, {1, 10, 20, 30, 40, 41}, 10},
    {"figura decenas 4-1-1", AplicarFiltroDECENAS,
     [](Almacen& a, int f) { a.figurasDecenas[f] = 1; }, 1, 10, {9, 40, 41, 42, 43, 19}, 4},
    {"decena 1..9", AplicarFiltroDECENAS, Cuenta(&Almacen::aciertos0109), 0, 6,
     {1, 9, 10, 20, 30, 40}, 2},
    {"decena 10..19", AplicarFiltroDECENAS, Cuenta(&Almacen::aciertos1019), 0, 6,
     {1, 9, 10, 19, 30, 40}, 2},
    {"decena 40..49", AplicarFiltroDECENAS, Cuenta(&Almacen::aciertos4049), 0, 6,
     {39, 40, 41, 47, 48, 49}, 5},
    {"figura terminaciones 5-1", AplicarFiltroTERMINACIONES,
     [](Almacen& a, int f) { a.figurasTerminaciones[f] = 1; }, 1, 10, {1, 2, 11, 21, 31, 41}, 1},
    {"figura terminaciones 1-1-1-1-1-1", AplicarFiltroTERMINACIONES,
     [](Almacen& a, int f) { a.figurasTerminaciones[f] = 1; }, 1, 10, {1, 2, 3, 4, 5, 6}, 10},
    {"figura terminaciones 2-2-2", AplicarFiltroTERMINACIONES,
     [](Almacen& a, int f) { a.figurasTerminaciones[f] = 1; }, 1, 10, {1, 11, 2, 12, 3, 13}, 7},
    {"suma de terminaciones", AplicarFiltroTERMINACIONES,
     [](Almacen& a, int s) { a.sumaTerminacionesMinimo = a.sumaTerminacionesMaximo = s; }, 0, 60,
     {1, 2, 11, 21, 31, 41}, 7},
    {"suma de terminaciones mínima", AplicarFiltroTERMINACIONES,
     [](Almacen& a, int s) { a.sumaTerminacionesMinimo = a.sumaTerminacionesMaximo = s; }, 0, 60,
     {1, 10, 11, 20, 30, 40}, 2},
    {"suma de terminaciones máxima", AplicarFiltroTERMINACIONES,
     [](Almacen& a, int s) { a.sumaTerminacionesMinimo = a.sumaTerminacionesMaximo = s; }, 0, 60,
     {9, 19, 29, 39, 48, 49}, 53},
    {"terminados en 1", AplicarFiltroTERMINACIONES,
     [](Almacen& a, int c) { a.terminadosEn[1][c] = 1; }, 0, 6, {1, 2, 11, 21, 31, 41}, 5},
    {"terminados en 0", AplicarFiltroTERMINACIONES,
     [](Almacen& a, int c) { a.terminadosEn[0][c] = 1; }, 0, 6, {1, 2, 11, 21, 31, 41}, 0},
    {"suma", AplicarFiltroSUMAS,
     [](Almacen& a, int s) { a.sumaMinima[4] = a.sumaMaxima[4] = static_cast<int16_t>(s); }, 1,
     300, {44, 45, 46, 47, 48, 49}, 279},
    {"suma de T1", AplicarFiltroSUMASPORTRIOS,
     [](Almacen& a, int s) { a.sumaMinimaT1[2] = a.sumaMaximaT1[2] = static_cast<int16_t>(s); },
     1, 150, {1, 2, 3, 40, 41, 42}, 6},
    {"suma de T2", AplicarFiltroSUMASPORTRIOS,
     [](Almacen& a, int s) { a.sumaMinimaT2[5] = a.sumaMaximaT2[5] = static_cast<int16_t>(s); },
     1, 150, {1, 2, 3, 40, 41, 42}, 123},
    {"distancia 1-6", AplicarFiltroDISTANCIAS,
     [](Almacen& a, int d) { a.distancia16Minima = a.distancia16Maxima = static_cast<int16_t>(d); },
     1, 48, {3, 4, 10, 20, 30, 47}, 44},
    {"distancia 3-4", AplicarFiltroDISTANCIAS,
     [](Almacen& a, int d) { a.distancia34Minima = a.distancia34Maxima = static_cast<int16_t>(d); },
     1, 48, {3, 4, 10, 20, 30, 47}, 10},
};

// Tries each value in turn. The bet must be kept for the expected value alone, and the returned
// count must be 1 when it is removed and 0 when it is kept.
TEST(ReglasSimples, cadaReglaMideLoQueDiceSuDefinicion) {
  PlataformaFalsa plataforma;
  for (const CasoValor& caso : kCasosValor) {
    auto a = AlmacenConApuestas({caso.apuesta});
    for (int v = caso.desde; v <= caso.hasta; ++v) {
      // Each value starts from a fresh InicializarFiltros call, so the previous value's acceptance
      // does not add to this one.
      a->InicializarFiltros(2026);
      // The previous value may have flagged the bet. Clearing it lets the rule judge the bet
      // again.
      a->apuestaEliminada[1] = 0;
      caso.aceptarSolo(*a, v);
      const int32_t eliminadas = caso.regla(*a, plataforma);
      const bool conservada = a->apuestaEliminada[1] == 0;
      EXPECT_EQ(conservada, v == caso.esperado) << caso.nombre << ", aceptando solo " << v;
      EXPECT_EQ(eliminadas, conservada ? 0 : 1) << caso.nombre;
    }
  }
}

// Whole settings, several conditions together.
struct CasoAjuste {
  // One bet, a setting that may touch several fields, and whether the rule keeps the bet.
  const char* nombre;
  ReglaFiltro regla;
  std::function<void(Almacen&)> ajustar;
  Apuesta apuesta;
  bool conservada;
};

// Worked cases. "sumas: 150": 10+20+25+30+31+34 = 150, which lies between 21..100 and 200..279.
// "sumas: 100 exacto": 5+10+15+20+21+29 = 100, the inclusive top of the first interval. "tríos":
// the first trio sums to 6, while the second sums to 123, outside 1..100.
const CasoAjuste kCasosAjuste[] = {
    {"homólogos 2 conserva grupos de dos", AplicarFiltroHOMOLOGOS,
     [](Almacen& a) { a.homologosAcertados = Aceptar({2}); }, {1, 2, 3, 10, 11, 12}, true},
    {"homólogos 2 rechaza grupos de uno", AplicarFiltroHOMOLOGOS,
     [](Almacen& a) { a.homologosAcertados = Aceptar({2}); }, {1, 2, 3, 4, 5, 6}, false},
    {"homólogos 0 acepta todo (siempre queda un grupo vacío)", AplicarFiltroHOMOLOGOS,
     [](Almacen& a) { a.homologosAcertados = Aceptar({0}); }, {1, 2, 3, 4, 5, 6}, true},
    {"homólogos 6 con 1,10,19,28,37,46", AplicarFiltroHOMOLOGOS,
     [](Almacen& a) { a.homologosAcertados = Aceptar({6}); }, {1, 10, 19, 28, 37, 46}, true},
    {"homólogos 4 con el grupo 9 (9,18,27,36)", AplicarFiltroHOMOLOGOS,
     [](Almacen& a) { a.homologosAcertados = Aceptar({4}); }, {1, 9, 18, 27, 36, 49}, true},
    {"bajos 3 conserva tres de 1..24", AplicarFiltroALTOSBAJOS,
     [](Almacen& a) { a.aciertos0124 = Aceptar({3}); }, {1, 2, 24, 25, 26, 49}, true},
    {"bajos 3 rechaza cuatro de 1..24", AplicarFiltroALTOSBAJOS,
     [](Almacen& a) { a.aciertos0124 = Aceptar({3}); }, {1, 2, 3, 24, 26, 49}, false},
    {"altos 1 con 40 (EURODREAMS: altos 25..40)", AplicarFiltroALTOSBAJOS,
     [](Almacen& a) { a.aciertos2549 = Aceptar({1}); }, {20, 21, 22, 23, 24, 40}, true},
    {"bajos y altos deben cumplirse los dos", AplicarFiltroALTOSBAJOS,
     [](Almacen& a) {
       // The bet has 2 low and 4 high numbers. Low passes, high does not, so the bet is rejected.
       a.aciertos0124 = Aceptar({2});
       a.aciertos2549 = Aceptar({3});
     },
     {1, 2, 30, 31, 32, 33}, false},
    {"seguidos: figura aceptada y racha no", AplicarFiltroSEGUIDOS,
     [](Almacen& a) {
       // Figure 6 is "3-2-1", which the bet has, but its longest run of 3 is not accepted.
       a.figurasSeguidos[6] = 1;
       a.numerosSeguidos = Aceptar({2});
     },
     {3, 4, 5, 20, 21, 40}, false},
    {"seguidos: figura y racha aceptadas", AplicarFiltroSEGUIDOS,
     [](Almacen& a) {
       a.figurasSeguidos[6] = 1;
       a.numerosSeguidos = Aceptar({3});
     },
     {3, 4, 5, 20, 21, 40}, true},
    {"decenas: figura sin número en el filtro no rechaza", AplicarFiltroDECENAS,
     [](Almacen& a) { a.figurasDecenas[3] = 1; }, {1, 10, 20, 30, 40, 41}, false},
    {"decenas: decena sin condición no se mira", AplicarFiltroDECENAS,
     [](Almacen& a) { a.aciertos1019 = Aceptar({0}); }, {1, 2, 3, 20, 30, 40}, true},
    {"sumas: 150 fuera de 21..100 y 200..279", AplicarFiltroSUMAS,
     [](Almacen& a) {
       // Only intervals 1 and 7 are set; the rest stay at zero and are skipped.
       a.sumaMinima[1] = 21, a.sumaMaxima[1] = 100;
       a.sumaMinima[7] = 200, a.sumaMaxima[7] = 279;
     },
     {10, 20, 25, 30, 31, 34}, false},
    {"sumas: 100 exacto dentro", AplicarFiltroSUMAS,
     [](Almacen& a) {
       a.sumaMinima[1] = 21, a.sumaMaxima[1] = 100;
       a.sumaMinima[7] = 200, a.sumaMaxima[7] = 279;
     },
     {5, 10, 15, 20, 21, 29}, true},
    {"sumas: mínimo solo, máximo 0, no acepta nada", AplicarFiltroSUMAS,
     [](Almacen& a) { a.sumaMinima[3] = 21; }, {1, 2, 3, 4, 5, 6}, false},
    {"tríos: los dos deben cumplirse", AplicarFiltroSUMASPORTRIOS,
     [](Almacen& a) {
       // The first trio's 1+2+3 = 6 passes. The second trio's 40+41+42 = 123 fails.
       a.sumaMinimaT1[1] = 6, a.sumaMaximaT1[1] = 6;
       a.sumaMinimaT2[1] = 1, a.sumaMaximaT2[1] = 100;
     },
     {1, 2, 3, 40, 41, 42}, false},
    {"distancias: par activo con máximo 0 no acepta nada", AplicarFiltroDISTANCIAS,
     [](Almacen& a) { a.distancia12Minima = 1; }, {1, 2, 3, 4, 5, 6}, false},
};

TEST(ReglasSimples, ajustesCompletosConservanORechazan) {
  PlataformaFalsa plataforma;
  for (const CasoAjuste& caso : kCasosAjuste) {
    auto a = AlmacenConApuestas({caso.apuesta});
    caso.ajustar(*a);
    // Only the bet's flag is checked here; the returned count is ignored.
    caso.regla(*a, plataforma);
    EXPECT_EQ(a->apuestaEliminada[1] == 0, caso.conservada) << caso.nombre;
  }
}

TEST(ReglasSimples, sumasConSoloElIntervalo21ConservaSolo1a6) {
  PlataformaFalsa plataforma;
  // From 1..10 there are C(10,6) = 210 bets. Only 1+2+3+4+5+6 reaches a sum of 21, so 209 are
  // removed.
  auto a = AlmacenConTodasLasApuestas({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, plataforma);
  a->sumaMinima[10] = 21;
  a->sumaMaxima[10] = 21;
  EXPECT_EQ(AplicarFiltroSUMAS(*a, plataforma), a->numApuestas - 1);
  EXPECT_EQ(a->apuestaEliminada[1], 0);  // 1-2-3-4-5-6 is the first bet
}

// A span of 5 means six consecutive numbers. Within 1..12 those start at 1 through 7.
TEST(ReglasSimples, distanciaUnoSeisDeCincoConservaSoloSeisSeguidos) {
  PlataformaFalsa plataforma;
  auto a = AlmacenConTodasLasApuestas({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, plataforma);
  a->distancia16Minima = 5;
  a->distancia16Maxima = 5;
  AplicarFiltroDISTANCIAS(*a, plataforma);
  int conservadas = 0;
  for (int64_t b = 1; b <= a->numApuestas; ++b) {
    if (a->apuestaEliminada[b] != 0) continue;
    ++conservadas;
    const auto x = NumerosDeApuesta(*a, b);
    EXPECT_EQ(x[5] - x[0], 5);
  }
  EXPECT_EQ(conservadas, 7);  // 1..6 up to 7..12
}

TEST(ReglasSimples, bajosSoloTresConservaExactamenteLasDeTresBajos) {
  PlataformaFalsa plataforma;
  // Six of the numbers are at most 24 and six are above it. Every count of low numbers from 0 to 6
  // occurs.
  auto a = AlmacenConTodasLasApuestas({1, 5, 9, 13, 20, 24, 25, 30, 33, 40, 45, 49}, plataforma);
  a->aciertos0124 = Aceptar({3});
  AplicarFiltroALTOSBAJOS(*a, plataforma);
  for (int64_t b = 1; b <= a->numApuestas; ++b) {
    int bajos = 0;
    for (int x : NumerosDeApuesta(*a, b)) bajos += x <= 24;
    EXPECT_EQ(a->apuestaEliminada[b] == 0, bajos == 3);
  }
}

}  // namespace
}  // namespace vx::prueba
