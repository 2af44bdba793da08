// Sizes: the random bet generator over 49 marked numbers, 13,983,816
// combinations shuffled and every one turned into a bet (all but the file
// write); the percentage generator dealing 1,000,000 bets with 43 numbers
// given a percentage.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/almacen.h"
#include "core/tabla_apuestas.h"
#include "plataforma_nula.h"
#include "tools/generador_aleatorio.h"
#include "tools/generador_porcentajes.h"

namespace {

void GeneradorAleatorio49(benchmark::State& estado) {
  vx::bench::PlataformaNula p;
  std::vector<uint8_t> numeros;
  for (int v = 1; v <= 49; ++v) numeros.push_back(static_cast<uint8_t>(v));
  for (auto _ : estado) {
    std::vector<int32_t> orden(static_cast<size_t>(vx::TOTAL_COMBINACIONES) + 1);
    for (int32_t j = 1; j <= vx::TOTAL_COMBINACIONES; ++j) orden[static_cast<size_t>(j)] = j;
    p.aleatorio().sembrar(1);
    vx::BarajarOrden(p.aleatorio(), p, orden);
    vx::TablaApuestas t;
    vx::LlenarApuestasOrdenadas(p, orden, numeros, vx::TOTAL_COMBINACIONES, t);
    benchmark::DoNotOptimize(t.datos().data());
  }
  estado.SetItemsProcessed(estado.iterations() * vx::TOTAL_COMBINACIONES);
}
BENCHMARK(GeneradorAleatorio49)->Unit(benchmark::kMillisecond)->Iterations(1);

void GeneradorPorcentajes(benchmark::State& estado) {
  const int64_t n = 1000000;
  vx::PorcentajesGenerador porcentajes{};
  for (int v = 1; v <= 43; ++v) porcentajes[static_cast<size_t>(v)] = static_cast<int16_t>(v % 13 + 1);
  vx::Aleatorio aleatorio;
  for (auto _ : estado) {
    vx::TablaApuestas t;
    vx::RepartirApuestasXPorcentaje(aleatorio, porcentajes, 49, n, t);
    benchmark::DoNotOptimize(t.datos().data());
  }
  estado.SetItemsProcessed(estado.iterations() * n);
}
BENCHMARK(GeneradorPorcentajes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
