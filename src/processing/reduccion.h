#pragma once
// The reduction engine of the processing window: the run that rebuilds the
// conditioned set, normalises the reduction settings and reduces the set by
// greedy coverage with cycles or sequentially, and the exact-count adjustment.
//
// Bets are handled as position masks and colexicographic ranks
// (processing/rango_apuestas.h): a coverage counter, a covered flag and a
// conditioned flag per rank, neighbours enumerated directly, and a max-bound
// tree over the visiting order to find the next bet to choose. The bets
// chosen, their order, the cycle count and the stop behaviour are those of the
// plain algorithms (key tables, pair and quadruple flips, comparison with every
// earlier choice), which the tests keep as a reference.
//
// Runs headless: progress goes to a ProgresoReduccion, the stop request comes
// from it, and the event loop gets control through Plataforma::bombearEventos().

#include <cstdint>
#include <memory>
#include <vector>

#include "processing/progreso_reduccion.h"

namespace vx {

class Plataforma;

// Greedy "al 5" and "al 4" stop above this many selected numbers (the
// sequential reduction takes over).
inline constexpr int MAX_NUMEROS_COBERTURA_AL_4 = 22;
inline constexpr int TIPO_PRONOSTICO_DESDE_ARCHIVO = 2;

// The settings a reduction reads, after normalisation.
struct AjustesReduccion {
  int radio = 0;               // greedy: flag distance 0, 2, 4; sequential: misses 0..4
  int16_t porcentajePedido = 100;
  int32_t apuestasPedidas = 1;
  bool modoNumeroApuestas = false;
  bool ciclosActivos = true;
  bool modoAleatorio = false;
  bool apuestasExactas = false;
};

enum class AlgoritmoReduccion { Ninguno, Cobertura, Secuencial };

// Which reduction a run uses for N selected numbers, the forecast type and the
// reduction type; `radio` receives the greedy distance or the sequential misses.
AlgoritmoReduccion ElegirAlgoritmo(int numNumeros, int tipoPronostico, int tipoReduccion,
                                   int* radio);

// Fills `p` for the bets in rows 1..filas of `tabla`; `indices` true when the
// rows hold positions into numerosSeleccionados, false when real numbers.
void CalcularPorcentajes(const Almacen& almacen, const TablaApuestas& tabla, int64_t filas,
                         bool indices, const QString& titulo, PorcentajesNumeros& p);

class MotorReduccion {
 public:
  MotorReduccion(Almacen& almacen, Plataforma& plataforma, ProgresoReduccion& progreso);
  ~MotorReduccion();
  MotorReduccion(const MotorReduccion&) = delete;
  MotorReduccion& operator=(const MotorReduccion&) = delete;

  // One reduction run. Reports its own errors ("ERROR: ..."); the final bets
  // are then those of the best finished cycle, or what they held before.
  void ProcesarSistema();
  // The window's full run: ProcesarSistema, then, when the exact count is on
  // and the run wrote a result, AjustarApuestas and MostrarPorcentajesDespues.
  void CalcularSistema();

  // Trims or completes the final bets to numApuestasReduccion. Builds the new
  // set aside and replaces the final bets only when it is whole; reports a
  // failure with "ERROR: ..." and leaves the final bets as they were.
  void AjustarApuestas();
  void MostrarPorcentajesAntes();
  void MostrarPorcentajesDespues();

  // True when the last run wrote a result into the final bets.
  bool resultadoEscrito() const { return resultadoEscrito_; }
  // Cycles counted by the last run (the window's "Ciclo Actual").
  double numCiclos() const { return numCiclos_; }
  // The coverage counter of conditioned row `fila` (1..M) as the count of the
  // last greedy run left it; 0 when it did not run or was stopped.
  int32_t contadorInicial(int64_t fila) const;

  struct Estado;  // the run's tables

 private:
  bool PrepararConjunto();
  void ReducirPorCobertura();
  void ReducirSecuencial();
  template <class Cobertura>
  void CiclosSecuenciales(Cobertura& cobertura, std::vector<int32_t>& orden);
  void BarajarOrden(std::vector<int32_t>& orden, int32_t n);
  void EscribirResultado(const std::vector<uint32_t>& rangos, int64_t r);

  Almacen& almacen_;
  Plataforma& plataforma_;
  ProgresoReduccion& progreso_;
  AjustesReduccion ajustes_;
  std::unique_ptr<Estado> estado_;
  double numCiclos_ = 0;
  bool resultadoEscrito_ = false;
};

}  // namespace vx
