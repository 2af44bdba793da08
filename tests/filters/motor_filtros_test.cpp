// The walk every rule shares: list order, early stops, yields, flagged bets.

#include <gtest/gtest.h>

#include <stdexcept>

#include "filters/marco_regla.h"
#include "filters/motor_filtros.h"
#include "filters/reglas.h"
#include "filters/apoyo_filtros.h"

namespace vx::prueba {
namespace {

// 16 numbers: 8008 bets, so the walk yields at bets 4000 and 8000.
const std::vector<int> kDieciseis = {1, 4, 9, 10, 12, 19, 20, 23, 25, 29, 30, 33, 39, 40, 47, 49};

TEST(MotorFiltros, unaApuestaQueRechazanDosFilasCuentaEnLaDeArriba) {
  PlataformaFalsa plataforma;
  auto a = AlmacenConTodasLasApuestas(kDieciseis, plataforma);
  a->paresActivos = Aceptar({0, 1, 2, 3});  // row 6: rejects 4, 5 or 6 even numbers
  a->sumaMinima[1] = 1;                      // row 8: rejects sums above 150
  a->sumaMaxima[1] = 150;

  int rechazanLasDos = 0, soloPares = 0, soloSumas = 0;
  for (int64_t b = 1; b <= a->numApuestas; ++b) {
    const auto x = NumerosDeApuesta(*a, b);
    int pares = 0, suma = 0;
    for (int v : x) pares += v % 2 == 0, suma += v;
    const bool porPares = pares > 3, porSumas = suma > 150;
    rechazanLasDos += porPares && porSumas;
    soloPares += porPares && !porSumas;
    soloSumas += !porPares && porSumas;
  }
  ASSERT_GT(rechazanLasDos, 0);

  const int32_t fila6 = AplicarFiltroFila(FILA_PARESIMPARES, *a, plataforma);
  const int32_t fila8 = AplicarFiltroFila(FILA_SUMAS, *a, plataforma);
  EXPECT_EQ(fila6, soloPares + rechazanLasDos);
  EXPECT_EQ(fila8, soloSumas);
  EXPECT_EQ(Eliminadas(*a), fila6 + fila8);
}

TEST(MotorFiltros, sinCondicionUnasReglasParanYOtrasRecorrenSinQuitarNada) {
  struct Caso {
    int fila;
    bool recorre;
  };
  const Caso casos[] = {
      {FILA_ALTOSBAJOS, true},   {FILA_DECENAS, true},
      {FILA_DISTANCIAS, true},   {FILA_HOMOLOGOS, false},
      {FILA_PARESIMPARES, false}, {FILA_SEGUIDOS, false},
      {FILA_SUMAS, false},       {FILA_TERMINACIONES, true},
      {FILA_EXTERIORESINTERIORES, false}, {FILA_SUPERIORESINFERIORES, false},
      {FILA_COLINDANTES, false}, {FILA_SUMASPORTRIOS, false},
      {FILA_GRUPOS, false},      {FILA_GRUPOSRELACIONADOS, false},
      {FILA_POSICIONES, true},   {FILA_SORTEOSANTERIORES, false},
      {FILA_VALORACIONES, false}, {FILA_COEFICIENTERENTABILIDAD, false},
      {FILA_GRUPOSENTRELIMITES, true},
  };
  PlataformaFalsa plataforma;
  auto a = AlmacenConTodasLasApuestas(kDieciseis, plataforma);
  // Bets already removed by earlier rows stay as they are.
  for (int64_t b = 1; b <= a->numApuestas; b += 3) a->apuestaEliminada[b] = 1;
  const std::vector<uint8_t> antes = a->apuestaEliminada;
  for (const Caso& caso : casos) {
    const int64_t bombeos = plataforma.bombeos;
    EXPECT_EQ(AplicarFiltroFila(caso.fila, *a, plataforma), 0) << "fila " << caso.fila;
    EXPECT_EQ(a->apuestaEliminada, antes) << "fila " << caso.fila;
    EXPECT_EQ(plataforma.bombeos - bombeos, caso.recorre ? 2 : 0) << "fila " << caso.fila;
  }
}

TEST(MotorFiltros, lasFilasDeGruposLlamanASuReglaYLasAjenasNoQuitanNada) {
  PlataformaFalsa plataforma;
  auto a = AlmacenConTodasLasApuestas({1, 2, 3, 4, 5, 6, 7, 8}, plataforma);
  for (int fila : std::initializer_list<int>{FILA_REDUCCION, -1, 20})
    EXPECT_EQ(AplicarFiltroFila(fila, *a, plataforma), 0) << "fila " << fila;
  EXPECT_EQ(Eliminadas(*a), 0);

  // Settings that each reject every bet on their own row.
  a->aciertosGRUPOS[1] = Aceptar({6});
  a->numerosGRUPOS[1][1] = 1;
  a->rangosCR[100] = 1;
  a->aciertosMinimoGRUPOSENTRELIMITES = 5;
  for (int fila : {FILA_GRUPOS, FILA_COEFICIENTERENTABILIDAD, FILA_GRUPOSENTRELIMITES}) {
    std::fill(a->apuestaEliminada.begin(), a->apuestaEliminada.end(), 0);
    EXPECT_EQ(AplicarFiltroFila(fila, *a, plataforma), a->numApuestas) << "fila " << fila;
  }
}

TEST(MotorFiltros, cedeCadaCuatroMilApuestasAunqueEstenEliminadas) {
  PlataformaFalsa plataforma;
  auto a = AlmacenConTodasLasApuestas(kDieciseis, plataforma);
  std::fill(a->apuestaEliminada.begin() + 1, a->apuestaEliminada.end(), 1);
  a->exterioresInterioresActivos = Aceptar({3});
  const int64_t bombeos = plataforma.bombeos;
  EXPECT_EQ(AplicarFiltroEXTERIORES(*a, plataforma), 0);
  EXPECT_EQ(plataforma.bombeos - bombeos, 2);
}

TEST(MotorFiltros, terminacionesConSuRangoPorDefectoNoQuitaNada) {
  // Holds the bets of the smallest (10, 20, 30, 40, 1, 11: 2) and largest
  // (9, 19, 29, 39, 49, 48: 53) sums of last digits.
  PlataformaFalsa plataforma;
  auto a = AlmacenConTodasLasApuestas({1, 9, 10, 11, 19, 20, 29, 30, 39, 40, 48, 49}, plataforma);
  ASSERT_EQ(a->sumaTerminacionesMinimo, 2);
  ASSERT_EQ(a->sumaTerminacionesMaximo, 53);
  EXPECT_EQ(AplicarFiltroTERMINACIONES(*a, plataforma), 0);

  a->sumaTerminacionesMinimo = 3;
  a->sumaTerminacionesMaximo = 52;
  EXPECT_EQ(AplicarFiltroTERMINACIONES(*a, plataforma), 2);
}

TEST(MotorFiltros, elRecorridoNoPasaDeLasTablasQueHay) {
  PlataformaFalsa plataforma;
  auto a = AlmacenConTodasLasApuestas({1, 2, 3, 4, 5, 6, 7}, plataforma);
  a->paresActivos = Aceptar({0});
  a->numApuestas = 1000;  // more than the 7 bets and flags held
  EXPECT_EQ(AplicarFiltroPARESIMPARES(*a, plataforma), 7);
}

// The walk over worker threads against the plain walk, for several numbers of
// workers: same flags, same count, same yields, with bets already flagged and
// stretches that end on a yield and a last one cut short (134,596 bets of 24
// numbers). Each worker's test keeps state from bet to bet, as the
// previous-draws rule does.
TEST(MotorFiltros, elRecorridoEnHilosMarcaYCedeComoElRecorridoSimple) {
  std::vector<int> pares;
  for (int x = 1; x <= 24; ++x) pares.push_back(2 * x);
  auto rechaza = [](const uint8_t* a) { return (a[0] * 7 + a[2] * 3 + a[5]) % 5 < 2; };
  PlataformaFalsa plataforma;
  auto a = AlmacenConTodasLasApuestas(pares, plataforma);
  for (int64_t b = 1; b <= a->numApuestas; b += 7) a->apuestaEliminada[b] = 1;
  const std::vector<uint8_t> antes = a->apuestaEliminada;
  const int64_t bombeosAntes = plataforma.bombeos;
  const int32_t cuenta = RecorrerApuestas(*a, plataforma, rechaza);
  const int64_t bombeos = plataforma.bombeos - bombeosAntes;
  const std::vector<uint8_t> esperadas = a->apuestaEliminada;
  for (const int hilos : {1, 3, 8}) {
    HilosReglas() = hilos;
    a->apuestaEliminada = antes;
    const int64_t desde = plataforma.bombeos;
    const int32_t n = RecorrerApuestasEnHilos(*a, plataforma, [&] {
      return [&, anterior = int{-1}](const uint8_t* x) mutable {
        const bool r = rechaza(x);
        anterior = x[0];
        return r;
      };
    });
    EXPECT_EQ(n, cuenta) << hilos;
    EXPECT_EQ(a->apuestaEliminada, esperadas) << hilos;
    EXPECT_EQ(plataforma.bombeos - desde, bombeos) << hilos;
  }
  // A failure in a worker reaches the caller, as one in the plain walk does.
  HilosReglas() = 4;
  a->apuestaEliminada = antes;
  EXPECT_THROW(RecorrerApuestasEnHilos(*a, plataforma,
                                       [] {
                                         return [](const uint8_t* x) -> bool {
                                           if (x[0] == 10) throw std::runtime_error("fallo");
                                           return false;
                                         };
                                       }),
               std::runtime_error);
  HilosReglas() = 0;
}

}  // namespace
}  // namespace vx::prueba
