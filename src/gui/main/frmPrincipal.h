#pragma once
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "documents/avisos_ventana.h"
#include "documents/base_documento.h"

class QAction;
class QCheckBox;
class QColor;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;

namespace vx {

struct Almacen;
class Plataforma;
class EtiquetaPulsable;

// The start-up window; every other window is reached from it. It shows the
// store (marks, counters, filter rows, forecast type, title) and edits it; the
// calculation itself is the engine's.
class frmPrincipal : public QMainWindow, public VistaBase {
  Q_OBJECT
 public:
  frmPrincipal(Almacen& almacen, Plataforma& plataforma, QWidget* parent = nullptr);
  ~frmPrincipal() override;

  // Operations of other subsystems that this window starts. An empty one shows
  // a notice that the function is not available yet.
  struct Servicios {
    std::function<void()> ventanaAlazar;       // "Pronóstico Aleatorio"
    std::function<void()> ventanaAnalisis;
    std::function<void()> ventanaReduccion;    // settings of the last list row
    // Reduces the conditioned set into the final bets; true = save at once.
    // Empty: the final bets are the conditioned ones.
    std::function<bool()> ventanaProceso;
  };
  Servicios servicios;

  // Windows of other subsystems that the menus open. An empty one shows the
  // notice that the function is not available yet.
  struct VentanasMenu {
    // Creates the statistics window, the only modeless one; the menu finds an
    // open one by its caption and brings it to the front instead.
    std::function<QWidget*()> estadisticas;
    std::function<void()> visualizar;
    std::function<void(int32_t apuestasATratar)> escrutar;
    std::function<void()> multiEscrutinioMultiFichero;
    std::function<void()> multiEscrutinioEstadistico;
    std::function<void()> algebra;
    std::function<void()> sistemasPropios;
    std::function<void()> generadorApuestas;
    std::function<void()> generadorApuestasXPorcentaje;
    std::function<void()> acercaDe;
    std::function<void()> autor;
  };
  VentanasMenu ventanasMenu;

  // Shows the store again: title, marks, counters, filter rows, selectors.
  void MostrarEstado();
  // What the Base operations ask of the window.
  void seleccionarJuego(Almacen& almacen, int indice) override;
  void refrescar() override { MostrarEstado(); }
  void ActualizarTitulo();
  void MostrarContadores();
  void MostrarListaFiltros();
  void MostrarMarcas();

  // Toolbar and shared commands.
  void lblMenu_Click(int indice);
  void NuevaBase();
  void CondicionarApuestas();
  void AnalizarApuestas();
  void GuardarCombinacion();
  void BloquearControles();
  void DesbloquearControles();
  // Closes the window without the unsaved-Base question (the caller asked).
  void CerrarSinPreguntar();
  // Sizes the window for a screen whose free area is `disponible`: tall
  // enough for every filter row where there is room, never taller than a
  // laptop's room when the screen is no larger.
  void AjustarAPantalla(const QSize& disponible);

  // Menus.
  void menuNuevo_Click();
  void menuAbrir_Click();
  void menuGuardar_Click();
  void menuSalir_Click();
  void menuEstadisticas_Click();
  void menuVerResumenFiltros_Click();
  void menuInformeApuestasEliminadas_Click();
  void menuVisualizarArchivo_Click();
  void menuEscrutinioApuestas_Click();
  void menuMultiEscrutinioMultiFichero_Click();
  void menuMultiEscrutinioEstadistico_Click();
  void menuAlgebra_Click();
  void menuGarantias_Click();
  void menusSistemasPropios_Click();
  void menuGeneradorAleatoriasXNumero_Click();
  void menuGeneradorAleatoriasXPorcentaje_Click();
  void menuAyudaOnline_Click();
  void menuAcercaDe_Click();
  // The author box: right button with Alt alone.
  void lblTipoCombinacion_MouseDown(Qt::MouseButton boton, Qt::KeyboardModifiers teclas);

  // Grids and selectors.
  void cboTipoJuego_Click();
  void cboTipoCombinacion_Click();
  void lblNumero_Click(int indice);
  void lblReintegro_Click(int indice);
  void imgINIFila_Click(int indice);
  void imgINIColumna_Click(int indice);
  void lblMarcarDesmarcarTODOS_Click();
  void MarcarTodos();
  void DesmarcarTodos();

  // Filter list.
  void lstFiltros_DblClick();
  void lstFiltros_ClickDerecho();

