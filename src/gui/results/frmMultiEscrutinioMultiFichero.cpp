/*
 * Runs the many-files scrutiny window. The user lists bet files and loads one file of drawn
 * combinations into combinacionesSorteos_. Escrutar then hands both to EjecutarMultiEscrutinio,
 * which reports back through the ControlMultiEscrutinio overrides: bar, progress box, status,
 * import count and report. The count of loaded draws lives only as the text of lblApuCargadas and
 * is parsed back by combinacionesCargadas for the pre-run check. Long steps hold a TrabajoVentana
 * and lock the controls, and closing first asks VentanaTrabaja, so a run or import in progress is
 * not interrupted by the window closing.
 */
#include "gui/results/frmMultiEscrutinioMultiFichero.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/almacen.h"
#include "core/dialogos.h"
#include "core/ficheros.h"
#include "core/formato.h"
#include "core/informe.h"
#include "documents/fichero_texto.h"
#include "documents/importar_apuestas.h"
#include "gui/comun/accesible.h"
#include "gui/comun/trabajo_ventana.h"
#include "gui/filters/imagenes_filtro.h"
#include "gui/results/frmMultiEscrutinioMenu.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

// The tooltip doubles as the accessible name. Auto-default is off so the button never becomes the
// default button that Enter presses.
QPushButton* Boton(QWidget* padre, const QString& nombre, const QString& texto, const QString& ayuda) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(nombre);
  b->setToolTip(ayuda);
  b->setAccessibleName(ayuda);
  b->setAutoDefault(false);
  return b;
}

// Reports are built with CR LF line ends and the text box gets LF only. For example, "A\r\nB"
// becomes "A\nB". The parameter is taken by value, so the caller's string is unchanged.
QString ParaCaja(QString texto) { return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

}  // namespace

// The title takes the store's game type at construction; since each show builds a new window, it
// matches the game current when the window opened.
frmMultiEscrutinioMultiFichero::frmMultiEscrutinioMultiFichero(Almacen& almacen, Plataforma& plataforma,
                                                               QWidget* padre)
    : DialogoCierreConVolver(padre), almacen_(almacen), plataforma_(plataforma) {
  setObjectName(QStringLiteral("frmMultiEscrutinioMultiFichero"));
  setModal(true);
  ConstruirControles();
  setWindowTitle(QStringLiteral("MultiEscrutinio MultiFichero (TIPO DE JUEGO SELECCIONADO: ") +
                 almacen_.tipoJuego + QLatin1Char(')'));
}

frmMultiEscrutinioMultiFichero::~frmMultiEscrutinioMultiFichero() = default;

// Indices follow the order of the Agregar calls at the end of ConstruirControles.
QFrame* frmMultiEscrutinioMultiFichero::ShapeBorde(int i) const { return bordes_->marco(i); }

