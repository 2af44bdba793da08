/*
 * Builds and drives the two-system algebra window. Each system is loaded from a bet file into
 * sistemas_[k] and shown on its display-only grid; imgCalcular_Click runs the checked operation on
 * both systems into resultado_, whose lines fill the results box; imgGuardar_Click writes
 * resultado_ to a chosen file while a progress bar moves. Every long step pairs a TrabajoVentana
 * with BloquearControles and unlocks at its end. ConectarAlgebra installs the main window's hooks
 * that open this and three other dialogs modally.
 */
#include "gui/tools/frmAlgebra.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <new>

#include "core/ficheros.h"
#include "core/formato.h"
#include "documents/lectura_apuestas.h"
#include "gui/comun/accesible.h"
#include "gui/comun/trabajo_ventana.h"
#include "gui/filters/imagenes_filtro.h"
#include "gui/main/etiqueta_pulsable.h"
#include "gui/main/frmPrincipal.h"
#include "gui/tools/frmAcercaDe.h"
#include "gui/tools/frmAlgebraControles.h"
#include "gui/tools/frmAnalisis.h"
#include "gui/tools/frmAutor.h"
#include "platform/api/plataforma.h"
#include "tools/ficheros_herramientas.h"

namespace vx {
namespace {

// Progress is kept in thousandths: the bar runs from 0 to 1000, so 250 of 1000 bets saved shows
// 250.
constexpr int kEscalaProgreso = 1000;

}  // namespace

frmAlgebra::frmAlgebra(Almacen& almacen_, Plataforma& plataforma_, QWidget* padre)
    : VentanaHerramienta(almacen_, plataforma_, QStringLiteral("ALGEBRA DE COMBINACIONES"),
                         /*cierreSoloConVolver=*/true, padre) {
  setObjectName(QStringLiteral("frmAlgebra"));
  auto* raiz = new QVBoxLayout(this);
  auto* sistemas = new QHBoxLayout;
  sistemas->addWidget(ConstruirSistema(0));
  sistemas->addWidget(ConstruirSistema(1));
  // The operations beside the systems, not under them, so the window fits a
  // laptop screen's height.
  sistemas->addWidget(ConstruirOperaciones());
  raiz->addLayout(sistemas);

  txtVentanaResultados = new QPlainTextEdit(this);
  txtVentanaResultados->setObjectName(QStringLiteral("txtVentanaResultados"));
  txtVentanaResultados->setReadOnly(true);
  txtVentanaResultados->setMinimumHeight(110);
  raiz->addWidget(txtVentanaResultados);

  lblCalculando = new QLabel(QStringLiteral("Calculando ..."), this);
  lblCalculando->setObjectName(QStringLiteral("lblCalculando"));
  lblCalculando->hide();
  raiz->addWidget(lblCalculando);
  ConstruirEspera();
  raiz->addWidget(picVentanaEspera);

  auto* botones = new QHBoxLayout;
  imgCalcular = CrearBotonTexto(this, QStringLiteral("imgCalcular"), QStringLiteral("Calcular"),
                           QStringLiteral("Calcular"));
  imgGuardar = CrearBotonTexto(this, QStringLiteral("imgGuardar"), QStringLiteral("Guardar"),
                          QStringLiteral("Guardar apuestas"));
  botones->addStretch();
  botones->addWidget(imgCalcular);
  botones->addWidget(imgGuardar);
  botones->addWidget(imgVolver);
  raiz->addLayout(botones);
  // Hover frames 0 imgVolver (made by the frame), 1 imgGuardar, 2 imgCalcular.
  AgregarBorde(imgGuardar);
  AgregarBorde(imgCalcular);
  connect(imgCalcular, &QToolButton::clicked, this, [this] { imgCalcular_Click(); });
  connect(imgGuardar, &QToolButton::clicked, this, [this] { imgGuardar_Click(); });
  // Runs last because it hides grid cells and checks optTipo[0], which exist only once both
  // systems and the operations are built.
  Form_Load();
}

frmAlgebra::~frmAlgebra() = default;

// Builds the column of system k and stores its widgets in slot k of each array. Object names carry
// k (0 or 1) while captions show k + 1, so system 1's box is "fraFicheros_0" titled "Fichero 1".
QGroupBox* frmAlgebra::ConstruirSistema(int k) {
  const QString n = QString::number(k + 1);
  auto* columna = new QGroupBox(this);
  auto* v = new QVBoxLayout(columna);
  columna->setFlat(true);

  auto* fichero = new QGroupBox(QStringLiteral("Fichero ") + n, columna);
  fichero->setObjectName(QStringLiteral("fraFicheros_%1").arg(k));
  auto* f = new QGridLayout(fichero);
  auto* caja = new QLineEdit(fichero);
  caja->setObjectName(QStringLiteral("txtFicheroASCII_%1").arg(k));
  caja->setAccessibleName(QStringLiteral("Fichero ") + n);
  caja->setReadOnly(true);
  auto* cuenta = new QLabel(QStringLiteral("0"), fichero);
  cuenta->setObjectName(QStringLiteral("txtApuCargadas_%1").arg(k));
  cuenta->setAccessibleName(QStringLiteral("Apuestas sistema ") + n);
  auto* abrir = CrearBotonTexto(fichero, QStringLiteral("cmdDesdeFichero_%1").arg(k),
                           QStringLiteral("Abrir"), QStringLiteral("Abrir una combinación"));
  auto* limpiar = CrearBotonImagen(fichero, QStringLiteral("imgINICombinacion_%1").arg(k),
                                   Imagen::Limpiar,
                                   QStringLiteral("Inicializa toda la combinación"));
  f->addWidget(caja, 0, 0, 1, 3);
  f->addWidget(new QLabel(QStringLiteral("Apuestas:"), fichero), 1, 0);
  f->addWidget(cuenta, 1, 1);
  auto* acciones = new QHBoxLayout;
  acciones->addWidget(abrir);
  acciones->addWidget(limpiar);
  f->addLayout(acciones, 1, 2);
  connect(abrir, &QToolButton::clicked, this, [this, k] { cmdDesdeFichero_Click(k); });
  connect(limpiar, &QToolButton::clicked, this, [this, k] { imgINICombinacion_Click(k); });
  v->addWidget(fichero);

  auto* numeros = new QGroupBox(QStringLiteral("Sistema ") + n, columna);
  numeros->setObjectName(QStringLiteral("fraNumerosORIGEN_%1").arg(k));
  auto* g = new QGridLayout(numeros);
  g->setSpacing(2);
  auto* rejillaNumeros = new QGridLayout;
  // rejilla(k) returns a reference to lblNumero or lblNumeroS2, so this assignment fills the
  // member itself.
  rejilla(k) = CrearRejilla(numeros, rejillaNumeros,
                            k == 0 ? QStringLiteral("lblNumero") : QStringLiteral("lblNumeroS2"),
                            esEurodreams());
  // Display only: the grid shows which numbers the system uses.
  SoloMostrar(rejilla(k));
  g->addLayout(rejillaNumeros, 0, 0);
  auto* titulo = new QLabel(QStringLiteral("0 Números"), numeros);
  titulo->setObjectName(k == 0 ? QStringLiteral("lblTitNumerosS1") : QStringLiteral("lblTitNumerosS2"));
  g->addWidget(titulo, 1, 0);
  v->addWidget(numeros);

  // MostrarSistema, HabilitarControles and Form_Load read these slots, so both columns must be
  // built before any of them runs.
  fraFicheros[static_cast<size_t>(k)] = fichero;
  txtFicheroASCII[static_cast<size_t>(k)] = caja;
  txtApuCargadas[static_cast<size_t>(k)] = cuenta;
  cmdDesdeFichero[static_cast<size_t>(k)] = abrir;
  imgINICombinacion[static_cast<size_t>(k)] = limpiar;
  fraNumerosORIGEN[static_cast<size_t>(k)] = numeros;
  (k == 0 ? lblTitNumerosS1 : lblTitNumerosS2) = titulo;
  return columna;
}

// One radio per operation, each with id i in a single QButtonGroup so only one stays checked; the
// label's buddy links it to its radio. The order combo puts ascending at index 0 and descending at
// 1, which imgCalcular_Click turns into currentIndex() != 0.
QWidget* frmAlgebra::ConstruirOperaciones() {
  auto* marco = new QGroupBox(this);
  auto* g = new QGridLayout(marco);
  auto* grupo = new QButtonGroup(marco);
  for (int i = 0; i < NUM_OPERACIONES_ALGEBRA; ++i) {
    auto* opcion = new QRadioButton(marco);
    opcion->setObjectName(QStringLiteral("optTipo_%1").arg(i));
    auto* etiqueta = new QLabel(TEXTOS_OPERACIONES_ALGEBRA[i], marco);
    etiqueta->setObjectName(QStringLiteral("lblUtilidad_%1").arg(i));
    etiqueta->setBuddy(opcion);
    opcion->setAccessibleName(TEXTOS_OPERACIONES_ALGEBRA[i]);
    grupo->addButton(opcion, i);
    g->addWidget(opcion, i, 0);
    g->addWidget(etiqueta, i, 1);
    optTipo[static_cast<size_t>(i)] = opcion;
    lblUtilidad[static_cast<size_t>(i)] = etiqueta;
    connect(opcion, &QRadioButton::clicked, this, [this] { optTipo_Click(); });
  }
  cboTipoOrdenacion = new QComboBox(marco);
  cboTipoOrdenacion->setObjectName(QStringLiteral("cboTipoOrdenacion"));
  cboTipoOrdenacion->addItems({TEXTO_ASCENDENTE, TEXTO_DESCENDENTE});
  g->addWidget(cboTipoOrdenacion, 0, 2);
  g->setColumnStretch(3, 1);
  return marco;
}

// The wait frame stays hidden until a save starts; its bar has no text and uses the thousandths
// scale.
void frmAlgebra::ConstruirEspera() {
  picVentanaEspera = new QFrame(this);
  picVentanaEspera->setObjectName(QStringLiteral("picVentanaEspera"));
  picVentanaEspera->setFrameShape(QFrame::Box);
  auto* v = new QVBoxLayout(picVentanaEspera);
  lbltituloProgress = new QLabel(QStringLiteral("Guardando por favor espere ..."), picVentanaEspera);
  lblProgressBar = new QProgressBar(picVentanaEspera);
  lblProgressBar->setObjectName(QStringLiteral("lblProgressBar"));
  lblProgressBar->setRange(0, kEscalaProgreso);
  lblProgressBar->setTextVisible(false);
  v->addWidget(lbltituloProgress);
  v->addWidget(lblProgressBar);
  picVentanaEspera->hide();
}

// Cells at or beyond the game's maximum are hidden in both grids: with maximo 49, cells 0 to 48
// stay visible. Order is reset to ascending and the first operation is checked.
void frmAlgebra::Form_Load() {
  const int maximo = maximoJuego();
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < MAX_NUMERO; ++i) rejilla(k)[static_cast<size_t>(i)]->setVisible(i < maximo);
  cboTipoOrdenacion->setCurrentIndex(0);
  optTipo[0]->setChecked(true);
  setWindowTitle(windowTitle() + QStringLiteral(" (TIPO DE JUEGO SELECCIONADO: ") +
                 almacen.tipoJuego + QStringLiteral(")"));
}

