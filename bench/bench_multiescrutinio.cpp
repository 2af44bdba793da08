// Sizes: the multi-file scrutiny of one bet file against a draws file, from
// all 13,983,816 bets of 49 numbers against 10, 3,000 and the 999,999
// combinations a run allows, to 100 bets against 999,999; the statistical
// scrutiny of 100,000 and of all 13,983,816 bets against 3,000 downloaded
// draws with their prizes. Items are bet-combination pairs.
//
// Arguments: bets, combinations, (multi-file) detail report, the way of
// counting (0 as the sizes choose, which is what the program does; 1 bet by
// bet; 2 by subset counts) and (multi-file) bets in a random order.
//
// Walking every bet for every combination, as the program did before the
// subset counts, takes minutes on 13,983,816 bets x 3,000 draws, so those
// cases are left out here. Measured by hand once on this machine (one core,
// CPU time, other builds running): statistical scrutiny 206 s, multi-file
// scrutiny 60 s; against 999,999 combinations the multi-file scrutiny would
// take about 333 times that, some 5.5 hours.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "core/tabla_apuestas.h"
#include "plataforma_nula.h"
#include "results/multiescrutinio_estadistico.h"
#include "results/multiescrutinio_fichero.h"

namespace {

// Bets in rank order from the first, so every size is the same kind of set;
// `barajadas` puts them in a random order, as a file of no particular order.
vx::TablaApuestas Apuestas(int64_t n, bool barajadas = false) {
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
  if (barajadas) {
    std::mt19937_64 g(1);
    for (int64_t f = n; f > 1; --f) {
      const auto otra = static_cast<int64_t>(1 + g() % static_cast<uint64_t>(f));
      std::swap_ranges(t.fila(f), t.fila(f) + vx::COLUMNAS_APUESTA, t.fila(otra));
    }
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
  const auto metodo = static_cast<vx::MetodoRecuento>(state.range(3));
  const vx::TablaApuestas apuestas = Apuestas(n, state.range(4) != 0);
  const vx::TablaApuestas combinaciones = Combinaciones(c);
  vx::bench::PlataformaNula plataforma;
  vx::ControlMultiEscrutinio control;
  vx::TotalesAciertos totales{};
  QByteArray detalle;
  for (auto _ : state) {
    vx::EscrutarFicheroContraSorteos(plataforma, control, apuestas, n, combinaciones, c, totales,
                                     detallado ? &detalle : nullptr, metodo);
    benchmark::DoNotOptimize(totales);
  }
  state.SetItemsProcessed(state.iterations() * n * c);
}
BENCHMARK(BM_EscrutarFicheroContraSorteos)
    ->Args({13983816, 10, 0, 0, 0})
    ->Args({100000, 1000, 0, 1, 0})
    ->Args({100000, 1000, 0, 0, 0})
    ->Args({100, 999999, 1, 0, 0})
    ->Args({13983816, 3000, 0, 0, 0})
    ->Args({13983816, 3000, 0, 0, 1})
    ->Args({13983816, 999999, 0, 0, 0})
    ->Unit(benchmark::kMillisecond);

void BM_EscrutarSorteosHistoricos(benchmark::State& state) {
  const int64_t m = state.range(0);
  const int64_t n = state.range(1);
  const auto metodo = static_cast<vx::MetodoRecuento>(state.range(2));
  const vx::TablaApuestas apuestas = Apuestas(m);
  const vx::TablaApuestas combinaciones = Combinaciones(n);
  vx::ResultadosDescargados sorteos;
  for (int64_t d = 1; d <= n; ++d) {
    vx::CombinacionSorteo comb;
    for (int k = 1; k <= 6; ++k) comb.numeros[static_cast<size_t>(k)] = combinaciones(d, k);
    comb.numeros[7] = static_cast<decltype(comb.numeros)::value_type>(d % 49 + 1);
    comb.anio = static_cast<decltype(comb.anio)>(1985 + d / 100);
    comb.sorteo = static_cast<decltype(comb.sorteo)>(d % 100 + 1);
    comb.dia = static_cast<decltype(comb.dia)>(d % 7 + 1);
    sorteos.combinaciones.push_back(comb);
    vx::DatosSorteo s;
    for (auto& cat : s.categorias) cat.premio = 10.5;
    sorteos.sorteos.push_back(s);
  }
  vx::bench::PlataformaNula plataforma;
  vx::ControlMultiEscrutinio control;
  const vx::ConsultaSorteos todo{1985, 2100, 1, 999, 0};
  for (auto _ : state)
    benchmark::DoNotOptimize(vx::EscrutarSorteosHistoricos(plataforma, control, sorteos, n, apuestas, m, todo, metodo));
  state.SetItemsProcessed(state.iterations() * m * n);
}
BENCHMARK(BM_EscrutarSorteosHistoricos)
    ->Args({100000, 3000, 1})
    ->Args({100000, 3000, 0})
    ->Args({13983816, 3000, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