void frmMultiEscrutinioMultiFichero::ConstruirControles() {
  auto* fraFicheros = new QGroupBox(QStringLiteral("Ficheros"), this);
  lstFicheros = new QListWidget(fraFicheros);
  lstFicheros->setObjectName(QStringLiteral("lstFicheros"));
  lstFicheros->setAccessibleName(QStringLiteral("Ficheros"));
  lstFicheros->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  cmdADD = Boton(fraFicheros, QStringLiteral("cmdADD"), QStringLiteral("+"), QStringLiteral("Añade un Fichero"));
  cmdDEL = Boton(fraFicheros, QStringLiteral("cmdDEL"), QStringLiteral("-"),
                 QStringLiteral("Elimina el Fichero seleccionado"));
  cmdDELALL = Boton(fraFicheros, QStringLiteral("cmdDELALL"), QStringLiteral("x"),
                    QStringLiteral("Elimina todos los ficheros de la lista"));
  connect(cmdADD, &QPushButton::clicked, this, [this] { cmdADD_Click(); });
  connect(cmdDEL, &QPushButton::clicked, this, [this] { cmdDEL_Click(); });
  connect(cmdDELALL, &QPushButton::clicked, this, [this] { cmdDELALL_Click(); });
  auto* ficheros = new QGridLayout(fraFicheros);
  // The list spans three rows so the three buttons stack beside it.
  ficheros->addWidget(lstFicheros, 0, 0, 3, 1);
  ficheros->addWidget(cmdADD, 0, 1);
  ficheros->addWidget(cmdDEL, 1, 1);
  ficheros->addWidget(cmdDELALL, 2, 1);

  txtFicheroASCIISORTEOS = new QLineEdit(this);
  txtFicheroASCIISORTEOS->setObjectName(QStringLiteral("txtFicheroASCIISORTEOS"));
  // Read-only: it only shows the bare name set by the open handler, with the full path in its
  // tooltip.
  txtFicheroASCIISORTEOS->setReadOnly(true);
  txtFicheroASCIISORTEOS->setAccessibleName(QStringLiteral("Fichero de Sorteos"));
  cmdDesdeFicheroSORTEOS = Boton(this, QStringLiteral("cmdDesdeFicheroSORTEOS"), QStringLiteral("..."),
                                 QStringLiteral("Abrir un fichero de Sorteos"));
  imgINICombinacionSORTEOS = CrearBotonImagen(this, QStringLiteral("imgINICombinacionSORTEOS"),
                                              Imagen::Limpiar,
                                              QStringLiteral("Inicializa el fichero de Sorteos"));
  // Holds the draw count as thousands-grouped text; this is the value combinacionesCargadas reads
  // back before a run.
  lblApuCargadas = new QLabel(QStringLiteral("0"), this);
  lblApuCargadas->setObjectName(QStringLiteral("lblApuCargadas"));
  connect(cmdDesdeFicheroSORTEOS, &QPushButton::clicked, this, [this] { cmdDesdeFicheroSORTEOS_Click(); });
  connect(imgINICombinacionSORTEOS, &QToolButton::clicked, this, [this] { imgINICombinacionSORTEOS_Click(); });
  // Built without a parent; it is reparented when added to raiz below.
  auto* sorteos = new QGridLayout;
  sorteos->addWidget(new QLabel(QStringLiteral("Fichero de Sorteos :"), this), 0, 0);
  sorteos->addWidget(txtFicheroASCIISORTEOS, 0, 1);
  sorteos->addWidget(cmdDesdeFicheroSORTEOS, 0, 2);
  sorteos->addWidget(imgINICombinacionSORTEOS, 0, 3);
  sorteos->addWidget(new QLabel(QStringLiteral("Sorteos Cargados :"), this), 1, 0);
  sorteos->addWidget(lblApuCargadas, 1, 1);

  auto* fraResumenPremios = new QGroupBox(this);
  fraResumenPremios->setObjectName(QStringLiteral("fraResumenPremios"));
  chkTipoListadoPremios = new QCheckBox(
      QStringLiteral("Activar generación de informe detallado (se generará en un fichero de texto)"),
      fraResumenPremios);
  chkTipoListadoPremios->setObjectName(QStringLiteral("chkTipoListadoPremios"));
  (new QVBoxLayout(fraResumenPremios))->addWidget(chkTipoListadoPremios);

  txtInforme = new QPlainTextEdit(this);
  txtInforme->setObjectName(QStringLiteral("txtInforme"));
  txtInforme->setReadOnly(true);
  txtInforme->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtInforme->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // A fixed-width font with no wrapping keeps the report's columns aligned.
  txtInforme->setMinimumSize(760, 200);

  lblEstado = new QLabel(QStringLiteral("Ventana de estado : -"), this);
  lblEstado->setObjectName(QStringLiteral("lblEstado"));
  lblImportando = new QLabel(QStringLiteral("0"), this);
  lblImportando->setObjectName(QStringLiteral("lblImportando"));

  // The progress widgets are copied into this window's own members so the run's overrides can
  // reach them.
  const CajaProgreso progreso = CrearCajaProgreso(this);
  picVentanaEspera = progreso.picVentanaEspera;
  lbltituloProgress = progreso.lbltituloProgress;
  lblProgressBar = progreso.lblProgressBar;
  cmdStop = progreso.cmdStop;
  connect(cmdStop, &QPushButton::clicked, this, [this] { cmdStop_Click(); });

  imgEscrutar = Boton(this, QStringLiteral("imgEscrutar"), QStringLiteral("Escrutar"),
                      QStringLiteral("Escruta las combinaciones cargadas"));
  imgVerInformeResumenPremios = Boton(this, QStringLiteral("imgVerInformeResumenPremios"),
                                      QStringLiteral("Ver informe"),
                                      QStringLiteral("Muestra en el Bloc de Notas el informe resumen de premios"));
  imgVolver = CrearBotonImagen(this, QStringLiteral("imgVolver"), Imagen::Cerrar, QStringLiteral("Cerrar"));
  connect(imgEscrutar, &QPushButton::clicked, this, [this] { imgEscrutar_Click(); });
  connect(imgVerInformeResumenPremios, &QPushButton::clicked, this,
          [this] { imgVerInformeResumenPremios_Click(); });
  connect(imgVolver, &QToolButton::clicked, this, [this] { imgVolver_Click(); });

  auto* estado = new QHBoxLayout;
  estado->addWidget(lblEstado, 1);
  estado->addWidget(lblImportando);
  auto* pie = new QHBoxLayout;
  pie->addWidget(imgEscrutar);
  pie->addWidget(imgVerInformeResumenPremios);
  pie->addStretch();
  pie->addWidget(imgVolver);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(fraFicheros);
  raiz->addLayout(sorteos);
  raiz->addWidget(fraResumenPremios);
  raiz->addWidget(txtInforme, 1);
  raiz->addLayout(estado);
  raiz->addWidget(picVentanaEspera);
  raiz->addLayout(pie);

  // The order of these calls fixes the indices ShapeBorde takes.
  bordes_ = new BordesHover(this);
  bordes_->Agregar(imgVolver);
  bordes_->Agregar(imgEscrutar);
  bordes_->Agregar(imgVerInformeResumenPremios);
}

