#pragma once
#include <QWidget>
#include <array>

#include "tools/estadisticas_actualizacion.h"
#include "tools/estadisticas_calculo.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace vx {

struct Almacen;
class Plataforma;
class BordesHover;
class EtiquetaPulsable;
class frmPrincipal;

inline const QString TITULO_ESTADISTICAS = QStringLiteral("ESTADISTICAS - VELTRAMIX");

// "ESTADISTICAS - VELTRAMIX": the one modeless window. It keeps its own game,
// draws and count; of the store it reads the game once, when it opens, and the
// shared file-dialog settings. Its close box is refused; the close image and
// the main window close it, and closing it discards its draws. While its load
// or its update runs, nothing closes it.
class frmEstadisticas : public QWidget {
  Q_OBJECT
 public:
  frmEstadisticas(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);
  ~frmEstadisticas() override;

  // What the window shows of its file and its last query.
  const DatosFicheroEstadisticas& datos() const { return datos_; }
  const ConsultaSorteos& consulta() const { return consulta_; }

  void cboTipoJuego_Click();
  void optFiltro_Click(int indice);
  void cmdConsultar_Click();
  void cmdAbrirEstadisticas_Click();
  void imgINIFichero_Click();
  void cmdActualizar_Click();
  void imgVolver_Click();
  void CargarFicheroEstadisticas(const QString& ruta);
  void BloquearControles();
  void DesbloquearControles();
  QFrame* ShapeBorde(int i) const;

  // fraFicheros "Datos Fichero Estadísticas"
  QGroupBox* fraFicheros = nullptr;
  QComboBox* cboTipoJuego = nullptr;
  QPushButton* cmdActualizar = nullptr;
  QLineEdit* txtFicheroASCII = nullptr;
  QToolButton* cmdAbrirEstadisticas = nullptr;
  QToolButton* imgINIFichero = nullptr;
  QLabel* lblSorteosCargados = nullptr;
  QLabel* lblTemporadaDESDE = nullptr;
  QLabel* lblSorteoDESDE = nullptr;
  QLabel* lblTemporadaHASTA = nullptr;
  QLabel* lblSorteoHASTA = nullptr;
  // fraConsultas "Consultas"
  QGroupBox* fraConsultas = nullptr;
  QLineEdit* txtTemporadaDESDE = nullptr;
  QLineEdit* txtTemporadaHASTA = nullptr;
  QLineEdit* txtSorteoDESDE = nullptr;
  QLineEdit* txtSorteoHASTA = nullptr;
  QComboBox* cboDia = nullptr;
  QPushButton* cmdConsultar = nullptr;
  QLabel* lblSorteosConsultados = nullptr;
  // fraEstadisticas "Estadísticas"
  QGroupBox* fraEstadisticas = nullptr;
  std::array<QRadioButton*, NUM_ESTADISTICAS> optFiltro{};
  std::array<EtiquetaPulsable*, NUM_ESTADISTICAS> lblFiltro{};
  // fraDatos "Datos"
  QGroupBox* fraDatos = nullptr;
  QLabel* lblDatos = nullptr;
  QPlainTextEdit* txtDatos = nullptr;
  // Progress box, shown while the update runs.
  QFrame* picVentanaEspera = nullptr;
  QLabel* lbltituloProgress = nullptr;
  QToolButton* imgVolver = nullptr;

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  void CrearControles();
  void ActivarControles(bool activos);
  // Captions grey but the chosen one, and its column header.
  void MostrarEstadisticaElegida(int indice);
  // Shows the file's values and the result box from `datos_`.
  void MostrarDatos();
  int EstadisticaElegida() const;

  Almacen& almacen_;
  Plataforma& plataforma_;
  DatosFicheroEstadisticas datos_;
  ConsultaSorteos consulta_;
  BordesHover* bordes_ = nullptr;
};

// Fills the main window's statistics hook: each use of the menu with no window
// open creates one.
void ConectarEstadisticas(frmPrincipal& principal, Almacen& almacen, Plataforma& plataforma);

}  // namespace vx
