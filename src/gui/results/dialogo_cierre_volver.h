#pragma once
// The results windows close only through their "Cerrar" image: the window's
// close box and Esc are refused, so a run or a half-entered query is never
// dropped by a stray key. While a work of the window runs (TrabajoVentana),
// nothing closes it, "Cerrar" and the program included.

#include <QCloseEvent>
#include <QDialog>

#include "gui/comun/trabajo_ventana.h"

namespace vx {

class DialogoCierreConVolver : public QDialog {
 public:
  using QDialog::QDialog;

  // Ends the dialog unless a work of it runs: QDialog's own end does not go
  // through the close event, which the work guard refuses.
  void done(int resultado) override {
    if (!VentanaTrabaja(this)) QDialog::done(resultado);
  }

 protected:
  // What "Cerrar" does once the window agrees to go.
  void CerrarConVolver() {
    if (VentanaTrabaja(this)) return;
    cierrePorVolver_ = true;
    accept();
  }

  void closeEvent(QCloseEvent* evento) override {
    if (!cierrePorVolver_) {
      evento->ignore();
      return;
    }
    QDialog::closeEvent(evento);
  }

  void reject() override {
    if (cierrePorVolver_) QDialog::reject();
  }

 private:
  bool cierrePorVolver_ = false;
};

}  // namespace vx
