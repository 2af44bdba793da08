// Sizes: the final-bets listing of every one of the 13,983,816 bets of six
// numbers of 49 (about 196 MB of text), and the settings report with all 19
// filters on and every group in use.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "core/almacen.h"
#include "core/combinatoria.h"
#include "plataforma_nula.h"
#include "processing/informe_filtros.h"
#include "processing/informe_resumen.h"

namespace {

class PlataformaTemporal : public vx::bench::PlataformaNula {
 public:
  QString carpetaPrograma() override { return dir_.path(); }

 private:
  QTemporaryDir dir_;
};

void BM_ListadoTodasLasApuestas(benchmark::State& state) {
  PlataformaTemporal plataforma;
  vx::Almacen almacen;
  almacen.numNumerosSeleccionados = 49;
  almacen.numerosSeleccionados.assign(50, 0);
  for (int i = 1; i <= 49; ++i) almacen.numerosSeleccionados[i] = static_cast<uint8_t>(i);
  // With 1..49 selected the index form is the bets' real numbers.
  vx::GenerarCombinaciones(almacen, plataforma, 6, 6);
  almacen.apuestasFinales = almacen.apuestas;
  almacen.contadorReducidas = vx::TOTAL_COMBINACIONES;
  for (auto _ : state) benchmark::DoNotOptimize(vx::MostrarApuestasBlocNotas(almacen, plataforma));
  state.SetItemsProcessed(state.iterations() * vx::TOTAL_COMBINACIONES);
}
BENCHMARK(BM_ListadoTodasLasApuestas)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_InformeFiltrosCompleto(benchmark::State& state) {
  vx::Almacen a;
  a.InicializarFiltros(2025);
  a.tipoJuego = QStringLiteral("PRIMITIVA");
  a.filtroActivo.fill(true);
  for (int g = 1; g <= vx::MAX_GRUPOS; ++g) {
    a.aciertosGRUPOS[g].fill(1);
    a.numerosGRUPOS[g].fill(1);
    a.aciertosGRUPOSENTRELIMITES[g].fill(1);
    a.numerosGRUPOSENTRELIMITES[g].fill(1);
    a.subgruposGRURELACIONADOS[g].fill(1);
    a.condicionesGRURELACIONADOS[g].fill(1);
  }
  for (auto _ : state) benchmark::DoNotOptimize(vx::TextoInformeFiltros(a));
}
BENCHMARK(BM_InformeFiltrosCompleto)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
