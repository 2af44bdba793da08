/*
 * Main window of the program: it builds its controls, shows the store's state and turns the
 * player's actions into changes to the store and calls to the core operations. The constructor
 * builds the controls, then Form_Load resets the store and fills the combos, calling their
 * handlers directly, and finally the window is sized to the screen. The Mostrar* functions and
 * AplicarEstadoControles redraw everything from the store, and each handler changes the store
 * first and then calls them. During long operations, BloquearControles and DesbloquearControles
 * are driven through Eventos or the AvisosVentana callbacks, and Timer1 flickers the colour of the
 * conditioned counter.
 */
#include "gui/main/frmPrincipal.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/almacen.h"
#include "core/ficheros.h"
#include "core/formato.h"
#include "documents/guardar_apuestas.h"
#include "documents/importar_apuestas.h"
#include "filters/geometria.h"
#include "gui/comun/accesible.h"
#include "gui/comun/iconos.h"
#include "gui/comun/trabajo_ventana.h"
#include "gui/filters/ventanas_filtros.h"
#include "gui/main/etiqueta_pulsable.h"
#include "gui/main/lista_filtros.h"
#include "platform/api/plataforma.h"
#include "processing/calculo.h"

namespace vx {
namespace {

// Game names. The store's tipoJuego is compared with them, and their order in Form_Load makes
// cboTipoJuego indices 0, 1 and 2.
const QString kPRIMITIVA = QStringLiteral("PRIMITIVA");
const QString kBONOLOTO = QStringLiteral("BONOLOTO");
const QString kEURODREAMS = QStringLiteral("EURODREAMS");

// Indices of the cboTipoCombinacion items, in the order Form_Load adds them;
// almacen_.tipoPronostico holds the same values.
constexpr int kPronosticoManual = 0;
constexpr int kPronosticoAleatorio = 1;
constexpr int kPronosticoDesdeArchivo = 2;
// Milliseconds between Timer1 ticks; each tick paints the conditioned counter in a new random
// colour.
constexpr int kIntervaloTimer1Ms = 5;

// Asked before an action would discard an unsaved Base; answering no cancels the action.
const QString kPreguntaContinuar = QStringLiteral(
    "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?");
const QString kPreguntaSalir = QStringLiteral(
    "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?");

// Results archive page of each game ("VALIDAR ON LINE") and the results
// provider's page behind the banner, set when the program is configured.
const QString kPaginaResultadosPRIMITIVA = QStringLiteral(VX_DIRECCION_VALIDAR_PRIMITIVA);
const QString kPaginaResultadosBONOLOTO = QStringLiteral(VX_DIRECCION_VALIDAR_BONOLOTO);
const QString kPaginaResultadosEURODREAMS = QStringLiteral(VX_DIRECCION_VALIDAR_EURODREAMS);
const QString kPaginaBanner = QStringLiteral(VX_DIRECCION_BANNER);

// A locked grid fades its cells, as a disabled control does.
const QString kEstiloMarcado = QStringLiteral(
    "QLabel { background-color: rgb(255,0,0); color: white; border: 1px solid rgb(255,0,0); } "
    "QLabel:disabled { background-color: rgb(255,170,170); border-color: rgb(255,170,170); }");
// Unmarked cells are transparent with red text.
const QString kEstiloDesmarcado = QStringLiteral(
    "QLabel { background: transparent; color: rgb(255,0,0); border: 1px solid rgb(255,160,160); } "
    "QLabel:disabled { color: rgb(255,170,170); border-color: rgb(255,220,220); }");

// One toolbar button. Its index in kToolbar is also its lblMenu index and the case it runs in
// EjecutarBoton.
struct Toolbar {
  const char* titulo;
  const char* ayuda;
  QStyle::StandardPixmap icono;
};
// The order fixes the action of each button: index 0 is NUEVO, index 6 is the final calculation.
const Toolbar kToolbar[7] = {
    {"NUEVO", "Nuevo fichero Base en XML de VELTRAMIX", QStyle::SP_FileIcon},
    {"ABRIR", "Abrir fichero Base en XML de VELTRAMIX", QStyle::SP_DialogOpenButton},
    {"GUARDAR", "Guardar fichero Base en XML de VELTRAMIX", QStyle::SP_DialogSaveButton},
    {"VALIDAR ON LINE", "Validar ON LINE las apuestas", QStyle::SP_DriveNetIcon},
    {"Cálculo de Prueba", "Calcular", QStyle::SP_MediaPlay},
    {"Análisis", "", QStyle::SP_FileDialogDetailedView},
    {"Cálculo Definitivo", "Cálculo con grabación de apuestas", QStyle::SP_DialogApplyButton},
};

// The room a laptop screen leaves once a desktop panel and the title bar are
// counted, and what the window frame takes from a screen's free area.
const QSize kEspacioPortatil(1366, 660);
const QSize kMarcoVentana(0, 40);
// The fewest filter rows the list keeps once the constructor lets it shrink.
constexpr int kFilasMinimasLista = 6;

// Each row takes the font height plus 2 px, and 2 frame widths plus 4 px are added. For a 14 px
// font, 6 rows and a 1 px frame, that gives 16 * 6 + 2 + 4 = 102 px.
int AltoListaFiltros(const QListWidget* lista, int filas) {
  const int alto = QFontMetrics(lista->font()).height() + 2;
  return alto * filas + 2 * lista->frameWidth() + 4;
}

// The state is kept in the "marked" dynamic property, so an unchanged cell is not restyled. A new
// cell has no property yet and is always styled.
void ponerMarcado(QLabel* etiqueta, bool marcado) {
  const QVariant actual = etiqueta->property("marcado");
  if (actual.isValid() && actual.toBool() == marcado) return;
  etiqueta->setProperty("marcado", marcado);
  etiqueta->setStyleSheet(marcado ? kEstiloMarcado : kEstiloDesmarcado);
}

// One cell of the number or reintegro grid, shown unmarked.
EtiquetaPulsable* celdaRejilla(QWidget* padre, int numero, const QString& nombre) {
  auto* l = new EtiquetaPulsable(QString::number(numero), padre);
  l->setObjectName(nombre);
  l->setAlignment(Qt::AlignCenter);
  l->setFixedSize(38, 26);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  ponerMarcado(l, false);
  return l;
}

// Counter shown right-aligned and starting at "0"; the EtiquetaValor gets "Apuestas <title>" as
// its first argument.
QLabel* etiquetaContador(QWidget* padre, const char* nombre, const char* titulo) {
  auto* l = new EtiquetaValor(QStringLiteral("Apuestas ") + QString::fromUtf8(titulo),
                              QStringLiteral("0"), padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setMinimumWidth(110);
  QFont f = l->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 2);
  l->setFont(f);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  return l;
}

}  // namespace

// What the calculation shows on this window while it runs.
class frmPrincipal::Eventos : public EventosCalculo {
 public:
  // Holds only a reference to the window; CondicionarApuestas creates it on the stack for the
  // length of one calculation.
  explicit Eventos(frmPrincipal& v) : v_(v) {}
  // Starts the flicker and locks the window, then processes pending events so the locked state is
  // painted before the calculation goes on.
  void calculoBloqueado() override {
    v_.Timer1->start(kIntervaloTimer1Ms);
    v_.BloquearControles();
    QCoreApplication::processEvents();
  }
  // While a filter runs, the conditioned counter shows that row's status text instead of a number.
  void filtroEmpezado(int fila) override {
    v_.lblApuestasCondicionadas->setText(TextoEstadoFiltro(fila));
    v_.MostrarListaFiltros();
  }
  // Puts the real counts back before unlocking, then returns the counter to black and stops the
  // flicker.
  void calculoDesbloqueado() override {
    v_.MostrarContadores();
    v_.DesbloquearControles();
    v_.MostrarListaFiltros();
    v_.PonerColorCondicionadas(Qt::black);
    v_.Timer1->stop();
  }
  // Reduction goes through the window's ventanaProceso service when one is set; otherwise it falls
  // back to the base class's behaviour.
  bool reducir(Almacen& almacen, Plataforma& plataforma) override {
    if (v_.servicios.ventanaProceso) return v_.servicios.ventanaProceso();
    return EventosCalculo::reducir(almacen, plataforma);
  }
  void guardarCombinacion() override { v_.GuardarCombinacion(); }

