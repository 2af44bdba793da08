#pragma once
// What a reduction run tells the processing window, and the one thing the
// window tells the run: stop. The run keeps the shown values here and calls
// the hooks when they change; a window overrides the hooks (calling these
// versions first) to update its labels. The engine never sees a widget.

#include <QString>
#include <array>
#include <cstdint>

#include "core/almacen.h"

namespace vx {

// The percentage grid of the processing window: cell n (1..49) shows `texto[n]`
// ("37%", or "0 %" for a number in no bet) on pale yellow when `presente[n]`,
// on white otherwise.
struct PorcentajesNumeros {
  QString titulo;  // "Porcentajes ANTES de reducir" / "Porcentajes DESPUES de reducir"
  Desde1<QString, MAX_NUMERO> texto{};
  Desde1<bool, MAX_NUMERO> presente{};
};

class ProgresoReduccion {
 public:
  virtual ~ProgresoReduccion() = default;

  // The Stop button's request. The run reads it at its poll points and never
  // clears it: the window clears it before starting a run, so that a Stop
  // pressed while the conditioned set is being rebuilt is not lost. The run
  // sets it when it ends, as the window expects.
  bool detener = false;

  // What the window shows.
  QString ciclos = QStringLiteral("0");  // "Ciclo Actual :"; "Analizando ..." while counting
  int porcentajeBarra = 0;               // progress bar: width 33 x this percentage
  int64_t apuestasIniciales = 0;         // lblApuestasInicialesVP
  int64_t apuestasCondicionadas = 0;     // lblApuestasCondicionadasVP
  int64_t apuestas = 0;                  // lblApuestasVP: bets of the best result so far
  PorcentajesNumeros porcentajes;

  virtual void mostrarCiclos(const QString& texto) { ciclos = texto; }
  virtual void mostrarBarra(int porcentaje) { porcentajeBarra = porcentaje; }
  virtual void mostrarCuentas(int64_t iniciales, int64_t condicionadas) {
    apuestasIniciales = iniciales;
    apuestasCondicionadas = condicionadas;
  }
  virtual void mostrarApuestas(int64_t n) { apuestas = n; }
  virtual void mostrarPorcentajes(const PorcentajesNumeros& p) { porcentajes = p; }
};

}  // namespace vx