void frmAlgebra::BloquearControles() { HabilitarControles(false); }
void frmAlgebra::DesbloquearControles() { HabilitarControles(true); }

// The option buttons stay enabled: choosing one only empties the results box.
void frmAlgebra::HabilitarControles(bool habilitar) {
  for (int k = 0; k < 2; ++k) {
    cmdDesdeFichero[static_cast<size_t>(k)]->setEnabled(habilitar);
    imgINICombinacion[static_cast<size_t>(k)]->setEnabled(habilitar);
  }
  // The back button is in this list, so the window cannot be left through it while a load,
  // calculation or save is running.
  for (QWidget* w : std::initializer_list<QWidget*>{cboTipoOrdenacion, txtVentanaResultados,
                                                    imgVolver, imgCalcular, imgGuardar})
    w->setEnabled(habilitar);
}

// Count, grid and "n Números" of system k from what it holds.
void frmAlgebra::MostrarSistema(int k) {
  // aparicionesNumero is indexed by the number itself, so cell i reads entry i + 1. A cell is
  // marked only while the system has bets and that number appears.
  const SistemaAlgebra& s = sistemas_[static_cast<size_t>(k)];
  txtApuCargadas[static_cast<size_t>(k)]->setText(FormatoMiles(s.numApuestas));
  for (int i = 0; i < MAX_NUMERO; ++i)
    PonerMarca(rejilla(k)[static_cast<size_t>(i)],
               s.numApuestas > 0 && s.aparicionesNumero[static_cast<size_t>(i + 1)] > 0);
  // Numbers the game hides still count: the label says what the file holds.
  titNumeros(k)->setText(QString::number(s.numApuestas > 0 ? s.numerosDistintos() : 0) +
                         QStringLiteral(" Números"));
}