 private:
  frmPrincipal& v_;
};

frmPrincipal::frmPrincipal(Almacen& almacen, Plataforma& plataforma, QWidget* parent)
    : QMainWindow(parent), almacen_(almacen), plataforma_(plataforma) {
  setObjectName(QStringLiteral("frmPrincipal"));
  CrearControles();
  Form_Load();
  // All the filter rows show where the screen has room; on a laptop the list
  // shrinks and scrolls so the window fits beside the desktop's panel.
  tamanoConTodasLasFilas_ = sizeHint().expandedTo(QSize(1000, 0));
  lstFiltros->setMinimumHeight(AltoListaFiltros(lstFiltros, kFilasMinimasLista));
  // The size hint above fixed the window's minimum with every row shown; it
  // is worked out again with the fewest, or the window could never be made
  // smaller than all the rows (too tall for a laptop with a taller fixed font).
  centralWidget()->layout()->activate();
  centralWidget()->updateGeometry();
  layout()->activate();
  const QScreen* pantalla = screen();
  // With no screen the available size is empty, so the space falls back to kEspacioPortatil.
  AjustarAPantalla(pantalla ? pantalla->availableSize() : QSize());
}

// Space is the larger of the laptop room and the free area minus the frame, taken per dimension,
// and the full size is clipped to it. Free 1920x1080 gives 1920x1040, so a full size of 1100x900
// is kept. Free 1280x600 gives 1366x660, so 1100x900 becomes 1100x660.
void frmPrincipal::AjustarAPantalla(const QSize& disponible) {
  const QSize espacio = kEspacioPortatil.expandedTo(disponible - kMarcoVentana);
  resize(tamanoConTodasLasFilas_.boundedTo(espacio));
}

frmPrincipal::~frmPrincipal() = default;

// ---------------------------------------------------------------- controls

void frmPrincipal::CrearControles() {
  menuArchivo = menuBar()->addMenu(QStringLiteral("Archivo"));
  menuArchivo->setObjectName(QStringLiteral("menuArchivo"));
  menuDatos = menuBar()->addMenu(QStringLiteral("Datos"));
  menuDatos->setObjectName(QStringLiteral("menuDatos"));
  menuUtilidades = menuBar()->addMenu(QStringLiteral("Utilidades"));
  menuUtilidades->setObjectName(QStringLiteral("menuUtilidades"));
  menuAyuda = menuBar()->addMenu(QStringLiteral("Ayuda"));
  menuAyuda->setObjectName(QStringLiteral("menuAyuda"));

  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("centralPrincipal"));
  auto* vertical = new QVBoxLayout(central);
  vertical->addWidget(CrearBarraHerramientas());

  auto* cuerpo = new QHBoxLayout();
  vertical->addLayout(cuerpo, 1);

  // Left: game, ticket, reintegros.
  auto* izquierda = new QVBoxLayout();
  cuerpo->addLayout(izquierda);
  auto* juego = new QHBoxLayout();
  imgTipoJuego = new QLabel(central);
  imgTipoJuego->setObjectName(QStringLiteral("imgTipoJuego"));
  imgTipoJuego->setAlignment(Qt::AlignCenter);
  imgTipoJuego->setMinimumSize(120, 30);
  cboTipoJuego = new QComboBox(central);
  cboTipoJuego->setObjectName(QStringLiteral("cboTipoJuego"));
  cboTipoJuego->setAccessibleName(QStringLiteral("Juego"));
  juego->addWidget(imgTipoJuego);
  juego->addWidget(cboTipoJuego);
  izquierda->addLayout(juego);
  izquierda->addWidget(CrearCuadroNumeros());
  izquierda->addWidget(CrearCuadroReintegros());
  auto* opcionesReintegro = new QHBoxLayout();
  cboTipoReintegro = new QComboBox(central);
  cboTipoReintegro->setObjectName(QStringLiteral("cboTipoReintegro"));
  cboTipoReintegro->setAccessibleName(QStringLiteral("Tipo de reintegro"));
  cboTipoReintegro->addItems({QStringLiteral("Al directo"), QStringLiteral("Secuenciales"),
                              QStringLiteral("Aleatorios")});
  chkReintegros = new QCheckBox(central);
  chkReintegros->setObjectName(QStringLiteral("chkReintegros"));
  lblEtqCargarReintegros = new QLabel(central);
  lblEtqCargarReintegros->setObjectName(QStringLiteral("lblEtqCargarReintegros"));
  opcionesReintegro->addWidget(cboTipoReintegro);
  opcionesReintegro->addWidget(chkReintegros);
  opcionesReintegro->addWidget(lblEtqCargarReintegros);
  opcionesReintegro->addStretch();
  izquierda->addLayout(opcionesReintegro);
  izquierda->addStretch();

  // Right: counters, forecast type, filter list, banner.
  auto* derecha = new QVBoxLayout();
  cuerpo->addLayout(derecha, 1);
  derecha->addWidget(CrearContadores());
  auto* origen = new QHBoxLayout();
  cmdCuadroApuDirecto = new QPushButton(QStringLiteral("Apuestas en Directo"), central);
  cmdCuadroApuDirecto->setObjectName(QStringLiteral("cmdCuadroApuDirecto"));
  cmdCuadroApuDirecto->setFocusPolicy(Qt::NoFocus);
  cboTipoCombinacion = new QComboBox(central);
  cboTipoCombinacion->setObjectName(QStringLiteral("cboTipoCombinacion"));
  cboTipoCombinacion->setAccessibleName(QStringLiteral("Tipo de pronóstico"));
  txtFicheroASCII = new QLineEdit(central);
  txtFicheroASCII->setObjectName(QStringLiteral("txtFicheroASCII"));
  txtFicheroASCII->setReadOnly(true);
  txtFicheroASCII->setAccessibleName(QStringLiteral("Fichero importado"));
  origen->addWidget(cmdCuadroApuDirecto);
  origen->addWidget(cboTipoCombinacion);
  origen->addWidget(txtFicheroASCII, 1);
  derecha->addLayout(origen);

