// "Cálculo de Prueba" without the window, at its largest: 49 marked numbers,
// 13,983,816 bets generated, conditioned, copied to the final bets and given
// a reintegro. Variants: no filter with the reintegro "Al directo" and
// "Aleatorios", and the twelve simple filter rows active in list order.
// "pico_MB" is the peak resident memory of the process so far.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

#include "core/almacen.h"
#include "plataforma_nula.h"
#include "processing/calculo.h"

namespace {

using vx::Almacen;

double PicoMB() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

std::unique_ptr<Almacen> Base49(int16_t tipoReintegro) {
  auto a = std::make_unique<Almacen>();
  a->InicializarFiltros(2026);
  a->tipoJuego = QStringLiteral("PRIMITIVA");
  a->maxNumeroJuego = 49;
  for (int x = 1; x <= 49; ++x) a->numeroMarcado[x] = 1;
  a->reintegroMarcado[3] = 1;
  if (tipoReintegro != 0) a->reintegroMarcado[8] = 1;
  a->tipoReintegro = tipoReintegro;
  return a;
}

// One condition on each simple filter, each keeping most bets.
void DoceFiltros(Almacen& a) {
  for (int fila : {vx::FILA_ALTOSBAJOS, vx::FILA_DECENAS, vx::FILA_DISTANCIAS, vx::FILA_HOMOLOGOS,
                   vx::FILA_PARESIMPARES, vx::FILA_SEGUIDOS, vx::FILA_SUMAS, vx::FILA_TERMINACIONES,
                   vx::FILA_EXTERIORESINTERIORES, vx::FILA_SUPERIORESINFERIORES,
                   vx::FILA_COLINDANTES, vx::FILA_SUMASPORTRIOS})
    a.filtroActivo[fila] = true;
  for (int c = 1; c <= 5; ++c) a.aciertos0124[c] = 1;
  for (int c = 0; c <= 3; ++c) a.aciertos4049[c] = 1;
  a.distancia16Minima = 10, a.distancia16Maxima = 48;
  for (int c = 0; c <= 3; ++c) a.homologosAcertados[c] = 1;
  for (int c = 1; c <= 5; ++c) a.paresActivos[c] = 1;
  for (int c = 0; c <= 3; ++c) a.numerosSeguidos[c] = 1;
  a.sumaMinima[1] = 60, a.sumaMaxima[1] = 240;
  for (int c = 0; c <= 2; ++c) a.terminadosEn[7][c] = 1;
  for (int c = 1; c <= 6; ++c) a.exterioresInterioresActivos[c] = 1;
  for (int c = 1; c <= 5; ++c) a.superioresInferioresActivos[c] = 1;
  for (int c = 0; c <= 5; ++c) a.colindantesAcertados[c] = 1;
  a.sumaMinimaT1[1] = 6, a.sumaMaximaT1[1] = 110;
}

void Calcular(benchmark::State& state, Almacen& a) {
  vx::bench::PlataformaNula p;
  vx::EventosCalculo eventos;
  for (auto _ : state) {
    const auto r = vx::CondicionarApuestas(a, p, eventos);
    if (r != vx::ResultadoCalculo::Completo) state.SkipWithError("el cálculo no terminó");
    benchmark::DoNotOptimize(a.apuestasFinales.datos().data());
  }
  state.SetItemsProcessed(state.iterations() * a.numApuestas);
  state.counters["iniciales"] = a.numApuestas;
  state.counters["condicionadas"] = static_cast<double>(a.contadorCondicionadas);
  state.counters["finales"] = static_cast<double>(a.contadorReducidas);
  state.counters["pico_MB"] = PicoMB();
}

void BM_CalculoSinFiltrosAlDirecto(benchmark::State& state) {
  auto a = Base49(0);
  Calcular(state, *a);
}

void BM_CalculoSinFiltrosAleatorios(benchmark::State& state) {
  auto a = Base49(2);
  Calcular(state, *a);
}

void BM_CalculoDoceFiltros(benchmark::State& state) {
  auto a = Base49(1);
  DoceFiltros(*a);
  Calcular(state, *a);
}

BENCHMARK(BM_CalculoSinFiltrosAlDirecto)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CalculoSinFiltrosAleatorios)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CalculoDoceFiltros)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