void frmAlgebra::cmdDesdeFichero_Click(int k) {
  const QString ruta = PedirFicheroApuestas(almacen, plataforma);
  // An empty path means the dialog was cancelled; the system keeps what it had.
  if (ruta.isEmpty()) return;
  CargarSistema(k, ruta);
}

// The system is emptied and redrawn before loading, so a failed load never leaves the old data
// under the new file name.
void frmAlgebra::CargarSistema(int k, const QString& ruta) {
  const TrabajoVentana trabajo(this);
  txtVentanaResultados->clear();
  BloquearControles();
  SistemaAlgebra& s = sistemas_[static_cast<size_t>(k)];
  s.borrar();
  MostrarSistema(k);
  QLineEdit* caja = txtFicheroASCII[static_cast<size_t>(k)];
  caja->setText(NombreSinCarpeta(ruta));
  caja->setToolTip(AyudaLiteral(ruta));
  QLabel* cuenta = txtApuCargadas[static_cast<size_t>(k)];
  try {
    // While loading, the callback writes the raw count into the label and ignores the total;
    // MostrarSistema then replaces it with the formatted final count.
    CargarSistemaAlgebra(almacen, plataforma, ruta, s, [cuenta](int64_t hechas, int64_t) {
      cuenta->setText(QString::number(hechas));
    });
  } catch (const std::exception& e) {
    // Emptied again on failure so a half-loaded system is never kept or used by Calcular.
    s.borrar();
    plataforma.mostrarMensaje(
        MENSAJE_ERROR_IMPORTAR + QStringLiteral(" (") + DescripcionExcepcion(e) + QStringLiteral(")"),
        Icono::Critico);
  }
  // Runs on both paths, so the grid and count always match what sistemas_[k] holds.
  MostrarSistema(k);
  DesbloquearControles();
}

