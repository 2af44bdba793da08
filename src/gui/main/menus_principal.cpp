// The main window's menu bar and the hidden author-box shortcut. Every item
// either runs an operation of another part of the program or opens a window;
// the windows still to come are reached through `ventanasMenu`.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>
#include <exception>
#include <limits>

#include "core/almacen.h"
#include "gui/main/frmPrincipal.h"
#include "gui/processing/frmGarantiasTOTAL.h"
#include "platform/api/plataforma.h"
#include "processing/informe_filtros.h"
#include "processing/informe_resumen.h"

namespace vx {
namespace {

// VentanaEstadisticas compares this against every top-level window's caption. The statistics
// window must carry exactly this caption, or each menu click opens another one.
const QString kTituloEstadisticas = QStringLiteral("ESTADISTICAS - VELTRAMIX");
// The online-help item hands this to plataforma_.abrirDireccion; a false return shows the
// not-found message.
const QString kPaginaAyuda = QStringLiteral(VX_DIRECCION_WEB);  // set when configured
// Asked only when almacen_.baseGuardada is false; any answer but yes keeps the program open.
const QString kPreguntaSalir =
    QStringLiteral("NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?");

// The values index the `menus` array built in CrearMenus, so their order must stay Archivo, Datos,
// Utilidades, Ayuda.
enum Menu { ARCHIVO, DATOS, UTILIDADES, AYUDA };

// One menu item. CrearMenus adds it to `menu`, stores the new QAction through `accion`, names it
// `nombre`, captions it `titulo` and wires `manejador`.
struct ElementoMenu {
  Menu menu;
  // Pointer to the window's QAction* member that receives the created action; handlers later read
  // captions through it, as in menuEstadisticas->text().
  QAction* frmPrincipal::*accion;
  const char* nombre;
  // Read as UTF-8, since several captions carry accents; `nombre` is read as Latin-1.
  const char* titulo;
  void (frmPrincipal::*manejador)();  // null: a line of text with no action
  // Adds a separator to the item's menu just before it.
  bool separadorAntes;
};

// The items in their menus, in order.
const ElementoMenu kElementos[] = {
    {ARCHIVO, &frmPrincipal::menuNuevo, "menuNuevo", "Nuevo fichero XML",
     &frmPrincipal::menuNuevo_Click, false},
    {ARCHIVO, &frmPrincipal::menuAbrir, "menuAbrir", "Abrir fichero XML",
     &frmPrincipal::menuAbrir_Click, false},
    {ARCHIVO, &frmPrincipal::menuGuardar, "menuGuardar", "Guardar fichero XML",
     &frmPrincipal::menuGuardar_Click, false},
    {ARCHIVO, &frmPrincipal::menuSalir, "menuSalir", "Salir", &frmPrincipal::menuSalir_Click, true},
    {DATOS, &frmPrincipal::menuEstadisticas, "menuEstadisticas", "Estadísticas de Sorteos",
     &frmPrincipal::menuEstadisticas_Click, false},
    {DATOS, &frmPrincipal::menuVerResumenFiltros, "menuVerResumenFiltros",
     "Ver Resumen de Filtros y Base", &frmPrincipal::menuVerResumenFiltros_Click, true},
    {DATOS, &frmPrincipal::menuInformeApuestasEliminadas, "menuInformeApuestasEliminadas",
     "Ver Informe Apuestas Eliminadas", &frmPrincipal::menuInformeApuestasEliminadas_Click, false},
    {UTILIDADES, &frmPrincipal::menuVisualizarArchivo, "menuVisualizarArchivo",
     "Visualizar Archivo", &frmPrincipal::menuVisualizarArchivo_Click, false},
    {UTILIDADES, &frmPrincipal::menuEscrutinioApuestas, "menuEscrutinioApuestas",
     "Realizar Escrutinios", &frmPrincipal::menuEscrutinioApuestas_Click, true},
    {UTILIDADES, &frmPrincipal::menuMultiEscrutinioMultiFichero, "menuMultiEscrutinioMultiFichero",
     "MultiEscrutinio MultiFichero", &frmPrincipal::menuMultiEscrutinioMultiFichero_Click, false},
    {UTILIDADES, &frmPrincipal::menuMultiEscrutinioEstadistico, "menuMultiEscrutinioEstadistico",
     "MultiEscrutinio Estadístico", &frmPrincipal::menuMultiEscrutinioEstadistico_Click, false},
    {UTILIDADES, &frmPrincipal::menuAlgebra, "menuAlgebra", "Algebra de Combinaciones",
     &frmPrincipal::menuAlgebra_Click, true},
    {UTILIDADES, &frmPrincipal::menuGarantias, "menuGarantias", "Garantías",
     &frmPrincipal::menuGarantias_Click, false},
    {UTILIDADES, &frmPrincipal::menusSistemasPropios, "menusSistemasPropios", "Sistemas Propios",
     &frmPrincipal::menusSistemasPropios_Click, false},
    {UTILIDADES, &frmPrincipal::menuGeneradorAleatoriasXNumero, "menuGeneradorAleatoriasXNumero",
     "Generador Apuestas Aleatorias por Números",
     &frmPrincipal::menuGeneradorAleatoriasXNumero_Click, true},
    {UTILIDADES, &frmPrincipal::menuGeneradorAleatoriasXPorcentaje,
     "menuGeneradorAleatoriasXPorcentaje", "Generador Apuestas Aleatorias por Porcentajes",
     &frmPrincipal::menuGeneradorAleatoriasXPorcentaje_Click, false},
    {AYUDA, &frmPrincipal::menuAyudaOnline, "menuAyudaOnline", "Ayuda Online",
     &frmPrincipal::menuAyudaOnline_Click, false},
    {AYUDA, &frmPrincipal::menuGentileza, "menuGentileza",
     "Resultados de los sorteos por gentileza del servicio de resultados", nullptr, true},
    {AYUDA, &frmPrincipal::menuProgramacion, "menuProgramacion",
     "Programación: equipo de desarrollo de VELTRAMIX", nullptr, false},
    {AYUDA, &frmPrincipal::menuAcercaDe, "menuAcercaDe", "Acerca de VELTRAMIX ...",
     &frmPrincipal::menuAcercaDe_Click, true},
};

// Hands the presses on the marked-number count to the window.
class FiltroAutor : public QObject {
 public:
  // Parented to the window, so it is deleted with it.
  explicit FiltroAutor(frmPrincipal* ventana) : QObject(ventana), ventana_(ventana) {}
  // Every press of any button is forwarded, and lblTipoCombinacion_MouseDown decides whether it
  // counts. The base call returns false, so the label still receives the event.
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::MouseButtonPress) {
      const auto* raton = static_cast<QMouseEvent*>(evento);
      ventana_->lblTipoCombinacion_MouseDown(raton->button(), raton->modifiers());
    }
    return QObject::eventFilter(objeto, evento);
  }

