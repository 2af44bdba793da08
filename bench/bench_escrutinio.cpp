// Scrutiny of every six of 49 numbers (n = 49 marks, 13,983,816 bets) against
// a winning combination with complementario, and the prize-tickets report of
// the same set (1,747,977 tickets of 8).
#include <benchmark/benchmark.h>

#include "core/almacen.h"
#include "plataforma_nula.h"
#include "results/escrutinio.h"
#include "results/informe_premios.h"

namespace {

// Builds every 6-of-49 combination directly, in ascending lexicographic order, once, through a
// static local initialised by the lambda.
const vx::TablaApuestas& TodasLasApuestas() {
  static const vx::TablaApuestas tabla = [] {
    vx::TablaApuestas t;
    t.redimensionar(vx::TOTAL_COMBINACIONES);
    int64_t f = 0;
    // Each upper limit leaves room for the later numbers: a stops at 44 so that b..g can still be
    // 45..49.
    for (int a = 1; a <= 44; ++a)
      for (int b = a + 1; b <= 45; ++b)
        for (int c = b + 1; c <= 46; ++c)
          for (int d = c + 1; d <= 47; ++d)
            for (int e = d + 1; e <= 48; ++e)
              for (int g = e + 1; g <= 49; ++g) {
                // Pre-increment fills rows 1..TOTAL_COMBINACIONES, matching the 1-based table.
                uint8_t* fila = t.fila(++f);
                fila[0] = a, fila[1] = b, fila[2] = c, fila[3] = d, fila[4] = e, fila[5] = g;
                // The seventh byte is the reintegro, cycling 1,2,...,9,0 with the row number.
                fila[6] = static_cast<uint8_t>(f % 10);
              }
    return t;
  }();
  return tabla;
}

vx::Almacen Sorteo() {
  vx::Almacen a;
  a.tipoJuego = QStringLiteral("PRIMITIVA");
  // Copied into positions 1..6 of combinacionGanadora; slot 0 is not set.
  const uint8_t ganadora[] = {3, 17, 25, 30, 41, 44};
  for (int p = 1; p <= 6; ++p) a.combinacionGanadora[p] = ganadora[p - 1];
  a.complementarioGanador = 9;
  return a;
}

void BM_Escrutar_49Numeros_TodasLasApuestas(benchmark::State& state) {
  const vx::TablaApuestas& t = TodasLasApuestas();
  const vx::Almacen a = Sorteo();
  vx::bench::PlataformaNula p;
  for (auto _ : state) {
    const vx::ResultadoEscrutinio r = vx::EscrutarApuestas(a, p, t, vx::TOTAL_COMBINACIONES, 4);
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations() * vx::TOTAL_COMBINACIONES);
}
BENCHMARK(BM_Escrutar_49Numeros_TodasLasApuestas)->Unit(benchmark::kMillisecond);

void BM_TextoBoletosPremiados_49Numeros_TodasLasApuestas(benchmark::State& state) {
  const vx::TablaApuestas& t = TodasLasApuestas();
  const vx::Almacen a = Sorteo();
  for (auto _ : state) {
    const QByteArray texto = vx::TextoBoletosPremiados(a, t, vx::TOTAL_COMBINACIONES);
    benchmark::DoNotOptimize(texto.size());
  }
  state.SetItemsProcessed(state.iterations() * vx::TOTAL_COMBINACIONES);
}
BENCHMARK(BM_TextoBoletosPremiados_49Numeros_TodasLasApuestas)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
