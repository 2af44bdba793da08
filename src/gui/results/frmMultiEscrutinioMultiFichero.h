#pragma once
// "MultiEscrutinio MultiFichero": many bet files against one file of drawn
// combinations, as a summary table or one detail report per file. The window
// keeps its own bets and draws; of the store it only uses rutaFichero and the
// file-dialog settings.


#include "core/tabla_apuestas.h"
#include "gui/results/dialogo_cierre_volver.h"
#include "results/multiescrutinio_fichero.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace vx {

struct Almacen;
class Plataforma;
class BordesHover;

class frmMultiEscrutinioMultiFichero : public DialogoCierreConVolver, public ControlMultiEscrutinio {
  Q_OBJECT
 public:
  frmMultiEscrutinioMultiFichero(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);
  ~frmMultiEscrutinioMultiFichero() override;

  // ---- Controls ----
  QListWidget* lstFicheros = nullptr;
  QPushButton* cmdADD = nullptr;
  QPushButton* cmdDEL = nullptr;
  QPushButton* cmdDELALL = nullptr;
  QLineEdit* txtFicheroASCIISORTEOS = nullptr;
  QPushButton* cmdDesdeFicheroSORTEOS = nullptr;
  QToolButton* imgINICombinacionSORTEOS = nullptr;
  QLabel* lblApuCargadas = nullptr;
  QCheckBox* chkTipoListadoPremios = nullptr;
  QPlainTextEdit* txtInforme = nullptr;
  QLabel* lblImportando = nullptr;
  QLabel* lblEstado = nullptr;
  QPushButton* imgEscrutar = nullptr;
  QPushButton* imgVerInformeResumenPremios = nullptr;
  QToolButton* imgVolver = nullptr;
  QFrame* picVentanaEspera = nullptr;
  QLabel* lbltituloProgress = nullptr;
  QProgressBar* lblProgressBar = nullptr;
  QPushButton* cmdStop = nullptr;
  // Hover frames: 0 imgVolver, 1 imgEscrutar, 2 imgVerInformeResumenPremios.
  QFrame* ShapeBorde(int i) const;

  // The summary or notes exactly as built (CR LF line ends).
  const QString& informe() const { return informe_; }
  int64_t combinacionesCargadas() const;

  // ---- Handlers ----
  void cmdADD_Click();
  void cmdDEL_Click();
  void cmdDELALL_Click();
  void cmdDesdeFicheroSORTEOS_Click();
  void imgINICombinacionSORTEOS_Click();
  void imgEscrutar_Click();
  void cmdStop_Click();
  void imgVerInformeResumenPremios_Click();
  void imgVolver_Click();
  void BloquearControles();
  void DesbloquearControles();

  // ---- What the run drives ----
  void mostrarBarra(int ancho) override;
  void mostrarProgreso(bool visible, const QString& titulo) override;
  void mostrarEstado(const QString& estado) override;
  void mostrarImportando(const QString& apuestas) override;
  void mostrarInforme(const QString& texto) override;

 private:
  void Habilitar(bool activos);
  void ConstruirControles();

  Almacen& almacen_;
  Plataforma& plataforma_;
  TablaApuestas combinacionesSorteos_;
  QString informe_;
  BordesHover* bordes_ = nullptr;
};

void MostrarMultiEscrutinioMultiFichero(Almacen& almacen, Plataforma& plataforma, QWidget* padre);

}  // namespace vx
