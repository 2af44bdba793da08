/*
 * Builds and runs the statistics window. It has four parts: a file group with the game choice, the
 * file path and the range of loaded draws; a query group with year and draw-number ranges and a
 * weekday; a column of radio options that chooses which statistic to compute; and a fixed-pitch
 * data box under its column header. The window's state lives in datos_ and consulta_. Each handler
 * changes that state through the tools layer and then calls MostrarDatos to copy it into the
 * labels and text box. Choosing a statistic reruns the query by clicking cmdConsultar. Loading and
 * updating disable the controls while they run.
 */
#include "gui/tools/frmEstadisticas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/almacen.h"
#include "core/dialogos.h"
#include "core/ficheros.h"
#include "core/teclas.h"
#include "gui/comun/accesible.h"
#include "gui/comun/filtro_teclas.h"
#include "gui/comun/limite_escritura.h"
#include "gui/comun/trabajo_ventana.h"
#include "gui/filters/imagenes_filtro.h"
#include "gui/main/etiqueta_pulsable.h"
#include "gui/main/frmPrincipal.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

// The order matters: the combo lists games in this order, so a combo index selects the matching
// kColoresJuego entry, and index 2 is the one kEURODREAMS names.
const QStringList kJuegos = {QStringLiteral("PRIMITIVA"), QStringLiteral("BONOLOTO"),
                             QStringLiteral("EURODREAMS")};
constexpr int kEURODREAMS = 2;

struct ColoresJuego {
  QColor fondo;
  QColor texto;
};
// One background and text colour pair per combo index, applied as a style sheet by
// cboTipoJuego_Click.
const ColoresJuego kColoresJuego[3] = {{QColor(192, 255, 192), Qt::black},
                                       {QColor(0, 128, 0), Qt::white},
                                       {QColor(192, 0, 192), Qt::white}};

QLabel* Rotulo(const QString& texto, QWidget* padre) { return new QLabel(texto, padre); }

// Value labels start as "-" until MostrarDatos fills them; they are mouse-selectable so their text
// can be copied.
QLabel* Valor(const QString& nombre, QWidget* padre) {
  auto* l = new QLabel(QStringLiteral("-"), padre);
  l->setObjectName(nombre);
  l->setMinimumWidth(50);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

// A fixed-width entry box limited to `longitud` characters, with the MODO_TECLA_DIGITOS key filter
// installed on it.
QLineEdit* CajaNumero(const QString& nombre, const QString& texto, int longitud,
                      const QString& accesible, QWidget* padre) {
  auto* c = new QLineEdit(texto, padre);
  c->setObjectName(nombre);
  LimitarEscritura(c, longitud);
  c->setFixedWidth(60);
  c->setAccessibleName(accesible);
  InstalarValidarTecla(c, MODO_TECLA_DIGITOS);
  return c;
}

}  // namespace

frmEstadisticas::frmEstadisticas(Almacen& almacen, Plataforma& plataforma, QWidget* padre)
    : QWidget(padre, Qt::Window), almacen_(almacen), plataforma_(plataforma) {
  setObjectName(QStringLiteral("frmEstadisticas"));
  setWindowTitle(TITULO_ESTADISTICAS);
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(QFont(QStringLiteral("Verdana"), 8));
  CrearControles();
  // Sets the greyed captions and the header for statistic 0, which matches optFiltro[0] being
  // checked in CrearControles.
  MostrarEstadisticaElegida(0);

  // Form_Load.
  cboDia->setCurrentIndex(0);
  // The upper year starts as the current year; the lower one starts at 1985, and the draw range
  // starts at 1 to 999 from CajaNumero.
  txtTemporadaHASTA->setText(QString::number(QDate::currentDate().year()));
  MostrarDatos();
  // indexOf gives -1 for a game name not in kJuegos, and that falls back to index 0, PRIMITIVA.
  const int juego = static_cast<int>(kJuegos.indexOf(almacen_.tipoJuego));
  // With signals blocked, setCurrentIndex cannot trigger the handler. It is then called exactly
  // once below, so the colours and the EURODREAMS limits are applied even when the index stays at
  // 0 and no change signal would fire.
  const QSignalBlocker bloqueo(cboTipoJuego);
  cboTipoJuego->setCurrentIndex(juego < 0 ? 0 : juego);
  cboTipoJuego_Click();
}

frmEstadisticas::~frmEstadisticas() = default;

