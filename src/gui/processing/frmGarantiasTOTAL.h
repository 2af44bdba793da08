#pragma once
// "Cálculo de Garantías y de Porcentajes": the user chooses the scenarios
// (total system by size, or the conditioned or imported bets), runs and stops
// the computation, reads the results as a grid and as summary lines, writes
// the tabulated report and runs the mini-guarantees. The window computes
// nothing itself: it shows an EstadoGarantias that the run fills.

#include <QDialog>
#include <array>
#include <cstdint>

#include "processing/garantias_ejecucion.h"

class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace vx {

struct Almacen;
class Plataforma;
class BordesHover;

class frmGarantiasTOTAL : public QDialog, public ControlEjecucionGarantias {
  Q_OBJECT
 public:
  frmGarantiasTOTAL(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);
  ~frmGarantiasTOTAL() override;

  // ---- Controls ----
  QLabel* lblTituloApuestas = nullptr;
  QFrame* picOpciones = nullptr;
  std::array<QRadioButton*, 3> optTipoGarantias{};
  std::array<QLabel*, 3> lblTitulo{};
  QComboBox* cboTipoGarantias = nullptr;
  std::array<QLabel*, 7> lblApu{};                     // by class c
  std::array<QLabel*, 7> lblPor{};                     // by class c
  std::array<std::array<QLabel*, 7>, 7> lblde{};       // [c][j]
  QPlainTextEdit* txtResumen = nullptr;
  QFrame* picVentanaGarantias = nullptr;               // the progress box
  QLabel* lbltituloProgress = nullptr;
  QProgressBar* lblProgressBar = nullptr;              // 0..ANCHO_BARRA_PROGRESO
  QPushButton* cmdStop = nullptr;
  QPushButton* imgCalcularGarantias = nullptr;
  QPushButton* imgVerInformeTabulado = nullptr;
  QPushButton* imgGarantiasExtendidas = nullptr;
  QPushButton* imgVolver = nullptr;
  QFrame* picVisorMiniGarantias = nullptr;
  QPlainTextEdit* txtMiniGarantias = nullptr;
  QPushButton* cmdCerrarpicMiniGarantias = nullptr;
  // Hover frames: 0 imgVolver, 1 imgCalcularGarantias, 2 imgVerInformeTabulado,
  // 3 cmdStop, 4 imgGarantiasExtendidas.
  QFrame* ShapeBorde(int i) const;

  // C(N, 6) for the marked numbers, in the title of the total system.
  int32_t totalSistema = 0;
  // What the results area shows; the controls are painted from it.
  EstadoGarantias estado;

  // ---- Handlers ----
  void optTipoGarantias_Click(int indice);
  void cboTipoGarantias_Click();
  void imgCalcularGarantias_Click();
  void cmdStop_Click();
  void imgVerInformeTabulado_Click();
  void imgGarantiasExtendidas_Click();
  void cmdCerrarpicMiniGarantias_Click();
  // The only way out for the user.
  void imgVolver_Click();

  void BloquearControles();
  void DesbloquearControles();

  // ---- What the computations drive ----
  void mostrarProgreso(int anchoBarra) override;
  void mostrarTituloProgreso(const QString& titulo) override;
  void mostrarEstado() override;

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;
  void done(int resultado) override;

 private:
  void Form_Load();
  void ConstruirControles();
  QFrame* ConstruirOpciones();
  QWidget* ConstruirRejilla();
  void ConstruirProgreso();
  void ConstruirVisor();

  Almacen& almacen_;
  Plataforma& plataforma_;
  QStackedWidget* areaResultados_ = nullptr;
  QWidget* paginaResultados_ = nullptr;
  BordesHover* bordes_ = nullptr;
  bool cierrePorVolver_ = false;
};

// Shows the guarantees window modally over `padre`.
void MostrarGarantias(Almacen& almacen, Plataforma& plataforma, QWidget* padre);

}  // namespace vx
