#pragma once
// What the main window shows around a long import or save of bets. The engine
// keeps the values in the store; these calls only let the window follow them
// while the operation runs. Every member may be left empty (tests, tools).

#include <cstdint>
#include <functional>

namespace vx {

struct AvisosVentana {
  // true: BloquearControles; false: DesbloquearControles.
  std::function<void(bool bloquear)> bloquearControles;
  // Import: the running count of bets read (lblApuestasIniciales).
  // Save: bets written of the total (the waiting box's progress bar).
  std::function<void(int64_t hechas, int64_t total)> progreso;
  // Import: the "Analizando ..." blinking of the conditioned counter.
  // Save: the waiting box "Guardando por favor espere ...".
  std::function<void(bool activo)> esperando;
};

}  // namespace vx
