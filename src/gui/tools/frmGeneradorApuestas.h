#pragma once
// "GENERAR APUESTAS ALEATORIAS POR NUMEROS": N different random bets of the
// numbers marked on the window's own grid, saved as a bet file.

#include "gui/tools/ventana_herramienta.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vx {

class frmGeneradorApuestas : public VentanaHerramienta {
  Q_OBJECT
 public:
  frmGeneradorApuestas(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);

  QFrame* picNumeros = nullptr;
  RejillaEtiquetas lblNumero{};
  QLabel* lblTipoCombinacion = nullptr;   // "<n> Números"
  QLabel* lblApuestasIniciales = nullptr; // "<C(n,6)> Apuestas"
  QLineEdit* txtApuestas = nullptr;
  QFrame* picAlAzar = nullptr;
  QPushButton* cmdAlazar = nullptr;
  QComboBox* cboNumeros = nullptr;
  QToolButton* imgININumeros = nullptr;
  QPushButton* cmdGenerar = nullptr;
  QProgressBar* lblProgressBar = nullptr;

  void lblNumero_Click(int indice);
  void DesmarcarTodos();
  void cmdAlazar_Click();
  void cmdGenerar_Click();
  void BloquearControles();
  void DesbloquearControles();

 private:
  void ActualizarContadores();
  // One list of what a generation locks, for locking and unlocking alike.
  void HabilitarControles(bool activos);
};

}  // namespace vx
