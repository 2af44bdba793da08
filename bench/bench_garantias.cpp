// Guarantees of a final set: "si 6" over every six of 49 numbers
// (13,983,816 scenarios) against 10,000 final bets, and "Todas" (sizes 1..6)
// of 20 numbers against 500 bets. Mini-guarantees (sizes 2..6) of 49 numbers
// against 10,000 final bets and against all 13,983,816 bets of 49 numbers;
// "pausa_max_ms" is the longest stretch without giving the events a turn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>

#include "core/almacen.h"
#include "core/combinatoria.h"
#include "plataforma_nula.h"
#include "processing/garantias.h"

namespace {

// Builds a store with numbers 1..n selected, slot 0 left as 0, plus `finales` final bets, each the
// first six of a shuffled 1..n, sorted ascending. The fixed seed 5 gives every run the same bets,
// which may repeat. n must be at least 6 for the sort range to fit.
vx::Almacen sistema(int n, int finales) {
  vx::Almacen a;
  a.numNumerosSeleccionados = static_cast<int16_t>(n);
  a.numerosSeleccionados.assign(n + 1, 0);
  for (int i = 1; i <= n; ++i) a.numerosSeleccionados[i] = static_cast<uint8_t>(i);
  std::mt19937 g(5);
  std::vector<uint8_t> numeros(n);
  a.apuestasFinales.redimensionar(finales);
  for (int b = 1; b <= finales; ++b) {
    // Refilling with 1..n before each shuffle makes every bet a draw from all n numbers, not from
    // the previous bet's order.
    std::iota(numeros.begin(), numeros.end(), 1);
    std::shuffle(numeros.begin(), numeros.end(), g);
    std::sort(numeros.begin(), numeros.begin() + 6);
    for (int c = 1; c <= 6; ++c) a.apuestasFinales(b, c) = numeros[c - 1];
  }
  return a;
}

void BM_GarantiasSi6_49Numeros_10000Apuestas(benchmark::State& state) {
  vx::Almacen a = sistema(49, 10000);
  vx::bench::PlataformaNula p;
  vx::ControlGarantias control;
  for (auto _ : state) {
    // A fresh statistics object each pass, so no totals carry over between iterations.
    vx::EstadisticasGarantias e;
    // Passes the count of final bets that sistema loaded and the size 6 of the "si 6" guarantee.
    vx::CalcularGarantiasSistemaTotal(a, p, control, 10000, 6, e);
    benchmark::DoNotOptimize(e);
  }
  // Items are scenarios, all TOTAL_COMBINACIONES of them per pass, so the reported rate is
  // scenarios per second.
  state.SetItemsProcessed(state.iterations() * vx::TOTAL_COMBINACIONES);
}
BENCHMARK(BM_GarantiasSi6_49Numeros_10000Apuestas)->Unit(benchmark::kSecond)->Iterations(1);

void BM_GarantiasTodas_20Numeros_500Apuestas(benchmark::State& state) {
  vx::Almacen a = sistema(20, 500);
  vx::bench::PlataformaNula p;
  vx::ControlGarantias control;
  for (auto _ : state) {
    // Every size from 1 to 6 in one pass, each with its own statistics.
    for (int k = 1; k <= 6; ++k) {
      vx::EstadisticasGarantias e;
      vx::CalcularGarantiasSistemaTotal(a, p, control, 500, k, e);
      benchmark::DoNotOptimize(e);
    }
  }
}
BENCHMARK(BM_GarantiasTodas_20Numeros_500Apuestas)->Unit(benchmark::kMillisecond);

void BM_MiniGarantias_49Numeros_10000Apuestas(benchmark::State& state) {
  vx::Almacen a = sistema(49, 10000);
  vx::bench::PlataformaNula p;
  vx::ControlGarantias control;
  for (auto _ : state) benchmark::DoNotOptimize(vx::CalcularMiniGarantias(a, p, control, 6));
}
BENCHMARK(BM_MiniGarantias_49Numeros_10000Apuestas)->Unit(benchmark::kSecond)->Iterations(1);

// Records the longest time between two calls of the event pump.
class PlataformaCronometrada : public vx::bench::PlataformaNula {
 public:
  // The first pump has no earlier time, so only the later ones measure a gap; pumps at 0, 40 and
  // 100 ms leave a longest pause of 60 ms.
  void bombearEventos() override {
    const auto ahora = std::chrono::steady_clock::now();
    if (bombeos > 0) pausaMaxima = std::max(pausaMaxima, ahora - ultimo_);
    ultimo_ = ahora;
    ++bombeos;
  }
  std::chrono::steady_clock::duration pausaMaxima{};

 private:
  std::chrono::steady_clock::time_point ultimo_{};
};

void BM_MiniGarantias_49Numeros_TodasLasApuestas(benchmark::State& state) {
  // Starts with no final bets, fills a.apuestas with every six of 49, and copies them row by row
  // as final bets; the generated table is then emptied so the run works on final bets alone.
  vx::Almacen a = sistema(49, 0);
  vx::bench::PlataformaNula generador;
  vx::GenerarCombinaciones(a, generador, 6, 6);
  a.apuestasFinales.redimensionar(vx::TOTAL_COMBINACIONES);
  for (int32_t b = 1; b <= vx::TOTAL_COMBINACIONES; ++b)
    for (int c = 1; c <= 6; ++c) a.apuestasFinales(b, c) = a.apuestas(b, c);
  a.apuestas.borrar();
  vx::ControlGarantias control;
  PlataformaCronometrada p;
  for (auto _ : state) benchmark::DoNotOptimize(vx::CalcularMiniGarantias(a, p, control, 6));
  // Converts the steady-clock duration to milliseconds for the counter.
  state.counters["pausa_max_ms"] =
      std::chrono::duration<double, std::milli>(p.pausaMaxima).count();
  state.SetItemsProcessed(state.iterations() * vx::TOTAL_COMBINACIONES);
}
BENCHMARK(BM_MiniGarantias_49Numeros_TodasLasApuestas)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