 private:
  frmPrincipal* ventana_;
};

// The open statistics window, found as the desktop would: by its caption.
QWidget* VentanaEstadisticas() {
  // The first top-level widget whose caption matches wins; the result is nullptr when none does.
  const QWidgetList ventanas = QApplication::topLevelWidgets();
  const auto it = std::find_if(ventanas.begin(), ventanas.end(),
                               [](QWidget* w) { return w->windowTitle() == kTituloEstadisticas; });
  return it == ventanas.end() ? nullptr : *it;
}

void TraerAlFrente(QWidget* ventana) {
  // Clearing the state first restores a minimized window, and a maximized one too, before it is
  // shown and activated.
  ventana->setWindowState(Qt::WindowNoState);
  ventana->show();
  ventana->raise();
  ventana->activateWindow();
}

}  // namespace

// Needs the four QMenu members already built; items appear in kElementos order.
void frmPrincipal::CrearMenus() {
  QMenu* const menus[] = {menuArchivo, menuDatos, menuUtilidades, menuAyuda};
  for (const ElementoMenu& e : kElementos) {
    QMenu* menu = menus[e.menu];
    if (e.separadorAntes) menu->addSeparator();
    QAction* accion = menu->addAction(QString::fromUtf8(e.titulo));
    accion->setObjectName(QString::fromLatin1(e.nombre));
    // Writes the action into the window member named by the table row.
    this->*e.accion = accion;
    // Rows with no handler become enabled lines of text that do nothing when chosen.
    if (e.manejador)
      connect(accion, &QAction::triggered, this, [this, m = e.manejador] { (this->*m)(); });
  }
  // The last word on whether a command may run is the store's busy flag, which
  // the engine sets without telling the window: look again before a menu opens.
  for (QMenu* menu : menus) connect(menu, &QMenu::aboutToShow, this, [this] { ActualizarMenus(); });
  // lblTipoCombinacion must exist before this call; the filter lives as long as the window.
  lblTipoCombinacion->installEventFilter(new FiltroAutor(this));
}

