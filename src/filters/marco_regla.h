#pragma once
// The frame every filter rule follows, written once.
//
// A rule looks at its settings once, before any bet, and either stops at once
// (nothing set, for the rules that stop early) or walks the bets 1..numApuestas
// in order: it skips the bets an earlier rule flagged, flags the ones it rejects
// and returns how many it flagged itself. It yields to the window system at
// every bet index that is a multiple of PASO_REFRESCO_FILTROS, flagged or not.
//
// The per-bet test reads the six index bytes of a row of `apuestas` and turns
// them into the rule's figures through tables indexed by that byte, built once
// per call from the selection; so the walk itself does no allocation and no
// per-number arithmetic. Rules made of many groups either walk once per group
// in use or judge every group of a bet in one walk; the flags and the count
// are the same, since a bet is skipped once any group has removed it.

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

#include "core/almacen.h"
#include "platform/api/plataforma.h"

namespace vx {

inline constexpr int NUMEROS_APUESTA = 6;

// A table indexed by the byte that names a position of the selection.
template <class T>
using TablaIndice = std::array<T, 256>;

// Element i = f(numerosSeleccionados[i]) for the marked positions 1..N; the
// other bytes name no number and map to T{}.
template <class T, class F>
TablaIndice<T> TablaPorIndice(const Almacen& almacen, F f) {
  TablaIndice<T> t{};
  const int n = std::min<int>(almacen.numNumerosSeleccionados,
                              static_cast<int>(almacen.numerosSeleccionados.size()) - 1);
  for (int i = 1; i <= n && i < 256; ++i) t[i] = static_cast<T>(f(almacen.numerosSeleccionados[i]));
  return t;
}

// The real numbers of the six positions of a bet (column 1 first).
inline TablaIndice<uint8_t> TablaNumeros(const Almacen& almacen) {
  return TablaPorIndice<uint8_t>(almacen, [](int x) { return x; });
}

template <class T>
inline T SumaIndices(const TablaIndice<T>& t, const uint8_t* apuesta) {
  return static_cast<T>(t[apuesta[0]] + t[apuesta[1]] + t[apuesta[2]] + t[apuesta[3]] +
                        t[apuesta[4]] + t[apuesta[5]]);
}

// Whether some flag desde..hasta equals 1: a count set with none set imposes
// nothing.
template <class T, size_t N>
bool AlgunaBandera(const std::array<T, N>& banderas, int desde, int hasta) {
  for (int i = desde; i <= hasta; ++i)
    if (banderas[i] == 1) return true;
  return false;
}
inline bool HayCondicion(const Banderas06& aceptadas) {
  return AlgunaBandera(aceptadas, 0, NUMEROS_APUESTA);
}

// Counts of a bet's numbers per category, packed three bits a category: a
// category holds at most six numbers, so the six per-number values add up
// without carrying into the next field.
inline constexpr int BITS_CUENTA = 3;
constexpr uint64_t UnoEnCategoria(int categoria) {
  return uint64_t{1} << (BITS_CUENTA * categoria);
}
constexpr int CuentaDeCategoria(uint64_t cuentas, int categoria) {
  return static_cast<int>(cuentas >> (BITS_CUENTA * categoria)) & 7;
}

// f evaluated once for every packing of `numCategorias` counts (at most 5)
// that six numbers can give: element `clave` = f(counts of categories
// 0..numCategorias-1). Packings adding up to more than six stay T{}.
template <class T, class F>
std::vector<T> TablaPorCuentas(int numCategorias, F f) {
  std::vector<T> tabla(size_t{1} << (BITS_CUENTA * numCategorias));
  std::array<int, 5> cuentas{};
  for (size_t clave = 0; clave < tabla.size(); ++clave) {
    int total = 0;
    for (int c = 0; c < numCategorias; ++c) total += cuentas[c] = CuentaDeCategoria(clave, c);
    if (total <= NUMEROS_APUESTA) tabla[clave] = static_cast<T>(f(cuentas.data()));
  }
  return tabla;
}

// The bets a walk looks at: never past the arrays actually held, whatever the
// count says.
inline int64_t ApuestasARecorrer(const Almacen& almacen) {
  return std::min<int64_t>({almacen.numApuestas, almacen.apuestas.filas(),
                            static_cast<int64_t>(almacen.apuestaEliminada.size()) - 1});
}

// The walk. `rechaza(apuesta)` gets the six index bytes of a bet that no rule
// has removed yet and answers whether this rule rejects it.
template <class Prueba>
int32_t RecorrerApuestas(Almacen& almacen, Plataforma& plataforma, const Prueba& rechaza) {
  const int64_t total = ApuestasARecorrer(almacen);
  if (total <= 0) return 0;
  uint8_t* const eliminada = almacen.apuestaEliminada.data();
  const uint8_t* apuesta = almacen.apuestas.fila(1);
  int32_t eliminadas = 0;
  int hastaRefresco = PASO_REFRESCO_FILTROS;
  for (int64_t b = 1; b <= total; ++b, apuesta += COLUMNAS_APUESTA) {
    if (--hastaRefresco == 0) {
      hastaRefresco = PASO_REFRESCO_FILTROS;
      plataforma.bombearEventos();
    }
    if (eliminada[b] != 0) continue;
    // Without a branch on the verdict, which is often a coin toss: a kept bet
    // has its 0 written again.
    const bool rechazada = rechaza(apuesta);
    eliminada[b] = rechazada;
    eliminadas += rechazada;
  }
  return eliminadas;
}

// Worker threads that RecorrerApuestasEnHilos may use; 0 = one per core (at
// most 8). Benchmarks set 1 to measure one core.
inline int& HilosReglas() {
  static int hilos = 0;
  return hilos;
}

// How RecorrerApuestasEnHilos starts a worker. Tests replace it to have the
// system refuse a thread, as it does once an account's or a container's
// process limit (RLIMIT_NPROC, TasksMax) is reached.
using ArrancarHilo = std::function<std::jthread(std::function<void()>)>;
inline ArrancarHilo& ArranqueHilosReglas() {
  static ArrancarHilo arrancar = [](std::function<void()> trabajo) {
    return std::jthread(std::move(trabajo));
  };
  return arrancar;
}

// The walk of RecorrerApuestas with the verdicts shared among worker threads,
// for rules whose test of one bet is costly. `nuevaPrueba()` gives each worker
// its own test, callable as `bool(const uint8_t*)` and free to keep state from
// one bet to the next. The bets go in stretches of 16 yields' worth; each
// stretch is split among the workers, and when all are done the calling thread
// yields once for every multiple of PASO_REFRESCO_FILTROS in it, so it yields
// as often as RecorrerApuestas and the window waits at most one stretch. The
// verdict of a bet depends on the bet alone, so the flags and the count are
// those of RecorrerApuestas whatever the number of workers. A worker the
// system refuses to start is no failure: the calling thread judges its share
// after its own, so the result is the same with the workers that did start.
// A failure of a test reaches the caller once every worker of the stretch has
// finished; the workers are joined however the stretch ends.
template <class Fabrica>
int32_t RecorrerApuestasEnHilos(Almacen& almacen, Plataforma& plataforma, const Fabrica& nuevaPrueba) {
  const int64_t total = ApuestasARecorrer(almacen);
  if (total <= 0) return 0;
  constexpr int64_t TRAMO = int64_t{16} * PASO_REFRESCO_FILTROS;
  int hilos = HilosReglas();
  if (hilos <= 0) hilos = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
  hilos = static_cast<int>(std::min<int64_t>(hilos, (total + 999) / 1000));

  using Prueba = decltype(nuevaPrueba());
  std::vector<Prueba> pruebas;
  for (int h = 0; h < hilos; ++h) pruebas.push_back(nuevaPrueba());
  std::vector<int32_t> cuentas(static_cast<size_t>(hilos));
  std::vector<std::exception_ptr> fallos(static_cast<size_t>(hilos));
  std::vector<int> rechazados;
  rechazados.reserve(static_cast<size_t>(hilos));
  uint8_t* const eliminada = almacen.apuestaEliminada.data();
  const Almacen& datos = almacen;
  auto juzgar = [&](int h, int64_t desde, int64_t hasta) {
    try {
      Prueba& rechaza = pruebas[static_cast<size_t>(h)];
      int32_t n = 0;
      for (int64_t b = desde; b <= hasta; ++b) {
        if (eliminada[b] != 0) continue;
        const bool rechazada = rechaza(datos.apuestas.fila(b));
        eliminada[b] = rechazada;
        n += rechazada;
      }
      cuentas[static_cast<size_t>(h)] += n;
    } catch (...) {
      fallos[static_cast<size_t>(h)] = std::current_exception();
    }
  };

  for (int64_t desde = 1; desde <= total; desde += TRAMO) {
    const int64_t hasta = std::min(total, desde + TRAMO - 1);
    const int64_t largo = hasta - desde + 1;
    if (hilos == 1) {
      juzgar(0, desde, hasta);
    } else {
      auto juzgarParte = [&juzgar, desde, largo, hilos](int h) {
        juzgar(h, desde + largo * h / hilos, desde + largo * (h + 1) / hilos - 1);
      };
      // Joined when this block ends, however it ends.
      std::vector<std::jthread> trabajadores;
      trabajadores.reserve(static_cast<size_t>(hilos));
      rechazados.clear();
      for (int h = 1; h < hilos; ++h) {
        try {
          trabajadores.push_back(ArranqueHilosReglas()([&juzgarParte, h] { juzgarParte(h); }));
        } catch (const std::system_error&) {
          rechazados.push_back(h);  // judged here, with the test made for it
        }
      }
      juzgarParte(0);
      for (int h : rechazados) juzgarParte(h);
    }
    for (const std::exception_ptr& f : fallos)
      if (f) std::rethrow_exception(f);
    for (int64_t m = (desde + PASO_REFRESCO_FILTROS - 1) / PASO_REFRESCO_FILTROS;
         m * PASO_REFRESCO_FILTROS <= hasta; ++m)
      plataforma.bombearEventos();
  }
  int32_t eliminadas = 0;
  for (int32_t n : cuentas) eliminadas += n;
  return eliminadas;
}

// A rule is a type with
//   bool Preparar(const Almacen&)        reads the settings; false = stop now
//   bool operator()(const uint8_t*) const the per-bet test; true = reject
template <class Regla>
int32_t AplicarRegla(Almacen& almacen, Plataforma& plataforma) {
  Regla regla;
  if (!regla.Preparar(almacen)) return 0;
  return RecorrerApuestas(almacen, plataforma, regla);
}

// The shape shared by the rules that count the numbers of a bet having one
// property and accept the counts of one set (flag 0 rejects); they stop early
// when the set has no flag.
template <bool (*Propiedad)(int), Banderas06 Almacen::*Aceptadas>
struct ReglaCuenta {
  TablaIndice<uint8_t> tiene{};
  std::array<uint8_t, 8> rechazo{};

  bool Preparar(const Almacen& almacen) {
    const Banderas06& aceptadas = almacen.*Aceptadas;
    if (!HayCondicion(aceptadas)) return false;
    for (int c = 0; c <= NUMEROS_APUESTA; ++c) rechazo[c] = aceptadas[c] == 0;
    tiene = TablaPorIndice<uint8_t>(almacen, Propiedad);
    return true;
  }
  bool operator()(const uint8_t* apuesta) const {
    return rechazo[SumaIndices(tiene, apuesta) & 7];
  }
};

}  // namespace vx
