#pragma once
// "GENERAR APUESTAS ALEATORIAS POR PORCENTAJES": N bets in which every number
// given a percentage occurs in that share of them, saved as a bet file.

#include <array>

#include "gui/tools/ventana_herramienta.h"
#include "tools/generador_porcentajes.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vx {

class frmGeneradorApuestasXPorcentaje : public VentanaHerramienta {
  Q_OBJECT
 public:
  frmGeneradorApuestasXPorcentaje(Almacen& almacen, Plataforma& plataforma,
                                  QWidget* padre = nullptr);

  QGroupBox* fraPorcentajes = nullptr;
  std::array<QLabel*, MAX_NUMERO> lblNumeroFINAL{};
  std::array<QComboBox*, MAX_NUMERO> cboPorcentaje{};  // item 0 "------", then "1".."100"
  QLabel* lblTitNumeros = nullptr;
  QLabel* lblSumaPorcentajes = nullptr;
  QLineEdit* txtApuestas = nullptr;
  QPushButton* cmdGenerar = nullptr;
  QToolButton* imgININumeros = nullptr;
  QProgressBar* lblProgressBar = nullptr;

  int ContarPorcentajes() const;
  void SumarPorcentajes();
  void cboPorcentaje_Click();
  void imgININumeros_Click();
  void cmdGenerar_Click();
  void BloquearControles();
  void DesbloquearControles();
  // The percentages the combos show, 0 for "------".
  PorcentajesGenerador Porcentajes() const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // One list of what a generation locks, for locking and unlocking alike.
  void HabilitarControles(bool activos);
};

}  // namespace vx