// Parses the grouped text that FormatoMiles writes. Text that does not parse counts as 0, which
// the pre-run check then sees as no draws loaded.
int64_t frmMultiEscrutinioMultiFichero::combinacionesCargadas() const {
  return LeerEnteroMiles(lblApuCargadas->text()).value_or(0);
}

// Uses the store's shared dialog settings. Filter index 2 picks the second filter of
// FILTRO_ABRIR_APUESTAS, and multiple selection is switched on. The chosen path also overwrites
// almacen_.rutaFichero.
void frmMultiEscrutinioMultiFichero::cmdADD_Click() {
  TDialogoFichero& d = almacen_.dialogoFichero;
  d.filtro = FILTRO_ABRIR_APUESTAS;
  d.indiceFiltro = 2;
  d.nombreFichero.clear();
  d.multiSeleccion = true;
  d.titulo = QStringLiteral("Abrir Fichero");
  int32_t resultado = 0;
  almacen_.rutaFichero = MostrarDialogoAbrir(plataforma_, d, resultado);
  // Each selected path is appended to the end of the list as given.
  for (const QString& ruta : RutasSeleccionadas(plataforma_, d.rutasElegidas)) lstFicheros->addItem(ruta);
}

void frmMultiEscrutinioMultiFichero::cmdDEL_Click() {
  const int fila = lstFicheros->currentRow();
  // currentRow is -1 when there is no current item. A current item the user has deselected is
  // refused too, so only a visibly selected file is removed.
  if (fila < 0 || !lstFicheros->currentItem()->isSelected()) {
    plataforma_.mostrarMensaje(QStringLiteral("DEBE SELECCIONAR UN FICHERO DE LA LISTA PARA ELIMINARLO"),
                               Icono::Exclamacion);
    return;
  }
  // takeItem only detaches the item from the list, so it must be deleted here.
  delete lstFicheros->takeItem(fila);
}