  // Controls, by their given names.
  QMenu* menuArchivo = nullptr;
  QMenu* menuDatos = nullptr;
  QMenu* menuUtilidades = nullptr;
  QMenu* menuAyuda = nullptr;
  QAction* menuNuevo = nullptr;
  QAction* menuAbrir = nullptr;
  QAction* menuGuardar = nullptr;
  QAction* menuSalir = nullptr;
  QAction* menuEstadisticas = nullptr;
  QAction* menuVerResumenFiltros = nullptr;
  QAction* menuInformeApuestasEliminadas = nullptr;
  QAction* menuVisualizarArchivo = nullptr;
  QAction* menuEscrutinioApuestas = nullptr;
  QAction* menuMultiEscrutinioMultiFichero = nullptr;
  QAction* menuMultiEscrutinioEstadistico = nullptr;
  QAction* menuAlgebra = nullptr;
  QAction* menuGarantias = nullptr;
  QAction* menusSistemasPropios = nullptr;
  QAction* menuGeneradorAleatoriasXNumero = nullptr;
  QAction* menuGeneradorAleatoriasXPorcentaje = nullptr;
  QAction* menuAyudaOnline = nullptr;
  QAction* menuGentileza = nullptr;
  QAction* menuProgramacion = nullptr;
  QAction* menuAcercaDe = nullptr;
  std::array<QToolButton*, 7> lblMenu{};
  QFrame* picCuadroNumeros = nullptr;
  QWidget* picNumeros = nullptr;
  std::array<EtiquetaPulsable*, 49> lblNumero{};
  std::array<QToolButton*, 10> imgINIFila{};
  std::array<QToolButton*, 5> imgINIColumna{};
  QToolButton* lblMarcarDesmarcarTODOS = nullptr;
  QFrame* picCuadroReintegros = nullptr;
  QLabel* lblTituloReintegros = nullptr;
  std::array<EtiquetaPulsable*, 10> lblReintegro{};
  QComboBox* cboTipoJuego = nullptr;
  QComboBox* cboTipoCombinacion = nullptr;
  QComboBox* cboTipoReintegro = nullptr;
  QCheckBox* chkReintegros = nullptr;
  QLabel* lblEtqCargarReintegros = nullptr;
  QLabel* imgTipoJuego = nullptr;
  QPushButton* cmdCuadroApuDirecto = nullptr;
  QLineEdit* txtFicheroASCII = nullptr;
  QLabel* lblTipoCombinacion = nullptr;
  QLabel* lblApuestasIniciales = nullptr;
  QLabel* lblApuestasCondicionadas = nullptr;
  QLabel* lblApuestasReducidas = nullptr;
  QListWidget* lstFiltros = nullptr;
  EtiquetaPulsable* picBanner2 = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  class Eventos;
  friend class Eventos;

  void Form_Load();
  void CrearControles();
  void CrearMenus();
  // No long operation holds the window: neither one that locked it nor the
  // store's busy flag, which the calculation keeps after handing it back.
  bool Libre() const;
  // Menu items usable only while the window is free.
  void ActualizarMenus();
  // Runs a command of the toolbar or the menus: nothing while a calculation
  // runs, and an error that escapes the operation ends in a message.
  void EjecutarComando(const std::function<void()>& comando);
  // A window of `ventanasMenu`, or the notice that `funcion` is not there yet.
  void AbrirVentanaMenu(const std::function<void()>& ventana, const QString& funcion);
  void CerrarEstadisticas();
  // Tells the user the program cannot end while a window's work runs; false
  // when no window works.
  bool AvisarVentanaTrabajando();
  QWidget* CrearBarraHerramientas();
  QWidget* CrearCuadroNumeros();
  QWidget* CrearCuadroReintegros();
  QWidget* CrearContadores();
  void DisponerCuadros(bool juego49);
  void AplicarEstadoControles();
  void Timer1_Timer();
  void MarcarNumeros(const std::vector<int>& numeros, bool marcar);
  void Aviso(const QString& funcion);
  void EjecutarBoton(int indice);
  void CrearNuevaBase();
  void ImportarApuestas();
  AvisosVentana AvisosImportacion();
  AvisosVentana AvisosGuardado();
  void PonerColorCondicionadas(const QColor& color);

  Almacen& almacen_;
  Plataforma& plataforma_;
  QGridLayout* rejillaNumeros_ = nullptr;
  QGridLayout* rejillaReintegros_ = nullptr;
  int tipoCombinacionAnterior_ = 0;
  bool bloqueado_ = false;
  QPointer<QWidget> focoAntesDelBloqueo_;  // where the focus was when the lock began
  bool cierrePorPrograma_ = false;
  QSize tamanoConTodasLasFilas_;
};

}  // namespace vx
