// Sizes: the multi-file scrutiny of one bet file against a draws file, from
// all 13,983,816 bets of 49 numbers against 10 combinations to 100 bets
// against the 999,999 combinations a run allows; the statistical scrutiny of
// 100,000 bets against 3,000 downloaded draws with their prizes. Items are
// bet-combination pairs.
#include <benchmark/benchmark.h>

#include <random>

#include "core/tabla_apuestas.h"
#include "plataforma_nula.h"
#include "results/multiescrutinio_estadistico.h"
#include "results/multiescrutinio_fichero.h"

namespace {

// Bets in rank order from the first, so every size is the same kind of set.
vx::TablaApuestas Apuestas(int64_t n) {
  vx::TablaApuestas t;
  t.redimensionar(n);
  uint8_t a[6] = {1, 2, 3, 4, 5, 6};
  for (int64_t f = 1; f <= n; ++f) {
    for (int c = 0; c < 6; ++c) t(f, c + 1) = a[c];
    int i = 5;
    while (i >= 0 && a[i] == 49 - (5 - i)) --i;
    if (i < 0) break;
    ++a[i];
    for (int j = i + 1; j < 6; ++j) a[j] = static_cast<uint8_t>(a[j - 1] + 1);
  }
  return t;
}

vx::TablaApuestas Combinaciones(int64_t c) {
  std::mt19937 g(12345);
  vx::TablaApuestas t;
  t.redimensionar(c);
  std::vector<uint8_t> todos(49);
  for (int i = 0; i < 49; ++i) todos[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
  for (int64_t f = 1; f <= c; ++f) {
    std::shuffle(todos.begin(), todos.end(), g);
    std::sort(todos.begin(), todos.begin() + 6);
    for (int k = 0; k < 6; ++k) t(f, k + 1) = todos[static_cast<size_t>(k)];
  }
  return t;
}

void BM_EscrutarFicheroContraSorteos(benchmark::State& state) {
  const int64_t n = state.range(0);
  const int64_t c = state.range(1);
  const bool detallado = state.range(2) != 0;
  const vx::TablaApuestas apuestas = Apuestas(n);
  const vx::TablaApuestas combinaciones = Combinaciones(c);
  vx::bench::PlataformaNula plataforma;
  vx::ControlMultiEscrutinio control;
  vx::TotalesAciertos totales{};
  QByteArray detalle;
  for (auto _ : state) {
    vx::EscrutarFicheroContraSorteos(plataforma, control, apuestas, n, combinaciones, c, totales,
                                     detallado ? &detalle : nullptr);
    benchmark::DoNotOptimize(totales);
  }
  state.SetItemsProcessed(state.iterations() * n * c);
}
BENCHMARK(BM_EscrutarFicheroContraSorteos)
    ->Args({13983816, 10, 0})
    ->Args({100000, 1000, 0})
    ->Args({100, 999999, 1})
    ->Unit(benchmark::kMillisecond);

void BM_EscrutarSorteosHistoricos(benchmark::State& state) {
  const int64_t m = state.range(0);
  const int64_t n = state.range(1);
  const vx::TablaApuestas apuestas = Apuestas(m);
  const vx::TablaApuestas combinaciones = Combinaciones(n);
  vx::ResultadosDescargados sorteos;
  for (int64_t d = 1; d <= n; ++d) {
    vx::CombinacionSorteo comb;
    for (int k = 1; k <= 6; ++k) comb.numeros[static_cast<size_t>(k)] = combinaciones(d, k);
    comb.numeros[7] = static_cast<uint8_t>(d % 49 + 1);
    comb.anio = static_cast<int16_t>(1985 + d / 100);
    comb.sorteo = static_cast<uint8_t>(d % 100 + 1);
    comb.dia = static_cast<uint8_t>(d % 7 + 1);
    sorteos.combinaciones.push_back(comb);
    vx::DatosSorteo s;
    for (auto& cat : s.categorias) cat.premio = 10.5;
    sorteos.sorteos.push_back(s);
  }
  vx::bench::PlataformaNula plataforma;
  vx::ControlMultiEscrutinio control;
  const vx::ConsultaSorteos todo{1985, 2100, 1, 999, 0};
  for (auto _ : state)
    benchmark::DoNotOptimize(vx::EscrutarSorteosHistoricos(plataforma, control, sorteos, n, apuestas, m, todo));
  state.SetItemsProcessed(state.iterations() * m * n);
}
BENCHMARK(BM_EscrutarSorteosHistoricos)->Args({100000, 3000})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
