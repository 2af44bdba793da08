// The walk every rule shares: list order, early stops, yields, flagged bets.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "filters/marco_regla.h"
#include "filters/motor_filtros.h"
#include "filters/reglas.h"
#include "filters/apoyo_filtros.h"
#include "filters/apoyo_hilos.h"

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

// A test with state kept from bet to bet, as the previous-draws rule's.
bool Rechaza(const uint8_t* a) { return (a[0] * 7 + a[2] * 3 + a[5]) % 5 < 2; }
auto PruebaConEstado() {
  return [anterior = int{-1}](const uint8_t* x) mutable {
    const bool r = Rechaza(x);
    anterior = x[0];
    return r;
  };
}

// A desktop whose event pump fails at its call number `fallarEn` (0 = never).
class PlataformaBombeoFallido : public PlataformaFalsa {
 public:
  void bombearEventos() override {
    PlataformaFalsa::bombearEventos();
    if (bombeos == fallarEn) throw std::runtime_error("bombeo");
  }
  int64_t fallarEn = 0;
};

// 134,596 bets of 24 numbers, so stretches that end on a yield and a last one
// cut short, with every seventh bet already flagged; the flags, the count and
// the yields of the plain walk over them.
struct RecorridoEnHilos {
  PlataformaBombeoFallido plataforma;
  std::unique_ptr<Almacen> a;
  std::vector<uint8_t> antes, esperadas;
  int32_t cuenta = 0;
  int64_t bombeos = 0;

  RecorridoEnHilos() {
    std::vector<int> pares;
    for (int x = 1; x <= 24; ++x) pares.push_back(2 * x);
    a = AlmacenConTodasLasApuestas(pares, plataforma);
    for (int64_t b = 1; b <= a->numApuestas; b += 7) a->apuestaEliminada[b] = 1;
    antes = a->apuestaEliminada;
    const int64_t desde = plataforma.bombeos;
    cuenta = RecorrerApuestas(*a, plataforma, Rechaza);
    bombeos = plataforma.bombeos - desde;
    esperadas = a->apuestaEliminada;
  }
  ~RecorridoEnHilos() { HilosReglas() = 0; }

  // The walk over `hilos` workers from the flags before it; checks that it
  // flags and yields as the plain walk.
  template <class Fabrica>
  void ComoElSimple(int hilos, const Fabrica& nuevaPrueba, const std::string& caso) {
    HilosReglas() = hilos;
    a->apuestaEliminada = antes;
    const int64_t desde = plataforma.bombeos;
    int32_t n = -1;
    EXPECT_NO_THROW(n = RecorrerApuestasEnHilos(*a, plataforma, nuevaPrueba)) << caso;
    EXPECT_EQ(n, cuenta) << caso;
    EXPECT_EQ(a->apuestaEliminada, esperadas) << caso;
    EXPECT_EQ(plataforma.bombeos - desde, bombeos) << caso;
  }
};

// The walk over worker threads against the plain walk, for several numbers of
// workers: same flags, same count, same yields.
TEST(MotorFiltros, elRecorridoEnHilosMarcaYCedeComoElRecorridoSimple) {
  RecorridoEnHilos r;
  for (const int hilos : {1, 3, 8}) r.ComoElSimple(hilos, PruebaConEstado, std::to_string(hilos));
  // A failure in a worker reaches the caller, as one in the plain walk does.
  HilosReglas() = 4;
  r.a->apuestaEliminada = r.antes;
  EXPECT_THROW(RecorrerApuestasEnHilos(*r.a, r.plataforma,
                                       [] {
                                         return [](const uint8_t* x) -> bool {
                                           if (x[0] == 10) throw std::runtime_error("fallo");
                                           return false;
                                         };
                                       }),
               std::runtime_error);
}

// A worker the system refuses to start is no failure: the workers that did
// start and the calling thread judge its share as well, so the flags, the
// count and the yields stay those of the plain walk, and no worker is left
// running.
TEST(MotorFiltros, unTrabajadorQueElSistemaNoArrancaNoCambiaElRecorrido) {
  struct Caso {
    const char* nombre;
    int hilos, rechazadoDesde, rechazadoHasta;
  };
  const Caso casos[] = {
      {"el primero", 4, 1, 1},
      {"el segundo", 4, 2, 2},
      {"el tercero", 8, 3, 3},
      {"del tercero en adelante", 8, 3, INT_MAX},
      {"todos", 8, 1, INT_MAX},
  };
  RecorridoEnHilos r;
  for (const Caso& caso : casos) {
    ArranqueConRechazos arranque(caso.rechazadoDesde, caso.rechazadoHasta);
    r.ComoElSimple(caso.hilos, PruebaConEstado, caso.nombre);
    EXPECT_GE(arranque.arranques, caso.rechazadoDesde) << caso.nombre;
    EXPECT_EQ(arranque.enMarcha, 0) << caso.nombre;
  }
}

// Whatever fails during the walk over threads (the test of a worker, the
// event pump between stretches, the start of a worker otherwise than by a
// refusal), the failure reaches the caller and every worker that started has
// been waited for.
TEST(MotorFiltros, unFalloEnElRecorridoEnHilosNoDejaTrabajadoresEnMarcha) {
  struct Caso {
    const char* nombre;
    int pruebaFallida;      // which worker's test throws at its first bet; -1 none
    int64_t bombeoFallido;  // 0 none
    int rechazado;          // start refused by the system; 0 none
    std::exception_ptr falloArranque;  // thrown by start 3, when set
    const char* error;
  };
  const Caso casos[] = {
      {"la prueba del segundo", 2, 0, 0, nullptr, "prueba"},
      {"la prueba del segundo con el tercero rechazado", 2, 0, 3, nullptr, "prueba"},
      {"la prueba de un trabajador rechazado", 3, 0, 3, nullptr, "prueba"},
      {"el bombeo del segundo tramo", -1, 20, 0, nullptr, "bombeo"},
      {"el arranque del tercero", -1, 0, 0, std::make_exception_ptr(std::bad_alloc()),
       "std::bad_alloc"},
  };
  RecorridoEnHilos r;
  for (const Caso& caso : casos) {
    ArranqueConRechazos arranque(caso.falloArranque ? 3 : caso.rechazado,
                                 caso.falloArranque ? 3 : caso.rechazado, caso.falloArranque);
    HilosReglas() = 4;
    r.a->apuestaEliminada = r.antes;
    r.plataforma.fallarEn = caso.bombeoFallido ? r.plataforma.bombeos + caso.bombeoFallido : 0;
    int pruebas = 0;
    const auto nuevaPrueba = [&] {
      return [falla = pruebas++ == caso.pruebaFallida](const uint8_t* x) {
        if (falla) throw std::runtime_error("prueba");
        return Rechaza(x);
      };
    };
    try {
      RecorrerApuestasEnHilos(*r.a, r.plataforma, nuevaPrueba);
      ADD_FAILURE() << caso.nombre << ": sin error";
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), caso.error) << caso.nombre;
    }
    EXPECT_EQ(arranque.enMarcha, 0) << caso.nombre;
  }
}

}  // namespace
}  // namespace vx::prueba
