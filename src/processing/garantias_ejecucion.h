#pragma once
// One run of the guarantees window, apart from its widgets: which scenarios
// are measured (option and size selector), the statistics and the captions of
// the results display. The window holds an EstadoGarantias and shows it; the
// run changes it and asks the window to show it again.

#include <QString>

#include "processing/garantias.h"

namespace vx {

struct Almacen;
class Plataforma;

// The three sets of scenarios of the option buttons.
enum OpcionGarantias : int {
  OPCION_SISTEMA_TOTAL = 0,
  OPCION_SISTEMA_IMPORTADO = 1,
  OPCION_SISTEMA_CONDICIONADO = 2,
};

// Selector item 0; items 1..6 are "si <k> Aciertos".
inline constexpr int SELECTOR_TODAS = 0;

inline const QString MENSAJE_GARANTIAS_DETENIDO =
    QStringLiteral("Proceso de cálculo de porcentajes/garantías detenido");

struct EstadoGarantias {
  int opcion = OPCION_SISTEMA_TOTAL;
  int indiceSelector = 6;
  EstadisticasGarantias estadisticas;
  TablaGarantias tabla;
};

// The window of a run: the progress and the Stop flag of the computations,
// plus a call whenever the selector, the visible rows or the captions change.
class ControlEjecucionGarantias : public ControlGarantias {
 public:
  virtual void mostrarEstado() {}
};

// The selector on `indice`: shows the rows of that size, changes no caption.
void SeleccionarTamano(EstadoGarantias& estado, int indice);
// Statistics reset and results emptied.
void ReiniciarResultados(EstadoGarantias& estado);
// Options 1 and 2 measure six-number bets, so the selector goes back to size 6.
void CambiarOpcion(EstadoGarantias& estado, int opcion);
// The Stop button: the flag, and the stop message when the summary is empty.
void DetenerGarantias(ControlGarantias& control, TablaGarantias& tabla);

// The run of the "Calcular Garantías" button over the option and selector of
// `estado`. R and M are the store's reduced and conditioned counters. "Todas"
// measures the sizes 1..6 in turn, writing each size's report without opening
// it, and ends with the selector back on "Todas" showing the last size done.
// A stopped computation shows nothing, writes no report, and ends "Todas".
FinCalculo EjecutarGarantias(Almacen& almacen, Plataforma& plataforma,
                             ControlEjecucionGarantias& control, EstadoGarantias& estado);

}  // namespace vx