void frmMultiEscrutinioMultiFichero::cmdDELALL_Click() {
  // An empty list returns without asking.
  if (lstFicheros->count() == 0) return;
  if (!plataforma_.preguntarSiNo(QStringLiteral("¿ ESTA SEGURO QUE QUIERE BORRAR TODA LA LISTA DE FICHEROS ?")))
    return;
  lstFicheros->clear();
  // After clearing, the status, import count and report reset too. The empty report empties
  // informe_, so "Ver informe" again reports that none exists.
  mostrarEstado(QStringLiteral("Ventana de estado : -"));
  mostrarImportando(QStringLiteral("0"));
  mostrarInforme(QString());
}

void frmMultiEscrutinioMultiFichero::cmdDesdeFicheroSORTEOS_Click() {
  TDialogoFichero& d = almacen_.dialogoFichero;
  d.filtro = QStringLiteral(
      "Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos los archivos (*.*)|*.*|");
  // Filter index 1 selects the first filter, "*.TXT".
  d.indiceFiltro = 1;
  d.nombreFichero.clear();
  d.titulo = QStringLiteral("Abrir Fichero");
  int32_t resultado = 0;
  almacen_.rutaFichero = MostrarDialogoAbrir(plataforma_, d, resultado);
  // An empty path means the dialog was cancelled, and the current draws stay as they are.
  if (almacen_.rutaFichero.isEmpty()) return;
  const TrabajoVentana trabajo(this);
  BloquearControles();
  // The count shows 0 first and then the running count from the callback, which ignores the total
  // passed as its second argument.
  lblApuCargadas->setText(QStringLiteral("0"));
  txtFicheroASCIISORTEOS->setText(NombreSinCarpeta(almacen_.rutaFichero));
  txtFicheroASCIISORTEOS->setToolTip(AyudaLiteral(almacen_.rutaFichero));
  const int32_t n = ImportarASCIISinReintegros(
      almacen_, plataforma_, almacen_.rutaFichero, combinacionesSorteos_,
      [this](int64_t hechas, int64_t) { lblApuCargadas->setText(FormatoMiles(hechas)); });
  // The final count is the import's return value, overwriting whatever the last progress call
  // showed.
  lblApuCargadas->setText(FormatoMiles(n));
  DesbloquearControles();
}

// Clears the label, the name, the tooltip and the table together, so combinacionesCargadas returns
// 0 afterwards.
void frmMultiEscrutinioMultiFichero::imgINICombinacionSORTEOS_Click() {
  lblApuCargadas->setText(QStringLiteral("0"));
  txtFicheroASCIISORTEOS->clear();
  txtFicheroASCIISORTEOS->setToolTip(QString());
  combinacionesSorteos_.borrar();
}

void frmMultiEscrutinioMultiFichero::imgEscrutar_Click() {
  const int64_t c = combinacionesCargadas();
  // The check gets the draw count and the number of listed files, and a false result stops here
  // before anything is locked.
  if (!ComprobarMultiEscrutinio(plataforma_, c, static_cast<size_t>(lstFicheros->count()))) return;
  std::vector<QString> rutas;
  // The paths are copied out before locking, so the run works on this snapshot of the list.
  for (int i = 0; i < lstFicheros->count(); ++i) rutas.push_back(lstFicheros->item(i)->text());
  // Each file's import and scrutiny hand control out; until the last one is
  // done nothing closes the window or starts another run.
  const TrabajoVentana trabajo(this);
  BloquearControles();
  // The report flag is read once here, so toggling the checkbox mid-run has no effect on this run.
  EjecutarMultiEscrutinio(almacen_, plataforma_, *this, rutas, combinacionesSorteos_, c,
                          chkTipoListadoPremios->isChecked());
  DesbloquearControles();
}

