#pragma once
// "VISUALIZAR ARCHIVO DE APUESTAS": the bets of a bet file shown ticket by
// ticket, as they would be written on the paper tickets of the current game.

#include <array>

#include "core/tabla_apuestas.h"
#include "gui/tools/ventana_herramienta.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace vx {

class frmVisualizar : public VentanaHerramienta {
  Q_OBJECT
 public:
  frmVisualizar(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);

  QLineEdit* txtFicheroASCII = nullptr;
  QToolButton* cmdDesdeFichero = nullptr;
  QCheckBox* chkReintegros = nullptr;
  QLabel* lblEtqCargarReintegros = nullptr;
  QLabel* lblApuCargadas = nullptr;
  QFrame* picNumeros = nullptr;
  std::array<QPushButton*, 8> cmdCabecera{};
  std::array<QLabel*, 48> lblColumna{};  // column c holds 6c .. 6c + 5
  QFrame* picReintegros = nullptr;
  std::array<QLabel*, 8> lblReintegro{};
  QLabel* lblNumeroBoleto = nullptr;
  QToolButton* imgPrimero = nullptr;
  QToolButton* imgRetroceder = nullptr;
  QToolButton* imgAvanzar = nullptr;
  QToolButton* imgUltimo = nullptr;
  QLineEdit* txtIrboleto = nullptr;

  void cmdDesdeFichero_Click();
  void imgPrimero_Click();
  void imgRetroceder_Click();
  void imgAvanzar_Click();
  void imgUltimo_Click();
  void txtIrboleto_Intro();
  void chkReintegros_Click();
  void BloquearControles();
  void DesbloquearControles();

  int apuestasPorBoleto() const { return apuestasPorBoleto_; }
  int64_t boletoActual() const { return boletoActual_; }

 private:
  // One list of what a load locks, for locking and unlocking alike.
  void HabilitarControles(bool activos);
  int64_t numApuestas() const;
  int64_t totalBoletos() const;
  void ActualizarNumeroBoleto();
  void LimpiarBoleto();
  void MostrarBoleto(int ultimaColumna, int64_t desplazamiento);
  void ActualizarNavegacion();
  void IrABoleto(int64_t boleto);
  void Vaciar();
  void DesactivarNavegacion();

  TablaApuestas apuestasFichero_;
  int apuestasPorBoleto_ = 8;
  int64_t boletoActual_ = 0;
};

}  // namespace vx
