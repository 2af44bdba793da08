#pragma once
// Work of a window that hands control to the event loop (a file load, a
// download). Its handler is still on the stack and writes into the window
// while the loop runs other events, so during the work nobody may close that
// window (a window that deletes itself on close would be gone under the
// handler), and the program does not end before the work does.

#include <QPointer>

class QWidget;

namespace vx {

class TrabajoVentana {
 public:
  // From here until the object goes, every close of `ventana` is refused.
  explicit TrabajoVentana(QWidget* ventana);
  ~TrabajoVentana();
  TrabajoVentana(const TrabajoVentana&) = delete;
  TrabajoVentana& operator=(const TrabajoVentana&) = delete;

 private:
  // Owned by the window, so it goes with a window deleted meanwhile.
  QPointer<QObject> guarda_;
};

// A window of the program whose work is running, or null when none is.
QWidget* VentanaTrabajando();

}  // namespace vx
