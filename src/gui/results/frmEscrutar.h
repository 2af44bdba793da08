#pragma once
// "ESCRUTAR": the user marks the winning combination on a grid shaped like the
// game's ticket, chooses the complementario and the reintegro or sueño, and
// scrutinizes the final bets ("Combinación actual") or a bet file
// ("Combinación nueva"). The counting and the report are the engine's
// (results/escrutinio.h, results/informe_premios.h).

#include <QColor>
#include <array>
#include <cstdint>
#include <functional>

#include "core/tabla_apuestas.h"
#include "gui/results/dialogo_cierre_volver.h"
#include "results/calculadora_premios.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

namespace vx {

struct Almacen;
class Plataforma;
class BordesHover;
class EtiquetaPulsable;
class frmPrincipal;
class frmEscrutar;

// Opens the prize calculator modally over the scrutiny window, which it reads:
// txtCalculadoraPremios(0..4), NumeroMarcado(0..48), cboComplementario and
// ApuestasATRATAR.
using VentanaCalculadoraPremios = std::function<void(frmEscrutar& escrutar)>;

class frmEscrutar : public DialogoCierreConVolver {
  Q_OBJECT
 public:
  frmEscrutar(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);
  ~frmEscrutar() override;

  // The number of bets being scrutinized; set before the window is shown.
  int32_t ApuestasATRATAR = 0;
  // The prize calculator; empty: the notice that it is not available yet.
  VentanaCalculadoraPremios calculadoraPremios;
  bool vieneDeCalculadora = false;
  int apuestasPorBoleto = 8;

  // ---- Controls ----
  QWidget* picNumeros = nullptr;
  std::array<EtiquetaPulsable*, 49> lblNumero{};
  QLabel* lblTipoCombinacion = nullptr;
  QToolButton* imgININumeros = nullptr;
  QComboBox* cboComplementario = nullptr;
  QLabel* lblComplementario = nullptr;
  QComboBox* cboReintegro = nullptr;
  QLabel* lblReintegro = nullptr;
  QFrame* picOptionButton = nullptr;
  std::array<QRadioButton*, 2> optModo{};
  QLabel* lblTitCombinacionActual = nullptr;
  QLabel* lblApuCombinacionActual = nullptr;
  QLabel* lblTitCombinacionNueva = nullptr;
  QLabel* lblApuCombinacionNueva = nullptr;
  QLineEdit* txtFicheroASCII = nullptr;
  QPushButton* cmdDesdeFichero = nullptr;
  QCheckBox* chkReintegros = nullptr;
  QLabel* lblEtqCargarReintegros = nullptr;
  QLabel* lblApuestas = nullptr;
  QLabel* lblBoletos = nullptr;
  QListWidget* lstPremios = nullptr;
  std::array<QLineEdit*, 5> txtCalculadoraPremios{};  // 6, 5+C, 5, 4, 3
  QPushButton* imgEscrutar = nullptr;
  QPushButton* imgVerBoletosPremiados = nullptr;
  QPushButton* imgCalculadoraPremios = nullptr;
  QPushButton* imgVolver = nullptr;
  QLabel* lblEscrutando = nullptr;
  QTimer* Timer1 = nullptr;
  // Hover frames: 0 imgVolver, 1 imgVerBoletosPremiados, 2 imgEscrutar,
  // 3 imgCalculadoraPremios.
  QFrame* ShapeBorde(int i) const;

  // Number i + 1 is a marked winning number, and the background it got.
  bool NumeroMarcado(int i) const { return marcado_[static_cast<size_t>(i)]; }
  QColor FondoNumero(int i) const { return fondo_[static_cast<size_t>(i)]; }
  QColor FondoComplementario() const { return fondoComplementario_; }
  // What the prize calculator reads of this window when it opens.
  DatosEscrutinio DatosCalculadora() const;
  // The bets the next scrutiny counts (rows 1..ApuestasATRATAR).
  const TablaApuestas& apuestasEscrutar() const;

  // ---- Procedures ----
  bool CargarApuestasAEscrutar();
  int ContarNumerosMarcados() const;
  void LeerCombinacionGanadora();
  void InicializarNumeros();
  void BloquearControles();
  void DesbloquearControles();
  // The scrutiny: false when refused (complementario among the winning
  // numbers) or the game is unknown.
  bool Escrutar();

  // ---- Handlers ----
  void Form_Activate();
  void lblNumero_Click(int indice);
  void cboComplementario_Click();
  void imgININumeros_Click();
  void optModo_Click(int indice);
  void cmdDesdeFichero_Click();
  void chkReintegros_Click();
  void imgEscrutar_Click();
  void imgVerBoletosPremiados_Click();
  void imgCalculadoraPremios_Click();
  void Timer1_Timer();
  void imgVolver_Click();

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void ConstruirControles();
  QWidget* ConstruirRejilla();
  QFrame* ConstruirOrigen();
  QWidget* ConstruirResultados();
  void Form_Load();
  void Marcar(int indice, bool verde);
  void Desmarcar(int indice);
  void MostrarCuentaMarcas();
  bool EsSeleccionado(int numero) const;
  void ElegirModo(int indice);
  void CargarFichero();
  int64_t ApuestasCargadas() const;

  Almacen& almacen_;
  Plataforma& plataforma_;
  BordesHover* bordes_ = nullptr;
  std::array<bool, 49> marcado_{};
  std::array<QColor, 49> fondo_{};
  QColor fondoComplementario_;
  TablaApuestas apuestasFichero_;
  const TablaApuestas* fuente_ = nullptr;  // the final bets or the file's
  int64_t filasFuente_ = 0;                // rows of fuente_ the scrutiny may read
  bool activada_ = false;
};

// Shows the window modally over `padre` for `apuestasATratar` final bets.
void MostrarEscrutar(Almacen& almacen, Plataforma& plataforma, QWidget* padre,
                     int32_t apuestasATratar, const VentanaCalculadoraPremios& calculadora = {});

// Fills the main window's "Realizar Escrutinios" hook. `calculadora` opens the
// prize calculator from the scrutiny window; empty: the program's calculator
// over the results service.
void ConectarResultados(frmPrincipal& principal, Almacen& almacen, Plataforma& plataforma,
                        VentanaCalculadoraPremios calculadora = {});

}  // namespace vx