// Both the window's own lock and the store's busy flag must be clear.
bool frmPrincipal::Libre() const { return !bloqueado_ && !almacen_.enProceso; }

// One value covers every item and each menu's own entry in the bar; it is refreshed on each
// aboutToShow.
void frmPrincipal::ActualizarMenus() {
  const bool libre = Libre();
  for (QMenu* menu : {menuArchivo, menuDatos, menuUtilidades, menuAyuda}) {
    menu->menuAction()->setEnabled(libre);
    for (QAction* accion : menu->actions()) accion->setEnabled(libre);
  }
}

// When the window is not free, the command is dropped without a message and the status is not
// refreshed.
void frmPrincipal::EjecutarComando(const std::function<void()>& comando) {
  if (!Libre()) return;
  // The operations report their own failures; one that escapes them must not
  // take the program down with the user's Base.
  try {
    comando();
  } catch (const std::exception& e) {
    // Releases whatever the command locked before it threw, so the window does not stay frozen
    // after the message.
    DesbloquearControles();
    plataforma_.mostrarMensaje(QStringLiteral("ERROR: ") + QString::fromUtf8(e.what()),
                               Icono::Critico);
  }
  // Runs after success and after a caught failure alike.
  MostrarEstado();
}

// ---------------------------------------------------------------- Archivo

// The Base commands are the toolbar's, with its question first.
void frmPrincipal::menuNuevo_Click() { lblMenu_Click(0); }
// The index picks the toolbar command: 0 new, 1 open, 2 save.
void frmPrincipal::menuAbrir_Click() { lblMenu_Click(1); }
void frmPrincipal::menuGuardar_Click() { lblMenu_Click(2); }

void frmPrincipal::menuSalir_Click() {
  EjecutarComando([this] {
    // A working child window stops the exit here.
    if (AvisarVentanaTrabajando()) return;
    // Short-circuit: the question is asked only for an unsaved Base. Either a yes or a saved Base
    // closes without further checks.
    if (almacen_.baseGuardada || plataforma_.preguntarSiNo(kPreguntaSalir)) CerrarSinPreguntar();
  });
}

// ---------------------------------------------------------------- Datos

void frmPrincipal::menuEstadisticas_Click() {
  EjecutarComando([this] {
    // Only one statistics window is kept: an open one is brought forward instead of building
    // another.
    if (QWidget* abierta = VentanaEstadisticas()) {
      TraerAlFrente(abierta);
      return;
    }
    // With no factory registered, the user gets the item's caption in an Aviso.
    if (!ventanasMenu.estadisticas) {
      Aviso(menuEstadisticas->text());
      return;
    }
    // A factory that returns nullptr leaves nothing on screen.
    if (QWidget* nueva = ventanasMenu.estadisticas()) TraerAlFrente(nueva);
  });
}

void frmPrincipal::CerrarEstadisticas() {
  // Does nothing when no statistics window is open.
  if (QWidget* abierta = VentanaEstadisticas()) abierta->close();
}

void frmPrincipal::menuVerResumenFiltros_Click() {
  EjecutarComando([this] { InformeFiltros(almacen_, plataforma_); });
}

void frmPrincipal::menuInformeApuestasEliminadas_Click() {
  EjecutarComando([this] { InformeApuestasEliminadas(almacen_, plataforma_); });
}

// ---------------------------------------------------------------- Utilidades

void frmPrincipal::AbrirVentanaMenu(const std::function<void()>& ventana, const QString& funcion) {
  // Capturing by reference holds because EjecutarComando runs the lambda before returning. An
  // empty function shows Aviso with the given caption instead.
  EjecutarComando([&] {
    if (ventana)
      ventana();
    else
      Aviso(funcion);
  });
}

