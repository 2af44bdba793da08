#pragma once
// "SISTEMAS PROPIOS": a system the user has (ORIGEN bet file) rewritten with
// other numbers (DESTINO), paired by ascending order or by the user's lists.

#include <array>

#include "core/tabla_apuestas.h"
#include "gui/tools/ventana_herramienta.h"
#include "tools/sistemas_propios.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace vx {

class frmSistemasPropios : public VentanaHerramienta {
  Q_OBJECT
 public:
  frmSistemasPropios(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);

  // ORIGEN side.
  QGroupBox* fraNumerosORIGEN = nullptr;
  RejillaEtiquetas lblNumero{};
  QLabel* lblTitNumerosORIGEN = nullptr;
  QLabel* lblApuCargadas = nullptr;
  QPlainTextEdit* txtPorcentajesNumeros = nullptr;
  QLineEdit* txtFicheroASCII = nullptr;
  QToolButton* cmdDesdeFichero = nullptr;
  // DESTINO side.
  QGroupBox* fraNumerosDESTINO = nullptr;
  RejillaEtiquetas lblNumeroFINAL{};
  std::array<QComboBox*, MAX_NUMERO> cboOrden{};
  QLabel* lblTitNumerosDESTINO = nullptr;
  QCheckBox* chkElegirOrden = nullptr;
  QComboBox* cboNumeros = nullptr;
  QPushButton* cmdAlazar = nullptr;
  // Saving.
  QToolButton* imgCalculoDefinitivo = nullptr;
  QFrame* picVentanaEspera = nullptr;
  QLabel* lbltituloProgress = nullptr;
  QProgressBar* lblProgressBar = nullptr;

  void cmdDesdeFichero_Click();
  void lblNumeroFINAL_Click(int indice);
  void cmdAlazar_Click();
  void chkElegirOrden_Click();
  void cboOrden_Click(int indice);
  void imgCalculoDefinitivo_Click();
  // False when a marked DESTINO number's list shows its placeholder.
  bool chequearCOMBOS() const;
  void BloquearControles();
  void DesbloquearControles();

  int32_t numApuestasOrigen() const { return numApuestas_; }

 private:
  // One list of what a save locks, for locking and unlocking alike.
  void HabilitarControles(bool activos);
  void LimpiarOrigen();
  void ReiniciarCombos();
  void ActualizarDestino();
  std::vector<uint8_t> ListarNumerosOrigen() const;

  TablaApuestas apuestasOrigen_;
  int32_t numApuestas_ = 0;
  CuentaNumeros aparicionesOrigen_{};
  bool cargandoCombos_ = false;
};

}  // namespace vx