// Clears system k and its file name only; resultado_ is left as it was.
void frmAlgebra::imgINICombinacion_Click(int k) {
  txtVentanaResultados->clear();
  sistemas_[static_cast<size_t>(k)].borrar();
  MostrarSistema(k);
  txtFicheroASCII[static_cast<size_t>(k)]->clear();
  txtFicheroASCII[static_cast<size_t>(k)]->setToolTip(QString());
}

// Only the box is emptied; resultado_ stays, and Guardar then learns the box is empty through the
// flag it passes.
void frmAlgebra::optTipo_Click() { txtVentanaResultados->clear(); }

void frmAlgebra::imgCalcular_Click() {
  // System 1 is needed by every operation, system 2 only by operations other than index 0.
  if (sistemas_[0].numApuestas == 0) {
    plataforma.mostrarMensaje(QStringLiteral("ERROR: NO ESTA CARGADO EL SISTEMA 1"), Icono::Critico);
    return;
  }
  int opcion = 0;
  // opcion ends as the checked index, or 0 when none is checked; the exclusive group allows at
  // most one.
  for (int i = 0; i < NUM_OPERACIONES_ALGEBRA; ++i)
    if (optTipo[static_cast<size_t>(i)]->isChecked()) opcion = i;
  if (opcion != 0 && sistemas_[1].numApuestas == 0) {
    plataforma.mostrarMensaje(QStringLiteral("ERROR: NO ESTA CARGADO EL SISTEMA 2"), Icono::Critico);
    return;
  }
  txtVentanaResultados->clear();
  // Locked before the label is painted: a click waiting in the queue must
  // not close the window or start the operation again.
  const TrabajoVentana trabajo(this);
  BloquearControles();
  lblCalculando->show();
  plataforma.bombearEventos();
  try {
    // The radio index is cast straight to OperacionAlgebra, so the radios must stay in the order
    // of TEXTOS_OPERACIONES_ALGEBRA and the enum. True for the order flag means descending.
    EjecutarOperacionAlgebra(static_cast<OperacionAlgebra>(opcion), sistemas_[0], sistemas_[1],
                             cboTipoOrdenacion->currentIndex() != 0, resultado_, plataforma);
    txtVentanaResultados->setPlainText(resultado_.lineas.join(QLatin1Char('\n')) +
                                       QLatin1Char('\n'));
  } catch (const std::exception& e) {
    // A failed operation resets resultado_, so Guardar cannot write a partial result.
    resultado_ = ResultadoAlgebra{};
    plataforma.mostrarMensaje(QStringLiteral("ERROR: NO SE HA PODIDO REALIZAR LA OPERACION (") +
                                  DescripcionExcepcion(e) + QStringLiteral(")"),
                              Icono::Critico);
  }
  lblCalculando->hide();
  DesbloquearControles();
}