  auto* tituloFiltros = new QLabel(QStringLiteral("FILTROS"), central);
  tituloFiltros->setObjectName(QStringLiteral("lblTituloFiltros"));
  derecha->addWidget(tituloFiltros);
  lstFiltros = new QListWidget(central);
  lstFiltros->setObjectName(QStringLiteral("lstFiltros"));
  lstFiltros->setAccessibleName(QStringLiteral("Filtros"));
  // The delegate paints each row with the ROL_COLOR_FILA value that MostrarListaFiltros stores.
  lstFiltros->setItemDelegate(new DelegadoListaFiltros(lstFiltros));
  QFont mono(QStringLiteral("Courier New"));
  mono.setStyleHint(QFont::TypeWriter);
  mono.setFixedPitch(true);
  lstFiltros->setFont(mono);
  lstFiltros->setUniformItemSizes(true);
  // Wide enough for a row of LONGITUD_FILA_FILTROS characters plus four, measured with 'M' in the
  // fixed-pitch font.
  lstFiltros->setMinimumWidth(QFontMetrics(mono).horizontalAdvance(QString(LONGITUD_FILA_FILTROS + 4, QLatin1Char('M'))));
  // Sized for every row; the constructor lets it shrink afterwards.
  lstFiltros->setMinimumHeight(AltoListaFiltros(lstFiltros, NUM_FILAS_LISTA));
  // Right-button presses on the rows reach eventFilter through this.
  lstFiltros->viewport()->installEventFilter(this);
  derecha->addWidget(lstFiltros, 1);

  picBanner2 = new EtiquetaPulsable(QStringLiteral("Resultados de los sorteos"), central);
  picBanner2->setObjectName(QStringLiteral("picBanner2"));
  picBanner2->setAlignment(Qt::AlignCenter);
  picBanner2->setStyleSheet(QStringLiteral(
      "QLabel { background-color: rgb(0,0,128); color: white; padding: 6px; } "
      "QLabel:disabled { background-color: rgb(140,140,190); }"));
  derecha->addWidget(picBanner2);

  setCentralWidget(central);
  // The save's progress line. Made here, so the window's size counts it: made
  // by the first save, it would take its height from the filter list.
  statusBar();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // Created stopped; only the calculation and import callbacks start it.
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

  // activated fires only on the player's choice, not on setCurrentIndex, so Form_Load and
  // seleccionarJuego call the handler directly.
  connect(cboTipoJuego, &QComboBox::activated, this, [this] { cboTipoJuego_Click(); });
  connect(cboTipoCombinacion, &QComboBox::activated, this, [this] { cboTipoCombinacion_Click(); });
  // currentIndexChanged also fires on changes made by code; MostrarEstado and DesmarcarTodos block
  // it while they set the index.
  connect(cboTipoReintegro, &QComboBox::currentIndexChanged, this,
          [this](int i) { almacen_.tipoReintegro = static_cast<int16_t>(i); });
  connect(lstFiltros, &QListWidget::doubleClicked, this, [this] { lstFiltros_DblClick(); });
  connect(picBanner2, &EtiquetaPulsable::pulsada, this,
          [this] { plataforma_.abrirDireccion(kPaginaBanner); });
  CrearMenus();
}

QWidget* frmPrincipal::CrearBarraHerramientas() {
  auto* barra = new QWidget(this);
  barra->setObjectName(QStringLiteral("picToolbar"));
  auto* fila = new QHBoxLayout(barra);
  fila->setContentsMargins(0, 0, 0, 0);
  // Each button captures its index, which lblMenu_Click passes on to EjecutarBoton.
  for (int i = 0; i < 7; ++i) {
    auto* b = new QToolButton(barra);
    b->setObjectName(QStringLiteral("lblMenu%1").arg(i));
    b->setText(QString::fromUtf8(kToolbar[i].titulo));
    b->setToolTip(QString::fromUtf8(kToolbar[i].ayuda));
    b->setIconSize(QSize(32, 32));
    b->setIcon(IconoConAspectoApagado(style()->standardIcon(kToolbar[i].icono), b->iconSize()));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);  // the hover frame
    b->setMinimumWidth(110);
    connect(b, &QToolButton::clicked, this, [this, i] { lblMenu_Click(i); });
    lblMenu[i] = b;
    fila->addWidget(b);
  }
  fila->addStretch();
  return barra;
}

QWidget* frmPrincipal::CrearCuadroNumeros() {
  picCuadroNumeros = new QFrame(this);
  picCuadroNumeros->setObjectName(QStringLiteral("picCuadroNumeros"));
  picCuadroNumeros->setFrameShape(QFrame::Box);
  auto* marco = new QVBoxLayout(picCuadroNumeros);
  picNumeros = new QWidget(picCuadroNumeros);
  picNumeros->setObjectName(QStringLiteral("picNumeros"));
  marco->addWidget(picNumeros);
  // The numbers grid only gets its selectors here; DisponerCuadros places the number cells, row
  // selectors and column selectors for each game.
  rejillaNumeros_ = new QGridLayout(picNumeros);
  rejillaNumeros_->setSpacing(3);

  lblMarcarDesmarcarTODOS = new QToolButton(picNumeros);
  lblMarcarDesmarcarTODOS->setObjectName(QStringLiteral("lblMarcarDesmarcarTODOS"));
  lblMarcarDesmarcarTODOS->setText(QStringLiteral("T"));
  lblMarcarDesmarcarTODOS->setToolTip(QStringLiteral("Marcar / desmarcar todos"));
  lblMarcarDesmarcarTODOS->setAccessibleName(QStringLiteral("Marcar o desmarcar todos"));
  connect(lblMarcarDesmarcarTODOS, &QToolButton::clicked, this,
          [this] { lblMarcarDesmarcarTODOS_Click(); });
  rejillaNumeros_->addWidget(lblMarcarDesmarcarTODOS, 0, 0);

  for (int c = 0; c < 5; ++c) {
    auto* b = new QToolButton(picNumeros);
    b->setObjectName(QStringLiteral("imgINIColumna%1").arg(c));
    b->setArrowType(Qt::DownArrow);
    b->setToolTip(QStringLiteral("Marcar / desmarcar columna"));
    b->setAccessibleName(QStringLiteral("Columna %1").arg(c + 1));
    connect(b, &QToolButton::clicked, this, [this, c] { imgINIColumna_Click(c); });
    imgINIColumna[c] = b;
  }
  // Row selector i stands for the numbers ending in (i + 1) % 10: i = 0 marks 1, 11, 21 and so on,
  // and i = 9 marks 10, 20, 30 and so on.
  for (int i = 0; i < 10; ++i) {
    auto* b = new QToolButton(picNumeros);
    b->setObjectName(QStringLiteral("imgINIFila%1").arg(i));
    b->setArrowType(Qt::RightArrow);
    b->setToolTip(QStringLiteral("Marcar / desmarcar fila"));
    b->setAccessibleName(QStringLiteral("Fila de los terminados en %1").arg((i + 1) % 10));
    connect(b, &QToolButton::clicked, this, [this, i] { imgINIFila_Click(i); });
    imgINIFila[i] = b;
  }
  // lblNumero[i] shows number i + 1, and its click passes i.
  for (int i = 0; i < MAX_NUMERO; ++i) {
    auto* l = celdaRejilla(picNumeros, i + 1, QStringLiteral("lblNumero%1").arg(i));
    l->setAccessibleName(QStringLiteral("Número %1").arg(i + 1));
    connect(l, &EtiquetaPulsable::pulsada, this, [this, i] { lblNumero_Click(i); });
    lblNumero[i] = l;
  }
  return picCuadroNumeros;
}

