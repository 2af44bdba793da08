// The previous-draws rule on small hand-made histories: which draws a group
// consults, its count limits, and the yields while one bet is compared with
// many draws.

#include <gtest/gtest.h>

#include "filters/reglas.h"
#include "filters/apoyo_filtros.h"
#include "filters/apoyo_sorteos.h"

namespace vx::prueba {
namespace {

std::vector<bool> Conservadas(const Almacen& a) {
  std::vector<bool> c;
  for (int64_t b = 1; b <= a.numApuestas; ++b) c.push_back(a.apuestaEliminada[b] == 0);
  return c;
}

TEST(SorteosAnteriores, cincoOSeisAciertosEnAlgunSorteoQuitanLaApuesta) {
  PlataformaFalsa plataforma;
  auto a = AlmacenConApuestas(
      {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 20, 21}, {10, 11, 12, 13, 14, 15}, {30, 31, 32, 33, 34, 35}});
  Historico(*a, {{2026, 10, 1, {1, 2, 3, 4, 5, 40}}, {2026, 11, 4, {10, 11, 12, 13, 14, 15}}});
  Grupo(*a, 3, Aceptar({5, 6}), 0, 0);
  EXPECT_EQ(AplicarFiltroSORTEOSANTERIORES(*a, plataforma), 2);
  EXPECT_EQ(Conservadas(*a), (std::vector<bool>{false, true, false, true}));
}

TEST(SorteosAnteriores, ningunNumeroComunConAlMenosUnSorteo) {
  PlataformaFalsa plataforma;
  auto a = AlmacenConApuestas({{3, 4, 5, 6, 7, 8}, {1, 10, 20, 30, 40, 49}});
  Historico(*a, {{2026, 1, 1, {1, 11, 21, 31, 41, 44}}, {2026, 2, 4, {2, 10, 22, 32, 42, 45}}});
  Grupo(*a, 1, Aceptar({0}), 1, 2);
  EXPECT_EQ(AplicarFiltroSORTEOSANTERIORES(*a, plataforma), 1);
  EXPECT_EQ(Conservadas(*a), (std::vector<bool>{true, false}));
}

// Every draw equals the bet and the group accepts 6 hits, so the accepted
// count is the number of consulted draws: with minimum = maximum = v the bet
// stays exactly when v draws were consulted.
struct CasoConsultados {
  const char* nombre;
  int desdeAnio, desdeNumero, hastaAnio, hastaNumero, dia;
  int consultados;
};

// A group of the case's range and weekday that accepts 6 hits in exactly v
// draws keeps a bet equal to every draw only when v is the number consulted.
void EsperarConsultados(const std::vector<Sorteo>& sorteos, const std::array<int, 6>& apuesta,
                        const CasoConsultados& caso) {
  PlataformaFalsa plataforma;
  auto a = AlmacenConApuestas({apuesta});
  Historico(*a, sorteos);
  for (int v = 0; v <= 32; ++v) {
    a->apuestaEliminada[1] = 0;
    Grupo(*a, 20, Aceptar({6}), v, v);
    a->sorteoDesdeAnio[20] = static_cast<int16_t>(caso.desdeAnio);
    a->sorteoDesdeNumero[20] = static_cast<int16_t>(caso.desdeNumero);
    a->sorteoHastaAnio[20] = static_cast<int16_t>(caso.hastaAnio);
    a->sorteoHastaNumero[20] = static_cast<int16_t>(caso.hastaNumero);
    a->sorteoDIAS[20] = static_cast<int16_t>(caso.dia);
    AplicarFiltroSORTEOSANTERIORES(*a, plataforma);
    EXPECT_EQ(a->apuestaEliminada[1] == 0, v == caso.consultados) << caso.nombre << ", " << v;
  }
}

// Draw numbers run past 255 (BONOLOTO) and past 999: a draw is placed by its
// year first, then its number.
TEST(SorteosAnteriores, numerosDeSorteoDeMasDeUnByte) {
  const std::array<int, 6> apuesta = {4, 8, 15, 16, 23, 42};
  const std::vector<Sorteo> sorteos = {
      {2024, 300, 1, apuesta}, {2024, 1500, 2, apuesta}, {2025, 1, 3, apuesta}};
  const CasoConsultados casos[] = {
      {"del 256 al 2000", 2024, 256, 2024, 2000, 0, 2},
      {"el 1500 va antes del 1 del año siguiente", 2024, 1000, 2025, 1, 0, 2},
      {"solo el año siguiente", 2025, 1, 2025, 2000, 0, 1},
  };
  for (const CasoConsultados& caso : casos) EsperarConsultados(sorteos, apuesta, caso);
}

TEST(SorteosAnteriores, consultaLosSorteosDeSuIntervaloYSuDia) {
  // Year 2024: 100 (day 3). Year 2025: 85..112 (day 3 from 95 on, 0 before).
  // Year 2026: 1 (day 5).
  std::vector<Sorteo> sorteos;
  const std::array<int, 6> apuesta = {4, 8, 15, 16, 23, 42};
  sorteos.push_back({2024, 100, 3, apuesta});
  for (int s = 85; s <= 112; ++s) sorteos.push_back({2025, s, s >= 95 ? 3 : 0, apuesta});
  sorteos.push_back({2026, 1, 5, apuesta});
  const CasoConsultados casos[] = {
      {"90 a 110 de un año, pasado el 99", 2025, 90, 2025, 110, 0, 21},
      {"ambos extremos incluidos", 2025, 112, 2026, 1, 0, 2},
      {"el 105 va antes del 1 del año siguiente", 2025, 105, 2025, 255, 0, 8},
      {"de un año a otro", 2024, 100, 2025, 86, 0, 3},
      {"día 3", 2024, 1, 2026, 200, 3, 19},
      {"día 0 consulta también los de letra desconocida", 2025, 85, 2025, 96, 0, 12},
      {"día 7 no consulta los de letra desconocida", 2025, 85, 2025, 94, 7, 0},
      {"empieza tras el último", 2026, 2, 2030, 1, 0, 0},
      {"desde después de hasta", 2025, 100, 2025, 99, 0, 0},
  };
  for (const CasoConsultados& caso : casos) EsperarConsultados(sorteos, apuesta, caso);
}

TEST(SorteosAnteriores, limitesQueNoSeCumplenQuitanTodo) {
  PlataformaFalsa plataforma;
  auto a = AlmacenConApuestas({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
  Historico(*a, {{2026, 1, 1, {1, 2, 3, 4, 5, 6}}});
  Grupo(*a, 1, Aceptar({0, 1, 2, 3, 4, 5, 6}), 2, 1);  // minimum above maximum
  EXPECT_EQ(AplicarFiltroSORTEOSANTERIORES(*a, plataforma), 2);

  // No draw consulted: a minimum above 0 removes all, a minimum of 0 none.
  a->apuestaEliminada.assign(3, 0);
  a->InicializarFiltros(2026);
  Historico(*a, {{2026, 1, 1, {1, 2, 3, 4, 5, 6}}});
  Grupo(*a, 1, Aceptar({0, 1, 2, 3, 4, 5, 6}), 0, 5, 2027, 2030);
  EXPECT_EQ(AplicarFiltroSORTEOSANTERIORES(*a, plataforma), 0);
  a->aciertosMinimoSORTEOS[1] = 1;
  EXPECT_EQ(AplicarFiltroSORTEOSANTERIORES(*a, plataforma), 2);
}

TEST(SorteosAnteriores, unaApuestaQuitadaPorUnGrupoNoCuentaEnOtro) {
  PlataformaFalsa plataforma;
  auto a = AlmacenConApuestas({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 10, 11, 12}, {20, 21, 22, 23, 24, 25}});
  Historico(*a, {{2026, 1, 1, {1, 2, 3, 4, 5, 6}}});
  Grupo(*a, 1, Aceptar({6}), 0, 0);     // removes bet 1
  Grupo(*a, 2, Aceptar({3, 6}), 0, 0);  // would remove bets 1 and 2
  EXPECT_EQ(AplicarFiltroSORTEOSANTERIORES(*a, plataforma), 2);
  EXPECT_EQ(Conservadas(*a), (std::vector<bool>{false, false, true}));
}

// One bet against 1,000 consulted draws equal to it: its count is the same
// whether the counting stops at the first accepted draw above the maximum or
// goes on, and the rule does not yield between one draw and the next (a bet's
// count is known at once; the yields come every 4,000 bets).
TEST(SorteosAnteriores, milSorteosDeUnaApuestaSinCederEntreSorteos) {
  const std::array<int, 6> apuesta = {1, 2, 3, 4, 5, 6};
  std::vector<Sorteo> sorteos;
  for (int l = 0; l < 1000; ++l) sorteos.push_back({2000 + l / 200, l % 200 + 1, 1, apuesta});
  struct Caso {
    const char* nombre;
    Banderas06 aceptadas;
    int minimo, maximo;
    bool conservada;
  };
  const Caso casos[] = {
      {"todos aceptados, máximo 2000", Aceptar({6}), 0, 2000, true},
      {"exactamente mil", Aceptar({6}), 1000, 1000, true},
      {"uno de más", Aceptar({6}), 0, 999, false},
      {"máximo 0", Aceptar({6}), 0, 0, false},
      {"mínimo 1001", Aceptar({6}), 1001, 2000, false},
      // No accepted draw: a count of 0 is still above a negative maximum.
      {"máximo negativo sin sorteos aceptados", Aceptar({5}), 0, -1, false},
      {"ninguno aceptado, máximo 0", Aceptar({5}), 0, 0, true},
  };
  for (const Caso& caso : casos) {
    PlataformaFalsa plataforma;
    auto a = AlmacenConApuestas({apuesta});
    Historico(*a, sorteos);
    Grupo(*a, 1, caso.aceptadas, caso.minimo, caso.maximo);
    AplicarFiltroSORTEOSANTERIORES(*a, plataforma);
    EXPECT_EQ(plataforma.bombeos, 0) << caso.nombre;
    EXPECT_EQ(a->apuestaEliminada[1] == 0, caso.conservada) << caso.nombre;
  }
}

// A bet holding a number twice (the program makes none, but the store can hold
// one) shares with a draw the draw's numbers found among the bet's: the same
// count whether the group has a few draws (counted field by field) or many.
TEST(SorteosAnteriores, apuestaConUnNumeroRepetidoCuentaLosNumerosDelSorteo) {
  for (int n : {1, 100})
    for (bool seleccionRepetida : {false, true}) {
      PlataformaFalsa plataforma;
      // The numbers 1, 1, 3, 4, 5, 6: through a repeated index byte, or
      // through a selection that names 1 at its first two positions.
      auto a = AlmacenConApuestas({{1, 1, 3, 4, 5, 6}});
      if (seleccionRepetida) {
        a->apuestas(1, 2) = 2;
        a->numerosSeleccionados[2] = 1;
      }
      Historico(*a, std::vector<Sorteo>(static_cast<size_t>(n), {2026, 1, 1, {1, 2, 3, 4, 5, 6}}));
      Grupo(*a, 1, Aceptar({5}), n, n);
      EXPECT_EQ(AplicarFiltroSORTEOSANTERIORES(*a, plataforma), 0)
          << n << " sorteos, selección repetida " << seleccionRepetida;
    }
}

// The four arrays of the history are filled together; if one were shorter, the
// rule reads only the draws that all four hold.
TEST(SorteosAnteriores, historicoDesparejadoSoloLeeLosSorteosCompletos) {
  PlataformaFalsa plataforma;
  auto a = AlmacenConApuestas({{1, 2, 3, 4, 5, 6}});
  Historico(*a, {{2026, 1, 1, {10, 11, 12, 13, 14, 15}},
                 {2026, 2, 1, {20, 21, 22, 23, 24, 25}},
                 {2026, 3, 1, {1, 2, 3, 4, 5, 6}}});
  a->historicoDia.resize(3);  // draws 1 and 2 only
  Grupo(*a, 1, Aceptar({6}), 0, 0);
  EXPECT_EQ(AplicarFiltroSORTEOSANTERIORES(*a, plataforma), 0);
  a->historicoDia.resize(4, 1);
  EXPECT_EQ(AplicarFiltroSORTEOSANTERIORES(*a, plataforma), 1);
}

}  // namespace
}  // namespace vx::prueba
