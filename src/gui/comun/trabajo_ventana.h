#pragma once
// Work of a window that hands control to the event loop (a file load, a
// download, a reduction). Its handler is still on the stack and writes into
// the window while the loop runs other events, so during the work nobody may
// close that window (a window that deletes itself on close would be gone under
// the handler, a dialog that finishes frees what the work uses), and the
// program does not end before the work does.
//
// The work also hides or disables controls, and Qt leaves the keyboard focus
// on a hidden control when no other can take it; a key would then still press
// it. A window locks its controls by disabling them (which moves the focus on),
// and when the work ends the focus goes back to a control the player can see.

#include <QPointer>

class QWidget;

namespace vx {

class TrabajoVentana {
 public:
  // From here until the object goes, every close of `ventana` is refused.
  explicit TrabajoVentana(QWidget* ventana);
  // Puts the focus back on the control that had it before the work, or on the
  // first control that can take it, when the work left it on none or on one
  // the player cannot see or use. Runs after the window has unlocked its
  // controls, so the object is made before they are locked.
  ~TrabajoVentana();
  TrabajoVentana(const TrabajoVentana&) = delete;
  TrabajoVentana& operator=(const TrabajoVentana&) = delete;

 private:
  // Owned by the window, so it goes with a window deleted meanwhile.
  QPointer<QObject> guarda_;
  QPointer<QWidget> ventana_;
  QPointer<QWidget> focoAntes_;
};

// True while a work of `ventana` runs: whatever would close the window or free
// what the work uses waits for it.
bool VentanaTrabaja(const QWidget* ventana);

// A window of the program whose work is running, or null when none is.
QWidget* VentanaTrabajando();

// After a work that locked the controls of `ventana`: when the focus is on no
// control or on one the player cannot see or use, it goes back to
// `focoAntes`, or else to the first control of the tab order that can take it.
void DevolverFoco(QWidget* ventana, QWidget* focoAntes);

// Shows or hides `control`, or the box `caja` it stands in (a stop button in
// its progress box). The control is enabled only while it is seen: it is
// disabled before it hides, so that the focus leaves it, since a hidden
// control that keeps the focus still takes a key.
void MostrarControl(QWidget* control, bool visible, QWidget* caja = nullptr);

}  // namespace vx
