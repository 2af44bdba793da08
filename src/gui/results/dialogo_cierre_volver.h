#pragma once
// The results windows close only through their "Cerrar" image: the window's
// close box and Esc are refused, so a run or a half-entered query is never
// dropped by a stray key.

#include <QCloseEvent>
#include <QDialog>

namespace vx {

class DialogoCierreConVolver : public QDialog {
 public:
  using QDialog::QDialog;

 protected:
  // What "Cerrar" does once the window agrees to go.
  void CerrarConVolver() {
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
