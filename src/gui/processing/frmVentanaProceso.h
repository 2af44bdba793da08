#pragma once
// "Cálculo del sistema": the window in which the reduction runs. Shown modally
// by the calculation when a reduction is asked for; when shown it runs the
// reduction (and the exact-count adjustment), showing the three counts, the
// cycle and a progress bar, then the share of bets each number is in, before
// and after. Its buttons run again, close (with or without saving), stop a
// run, open the guarantees window and write the percentages report. The
// window computes nothing itself: the engine drives it through the
// ProgresoReduccion hooks.

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

#include "processing/progreso_reduccion.h"

class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace vx {

struct Almacen;
class Plataforma;
class MotorReduccion;
class BordesHover;
struct CeldasPorcentajes;

class frmVentanaProceso : public QDialog, public ProgresoReduccion {
  Q_OBJECT
 public:
  frmVentanaProceso(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);
  ~frmVentanaProceso() override;

  // ---- Controls ----
  QGroupBox* fraPorcentajes = nullptr;
  std::array<QLabel*, MAX_NUMERO> lblNumero{};  // element i shows the number i + 1
  std::array<QLabel*, MAX_NUMERO> lblN{};       // element i: percentage of the number i + 1
  QFrame* picFondoProgressBar = nullptr;
  QProgressBar* lblProgressBar = nullptr;       // 0..100 percent
  QLabel* lblDirecto = nullptr;                 // "En directo" / "Importado"
  QLabel* lblApuestasInicialesVP = nullptr;
  QLabel* lblCondicionado = nullptr;
  QLabel* lblApuestasCondicionadasVP = nullptr;
  QLabel* lblCiclos = nullptr;
  QLabel* lblApuestasVP = nullptr;
  QPushButton* imgCalcular = nullptr;
  QPushButton* imgCalculoDefinitivo = nullptr;
  QPushButton* imgGarantias = nullptr;
  QPushButton* imgVerPorcentajes = nullptr;
  QPushButton* imgVolver = nullptr;
  QPushButton* imgDetener = nullptr;
  // Hover frames: 0 imgVolver, 1 imgGarantias, 2 imgCalcular, 3 imgDetener,
  // 4 imgCalculoDefinitivo, 5 imgVerPorcentajes.
  QFrame* ShapeBorde(int i) const;

  // Set by "Cálculo con grabación de apuestas": the calculation saves the
  // final bets once the window has closed.
  bool chkGuardarAutomaticamente = false;
  // Called whenever the reduced count changes, so the main window's counter
  // follows the run.
  std::function<void()> alCambiarReducidas;

  // ---- Handlers ----
  // What the window does when it is shown: lays the grid out for the game and
  // runs the reduction. Runs once per show (queued by the show itself).
  void Form_Activate();
  void imgCalcular_Click();
  void imgCalculoDefinitivo_Click();
  void imgDetener_Click();
  void imgGarantias_Click();
  void imgVerPorcentajes_Click();
  void imgVolver_Click();

  // The percentage grid as shown, for the report.
  CeldasPorcentajes Celdas() const;
  // Reduction runs started by this window (activation and recalculation).
  int ejecuciones() const { return ejecuciones_; }

  // ---- What the reduction drives ----
  void mostrarCiclos(const QString& texto) override;
  void mostrarBarra(int porcentaje) override;
  void mostrarCuentas(int64_t iniciales, int64_t condicionadas) override;
  void mostrarApuestas(int64_t n) override;
  void mostrarPorcentajes(const PorcentajesNumeros& p) override;

 protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;
  void done(int resultado) override;

 private:
  void ConstruirControles();
  QGroupBox* ConstruirRejilla();
  QWidget* ConstruirCuentas();
  void DisponerRejilla(bool eurodreams);
  // Steps shared by activation and recalculation: lock, run, adjust, unlock.
  void Ejecutar();
  std::array<QWidget*, 5> BotonesEnReposo() const;
  void BloquearControles();
  void DesbloquearControles();
  void Cerrar();

  Almacen& almacen_;
  Plataforma& plataforma_;
  std::unique_ptr<MotorReduccion> motor_;
  QGridLayout* rejilla_ = nullptr;
  BordesHover* bordes_ = nullptr;
  bool activacionPendiente_ = false;
  bool cierrePermitido_ = false;
  int ejecuciones_ = 0;
};

// Shows the window modally over `padre` and runs the reduction in it. True
// when the user left with "Cálculo con grabación de apuestas".
bool MostrarVentanaProceso(Almacen& almacen, Plataforma& plataforma, QWidget* padre,
                           std::function<void()> alCambiarReducidas = {});

}  // namespace vx
