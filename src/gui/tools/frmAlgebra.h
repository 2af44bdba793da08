#pragma once
// "ALGEBRA DE COMBINACIONES": two bet files loaded as system 1 and system 2,
// one of five operations on them, the counts in a results box, and the result
// saved as an encrypted bet file. The window holds its systems and the last
// result; it changes nothing of the Base.

#include <array>

#include "gui/tools/ventana_herramienta.h"
#include "tools/algebra.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;

namespace vx {

class frmPrincipal;

class frmAlgebra : public VentanaHerramienta {
  Q_OBJECT
 public:
  frmAlgebra(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);
  ~frmAlgebra() override;

  // ---- Controls (index k: 0 system 1, 1 system 2) ----
  std::array<QGroupBox*, 2> fraFicheros{};
  std::array<QLineEdit*, 2> txtFicheroASCII{};
  std::array<QLabel*, 2> txtApuCargadas{};
  std::array<QToolButton*, 2> cmdDesdeFichero{};
  std::array<QToolButton*, 2> imgINICombinacion{};
  std::array<QGroupBox*, 2> fraNumerosORIGEN{};
  RejillaEtiquetas lblNumero{};
  RejillaEtiquetas lblNumeroS2{};
  QLabel* lblTitNumerosS1 = nullptr;
  QLabel* lblTitNumerosS2 = nullptr;
  std::array<QRadioButton*, NUM_OPERACIONES_ALGEBRA> optTipo{};
  std::array<QLabel*, NUM_OPERACIONES_ALGEBRA> lblUtilidad{};
  QComboBox* cboTipoOrdenacion = nullptr;
  QPlainTextEdit* txtVentanaResultados = nullptr;
  QLabel* lblCalculando = nullptr;
  QToolButton* imgCalcular = nullptr;
  QToolButton* imgGuardar = nullptr;
  QFrame* picVentanaEspera = nullptr;
  QLabel* lbltituloProgress = nullptr;
  QProgressBar* lblProgressBar = nullptr;

  // ---- Handlers ----
  void cmdDesdeFichero_Click(int k);
  void imgINICombinacion_Click(int k);
  void optTipo_Click();
  void imgCalcular_Click();
  void imgGuardar_Click();
  void BloquearControles();
  void DesbloquearControles();

  const SistemaAlgebra& sistema(int k) const { return sistemas_[static_cast<size_t>(k)]; }
  const ResultadoAlgebra& resultado() const { return resultado_; }
  // Loads `ruta` into system k as the open dialog would.
  void CargarSistema(int k, const QString& ruta);

 private:
  QGroupBox* ConstruirSistema(int k);
  QWidget* ConstruirOperaciones();
  void ConstruirEspera();
  void Form_Load();
  void MostrarSistema(int k);
  void HabilitarControles(bool habilitar);
  RejillaEtiquetas& rejilla(int k) { return k == 0 ? lblNumero : lblNumeroS2; }
  QLabel* titNumeros(int k) const { return k == 0 ? lblTitNumerosS1 : lblTitNumerosS2; }

  std::array<SistemaAlgebra, 2> sistemas_;
  ResultadoAlgebra resultado_;
};

// Fills the main window's hooks of the algebra window, the analysis of the
// final bets and the about and author boxes.
void ConectarAlgebra(frmPrincipal& principal, Almacen& almacen, Plataforma& plataforma);

}  // namespace vx
