/*
 * Runs the guarantees button over an EstadoGarantias; every computation goes through Medir, which
 * empties the statistics and captions, redraws the window, computes, and fills the table only on
 * completion. Option 0 measures one subset size or, with the selector on "Todas", sizes 1..6 in
 * turn, writing a report after each finished size. Options 1 and 2 measure the conditioned bets
 * against the final ones. The store's 64-bit counters are clamped before they reach the
 * computations.
 */
#include "processing/garantias_ejecucion.h"

#include <algorithm>
#include <limits>

#include "core/almacen.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

// Negative counters become 0 and counters above 2147483647 become that maximum instead of
// wrapping; e.g. 3000000000 gives 2147483647.
int32_t contador(int64_t valor) {
  return static_cast<int32_t>(std::clamp<int64_t>(valor, 0, std::numeric_limits<int32_t>::max()));
}

// Reset, compute, and show the results only when the computation finished:
// a stopped one leaves the emptied display.
template <class Calcular>
FinCalculo Medir(ControlEjecucionGarantias& control, EstadoGarantias& estado, Calcular&& calcular) {
  // The window is redrawn straight after emptying, so while the computation runs it shows nothing
  // left from the previous run.
  ReiniciarResultados(estado);
  control.mostrarEstado();
  int64_t total = 0;
  // The computation writes the scenario count into `total` through its pointer argument; the table
  // needs it for the percentages.
  const FinCalculo fin = calcular(total);
  if (fin == FinCalculo::Completado) {
    MostrarTablaGarantias(estado.tabla, estado.estadisticas, total, estado.indiceSelector);
    control.mostrarEstado();
  }
  return fin;
}

FinCalculo CalcularTamano(Almacen& almacen, Plataforma& plataforma,
                          ControlEjecucionGarantias& control, EstadoGarantias& estado, int k) {
  return Medir(control, estado, [&](int64_t& total) {
    return CalcularGarantiasSistemaTotal(almacen, plataforma, control,
                                         contador(almacen.contadorReducidas), k,
                                         estado.estadisticas, &total);
  });
}

}  // namespace

void SeleccionarTamano(EstadoGarantias& estado, int indice) {
  // Out-of-range indexes are pulled to the ends: 9 selects 6 and -1 selects "Todas".
  estado.indiceSelector = std::clamp(indice, 0, 6);
  MostrarFilasParaTamano(estado.tabla, estado.indiceSelector);
}

void ReiniciarResultados(EstadoGarantias& estado) {
  estado.estadisticas.ReiniciarEstadisticas();
  LimpiarResultados(estado.tabla);
}

void CambiarOpcion(EstadoGarantias& estado, int opcion) {
  estado.opcion = std::clamp(opcion, 0, 2);
  if (estado.opcion != OPCION_SISTEMA_TOTAL) SeleccionarTamano(estado, 6);
  ReiniciarResultados(estado);
}

void DetenerGarantias(ControlGarantias& control, TablaGarantias& tabla) {
  control.detener = true;
  if (tabla.resumen.isEmpty()) tabla.resumen = MENSAJE_GARANTIAS_DETENIDO;
}

FinCalculo EjecutarGarantias(Almacen& almacen, Plataforma& plataforma,
                             ControlEjecucionGarantias& control, EstadoGarantias& estado) {
  control.mostrarTituloProgreso(QStringLiteral("Calculando garantías y porcentajes ..."));
  // A previous Stop leaves the flag set, and the computations poll it, so it is cleared before any
  // size starts.
  control.detener = false;
  control.mostrarProgreso(0);

  if (estado.opcion == OPCION_SISTEMA_TOTAL && estado.indiceSelector == SELECTOR_TODAS) {
    FinCalculo fin = FinCalculo::Completado;
    for (int k = 1; k <= 6; ++k) {
      SeleccionarTamano(estado, k);
      fin = CalcularTamano(almacen, plataforma, control, estado, k);
      // Only a finished size is written: a stopped one would replace a good
      // report of that size with an empty table.
      if (fin == FinCalculo::Completado)
        GenerarInformeTabulado(plataforma, estado.tabla, estado.estadisticas, false, false);
      // A stop pressed during a size too short to poll the flag lets that
      // size finish; no further size starts.
      if (control.detener) break;
    }
    // "Todas" shows every row again, but the captions stay those of the last size computed.
    SeleccionarTamano(estado, SELECTOR_TODAS);
    control.mostrarEstado();
    return fin;
  }

  // For option 0 the selector index 1..6 is itself the subset size k.
  if (estado.opcion == OPCION_SISTEMA_TOTAL)
    return CalcularTamano(almacen, plataforma, control, estado, estado.indiceSelector);

  return Medir(control, estado, [&](int64_t& total) {
    return CalcularGarantiasSistemaCondicionado(almacen, plataforma, control,
                                                contador(almacen.contadorCondicionadas),
                                                contador(almacen.contadorReducidas),
                                                estado.estadisticas, &total);
  });
}

}  // namespace vx