void frmEstadisticas::CrearControles() {
  auto* raiz = new QVBoxLayout(this);

  // Datos Fichero Estadísticas
  fraFicheros = new QGroupBox(QStringLiteral("Datos Fichero Estadísticas"), this);
  fraFicheros->setObjectName(QStringLiteral("fraFicheros"));
  auto* f = new QGridLayout(fraFicheros);
  cboTipoJuego = new QComboBox(fraFicheros);
  cboTipoJuego->setObjectName(QStringLiteral("cboTipoJuego"));
  cboTipoJuego->addItems(kJuegos);
  cboTipoJuego->setAccessibleName(QStringLiteral("Tipo de Juego"));
  connect(cboTipoJuego, &QComboBox::currentIndexChanged, this, [this] { cboTipoJuego_Click(); });
  cmdActualizar = new QPushButton(QStringLiteral("Actualizar fichero desde Internet"), fraFicheros);
  cmdActualizar->setObjectName(QStringLiteral("cmdActualizar"));
  cmdActualizar->setToolTip(QStringLiteral("Actualizar el fichero de estadísticas abierto con los "
                                           "datos del fichero nuevo de actualización"));
  connect(cmdActualizar, &QPushButton::clicked, this, [this] { cmdActualizar_Click(); });
  txtFicheroASCII = new QLineEdit(fraFicheros);
  txtFicheroASCII->setObjectName(QStringLiteral("txtFicheroASCII"));
  txtFicheroASCII->setReadOnly(true);
  txtFicheroASCII->setAccessibleName(QStringLiteral("Fichero estadísticas"));
  txtFicheroASCII->setMinimumWidth(320);
  cmdAbrirEstadisticas = new QToolButton(fraFicheros);
  cmdAbrirEstadisticas->setObjectName(QStringLiteral("cmdAbrirEstadisticas"));
  cmdAbrirEstadisticas->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  cmdAbrirEstadisticas->setToolTip(QStringLiteral(
      "Abrir fichero de estadísticas (Formato: 01,02,03,04,05,06,CC,RR 2010 1 J)"));
  cmdAbrirEstadisticas->setAccessibleName(QStringLiteral("Abrir fichero de estadísticas"));
  cmdAbrirEstadisticas->setAutoRaise(true);
  connect(cmdAbrirEstadisticas, &QToolButton::clicked, this, [this] { cmdAbrirEstadisticas_Click(); });
  imgINIFichero = new QToolButton(fraFicheros);
  imgINIFichero->setObjectName(QStringLiteral("imgINIFichero"));
  imgINIFichero->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
  imgINIFichero->setToolTip(QStringLiteral("Inicializar los datos cargados"));
  imgINIFichero->setAccessibleName(imgINIFichero->toolTip());
  imgINIFichero->setAutoRaise(true);
  connect(imgINIFichero, &QToolButton::clicked, this, [this] { imgINIFichero_Click(); });
  lblSorteosCargados = Valor(QStringLiteral("lblSorteosCargados"), fraFicheros);
  lblTemporadaDESDE = Valor(QStringLiteral("lblTemporadaDESDE"), fraFicheros);
  lblSorteoDESDE = Valor(QStringLiteral("lblSorteoDESDE"), fraFicheros);
  lblTemporadaHASTA = Valor(QStringLiteral("lblTemporadaHASTA"), fraFicheros);
  lblSorteoHASTA = Valor(QStringLiteral("lblSorteoHASTA"), fraFicheros);
  f->addWidget(Rotulo(QStringLiteral("Tipo de Juego :"), fraFicheros), 0, 0);
  f->addWidget(cboTipoJuego, 0, 1);
  f->addWidget(cmdActualizar, 0, 2, 1, 3);
  f->addWidget(Rotulo(QStringLiteral("Fichero estadísticas :"), fraFicheros), 1, 0);
  f->addWidget(txtFicheroASCII, 1, 1, 1, 2);
  f->addWidget(cmdAbrirEstadisticas, 1, 3);
  f->addWidget(imgINIFichero, 1, 4);
  f->addWidget(Rotulo(QStringLiteral("Sorteos cargados : "), fraFicheros), 2, 0);
  f->addWidget(lblSorteosCargados, 2, 1);
  auto* rango = new QGridLayout;
  rango->addWidget(Rotulo(QStringLiteral("Desde sorteo :"), fraFicheros), 0, 0);
  rango->addWidget(lblSorteoDESDE, 0, 1);
  rango->addWidget(Rotulo(QStringLiteral("temporada :"), fraFicheros), 0, 2);
  rango->addWidget(lblTemporadaDESDE, 0, 3);
  rango->addWidget(Rotulo(QStringLiteral("Hasta sorteo :"), fraFicheros), 1, 0);
  rango->addWidget(lblSorteoHASTA, 1, 1);
  rango->addWidget(Rotulo(QStringLiteral("temporada :"), fraFicheros), 1, 2);
  rango->addWidget(lblTemporadaHASTA, 1, 3);
  f->addLayout(rango, 3, 0, 1, 5);
  raiz->addWidget(fraFicheros);

  // Consultas
  fraConsultas = new QGroupBox(QStringLiteral("Consultas"), this);
  fraConsultas->setObjectName(QStringLiteral("fraConsultas"));
  auto* c = new QGridLayout(fraConsultas);
  txtTemporadaDESDE = CajaNumero(QStringLiteral("txtTemporadaDESDE"), QStringLiteral("1985"), 4,
                                 QStringLiteral("Primer año"), fraConsultas);
  txtTemporadaHASTA = CajaNumero(QStringLiteral("txtTemporadaHASTA"), QString(), 4,
                                 QStringLiteral("Último año"), fraConsultas);
  txtSorteoDESDE = CajaNumero(QStringLiteral("txtSorteoDESDE"), QStringLiteral("1"), 3,
                              QStringLiteral("Primer número de sorteo"), fraConsultas);
  txtSorteoHASTA = CajaNumero(QStringLiteral("txtSorteoHASTA"), QStringLiteral("999"), 3,
                              QStringLiteral("Último número de sorteo"), fraConsultas);
  cboDia = new QComboBox(fraConsultas);
  cboDia->setObjectName(QStringLiteral("cboDia"));
  cboDia->setAccessibleName(QStringLiteral("Dia"));
  cboDia->addItems({QStringLiteral("Todos"), QStringLiteral("Lunes"), QStringLiteral("Martes"),
                    QStringLiteral("Miércoles"), QStringLiteral("Jueves"), QStringLiteral("Viernes"),
                    QStringLiteral("Sábado"), QStringLiteral("Domingo")});
  cmdConsultar = new QPushButton(QStringLiteral("Consultar"), fraConsultas);
  cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
  connect(cmdConsultar, &QPushButton::clicked, this, [this] { cmdConsultar_Click(); });
  lblSorteosConsultados = Valor(QStringLiteral("lblSorteosConsultados"), fraConsultas);
  c->addWidget(Rotulo(QStringLiteral("Año :"), fraConsultas), 0, 0);
  c->addWidget(txtTemporadaDESDE, 0, 1);
  c->addWidget(Rotulo(QStringLiteral("-"), fraConsultas), 0, 2);
  c->addWidget(txtTemporadaHASTA, 0, 3);
  c->addWidget(Rotulo(QStringLiteral("Nº Sorteo :"), fraConsultas), 1, 0);
  c->addWidget(txtSorteoDESDE, 1, 1);
  c->addWidget(Rotulo(QStringLiteral("-"), fraConsultas), 1, 2);
  c->addWidget(txtSorteoHASTA, 1, 3);
  c->addWidget(Rotulo(QStringLiteral("Dia :"), fraConsultas), 2, 0);
  c->addWidget(cboDia, 2, 1, 1, 3);
  c->addWidget(cmdConsultar, 3, 0, 1, 4);
  c->addWidget(Rotulo(QStringLiteral("Número de sorteos de la última consulta :"), fraConsultas), 4, 0, 1, 3);
  c->addWidget(lblSorteosConsultados, 4, 3);

  // Estadísticas
  fraEstadisticas = new QGroupBox(QStringLiteral("Estadísticas"), this);
  fraEstadisticas->setObjectName(QStringLiteral("fraEstadisticas"));
  auto* e = new QGridLayout(fraEstadisticas);
  // Options are laid out in columns of five, each as an option-and-caption pair. For example, i=7
  // lands on row 2, with its option in column 2 and its caption in column 3.
  for (int i = 0; i < NUM_ESTADISTICAS; ++i) {
    auto* opcion = new QRadioButton(fraEstadisticas);
    opcion->setObjectName(QStringLiteral("optFiltro(%1)").arg(i));
    opcion->setAccessibleName(TITULOS_ESTADISTICAS[static_cast<size_t>(i)]);
    connect(opcion, &QRadioButton::clicked, this, [this, i] { optFiltro_Click(i); });
    auto* rotulo = new EtiquetaPulsable(TITULOS_ESTADISTICAS[static_cast<size_t>(i)], fraEstadisticas);
    rotulo->setObjectName(QStringLiteral("lblFiltro(%1)").arg(i));
    rotulo->setFocusPolicy(Qt::NoFocus);
    // A caption click only forwards to an enabled option, so statistics disabled for EURODREAMS
    // cannot be chosen through their captions.
    connect(rotulo, &EtiquetaPulsable::pulsada, opcion, [opcion] {
      if (opcion->isEnabled()) opcion->click();
    });
    optFiltro[static_cast<size_t>(i)] = opcion;
    lblFiltro[static_cast<size_t>(i)] = rotulo;
    e->addWidget(opcion, i % 5, (i / 5) * 2);
    e->addWidget(rotulo, i % 5, (i / 5) * 2 + 1);
  }
  optFiltro[0]->setChecked(true);

  auto* medio = new QHBoxLayout;
  medio->addWidget(fraConsultas);
  medio->addWidget(fraEstadisticas);
  raiz->addLayout(medio);

  // Datos
  fraDatos = new QGroupBox(QStringLiteral("Datos"), this);
  fraDatos->setObjectName(QStringLiteral("fraDatos"));
  auto* d = new QVBoxLayout(fraDatos);
  QFont mono(QStringLiteral("Courier New"), 9);
  mono.setStyleHint(QFont::TypeWriter);
  mono.setFixedPitch(true);
  // The header and the result text share one fixed-pitch font, so the header's columns line up
  // with the result's columns.
  lblDatos = new QLabel(CABECERAS_ESTADISTICAS[0], fraDatos);
  lblDatos->setObjectName(QStringLiteral("lblDatos"));
  lblDatos->setFont(mono);
  txtDatos = new QPlainTextEdit(fraDatos);
  txtDatos->setObjectName(QStringLiteral("txtDatos"));
  txtDatos->setReadOnly(true);
  txtDatos->setFont(mono);
  txtDatos->setAccessibleName(QStringLiteral("Datos"));
  // The data box scrolls; a taller minimum would push the window past a laptop screen.
  txtDatos->setMinimumHeight(150);
  d->addWidget(lblDatos);
  d->addWidget(txtDatos);
  // Stretch factor 1 gives the data group any extra height when the window grows.
  raiz->addWidget(fraDatos, 1);

  picVentanaEspera = new QFrame(this);
  picVentanaEspera->setObjectName(QStringLiteral("picVentanaEspera"));
  picVentanaEspera->setFrameShape(QFrame::Box);
  auto* espera = new QHBoxLayout(picVentanaEspera);
  lbltituloProgress = new QLabel(QStringLiteral("Actualizando por favor espere ..."), picVentanaEspera);
  lbltituloProgress->setObjectName(QStringLiteral("lbltituloProgress"));
  espera->addWidget(lbltituloProgress);
  // The wait box stays hidden except during cmdActualizar_Click.
  picVentanaEspera->hide();
  raiz->addWidget(picVentanaEspera);

  imgVolver = CrearBotonImagen(this, QStringLiteral("imgVolver"), Imagen::Cerrar, QStringLiteral("Cerrar"));
  connect(imgVolver, &QToolButton::clicked, this, [this] { imgVolver_Click(); });
  auto* abajo = new QHBoxLayout;
  abajo->addStretch();
  abajo->addWidget(imgVolver);
  raiz->addLayout(abajo);

  // bordes_ keeps the hover borders of these three buttons; ShapeBorde exposes its frames by
  // index.
  bordes_ = new BordesHover(this);
  bordes_->Agregar(imgVolver);
  bordes_->Agregar(cmdAbrirEstadisticas);
  bordes_->Agregar(imgINIFichero);
}

