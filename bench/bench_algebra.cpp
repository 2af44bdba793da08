// Sizes: two systems of 13,983,816 bets each (every combination of 6 of 49,
// system 2 shuffled), the largest the algebra window loads; and the analysis
// count over 13,983,816 final bets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "core/almacen.h"
#include "core/combinatoria.h"
#include "plataforma_nula.h"
#include "tools/algebra.h"
#include "tools/analisis.h"

namespace {

// Holds two systems of every 6-of-49 bet: uno in generation order, dos with the same rows in a
// fixed shuffled order.
struct Sistemas {
  vx::SistemaAlgebra uno, dos;
  Sistemas() {
    vx::Almacen a;
    vx::bench::PlataformaNula p;
    a.numNumerosSeleccionados = 49;
    // Slot 0 is unused and numbers sit in slots 1..49, so the vector needs 50 entries.
    a.numerosSeleccionados.assign(50, 0);
    for (int i = 1; i <= 49; ++i) a.numerosSeleccionados[i] = static_cast<uint8_t>(i);
    vx::GenerarCombinaciones(a, p, 6, 6);
    // Index form of 1..49 is the real numbers.
    uno.apuestas = a.apuestas;
    uno.numApuestas = vx::TOTAL_COMBINACIONES;
    // dos gets a table of the same size, and the loop below overwrites each of its rows.
    dos.apuestas = a.apuestas;
    dos.numApuestas = vx::TOTAL_COMBINACIONES;
    std::vector<int32_t> orden(vx::TOTAL_COMBINACIONES);
    // Rows are numbered from 1, so orden holds 1..N; the fixed seed 7 gives every run the same
    // permutation.
    for (int32_t i = 0; i < vx::TOTAL_COMBINACIONES; ++i) orden[static_cast<size_t>(i)] = i + 1;
    std::shuffle(orden.begin(), orden.end(), std::mt19937(7));
    for (int32_t i = 0; i < vx::TOTAL_COMBINACIONES; ++i)
      std::copy_n(uno.apuestas.fila(orden[static_cast<size_t>(i)]), 7, dos.apuestas.fila(i + 1));
  }
};

// The function-local static builds both systems on the first call only, and both benchmarks share
// them.
Sistemas& Datos() {
  static Sistemas s;
  return s;
}

void BM_Algebra(benchmark::State& state) {
  Sistemas& s = Datos();
  vx::bench::PlataformaNula p;
  // DenseRange registers one run per value 0..NUM_OPERACIONES_ALGEBRA-1, and each value is taken
  // as an operation.
  const auto op = static_cast<vx::OperacionAlgebra>(state.range(0));
  vx::ResultadoAlgebra r;
  for (auto _ : state) {
    // The sort orders system 2, the shuffled one, as system 1.
    vx::EjecutarOperacionAlgebra(op, op == vx::OperacionAlgebra::Ordenar ? s.dos : s.uno, s.dos,
                                 false, r, p);
    benchmark::DoNotOptimize(r.numApuestas);
  }
  // Each iteration reads two systems of TOTAL_COMBINACIONES bets.
  state.SetItemsProcessed(state.iterations() * 2 * int64_t{vx::TOTAL_COMBINACIONES});
  // Holds the result size of the last iteration.
  state.counters["resultado"] = r.numApuestas;
  // The platform counts bombeos over all iterations, so dividing by the iteration count gives the
  // count per call.
  state.counters["bombeos"] = static_cast<double>(p.bombeos) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Algebra)
    ->ArgName("operacion")
    ->DenseRange(0, vx::NUM_OPERACIONES_ALGEBRA - 1)
    ->Unit(benchmark::kMillisecond);

void BM_ContarAnalisis(benchmark::State& state) {
  Sistemas& s = Datos();
  for (auto _ : state)
    benchmark::DoNotOptimize(vx::ContarApariciones(s.uno.apuestas, vx::TOTAL_COMBINACIONES));
  state.SetItemsProcessed(state.iterations() * int64_t{vx::TOTAL_COMBINACIONES});
}
BENCHMARK(BM_ContarAnalisis)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
