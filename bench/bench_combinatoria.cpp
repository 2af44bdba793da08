// Sizes: 49 marked numbers, 13,983,816 bets of six.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "core/almacen.h"
#include "core/combinatoria.h"
#include "plataforma_nula.h"

namespace {

// Selects the numbers 1..n in slots 1..n; slot 0 stays unused, hence n+1 entries.
void seleccionar(vx::Almacen& a, int n) {
  a.numNumerosSeleccionados = static_cast<int16_t>(n);
  a.numerosSeleccionados.assign(n + 1, 0);
  for (int i = 1; i <= n; ++i) a.numerosSeleccionados[i] = static_cast<uint8_t>(i);
}

void BM_GenerarCombinaciones49(benchmark::State& state) {
  vx::Almacen a;
  vx::bench::PlataformaNula p;
  seleccionar(a, 49);
  // Each iteration times a whole regeneration of every 6-of-49 bet into a.apuestas.
  for (auto _ : state) benchmark::DoNotOptimize(vx::GenerarCombinaciones(a, p, 6, 6));
  state.SetItemsProcessed(state.iterations() * vx::TOTAL_COMBINACIONES);
  // Reports the table size after generation in decimal megabytes (bytes / 1e6).
  state.counters["MB"] = static_cast<double>(a.apuestas.datos().size()) / 1e6;
}
BENCHMARK(BM_GenerarCombinaciones49)->Unit(benchmark::kMillisecond);

void BM_CalcularCSN49(benchmark::State& state) {
  vx::Almacen a;
  vx::bench::PlataformaNula p;
  seleccionar(a, 49);
  vx::GenerarCombinaciones(a, p, 6, 6);
  for (auto _ : state) {
    // Summing every result gives DoNotOptimize one value that depends on all the calls.
    int64_t suma = 0;
    // Rows are 1-based, so f runs 1..TOTAL_COMBINACIONES.
    for (int32_t f = 1; f <= vx::TOTAL_COMBINACIONES; ++f)
      suma += vx::CalcularCSN(6, 49, a.apuestas.fila(f));
    benchmark::DoNotOptimize(suma);
  }
  state.SetItemsProcessed(state.iterations() * vx::TOTAL_COMBINACIONES);
}
BENCHMARK(BM_CalcularCSN49)->Unit(benchmark::kMillisecond);

void BM_OrdenarRangos(benchmark::State& state) {
  std::vector<int32_t> rangos(vx::TOTAL_COMBINACIONES);
  std::iota(rangos.begin(), rangos.end(), 1);
  std::mt19937 g(1);
  for (auto _ : state) {
    // The shuffle is kept out of the timing. g carries over between iterations, so each sort gets
    // a new random order.
    state.PauseTiming();
    std::shuffle(rangos.begin(), rangos.end(), g);
    state.ResumeTiming();
    // Both bounds are inclusive: 0 through size-1.
    vx::OrdenarAscendente(rangos, 0, static_cast<int64_t>(rangos.size()) - 1);
  }
  state.SetItemsProcessed(state.iterations() * vx::TOTAL_COMBINACIONES);
}
BENCHMARK(BM_OrdenarRangos)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