QFrame* frmEstadisticas::ShapeBorde(int i) const { return bordes_->marco(i); }

void frmEstadisticas::MostrarDatos() {
  txtFicheroASCII->setText(datos_.rutaFichero);
  // The path's tooltip is built with AyudaLiteral from the same path shown in the box.
  txtFicheroASCII->setToolTip(AyudaLiteral(datos_.rutaFichero));
  lblSorteosCargados->setText(QString::number(datos_.sorteos.n));
  lblTemporadaDESDE->setText(datos_.temporadaDesde);
  lblSorteoDESDE->setText(datos_.sorteoDesde);
  lblTemporadaHASTA->setText(datos_.temporadaHasta);
  lblSorteoHASTA->setText(datos_.sorteoHasta);
  lblSorteosConsultados->setText(datos_.sorteosConsultados);
  QString texto = datos_.datos;
  // CRLF pairs become single newlines for display. Only a local copy is edited, so datos_.datos
  // keeps its original line ends.
  txtDatos->setPlainText(texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Returns the first checked option's index. If none is checked it returns 0, the same statistic
// the window starts on.
int frmEstadisticas::EstadisticaElegida() const {
  for (int i = 0; i < NUM_ESTADISTICAS; ++i)
    if (optFiltro[static_cast<size_t>(i)]->isChecked()) return i;
  return 0;
}

void frmEstadisticas::cboTipoJuego_Click() {
  // currentIndex is -1 for a combo with no selection; clamping to 0 keeps the kColoresJuego lookup
  // in range.
  const int juego = std::max(0, cboTipoJuego->currentIndex());
  const ColoresJuego& colores = kColoresJuego[juego];
  cboTipoJuego->setStyleSheet(QStringLiteral("QComboBox { background-color: %1; color: %2; }")
                                  .arg(colores.fondo.name(), colores.texto.name()));
  const bool eurodreams = juego == kEURODREAMS;
  // Statistics 8 and 9 are disabled for EURODREAMS and enabled again for the other two games.
  for (int i : {8, 9}) {
    optFiltro[static_cast<size_t>(i)]->setEnabled(!eurodreams);
    lblFiltro[static_cast<size_t>(i)]->setEnabled(!eurodreams);
  }
  // Under EURODREAMS any choice other than 0 (not only 8 or 9) goes back to statistic 0 and reruns
  // the query. With 0 already chosen, nothing is rerun.
  if (eurodreams && EstadisticaElegida() != 0) {
    optFiltro[0]->setChecked(true);
    optFiltro_Click(0);
  }
}

void frmEstadisticas::MostrarEstadisticaElegida(int indice) {
  for (int i = 0; i < NUM_ESTADISTICAS; ++i) {
    const QColor color = i == indice ? QColor(Qt::black) : QColor(128, 128, 128);
    lblFiltro[static_cast<size_t>(i)]->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
  }
  lblDatos->setText(CABECERAS_ESTADISTICAS[static_cast<size_t>(indice)]);
}

void frmEstadisticas::optFiltro_Click(int indice) {
  // The old result is dropped from both datos_ and the box first, so a query that writes nothing
  // cannot leave the previous statistic's rows under the new header.
  datos_.datos.clear();
  txtDatos->clear();
  MostrarEstadisticaElegida(indice);
  // The query runs through the button's click; Qt's click() does nothing while the button is
  // disabled, such as during a load or update.
  cmdConsultar->click();
}

void frmEstadisticas::cmdConsultar_Click() {
  const CajasConsulta cajas{txtTemporadaDESDE->text(), txtTemporadaHASTA->text(),
                            txtSorteoDESDE->text(),    txtSorteoHASTA->text(),
                            cboDia->currentIndex(),     EstadisticaElegida()};
  ConsultarEstadisticas(datos_, cajas, consulta_, plataforma_);
  MostrarDatos();
}

void frmEstadisticas::CargarFicheroEstadisticas(const QString& ruta) {
  // A load yields to the window system: nothing of the window may start
  // another operation on the draws it is filling, nor close the window.
  const TrabajoVentana trabajo(this);
  // Controls stay disabled for the whole load; the callback below updates the loaded-draw label
  // with each new count i.
  BloquearControles();
  try {
    vx::CargarFicheroEstadisticas(datos_, ruta, plataforma_, [this](int32_t i) {
      lblSorteosCargados->setText(QString::number(i));
    });
  } catch (...) {
    // Unlocked while the guard stands, so that its end puts the focus back
    // on a control; the caller reports the failure.
    DesbloquearControles();
    throw;
  }
  // Only a load that succeeds reaches MostrarDatos; after a failure the caller reports the error.
  DesbloquearControles();
  MostrarDatos();
}

void frmEstadisticas::cmdAbrirEstadisticas_Click() {
  try {
    // The shared dialog settings in the store are overwritten on each use: the .TXT filter is
    // preselected (index 1) and no file name is proposed.
    TDialogoFichero& dialogo = almacen_.dialogoFichero;
    dialogo.filtro = QStringLiteral("Ficheros de Estadísticas (*.TXT)|*.TXT|"
                                    "todos los archivos (*.*)|*.*|");
    dialogo.indiceFiltro = 1;
    dialogo.nombreFichero.clear();
    dialogo.titulo = QStringLiteral("Abrir Fichero");
    int32_t resultado = 0;
    // The chosen path is also kept in the store; an empty or blank path, as when the dialog is
    // cancelled, skips the load.
    almacen_.rutaFichero = MostrarDialogoAbrir(plataforma_, dialogo, resultado);
    if (!almacen_.rutaFichero.trimmed().isEmpty()) CargarFicheroEstadisticas(almacen_.rutaFichero);
  } catch (const std::exception& e) {
    // A std::exception from the dialog or the load ends up here; the controls are enabled again
    // before the error box is shown.
    DesbloquearControles();
    plataforma_.mostrarMensaje(QStringLiteral("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (") +
                                   DescripcionExcepcion(e) + QLatin1Char(')'),
                               Icono::Critico);
  }
}

void frmEstadisticas::imgINIFichero_Click() {
  // Clears the draws through LimpiarSorteosCargados and the draw container, and forgets the path;
  // MostrarDatos then shows the emptied state.
  LimpiarSorteosCargados(datos_);
  datos_.rutaFichero.clear();
  datos_.sorteos.Vaciar();
  MostrarDatos();
}

// Unlike a load, the update reports its own errors. The wait box is hidden and the controls are
// enabled again whether or not it succeeds.
void frmEstadisticas::cmdActualizar_Click() {
  const TrabajoVentana trabajo(this);
  BloquearControles();
  picVentanaEspera->show();
  // repaint paints at once, so the wait box and the disabled controls are visible before the
  // update starts.
  repaint();
  try {
    ActualizarFicheroEstadisticas(datos_, cboTipoJuego->currentText(), plataforma_,
                                  [this](int32_t i) { lblSorteosCargados->setText(QString::number(i)); });
  } catch (const std::exception& e) {
    plataforma_.mostrarMensaje(QStringLiteral("ERROR AL ABRIR EL FICHERO DE ACTUALIZACION (") +
                                   DescripcionExcepcion(e) + QLatin1Char(')'),
                               Icono::Critico);
  }
  picVentanaEspera->hide();
  DesbloquearControles();
  MostrarDatos();
}

void frmEstadisticas::BloquearControles() { ActivarControles(false); }
void frmEstadisticas::DesbloquearControles() { ActivarControles(true); }

// Disabling a group box in Qt also disables every control inside it, so the loop covers the query
// fields and the options through their groups.
void frmEstadisticas::ActivarControles(bool activos) {
  // Statistics the game does not allow keep their own disabled state.
  for (QWidget* w : {static_cast<QWidget*>(cmdAbrirEstadisticas), static_cast<QWidget*>(cmdActualizar),
                     static_cast<QWidget*>(cmdConsultar), static_cast<QWidget*>(imgVolver),
                     static_cast<QWidget*>(fraFicheros), static_cast<QWidget*>(fraConsultas),
                     static_cast<QWidget*>(fraEstadisticas), static_cast<QWidget*>(fraDatos),
                     static_cast<QWidget*>(cboTipoJuego)})
    w->setEnabled(activos);
}

void frmEstadisticas::imgVolver_Click() { close(); }

void frmEstadisticas::closeEvent(QCloseEvent* evento) {
  // The close box is refused; a close ordered by the program goes ahead.
  if (evento->spontaneous()) {
    evento->ignore();
    return;
  }
  QWidget::closeEvent(evento);
}

void ConectarEstadisticas(frmPrincipal& principal, Almacen& almacen, Plataforma& plataforma) {
  // The lambda captures by reference, so principal, almacen and plataforma must outlive the hook.
  // Each call makes a new window parented to the main window.
  principal.ventanasMenu.estadisticas = [&principal, &almacen, &plataforma]() -> QWidget* {
    return new frmEstadisticas(almacen, plataforma, &principal);
  };
}

}  // namespace vx