void frmPrincipal::menuVisualizarArchivo_Click() {
  AbrirVentanaMenu(ventanasMenu.visualizar, menuVisualizarArchivo->text());
}
void frmPrincipal::menuMultiEscrutinioMultiFichero_Click() {
  AbrirVentanaMenu(ventanasMenu.multiEscrutinioMultiFichero,
                   menuMultiEscrutinioMultiFichero->text());
}
void frmPrincipal::menuMultiEscrutinioEstadistico_Click() {
  AbrirVentanaMenu(ventanasMenu.multiEscrutinioEstadistico, menuMultiEscrutinioEstadistico->text());
}
void frmPrincipal::menuAlgebra_Click() {
  AbrirVentanaMenu(ventanasMenu.algebra, menuAlgebra->text());
}
void frmPrincipal::menusSistemasPropios_Click() {
  AbrirVentanaMenu(ventanasMenu.sistemasPropios, menusSistemasPropios->text());
}
void frmPrincipal::menuGeneradorAleatoriasXNumero_Click() {
  AbrirVentanaMenu(ventanasMenu.generadorApuestas, menuGeneradorAleatoriasXNumero->text());
}
void frmPrincipal::menuGeneradorAleatoriasXPorcentaje_Click() {
  AbrirVentanaMenu(ventanasMenu.generadorApuestasXPorcentaje,
                   menuGeneradorAleatoriasXPorcentaje->text());
}

void frmPrincipal::menuEscrutinioApuestas_Click() {
  EjecutarComando([this] {
    // The scrutiny window opens with no bets too; it takes their count as a
    // 32-bit number.
    const auto apuestas = static_cast<int32_t>(
        std::clamp<int64_t>(ApuestasFinalesDelJuego(almacen_), 0, std::numeric_limits<int32_t>::max()));
    // With no window registered, Aviso shows the item caption.
    if (ventanasMenu.escrutar)
      ventanasMenu.escrutar(apuestas);
    else
      Aviso(menuEscrutinioApuestas->text());
  });
}

void frmPrincipal::menuGarantias_Click() {
  EjecutarComando([this] {
    // A count of zero or less stops here with an error, and the guarantees window is not opened.
    if (ApuestasFinalesDelJuego(almacen_) <= 0) {
      plataforma_.mostrarMensaje(QStringLiteral("ERROR: No hay apuestas generadas"),
                                 Icono::Critico);
      return;
    }
    // Modal: returns only when the guarantees window closes.
    MostrarGarantias(almacen_, plataforma_, this);
  });
}

// ---------------------------------------------------------------- Ayuda

void frmPrincipal::menuAyudaOnline_Click() {
  EjecutarComando([this] {
    // The inner catch turns a throw from abrirDireccion into its own message, so it never reaches
    // EjecutarComando's handler, which would unlock the controls.
    try {
      if (!plataforma_.abrirDireccion(kPaginaAyuda))
        plataforma_.mostrarMensaje(
            QStringLiteral("ERROR: FICHERO DE AYUDA NO ENCONTRADO O ERRONEO"), Icono::Critico);
    } catch (const std::exception&) {
      plataforma_.mostrarMensaje(QStringLiteral("ERROR: FICHERO DE AYUDA ERRONEO"), Icono::Critico);
    }
  });
}

void frmPrincipal::menuAcercaDe_Click() {
  AbrirVentanaMenu(ventanasMenu.acercaDe, menuAcercaDe->text());
}

void frmPrincipal::lblTipoCombinacion_MouseDown(Qt::MouseButton boton,
                                                Qt::KeyboardModifiers teclas) {
  // Masked to the four usual modifiers, so flags such as the keypad one do not stop the shortcut.
  const Qt::KeyboardModifiers cambio =
      teclas & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // Only a right click with Alt alone passes; Alt+Shift and Ctrl+Alt do nothing. Example: Alt with
  // KeypadModifier masks to Alt and passes.
  if (boton != Qt::RightButton || cambio != Qt::AltModifier) return;
  AbrirVentanaMenu(ventanasMenu.autor, QStringLiteral("Autor"));
}

}  // namespace vx