void frmAlgebra::imgGuardar_Click() {
  // The lambda returns false when no path is chosen and otherwise the result of
  // GuardarResultadoAlgebra.
  ProtegerGuardado(plataforma, [this] {
    const QString ruta = PedirRutaResultadoAlgebra(
        almacen, plataforma, resultado_, !txtVentanaResultados->toPlainText().isEmpty());
    if (ruta.isEmpty()) return false;
    const TrabajoVentana trabajo(this);
    BloquearControles();
    lblProgressBar->setValue(0);
    // The frame sits in the layout; raise() keeps it above its siblings while it shows.
    picVentanaEspera->raise();
    picVentanaEspera->show();
    // Fin's destructor unlocks the controls and hides the frame on every exit after this point,
    // including an exception thrown by the save.
    struct Fin {
      frmAlgebra* v;
      ~Fin() {
        v->DesbloquearControles();
        v->picVentanaEspera->hide();
      }
    } fin{this};
    return GuardarResultadoAlgebra(plataforma, ruta, resultado_, [this](int64_t hechas, int64_t total) {
      // The product is computed in 64 bits before dividing: 3 of 12 gives 3000 / 12 = 250. A zero
      // total is skipped to avoid dividing by zero.
      if (total > 0) lblProgressBar->setValue(static_cast<int>(hechas * kEscalaProgreso / total));
    });
  });
}

// ---------------------------------------------------------------- hooks

void ConectarAlgebra(frmPrincipal& principal, Almacen& almacen, Plataforma& plataforma) {
  // The hooks capture raw pointers, so the main window, Almacen and Plataforma must outlive them.
  // Each hook builds its dialog on the stack, parented to the main window, and runs it modally, so
  // it is destroyed when closed.
  frmPrincipal* p = &principal;
  Almacen* a = &almacen;
  Plataforma* pl = &plataforma;
  principal.ventanasMenu.algebra = [p, a, pl] {
    frmAlgebra ventana(*a, *pl, p);
    ventana.exec();
  };
  principal.servicios.ventanaAnalisis = [p, a, pl] {
    frmAnalisis ventana(*a, *pl, p);
    // The final bet count is clamped to 0..TOTAL_COMBINACIONES before narrowing to 32 bits: a
    // negative count becomes 0. It must be set before exec, because the window counts on its first
    // show.
    ventana.publicApuestasAnalizar = static_cast<int32_t>(
        std::clamp<int64_t>(ApuestasFinalesDelJuego(*a), 0, TOTAL_COMBINACIONES));
    ventana.exec();
  };
  principal.ventanasMenu.acercaDe = [p, pl] {
    frmAcercaDe ventana(*pl, p);
    ventana.exec();
  };
  principal.ventanasMenu.autor = [p] {
    frmAutor ventana(p);
    ventana.exec();
  };
}

}  // namespace vx
