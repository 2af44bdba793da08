#pragma once
// "MultiEscrutinio Estadístico": one bet file against every downloaded draw
// of a game within a range of seasons, draw numbers and a weekday, with the
// money the bets would have won with each draw's real prizes.


#include "core/tabla_apuestas.h"
#include "gui/results/dialogo_cierre_volver.h"
#include "results/multiescrutinio_estadistico.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace vx {

struct Almacen;
class Plataforma;
class BordesHover;

class frmMultiEscrutinioEstadistico : public DialogoCierreConVolver, public ControlMultiEscrutinio {
  Q_OBJECT
 public:
  frmMultiEscrutinioEstadistico(Almacen& almacen, Plataforma& plataforma, DescargaResultados descargar,
                                QWidget* padre = nullptr);
  ~frmMultiEscrutinioEstadistico() override;

  // ---- Controls ----
  QGroupBox* fraFicheros = nullptr;
  QComboBox* cboTipoJuego = nullptr;
  QPushButton* cmdCargar = nullptr;
  QLabel* lblSorteosCargados = nullptr;
  QLabel* lblSorteoDESDE = nullptr;
  QLabel* lblTemporadaDESDE = nullptr;
  QLabel* lblSorteoHASTA = nullptr;
  QLabel* lblTemporadaHASTA = nullptr;
  QPushButton* cmdDesdeFichero = nullptr;
  QLineEdit* txtFicheroASCII = nullptr;
  QLabel* lblApuCargadas = nullptr;
  QGroupBox* fraConsultas = nullptr;
  QLineEdit* txtTemporadaDESDE = nullptr;
  QLineEdit* txtTemporadaHASTA = nullptr;
  QLineEdit* txtSorteoDESDE = nullptr;
  QLineEdit* txtSorteoHASTA = nullptr;
  QComboBox* cboDia = nullptr;
  QPushButton* cmdEscrutar = nullptr;
  QGroupBox* fraEscrutinio = nullptr;
  QLabel* lblDatos = nullptr;
  QPlainTextEdit* txtDatos = nullptr;
  QPushButton* imgVerInforme = nullptr;
  QToolButton* imgVolver = nullptr;
  QFrame* picVentanaEspera = nullptr;
  QLabel* lbltituloProgress = nullptr;
  QProgressBar* lblProgressBar = nullptr;
  QPushButton* cmdStop = nullptr;
  // Hover frames: 0 imgVolver, 1 cmdStop.
  QFrame* ShapeBorde(int i) const;

  // What the last "Escrutar" put in the result box (CR LF line ends).
  const QString& textoMostrado() const { return mostrado_; }

  // ---- Handlers ----
  void cboTipoJuego_Click();
  void LimpiarSorteosCargados();
  void cmdCargar_Click();
  void cmdDesdeFichero_Click();
  void cmdEscrutar_Click();
  void imgVerInforme_Click();
  void cmdStop_Click();
  void imgVolver_Click();
  void BloquearControles();
  void DesbloquearControles();

  void mostrarBarra(int ancho) override;

 private:
  void Habilitar(bool activos);
  void ConstruirControles();
  void Form_Load();
  // The checks and the run; nullopt when refused.
  std::optional<ResultadoEscrutinioHistorico> Escrutar();
  void MostrarDatos(const QString& texto);

  Almacen& almacen_;
  Plataforma& plataforma_;
  DescargaResultados descargar_;
  ResultadosDescargados sorteos_;
  TablaApuestas apuestasCargadas_;
  QString mostrado_;
  BordesHover* bordes_ = nullptr;
};

// Shows the window modally; an empty `descargar` fetches from the service.
void MostrarMultiEscrutinioEstadistico(Almacen& almacen, Plataforma& plataforma, QWidget* padre,
                                       DescargaResultados descargar = {});

}  // namespace vx
