// Sizes: a statistics file of every draw of a game since 1985 (12,000 lines,
// more than six draws a week for forty years) and one of 1,000,000 lines;
// loading it and counting one statistic over all its draws.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "core/ficheros.h"
#include "plataforma_nula.h"
#include "tools/estadisticas_calculo.h"
#include "tools/estadisticas_fichero.h"

namespace {

// Writes `lineas` generated draws to sorteos.txt inside `dir` and returns its path. The file
// exists only while `dir` lives.
QString EscribirFichero(const QTemporaryDir& dir, int lineas) {
  std::vector<vx::CombinacionSorteo> sorteos(static_cast<size_t>(lineas));
  for (int i = 0; i < lineas; ++i) {
    vx::CombinacionSorteo& c = sorteos[static_cast<size_t>(i)];
    // Steps of 8 keep the six numbers distinct, because 8..48 are all below 49. For example, i = 0
    // gives 9, 17, 25, 33, 41, 49.
    for (size_t k = 1; k <= 6; ++k) c.numeros[k] = static_cast<uint8_t>((i * 7 + k * 8) % 49 + 1);
    // Assumes 312 draws a year. With 12,000 lines the years run 1985..2023.
    c.anio = static_cast<int16_t>(1985 + i / 312);
    // The two modulos keep the draw number in 1..255 so it fits uint8_t. For example, i % 312 =
    // 260 gives 6.
    c.sorteo = static_cast<uint8_t>(i % 312 % 255 + 1);
    c.dia = static_cast<uint8_t>(i % 7 + 1);
  }
  const QString ruta = dir.filePath(QStringLiteral("sorteos.txt"));
  vx::EscribirFicheroEstadisticas(ruta, sorteos, nullptr);
  return ruta;
}

void BM_CargarFicheroEstadisticas(benchmark::State& estado) {
  QTemporaryDir dir;
  const auto lineas = static_cast<int>(estado.range(0));
  const QString ruta = EscribirFichero(dir, lineas);
  vx::bench::PlataformaNula plataforma;
  for (auto _ : estado) {
    // A fresh object on each iteration makes every load start from empty data.
    vx::DatosFicheroEstadisticas datos;
    vx::CargarFicheroEstadisticas(datos, ruta, plataforma);
    benchmark::DoNotOptimize(datos.sorteos.n);
  }
  estado.SetItemsProcessed(estado.iterations() * lineas);
}
// Each Arg is a line count, read back through range(0).
BENCHMARK(BM_CargarFicheroEstadisticas)->Arg(12000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_EstadisticaSumas(benchmark::State& estado) {
  QTemporaryDir dir;
  const auto lineas = static_cast<int>(estado.range(0));
  vx::bench::PlataformaNula plataforma;
  vx::DatosFicheroEstadisticas datos;
  vx::CargarFicheroEstadisticas(datos, EscribirFichero(dir, lineas), plataforma);
  // The generated years, from 1985, and draw numbers, 1..255, fall inside this query's 1985..9999
  // and 0..255 pairs.
  const vx::ConsultaSorteos todo{1985, 9999, 0, 255, 0};
  for (auto _ : estado)
    benchmark::DoNotOptimize(vx::CalcularEstadisticaSUMAS(datos.sorteos, datos.sorteos.n, todo));
  estado.SetItemsProcessed(estado.iterations() * lineas);
}
BENCHMARK(BM_EstadisticaSumas)->Arg(12000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
