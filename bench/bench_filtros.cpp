// The twelve simple filter rules over every bet of 49 marked numbers
// (13,983,816 bets of six), each with a condition set; then all twelve in list
// order, each skipping what the rows above removed. The counter "eliminadas"
// is the number of bets the rule (or the whole list) removed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "core/almacen.h"
#include "core/combinatoria.h"
#include "filters/reglas.h"
#include "plataforma_nula.h"

namespace {

using vx::Almacen;

void Aceptar(vx::Banderas06& b, int desde, int hasta) {
  for (int c = desde; c <= hasta; ++c) b[c] = 1;
}

// Settings of every simple filter, each one removing a fair share of the bets.
void Condiciones(Almacen& a) {
  Aceptar(a.aciertos0124, 2, 4);
  Aceptar(a.aciertos0109, 0, 2);
  for (int f = 4; f <= 10; ++f) a.figurasDecenas[f] = 1;
  a.distancia12Minima = 1, a.distancia12Maxima = 20;
  a.distancia16Minima = 20, a.distancia16Maxima = 45;
  Aceptar(a.homologosAcertados, 1, 2);
  Aceptar(a.paresActivos, 2, 4);
  Aceptar(a.numerosSeguidos, 1, 2);
  for (int f = 8; f <= 11; ++f) a.figurasSeguidos[f] = 1;
  a.sumaMinima[1] = 100, a.sumaMaxima[1] = 200;
  for (int f = 5; f <= 10; ++f) a.figurasTerminaciones[f] = 1;
  a.sumaTerminacionesMinimo = 10, a.sumaTerminacionesMaximo = 45;
  Aceptar(a.terminadosEn[0], 0, 1);
  Aceptar(a.exterioresInterioresActivos, 2, 4);
  Aceptar(a.superioresInferioresActivos, 2, 4);
  a.colindantesAcertados[0] = a.colindantesAcertados[2] = a.colindantesAcertados[3] = 1;
  a.sumaMinimaT1[1] = 20, a.sumaMaximaT1[1] = 70;
  a.sumaMinimaT2[1] = 70, a.sumaMaximaT2[1] = 130;
}

Almacen& Todas49() {
  static std::unique_ptr<Almacen> a = [] {
    auto a = std::make_unique<Almacen>();
    vx::bench::PlataformaNula p;
    a->InicializarFiltros(2026);
    a->numNumerosSeleccionados = 49;
    a->numerosSeleccionados.assign(50, 0);
    for (int i = 1; i <= 49; ++i) a->numerosSeleccionados[i] = static_cast<uint8_t>(i);
    a->numApuestas = vx::GenerarCombinaciones(*a, p, 6, 6);
    a->apuestaEliminada.assign(static_cast<size_t>(a->numApuestas) + 1, 0);
    Condiciones(*a);
    return a;
  }();
  return *a;
}

// The rows of the simple filters, in list order.
const std::pair<const char*, vx::ReglaFiltro> kReglas[] = {
    {"ALTOSBAJOS", vx::AplicarFiltroALTOSBAJOS},
    {"DECENAS", vx::AplicarFiltroDECENAS},
    {"DISTANCIAS", vx::AplicarFiltroDISTANCIAS},
    {"HOMOLOGOS", vx::AplicarFiltroHOMOLOGOS},
    {"PARESIMPARES", vx::AplicarFiltroPARESIMPARES},
    {"SEGUIDOS", vx::AplicarFiltroSEGUIDOS},
    {"SUMAS", vx::AplicarFiltroSUMAS},
    {"TERMINACIONES", vx::AplicarFiltroTERMINACIONES},
    {"EXTERIORES", vx::AplicarFiltroEXTERIORES},
    {"SUPERIORES", vx::AplicarFiltroSUPERIORES},
    {"COLINDANTES", vx::AplicarFiltroCOLINDANTES},
    {"SUMASPORTRIOS", vx::AplicarFiltroSUMASPORTRIOS},
};

// Every bet back in play, outside the measured time.
void Limpiar(benchmark::State& state, Almacen& a) {
  state.PauseTiming();
  std::fill(a.apuestaEliminada.begin(), a.apuestaEliminada.end(), 0);
  state.ResumeTiming();
}

void BM_Regla(benchmark::State& state, vx::ReglaFiltro regla) {
  Almacen& a = Todas49();
  vx::bench::PlataformaNula p;
  int32_t eliminadas = 0;
  for (auto _ : state) {
    Limpiar(state, a);
    eliminadas = regla(a, p);
    benchmark::DoNotOptimize(eliminadas);
  }
  state.SetItemsProcessed(state.iterations() * a.numApuestas);
  state.counters["eliminadas"] = eliminadas;
}

void BM_DoceEnOrden(benchmark::State& state) {
  Almacen& a = Todas49();
  vx::bench::PlataformaNula p;
  int64_t eliminadas = 0;
  for (auto _ : state) {
    Limpiar(state, a);
    eliminadas = 0;
    for (const auto& [nombre, regla] : kReglas) eliminadas += regla(a, p);
    benchmark::DoNotOptimize(eliminadas);
  }
  state.counters["eliminadas"] = static_cast<double>(eliminadas);
  state.counters["quedan"] = static_cast<double>(a.numApuestas - eliminadas);
}

const bool kRegistradas = [] {
  for (const auto& [nombre, regla] : kReglas)
    benchmark::RegisterBenchmark((std::string("BM_") + nombre).c_str(), BM_Regla, regla)
        ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_DoceEnOrden", BM_DoceEnOrden)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
