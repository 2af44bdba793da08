#pragma once
// The test calculation: from the marked numbers (or the imported bets) to the
// final bets with their reintegro or sueño. The main window locks and unlocks
// itself and shows progress through EventosCalculo; the reduction is reached
// through the same interface, so the driver runs headless in tests and
// benchmarks.

#include <QString>
#include <cstdint>

namespace vx {

struct Almacen;
class Plataforma;

// ---- Marks and counters ----

// Marked numbers among 1..maxNumeroJuego.
int16_t ContarNumerosMarcados(const Almacen& almacen);
// numerosSeleccionados (1..numNumerosSeleccionados) from the marks, ascending.
void CargarNumerosSeleccionados(Almacen& almacen);
// Counters from the marks: n numbers, initial = conditioned = C(n, 6), reduced = 0.
void ActualizarContadores(Almacen& almacen);

// ---- Filter rows ----

// Rows 5, 11, 12, 13 and 17: filters that do not apply to EURODREAMS.
bool FilaNoPermitidaEurodreams(int fila);
// Switches those rows off when the game is EURODREAMS.
void DesactivarFiltrosNoPermitidos(Almacen& almacen);
// What the conditioned counter shows while the rule of row `fila` runs.
QString TextoEstadoFiltro(int fila);
// Bets removed by every row in the last calculation (rows that did not run count 0).
int64_t TotalEliminadas(const Almacen& almacen);

// ---- Reintegros and sueños ----

// True when the marks allow a calculation or a save; shows its own message
// otherwise. Only for PRIMITIVA and EURODREAMS.
bool ValidarReintegros(const Almacen& almacen, Plataforma& plataforma);
// Column 7 of final bets 1..contadorReducidas. With no value marked the column
// is left as the previous stage wrote it.
void AsignarReintegros(Almacen& almacen, Plataforma& plataforma);

// ---- The calculation ----

class EventosCalculo {
 public:
  virtual ~EventosCalculo() = default;
  // Before the bets are built: lock the window, start the counter animation.
  virtual void calculoBloqueado() {}
  // Every count was reset and the rule of row `fila` is about to run.
  virtual void filtroEmpezado(int fila) { (void)fila; }
  // After the filters, or after a failure: unlock, stop the animation.
  virtual void calculoDesbloqueado() {}
  // Reduces the conditioned set into apuestasFinales and contadorReducidas.
  // Returns true when the result is to be saved at once. The default keeps
  // every conditioned bet.
  virtual bool reducir(Almacen& almacen, Plataforma& plataforma);
  // Saves the final bets (asked for by reducir()).
  virtual void guardarCombinacion() {}
};

// Runs every active filter row 0..18 in list order over `apuestas`; stores each
// row's count in eliminadasPorFiltro (SIN_CUENTA for a row that did not run)
// and returns their sum.
int64_t AplicarFiltrosActivos(Almacen& almacen, Plataforma& plataforma, EventosCalculo& eventos);

// The surviving bets of `apuestas`, packed into apuestasCondicionadas; returns
// their count. Imported bets keep column 7 and the full row count.
int64_t EmpaquetarCondicionadas(Almacen& almacen, bool importadas);
// The first m conditioned bets, in real numbers, into apuestasFinales; column 7
// copied for imported bets, 0 otherwise. Sets contadorReducidas = m.
void CopiarCondicionadasAFinales(Almacen& almacen, int64_t m, bool importadas);

// When the reduction row is on and a level, a number of bets or a share under
// 100 % is asked for.
bool ReduccionPedida(const Almacen& almacen);

enum class ResultadoCalculo { Rechazado, Error, Completo };

// "Cálculo de Prueba": checks, bets, filters, conditioned set, reduction or
// copy, reintegros. Reports every failure itself.
ResultadoCalculo CondicionarApuestas(Almacen& almacen, Plataforma& plataforma,
                                     EventosCalculo& eventos);

}  // namespace vx
