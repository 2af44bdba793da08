#pragma once
// Row 14: the draw history of the game (downloaded here) and 20 condition
// groups, one shown at a time. The shown group's range, weekday, minimum and
// maximum are stored when the user leaves it (another group or the close
// image), after its checks; its accepted counts as soon as the picker closes.
// The close box does not close the window.

#include <QDialog>
#include <functional>

#include "gui/filters/ventana_filtro.h"

class QComboBox;
class QGroupBox;

namespace vx {

class frmFiltroSORTEOSANTERIORES : public VentanaFiltro {
  Q_OBJECT
 public:
  // Downloads the draws of `juego` from the results service into the store's
  // history, reporting its own failures; true when the history was refilled.
  // Set once by the results service's wiring; empty until then.
  using CargaHistorico = std::function<bool(Almacen&, Plataforma&, const QString& juego)>;
  static CargaHistorico& cargarHistorico();

  // `anioActual`: the last year the lists offer (the year of the system date).
  frmFiltroSORTEOSANTERIORES(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr,
                             int anioActual = 0);

  QGroupBox* fraDatosSorteos = nullptr;
  QPushButton* cmdCargar = nullptr;
  QLabel* lblSorteosCargados = nullptr;
  QLabel* lblSorteoDESDE = nullptr;
  QLabel* lblTemporadaDESDE = nullptr;
  QLabel* lblSorteoHASTA = nullptr;
  QLabel* lblTemporadaHASTA = nullptr;
  QGroupBox* fraConsultas = nullptr;
  QLabel* lblNumeroGrupo = nullptr;
  QPushButton* cmdMENOSBloque = nullptr;
  QPushButton* cmdMASBloque = nullptr;
  QToolButton* imgINIGrupo = nullptr;
  QComboBox* cboSorteoINI = nullptr;
  QComboBox* cboAnioINI = nullptr;
  QComboBox* cboSorteoFIN = nullptr;
  QComboBox* cboAnioFIN = nullptr;
  QComboBox* cboDia = nullptr;
  QLineEdit* txtAciertos = nullptr;
  QPushButton* cmdModificar = nullptr;
  QLineEdit* txtSorteoMINIMO = nullptr;
  QLineEdit* txtSorteoMAXIMO = nullptr;
  QLabel* lblSorteosConsultados = nullptr;
  QToolButton* imgInformacion = nullptr;
  QLabel* picImagenTabla = nullptr;

  void MostrarGrupo();
  void GuardarGrupo();
  bool ValidarGrupo();
  void ContarSorteosConsulta();
  void cmdMASBloque_Click();
  void cmdMENOSBloque_Click();
  void cmdCargar_Click();
  void cmdModificar_Click();
  void imgINIGrupo_Click();
  void BloquearControles();
  void DesbloquearControles();

 protected:
  bool Form_Unload() override;
  void mousePressEvent(QMouseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  bool SalirDelGrupo();
  void MostrarDatosHistorico();
  void PonerBloqueo(bool bloqueado);

  const int anioActual_;
  bool actualizandoControles = false;
};

}  // namespace vx