QWidget* frmPrincipal::CrearCuadroReintegros() {
  picCuadroReintegros = new QFrame(this);
  picCuadroReintegros->setObjectName(QStringLiteral("picCuadroReintegros"));
  picCuadroReintegros->setFrameShape(QFrame::Box);
  auto* marco = new QVBoxLayout(picCuadroReintegros);
  lblTituloReintegros = new QLabel(QStringLiteral("REINTEGROS"), picCuadroReintegros);
  lblTituloReintegros->setObjectName(QStringLiteral("lblTituloReintegros"));
  lblTituloReintegros->setAlignment(Qt::AlignCenter);
  marco->addWidget(lblTituloReintegros);
  rejillaReintegros_ = new QGridLayout();
  rejillaReintegros_->setSpacing(3);
  marco->addLayout(rejillaReintegros_);
  // Reintegro cell i shows the value i, so the index and the value are the same.
  for (int i = 0; i < 10; ++i) {
    auto* l = celdaRejilla(picCuadroReintegros, i, QStringLiteral("lblReintegro%1").arg(i));
    connect(l, &EtiquetaPulsable::pulsada, this, [this, i] { lblReintegro_Click(i); });
    lblReintegro[i] = l;
  }
  return picCuadroReintegros;
}

QWidget* frmPrincipal::CrearContadores() {
  auto* caja = new QGroupBox(QStringLiteral("Apuestas"), this);
  caja->setObjectName(QStringLiteral("fraContadores"));
  auto* rejilla = new QGridLayout(caja);
  lblTipoCombinacion = new QLabel(QStringLiteral("0 Números"), caja);
  lblTipoCombinacion->setObjectName(QStringLiteral("lblTipoCombinacion"));
  QFont f = lblTipoCombinacion->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 2);
  lblTipoCombinacion->setFont(f);
  rejilla->addWidget(lblTipoCombinacion, 0, 0, 1, 2);
  lblApuestasIniciales = etiquetaContador(caja, "lblApuestasIniciales", "Iniciales");
  lblApuestasCondicionadas = etiquetaContador(caja, "lblApuestasCondicionadas", "Condicionadas");
  lblApuestasReducidas = etiquetaContador(caja, "lblApuestasReducidas", "Reducidas");
  // Each title label becomes the buddy of its counter.
  const std::pair<const char*, QLabel*> filas[] = {{"Iniciales", lblApuestasIniciales},
                                                   {"Condicionadas", lblApuestasCondicionadas},
                                                   {"Reducidas", lblApuestasReducidas}};
  int r = 1;
  for (const auto& [titulo, etiqueta] : filas) {
    auto* t = new QLabel(QString::fromUtf8(titulo), caja);
    t->setBuddy(etiqueta);
    rejilla->addWidget(t, r, 0);
    rejilla->addWidget(etiqueta, r, 1);
    ++r;
  }
  return caja;
}

// ---------------------------------------------------------------- start-up

void frmPrincipal::Form_Load() {
  // Start-up state: no process running, the Base counted as saved, and every mark and filter
  // cleared.
  almacen_.enProceso = false;
  almacen_.baseGuardada = true;
  setWindowTitle(QStringLiteral("VELTRAMIX ") + VERSION_PROGRAMA);
  almacen_.combinacionGanadora.fill(0);
  almacen_.complementarioGanador = 0;
  almacen_.numeroMarcado.fill(0);
  almacen_.reintegroMarcado.fill(0);
  MostrarMarcas();
  almacen_.InicializarFiltros();
  almacen_.filtroActivo.fill(false);
  almacen_.eliminadasPorFiltro.fill(SIN_CUENTA);
  // The rows are created once here; MostrarListaFiltros only updates the rows that already exist.
  for (int fila = 0; fila < NUM_FILAS_LISTA; ++fila) lstFiltros->addItem(QString());
  MostrarListaFiltros();

  cboTipoReintegro->setCurrentIndex(0);
  almacen_.tipoReintegro = 0;
  cboTipoCombinacion->addItems({QStringLiteral("Pronóstico Manual"),
                                QStringLiteral("Pronóstico Aleatorio"),
                                QStringLiteral("Pronóstico Desde Archivo")});
  cboTipoCombinacion->setCurrentIndex(kPronosticoManual);
  // Called directly because setCurrentIndex does not emit activated. With baseGuardada just set to
  // true, the manual branch asks nothing and builds a new Base.
  cboTipoCombinacion_Click();
  tipoCombinacionAnterior_ = kPronosticoManual;

  cboTipoJuego->addItems({kPRIMITIVA, kBONOLOTO, kEURODREAMS});
  cboTipoJuego->setCurrentIndex(0);
  // The game comes last; its handler clears the marks, shows the cells that game uses and applies
  // the control state.
  cboTipoJuego_Click();
}

// ---------------------------------------------------------------- showing the store

void frmPrincipal::MostrarEstado() {
  ActualizarTitulo();
  MostrarMarcas();
  MostrarContadores();
  MostrarListaFiltros();
  {
    // Blocked so that setting the combos from the store does not write tipoReintegro back through
    // currentIndexChanged.
    const QSignalBlocker b1(cboTipoCombinacion);
    const QSignalBlocker b2(cboTipoReintegro);
    cboTipoCombinacion->setCurrentIndex(almacen_.tipoPronostico);
    cboTipoReintegro->setCurrentIndex(almacen_.tipoReintegro);
  }
  AplicarEstadoControles();
}

