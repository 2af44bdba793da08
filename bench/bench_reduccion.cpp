// The reduction run (rebuild of the conditioned set included), one cycle each:
//   greedy "al 5", every bet of 22 numbers (74,613 bets), engine and the plain
//     reference of the tests;
//   greedy "al 5", every bet of 49 numbers (13,983,816 bets), engine only;
//   greedy "al 4", 22 numbers with about half of the bets removed (37,306
//     bets), engine only (the reference's quadruple flips take many minutes);
//   sequential "al 3", every bet of 30 numbers (593,775 bets), engine and
//     reference;
//   sequential "al 4" and "al 3", every bet of 49 numbers (13,983,816 bets),
//     engine only.
// Counters: "apuestas" = final bets, "condicionadas" = bets reduced,
// "pico_MB" = peak resident memory during the run (the store it works on
// included).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include "core/almacen.h"
#include "core/combinatoria.h"
#include "plataforma_nula.h"
#include "processing/reduccion.h"
// The plain reference lives with the tests; it is compiled into this program
// only to measure against.
#include "../tests/processing/referencia_reduccion.cpp"

namespace {

using vx::Almacen;

std::unique_ptr<Almacen> Sistema(int n, int tipo, bool quitarMitad) {
  auto a = std::make_unique<Almacen>();
  vx::bench::PlataformaNula p;
  a->InicializarFiltros(2026);
  a->numNumerosSeleccionados = static_cast<int16_t>(n);
  a->numerosSeleccionados.assign(static_cast<size_t>(n) + 1, 0);
  for (int i = 1; i <= n; ++i) a->numerosSeleccionados[i] = static_cast<uint8_t>(i);
  a->numApuestas = vx::GenerarCombinaciones(*a, p, 6, 6);
  a->apuestaEliminada.assign(static_cast<size_t>(a->numApuestas) + 1, 0);
  int64_t m = 0;
  for (int32_t i = 1; i <= a->numApuestas; ++i) {
    int suma = 0;
    for (int c = 1; c <= 6; ++c) suma += a->apuestas(i, c);
    // An odd sum of positions removes about half of the bets.
    a->apuestaEliminada[i] = quitarMitad && suma % 2 == 1;
    m += a->apuestaEliminada[i] == 0;
  }
  a->sinEliminadas = m == a->numApuestas;
  a->contadorIniciales = a->numApuestas;
  a->contadorCondicionadas = m;
  a->tipoReduccion = static_cast<int16_t>(tipo);
  a->porcentajeReduccion = 100;
  a->activarCiclos = 0;
  a->apuestas.borrar();  // the run generates them again, as the window does
  return a;
}

// Forgets the peak resident memory so far, so the next reading is that of
// the run alone.
void ReiniciarPico() { std::ofstream("/proc/self/clear_refs") << "5"; }

double PicoMB() {
  std::ifstream estado("/proc/self/status");
  std::string linea;
  while (std::getline(estado, linea))
    if (linea.rfind("VmHWM:", 0) == 0) return std::stod(linea.substr(6)) / 1024.0;
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

template <class Motor>
void Reducir(benchmark::State& state, int n, int tipo, bool quitarMitad) {
  const std::unique_ptr<Almacen> base = Sistema(n, tipo, quitarMitad);
  int64_t finales = 0;
  double pico = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto a = std::make_unique<Almacen>(*base);
    vx::bench::PlataformaNula p;
    vx::ProgresoReduccion progreso;
    ReiniciarPico();
    state.ResumeTiming();
    Motor motor(*a, p, progreso);
    motor.ProcesarSistema();
    finales = a->apuestasFinales.filas();
    state.PauseTiming();
    pico = std::max(pico, PicoMB());
    a.reset();
    state.ResumeTiming();
  }
  state.counters["apuestas"] = static_cast<double>(finales);
  state.counters["condicionadas"] = static_cast<double>(base->contadorCondicionadas);
  state.counters["pico_MB"] = pico;
}

using Motor = vx::MotorReduccion;
using Referencia = vx::prueba::ReferenciaReduccion;

void BM_Al5_22(benchmark::State& s) { Reducir<Motor>(s, 22, 1, false); }
void BM_Al5_22_Referencia(benchmark::State& s) { Reducir<Referencia>(s, 22, 1, false); }
void BM_Al4_22_MitadQuitada(benchmark::State& s) { Reducir<Motor>(s, 22, 2, true); }
void BM_Al3_30_Secuencial(benchmark::State& s) { Reducir<Motor>(s, 30, 3, false); }
void BM_Al3_30_Secuencial_Referencia(benchmark::State& s) { Reducir<Referencia>(s, 30, 3, false); }
void BM_Al5_49(benchmark::State& s) { Reducir<Motor>(s, 49, 1, false); }
void BM_Al4_49_Secuencial(benchmark::State& s) { Reducir<Motor>(s, 49, 2, false); }
void BM_Al3_49_Secuencial(benchmark::State& s) { Reducir<Motor>(s, 49, 3, false); }

BENCHMARK(BM_Al5_22)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Al5_22_Referencia)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Al4_22_MitadQuitada)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Al3_30_Secuencial)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Al3_30_Secuencial_Referencia)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Al5_49)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Al4_49_Secuencial)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Al3_49_Secuencial)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