// Only raises the flag. The button stays usable during a run because Habilitar never disables it.
void frmMultiEscrutinioMultiFichero::cmdStop_Click() { procesoDetenido = true; }

void frmMultiEscrutinioMultiFichero::imgVerInformeResumenPremios_Click() {
  // informe_ is empty until a run produces a report, and again after the list is cleared.
  if (informe_.isEmpty()) {
    plataforma_.mostrarMensaje(QStringLiteral("NO SE HA GENERADO TODAVIA NINGUN INFORME"), Icono::Exclamacion);
    return;
  }
  // The original CR LF text is what goes to the report viewer, not the LF text shown in the box.
  InformeBlocNotas(plataforma_, INFORME_RESUMEN_PREMIOS, informe_);
}

void frmMultiEscrutinioMultiFichero::imgVolver_Click() {
  // While a TrabajoVentana is alive, the click is ignored without asking anything.
  if (VentanaTrabaja(this)) return;
  if (!plataforma_.preguntarSiNo(
          QStringLiteral("Se perderán todos los cálculos, ¿ SEGURO QUE DESEAS VOLVER ? ")))
    return;
  CerrarConVolver();
}

void frmMultiEscrutinioMultiFichero::BloquearControles() { Habilitar(false); }

void frmMultiEscrutinioMultiFichero::DesbloquearControles() { Habilitar(true); }

void frmMultiEscrutinioMultiFichero::Habilitar(bool activos) {
  // cmdStop, the progress box, lblEstado and lblImportando are left out, so during a run the
  // progress stays readable and stopping stays possible.
  for (QWidget* w : std::initializer_list<QWidget*>{
           txtFicheroASCIISORTEOS, cmdDesdeFicheroSORTEOS, imgINICombinacionSORTEOS, lblApuCargadas,
           chkTipoListadoPremios, cmdADD, cmdDEL, cmdDELALL, lstFicheros, imgVerInformeResumenPremios,
           imgEscrutar, imgVolver, txtInforme})
    w->setEnabled(activos);
}

void frmMultiEscrutinioMultiFichero::mostrarBarra(int ancho) {
  // For example, a width of -3 shows 0, and anything above ANCHO_BARRA_MULTIESCRUTINIO shows a
  // full bar.
  lblProgressBar->setValue(std::clamp(ancho, 0, ANCHO_BARRA_MULTIESCRUTINIO));
}

void frmMultiEscrutinioMultiFichero::mostrarProgreso(bool visible, const QString& titulo) {
  lbltituloProgress->setText(titulo);
  // Every call, showing or hiding, resets the bar to 0 under the new title.
  lblProgressBar->setValue(0);
  MostrarControl(cmdStop, visible, picVentanaEspera);
}

void frmMultiEscrutinioMultiFichero::mostrarEstado(const QString& estado) { lblEstado->setText(estado); }

void frmMultiEscrutinioMultiFichero::mostrarImportando(const QString& apuestas) {
  lblImportando->setText(apuestas);
}

void frmMultiEscrutinioMultiFichero::mostrarInforme(const QString& texto) {
  // Keeps the text exactly as built for informe() and the viewer, and shows only the LF copy in
  // the box.
  informe_ = texto;
  txtInforme->setPlainText(ParaCaja(texto));
}

void MostrarMultiEscrutinioMultiFichero(Almacen& almacen, Plataforma& plataforma, QWidget* padre) {
  // The window lives on the stack and exec blocks until it closes, so its bets, draws and report
  // are dropped each time.
  frmMultiEscrutinioMultiFichero ventana(almacen, plataforma, padre);
  ventana.exec();
}

}  // namespace vx