// Indices outside 0..2 are ignored. The store argument is unused, because the handler works on
// almacen_.
void frmPrincipal::seleccionarJuego(Almacen& almacen, int indice) {
  (void)almacen;
  if (indice < 0 || indice > 2) return;
  cboTipoJuego->setCurrentIndex(indice);
  cboTipoJuego_Click();
}

void frmPrincipal::ActualizarTitulo() {
  // The Base's name may hold "[*]", which Qt takes for the unsaved-changes
  // mark unless doubled.
  setWindowTitle(TituloPrincipal(almacen_).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

void frmPrincipal::MostrarContadores() {
  lblTipoCombinacion->setText(QString::number(almacen_.contadorNumeros) +
                              QStringLiteral(" Números"));
  lblApuestasIniciales->setText(FormatoMiles(almacen_.contadorIniciales));
  lblApuestasCondicionadas->setText(FormatoMiles(almacen_.contadorCondicionadas));
  lblApuestasReducidas->setText(FormatoMiles(almacen_.contadorReducidas));
}

void frmPrincipal::MostrarListaFiltros() {
  // Only rows that already exist are touched. The text is replaced only when it differs, while the
  // colour role is set every time.
  for (int fila = 0; fila < NUM_FILAS_LISTA && fila < lstFiltros->count(); ++fila) {
    QListWidgetItem* item = lstFiltros->item(fila);
    const QString texto = FilaListaFiltros(almacen_, fila);
    if (item->text() != texto) item->setText(texto);
    item->setData(DelegadoListaFiltros::ROL_COLOR_FILA, ColorFilaFiltros(almacen_, fila));
  }
}

void frmPrincipal::MostrarMarcas() {
  // numeroMarcado is indexed from 1 and reintegroMarcado from 0, matching the numbers and values
  // the cells show.
  for (int i = 0; i < MAX_NUMERO; ++i) ponerMarcado(lblNumero[i], almacen_.numeroMarcado[i + 1]);
  for (int i = 0; i < 10; ++i) ponerMarcado(lblReintegro[i], almacen_.reintegroMarcado[i]);
}

// Which controls the user may use, from the game, the forecast type and
// whether a long operation holds the window.
void frmPrincipal::AplicarEstadoControles() {
  const bool libre = Libre();
  // The toolbar shows whether the window was free when last set.
  const bool estabaLibre = lblMenu[0]->isEnabledTo(this);
  // The focus is remembered only when the window goes from free to locked, so a second lock does
  // not overwrite it.
  if (estabaLibre && !libre) focoAntesDelBloqueo_ = focusWidget();
  const bool importado = almacen_.tipoPronostico == kPronosticoDesdeArchivo;
  const bool bonoloto = almacen_.tipoJuego == kBONOLOTO;
  const bool eurodreams = almacen_.tipoJuego == kEURODREAMS;

  for (QToolButton* b : lblMenu) b->setEnabled(libre);
  // An imported forecast locks both grids, since the bets come from the file.
  picNumeros->setEnabled(libre && !importado);
  picCuadroReintegros->setEnabled(libre && !importado);
  picCuadroReintegros->setVisible(!bonoloto);
  cboTipoReintegro->setEnabled(libre && !importado);
  cboTipoReintegro->setVisible(!bonoloto && !importado);
  lstFiltros->setEnabled(libre);
  cboTipoCombinacion->setEnabled(libre);
  picBanner2->setEnabled(libre);
  // Enabled only for PRIMITIVA while the window is free; hidden for BONOLOTO.
  chkReintegros->setEnabled(libre && !eurodreams && !bonoloto);
  chkReintegros->setVisible(!bonoloto);
  lblEtqCargarReintegros->setVisible(!bonoloto);
  cboTipoJuego->setEnabled(libre);

  cmdCuadroApuDirecto->setText(importado ? QStringLiteral("Apuestas Importadas")
                                         : QStringLiteral("Apuestas en Directo"));
  txtFicheroASCII->setVisible(importado);
  const QString ruta = almacen_.ficheroImportado;
  // The box shows only the file name; the full path is in the tooltip.
  txtFicheroASCII->setText(NombreSinCarpeta(ruta));
  txtFicheroASCII->setToolTip(AyudaLiteral(ruta));
  ActualizarMenus();
  // The lock cleared the focus; once free, the player's keys go on where they
  // were.
  if (libre && !estabaLibre) DevolverFoco(this, focoAntesDelBloqueo_);
}

void frmPrincipal::BloquearControles() {
  bloqueado_ = true;
  AplicarEstadoControles();
}

void frmPrincipal::DesbloquearControles() {
  bloqueado_ = false;
  AplicarEstadoControles();
}

// ---------------------------------------------------------------- toolbar

void frmPrincipal::Aviso(const QString& funcion) {
  plataforma_.mostrarMensaje(
      QStringLiteral("AVISO: LA FUNCIÓN '%1' TODAVÍA NO ESTÁ DISPONIBLE").arg(funcion),
      Icono::Exclamacion);
}

void frmPrincipal::lblMenu_Click(int indice) {
  EjecutarComando([this, indice] { EjecutarBoton(indice); });
}

// Cases follow the order of kToolbar.
void frmPrincipal::EjecutarBoton(int indice) {
  switch (indice) {
    case 0:
      NuevaBase();
      break;
    case 1:
      // Opening another Base first asks whether to drop unsaved changes.
      if (!almacen_.baseGuardada && !plataforma_.preguntarSiNo(kPreguntaContinuar)) return;
      AbrirBaseXML(almacen_, plataforma_, this);
      break;
    case 2:
      GuardarBaseXML(almacen_, plataforma_, this);
      break;
    // The page is picked by the game's name; an unknown game opens nothing.
    case 3: {
      QString pagina;
      if (almacen_.tipoJuego == kPRIMITIVA) pagina = kPaginaResultadosPRIMITIVA;
      if (almacen_.tipoJuego == kBONOLOTO) pagina = kPaginaResultadosBONOLOTO;
      if (almacen_.tipoJuego == kEURODREAMS) pagina = kPaginaResultadosEURODREAMS;
      if (!pagina.isEmpty()) plataforma_.abrirDireccion(pagina);
      break;
    }
    case 4:
      CondicionarApuestas();
      break;
    case 5:
      AnalizarApuestas();
      break;
    case 6:
      GuardarCombinacion();
      break;
    default:
      break;
  }
}

void frmPrincipal::NuevaBase() {
  // Declining keeps everything as it was. Otherwise the marks and the import path are cleared, and
  // the combo is set back to manual without signals before the new Base is built.
  if (!almacen_.baseGuardada && !plataforma_.preguntarSiNo(kPreguntaContinuar)) return;
  DesmarcarTodos();
  almacen_.ficheroImportado.clear();
  {
    const QSignalBlocker bloqueo(cboTipoCombinacion);
    cboTipoCombinacion->setCurrentIndex(kPronosticoManual);
  }
  almacen_.tipoPronostico = kPronosticoManual;
  tipoCombinacionAnterior_ = kPronosticoManual;
  CrearNuevaBase();
}

void frmPrincipal::CondicionarApuestas() {
  // Does nothing while a process runs. Eventos lets the calculation lock, update and unlock this
  // window.
  if (almacen_.enProceso) return;
  Eventos eventos(*this);
  vx::CondicionarApuestas(almacen_, plataforma_, eventos);
  MostrarContadores();
  MostrarListaFiltros();
  AplicarEstadoControles();
}

void frmPrincipal::CrearNuevaBase() {
  vx::CrearNuevaBase(almacen_, this);
  MostrarEstado();
}

void frmPrincipal::ImportarApuestas() {
  // Reintegros are loaded only when the game is not BONOLOTO and the check box is ticked.
  const bool cargarReintegros = almacen_.tipoJuego != kBONOLOTO && chkReintegros->isChecked();
  vx::ImportarApuestas(almacen_, plataforma_, cargarReintegros, AvisosImportacion());
  MostrarEstado();
}

void frmPrincipal::GuardarCombinacion() {
  OperacionesGuardado operaciones;
  operaciones.validarReintegros = [this] { return ValidarReintegros(almacen_, plataforma_); };
  // The save operations reach this window's store only through these callbacks.
  operaciones.guardarBase = [this](const QString& ruta, QString* error, FicheroEnUso* escrito) {
    return GuardarDocumentoBase(almacen_, ruta, error, escrito);
  };
  vx::GuardarCombinacion(almacen_, plataforma_, operaciones, AvisosGuardado());
  // Clears any progress line that AvisosGuardado left on the status bar.
  statusBar()->clearMessage();
  ActualizarTitulo();
}

AvisosVentana frmPrincipal::AvisosImportacion() {
  AvisosVentana avisos;
  avisos.bloquearControles = [this](bool bloquear) {
    bloquear ? BloquearControles() : DesbloquearControles();
  };
  // Import progress is shown on the initial counter; the total is ignored.
  avisos.progreso = [this](int64_t hechas, int64_t) {
    lblApuestasIniciales->setText(FormatoMiles(hechas));
  };
  // While the import waits, the conditioned counter says "Analizando ..." and flickers; afterwards
  // it turns black and the counters are redrawn.
  avisos.esperando = [this](bool activo) {
    if (activo) {
      lblApuestasCondicionadas->setText(QStringLiteral("Analizando ..."));
      Timer1->start(kIntervaloTimer1Ms);
    } else {
      Timer1->stop();
      PonerColorCondicionadas(Qt::black);
      MostrarContadores();
    }
  };
  return avisos;
}

AvisosVentana frmPrincipal::AvisosGuardado() {
  AvisosVentana avisos;
  avisos.bloquearControles = [this](bool bloquear) {
    bloquear ? BloquearControles() : DesbloquearControles();
  };
  avisos.progreso = [this](int64_t hechas, int64_t total) {
    statusBar()->showMessage(QStringLiteral("Guardando por favor espere ... %1 de %2")
                                 .arg(FormatoMiles(hechas), FormatoMiles(total)));
  };
  avisos.esperando = [this](bool activo) {
    if (activo)
      statusBar()->showMessage(QStringLiteral("Guardando por favor espere ..."));
    else
      statusBar()->clearMessage();
  };
  return avisos;
}

// Only the WindowText colour of the conditioned counter changes.
void frmPrincipal::PonerColorCondicionadas(const QColor& color) {
  QPalette paleta = lblApuestasCondicionadas->palette();
  paleta.setColor(QPalette::WindowText, color);
  lblApuestasCondicionadas->setPalette(paleta);
}

void frmPrincipal::AnalizarApuestas() {
  // Analysis needs at least one final bet for the current game.
  if (ApuestasFinalesDelJuego(almacen_) <= 0) {
    plataforma_.mostrarMensaje(QStringLiteral("ERROR: No hay apuestas generadas"), Icono::Critico);
    return;
  }
  if (servicios.ventanaAnalisis)
    servicios.ventanaAnalisis();
  else
    Aviso(QStringLiteral("Análisis"));
}

// ---------------------------------------------------------------- closing

void frmPrincipal::CerrarSinPreguntar() {
  // close() runs closeEvent before it returns, so the flag skips the unsaved question for this
  // close only. A working window still stops it.
  cierrePorPrograma_ = true;
  close();
  cierrePorPrograma_ = false;
}

bool frmPrincipal::AvisarVentanaTrabajando() {
  const QWidget* ventana = VentanaTrabajando();
  if (!ventana) return false;
  plataforma_.mostrarMensaje(QStringLiteral("AVISO: No se puede salir mientras trabaja la ventana "
                                            "'%1'. Espere a que termine.")
                                 .arg(ventana->windowTitle()),
                             Icono::Exclamacion);
  return true;
}

// Order: a working window refuses any close. A close by the player is then also refused while a
// process runs, or when the Base is unsaved and the player declines. Only then are the timer, the
// statistics and the bet lists released.
void frmPrincipal::closeEvent(QCloseEvent* evento) {
  // However the close was asked for: the program ends after the work of its
  // windows, which is still writing into them.
  if (AvisarVentanaTrabajando()) {
    evento->ignore();
    return;
  }
  if (!cierrePorPrograma_) {
    if (almacen_.enProceso ||
        (!almacen_.baseGuardada && !plataforma_.preguntarSiNo(kPreguntaSalir))) {
      evento->ignore();
      return;
    }
  }
  Timer1->stop();
  CerrarEstadisticas();
  almacen_.apuestasCondicionadas.borrar();
  almacen_.apuestas.borrar();
  almacen_.apuestasImportadas.borrar();
  almacen_.apuestasFinales.borrar();
  evento->accept();
}

// ---------------------------------------------------------------- game and forecast

void frmPrincipal::cboTipoJuego_Click() {
  // Changing the game clears every mark and hides every cell; the cells of the chosen game are
  // shown again below.
  almacen_.numeroMarcado.fill(0);
  almacen_.reintegroMarcado.fill(0);
  MostrarMarcas();
  for (auto* l : lblNumero) l->hide();
  for (auto* l : lblReintegro) l->hide();

  const int indice = cboTipoJuego->currentIndex();
  // With an index out of range, every cell stays hidden.
  if (indice < 0 || indice > 2) return;
  struct Juego {
    QString nombre;
    int16_t maximo;
    const char* fondo;
    const char* texto;
    const char* cargar;
    const char* ayudaCargar;
  };
  // Indexed by the combo's index. BONOLOTO has no load label or tooltip.
  static const Juego kJuegos[3] = {
      {kPRIMITIVA, MAX_NUMERO, "rgb(192,255,192)", "black", "Cargar R", "Cargar Reintegros"},
      {kBONOLOTO, MAX_NUMERO, "rgb(0,128,0)", "white", "", ""},
      {kEURODREAMS, MAX_NUMERO_EURODREAMS, "rgb(192,0,192)", "white", "Cargar S", "Cargar Sueños"},
  };
  const Juego& j = kJuegos[indice];
  CambiarJuego(almacen_, indice);
  const QString colores =
      QStringLiteral("background-color: %1; color: %2;").arg(QString::fromLatin1(j.fondo),
                                                              QString::fromLatin1(j.texto));
  imgTipoJuego->setText(j.nombre);
  imgTipoJuego->setStyleSheet(colores + QStringLiteral(" font-weight: bold; padding: 4px;"));
  cboTipoJuego->setStyleSheet(QStringLiteral("QComboBox { %1 }").arg(colores));
  // The check box starts ticked for every game except BONOLOTO.
  chkReintegros->setChecked(indice != 1);
  chkReintegros->setToolTip(QString::fromUtf8(j.ayudaCargar));
  lblEtqCargarReintegros->setText(QString::fromUtf8(j.cargar));
  lblEtqCargarReintegros->setToolTip(QString::fromUtf8(j.ayudaCargar));

  // PRIMITIVA and BONOLOTO use the 49-number ticket, with reintegros 0..9. EURODREAMS shows
  // 1..MAX_NUMERO_EURODREAMS and dreams 1..5.
  const bool juego49 = indice != 2;
  for (int x = 1; x <= j.maximo; ++x) lblNumero[x - 1]->show();
  for (int v = juego49 ? 0 : 1; v <= (juego49 ? 9 : 5); ++v) lblReintegro[v]->show();
  DisponerCuadros(juego49);
  MostrarListaFiltros();
  // Each setCurrentRow replaces the one before, so the last row listed is left current.
  for (int fila : {FILA_HOMOLOGOS, FILA_EXTERIORESINTERIORES, FILA_SUPERIORESINFERIORES,
                   FILA_COLINDANTES, FILA_COEFICIENTERENTABILIDAD})
    lstFiltros->setCurrentRow(fila);
  AplicarEstadoControles();
}

// Every cell and selector is taken out and placed again. Ticket cells shift by one row and one
// column past the selectors.
void frmPrincipal::DisponerCuadros(bool juego49) {
  for (auto* l : lblNumero) rejillaNumeros_->removeWidget(l);
  for (auto* b : imgINIFila) rejillaNumeros_->removeWidget(b);
  for (auto* b : imgINIColumna) rejillaNumeros_->removeWidget(b);
  // Row 0 and column 0 of the layout hold the selectors.
  if (juego49) {
    for (int x = 1; x <= MAX_NUMERO; ++x) {
      const CeldaBoleto c = CeldaBoleto49(x);
      rejillaNumeros_->addWidget(lblNumero[x - 1], c.fila + 1, c.columna + 1);
    }
    // Selector i goes to row (i + 1) % 10 + 1: i = 9, the numbers ending in 0, lands on row 1, and
    // i = 0 lands on row 2.
    for (int i = 0; i < 10; ++i) rejillaNumeros_->addWidget(imgINIFila[i], (i + 1) % 10 + 1, 0);
    for (int c = 0; c < 5; ++c) rejillaNumeros_->addWidget(imgINIColumna[c], 0, c + 1);
  } else {
    for (int x = 1; x <= MAX_NUMERO_EURODREAMS; ++x) {
      const CeldaBoleto c = CeldaBoletoEurodreams(x);
      rejillaNumeros_->addWidget(lblNumero[x - 1], c.fila + 1, c.columna + 1);
    }
  }
  // The row, column and all selectors exist only for the 49-number ticket.
  for (auto* b : imgINIFila) b->setVisible(juego49);
  for (auto* b : imgINIColumna) b->setVisible(juego49);
  lblMarcarDesmarcarTODOS->setVisible(juego49);

  lblTituloReintegros->setText(juego49 ? QStringLiteral("REINTEGROS") : QStringLiteral("SUEÑOS"));
  for (auto* l : lblReintegro) rejillaReintegros_->removeWidget(l);
  if (juego49) {
    // Two rows of five: value 7 goes to row 1, column 2.
    for (int v = 0; v < 10; ++v) rejillaReintegros_->addWidget(lblReintegro[v], v / 5, v % 5);
  } else {
    // Only values 1..5 are placed, in one row; lblReintegro[0] stays out of the grid and hidden.
    for (int v = 1; v <= 5; ++v) rejillaReintegros_->addWidget(lblReintegro[v], 0, v - 1);
  }
  for (int v = 0; v < 10; ++v)
    lblReintegro[v]->setAccessibleName(
        (juego49 ? QStringLiteral("Reintegro %1") : QStringLiteral("Sueño %1")).arg(v));
}

void frmPrincipal::cboTipoCombinacion_Click() {
  const int indice = cboTipoCombinacion->currentIndex();
  if (indice == kPronosticoManual) {
    // Declining keeps the current Base. After an import the combo goes back to the file item
    // without signals; otherwise the store is set to manual with no new Base.
    if (!almacen_.baseGuardada && !plataforma_.preguntarSiNo(kPreguntaContinuar)) {
      if (tipoCombinacionAnterior_ == kPronosticoDesdeArchivo) {
        const QSignalBlocker bloqueo(cboTipoCombinacion);
        cboTipoCombinacion->setCurrentIndex(kPronosticoDesdeArchivo);
      } else {
        almacen_.tipoPronostico = kPronosticoManual;
      }
      AplicarEstadoControles();
      return;
    }
    // Accepting builds a new empty Base for manual marking.
    almacen_.tipoPronostico = kPronosticoManual;
    CrearNuevaBase();
    almacen_.tipoReintegro = 0;
    tipoCombinacionAnterior_ = kPronosticoManual;
    MostrarEstado();
  } else if (indice == kPronosticoAleatorio) {
    almacen_.tipoPronostico = kPronosticoAleatorio;
    almacen_.tipoReintegro = 0;
    MostrarEstado();
    // After the random window, or the notice when none is set, the previous type is recorded as
    // manual.
    if (servicios.ventanaAlazar)
      servicios.ventanaAlazar();
    else
      Aviso(QStringLiteral("Pronóstico Aleatorio"));
    tipoCombinacionAnterior_ = kPronosticoManual;
    MostrarEstado();
  } else if (indice == kPronosticoDesdeArchivo) {
    almacen_.tipoPronostico = kPronosticoDesdeArchivo;
    // Applied before the import so the import's controls are already set when it starts.
    AplicarEstadoControles();
    ImportarApuestas();
    almacen_.tipoReintegro = 0;
    tipoCombinacionAnterior_ = kPronosticoDesdeArchivo;
    MostrarEstado();
  }
}

// ---------------------------------------------------------------- marking

void frmPrincipal::MarcarNumeros(const std::vector<int>& numeros, bool marcar) {
  // Numbers outside 1..MAX_NUMERO are skipped. Every call marks the Base unsaved and recounts,
  // even when no mark changed.
  for (int x : numeros)
    if (x >= 1 && x <= MAX_NUMERO) almacen_.numeroMarcado[x] = marcar ? 1 : 0;
  almacen_.baseGuardada = false;
  ActualizarContadores(almacen_);
  MostrarMarcas();
  MostrarContadores();
}

void frmPrincipal::lblNumero_Click(int indice) {
  if (indice < 0 || indice >= MAX_NUMERO) return;
  // Toggles one number, index i standing for number i + 1.
  MarcarNumeros({indice + 1}, !almacen_.numeroMarcado[indice + 1]);
}

void frmPrincipal::lblReintegro_Click(int indice) {
  if (indice < 0 || indice > 9) return;
  // Toggles the value; the reduced count goes to 0 and no other counter is recounted.
  almacen_.reintegroMarcado[indice] = almacen_.reintegroMarcado[indice] ? 0 : 1;
  almacen_.baseGuardada = false;
  almacen_.contadorReducidas = 0;
  MostrarMarcas();
  MostrarContadores();
}

void frmPrincipal::imgINIFila_Click(int indice) {
  std::vector<int> fila;
  for (int x = indice + 1; x <= MAX_NUMERO; x += 10) fila.push_back(x);
  // The whole row takes the opposite of its first number: if 1 is marked, row 0 unmarks 1, 11, 21
  // and so on.
  MarcarNumeros(fila, !almacen_.numeroMarcado[indice + 1]);
}

void frmPrincipal::imgINIColumna_Click(int indice) {
  std::vector<int> columna;
  // Column c covers 10c..10c + 9 within 1..MAX_NUMERO, so column 0 is 1..9. Its new state is the
  // opposite of 10c + 1.
  for (int x = 10 * indice; x <= 10 * indice + 9; ++x)
    if (x >= 1 && x <= MAX_NUMERO) columna.push_back(x);
  MarcarNumeros(columna, !almacen_.numeroMarcado[10 * indice + 1]);
}

void frmPrincipal::lblMarcarDesmarcarTODOS_Click() {
  bool alguno = false;
  // Stops at the first marked number; one marked number is enough to clear them all.
  for (int x = 1; x <= MAX_NUMERO && !alguno; ++x) alguno = almacen_.numeroMarcado[x];
  if (alguno)
    DesmarcarTodos();
  else
    MarcarTodos();
}

void frmPrincipal::MarcarTodos() {
  std::vector<int> todos;
  for (int x = 1; x <= MAX_NUMERO; ++x) todos.push_back(x);
  MarcarNumeros(todos, true);
}

// Besides the numbers, this also clears every reintegro and puts the reintegro type back to its
// first item without signals.
void frmPrincipal::DesmarcarTodos() {
  almacen_.numeroMarcado.fill(0);
  almacen_.reintegroMarcado.fill(0);
  almacen_.tipoReintegro = 0;
  {
    const QSignalBlocker bloqueo(cboTipoReintegro);
    cboTipoReintegro->setCurrentIndex(0);
  }
  ActualizarContadores(almacen_);
  MostrarMarcas();
  MostrarContadores();
}

// ---------------------------------------------------------------- filter list

void frmPrincipal::lstFiltros_DblClick() {
  // The Base is marked unsaved before the row is checked.
  almacen_.baseGuardada = false;
  const int fila = lstFiltros->currentRow();
  if (fila < 0 || fila >= NUM_FILAS_LISTA) return;
  // The EURODREAMS check uses the combo's index 2, so the warning shows and nothing opens.
  if (cboTipoJuego->currentIndex() == 2 && FilaNoPermitidaEurodreams(fila)) {
    plataforma_.mostrarMensaje(QStringLiteral("AVISO: FILTRO NO PERMITIDO PARA EL JUEGO EURODREAMS"),
                               Icono::Exclamacion);
    return;
  }
  // A group window always opens on its first group or block.
  switch (fila) {
    case FILA_GRUPOS: almacen_.bloqueGRUPOS = 1; break;
    case FILA_GRUPOSRELACIONADOS: almacen_.grupoGRURELACIONADOS = 1; break;
    case FILA_SORTEOSANTERIORES: almacen_.grupoSORTEOSANTERIORES = 1; break;
    case FILA_VALORACIONES: almacen_.grupoVALORACIONES = 1; break;
    case FILA_GRUPOSENTRELIMITES: almacen_.bloqueGRUPOSENTRELIMITES = 1; break;
    default: break;
  }
  bool abierta = false;
  // The reduction row opens through a window service, and every other row through
  // AbrirVentanaFiltro, whose callback redraws the list while the window changes the row.
  if (fila == FILA_REDUCCION) {
    if (servicios.ventanaReduccion) {
      servicios.ventanaReduccion();
      abierta = true;
    }
  } else {
    abierta = AbrirVentanaFiltro(fila, almacen_, plataforma_, this, [this] { MostrarListaFiltros(); });
  }
  // When no window was opened, the player gets the not-available notice.
  if (!abierta) Aviso(QStringLiteral("Ventana del filtro"));
  MostrarListaFiltros();
}

void frmPrincipal::lstFiltros_ClickDerecho() {
  const int fila = lstFiltros->currentRow();
  if (fila < 0 || fila >= NUM_FILAS_LISTA) return;
  // Switches the current row's filter on or off.
  almacen_.filtroActivo[fila] = !almacen_.filtroActivo[fila];
  // The row's state is part of the Base.
  almacen_.baseGuardada = false;
  MostrarListaFiltros();
}

// A right-button press on the list is always consumed, even off the rows or while the list is
// disabled; every other event goes on to QMainWindow.
bool frmPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == lstFiltros->viewport() && evento->type() == QEvent::MouseButtonPress) {
    auto* raton = static_cast<QMouseEvent*>(evento);
    // The right button switches the row under the pointer, which becomes the
    // selected one; outside every row it does nothing.
    if (raton->button() == Qt::RightButton) {
      const QModelIndex bajoPuntero = lstFiltros->indexAt(raton->position().toPoint());
      if (lstFiltros->isEnabled() && bajoPuntero.isValid()) {
        lstFiltros->setCurrentRow(bajoPuntero.row());
        lstFiltros_ClickDerecho();
      }
      return true;
    }
  }
  return QMainWindow::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- timer

void frmPrincipal::Timer1_Timer() {
  // Each component is siguiente() * 256 rounded to the nearest integer and capped at 255. For
  // example, 0.999 gives 255.7, which rounds to 256 and is capped at 255.
  Aleatorio& gen = plataforma_.aleatorio();
  auto parte = [&gen] {
    const double v = std::nearbyint(gen.siguiente() * 256.0);
    return static_cast<int>(std::min(v, 255.0));
  };
  const int rojo = parte();
  const int verde = parte();
  const int azul = parte();
  PonerColorCondicionadas(QColor(rojo, verde, azul));
}

}  // namespace vx
