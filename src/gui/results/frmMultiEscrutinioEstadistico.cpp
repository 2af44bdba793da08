/*
 * Downloads the historical draws of PRIMITIVA or BONOLOTO, imports a bet file, and scrutinizes
 * those bets against the draws picked by a year range, a draw-number range and a weekday, showing
 * the report in a fixed-width box or in the Bloc de Notas. cmdCargar_Click fills sorteos_ and the
 * draw labels, and cmdDesdeFichero_Click fills apuestasCargadas_ and lblApuCargadas. Escrutar
 * reads both counts back from the text of those labels, so the labels are the state that tells it
 * how much to scrutinize. Each long task runs under a TrabajoVentana with the controls blocked,
 * and cmdStop only raises procesoDetenido on the window that is handed to
 * EscrutarSorteosHistoricos.
 */
#include "gui/results/frmMultiEscrutinioEstadistico.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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
#include "core/teclas.h"
#include "documents/importar_apuestas.h"
#include "gui/comun/accesible.h"
#include "gui/comun/filtro_teclas.h"
#include "gui/comun/limite_escritura.h"
#include "gui/comun/trabajo_ventana.h"
#include "gui/filters/imagenes_filtro.h"
#include "gui/results/frmMultiEscrutinioMenu.h"
#include "gui/results/frmCalculadoraPremios.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

// Creates a label with an object name so the control can be found by that name.
QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(nombre);
  return l;
}

// `rotulo`: what a screen reader names the box by.
QLineEdit* Caja(QWidget* padre, const QString& nombre, const QString& rotulo, const QString& texto,
                int largo) {
  // Makes a box that takes at most `largo` characters, all digits, with `texto` as its starting
  // value.
  auto* c = new QLineEdit(texto, padre);
  c->setObjectName(nombre);
  c->setAccessibleName(rotulo);
  LimitarEscritura(c, largo);
  InstalarValidarTecla(c, MODO_TECLA_DIGITOS);
  return c;
}

}  // namespace

// An empty `descargar` falls back to the results service's download. Form_Load runs after
// ConstruirControles because it writes into the controls built there.
frmMultiEscrutinioEstadistico::frmMultiEscrutinioEstadistico(Almacen& almacen, Plataforma& plataforma,
                                                             DescargaResultados descargar, QWidget* padre)
    : DialogoCierreConVolver(padre),
      almacen_(almacen),
      plataforma_(plataforma),
      descargar_(descargar ? std::move(descargar) : DescargaDelServicio(plataforma)) {
  setObjectName(QStringLiteral("frmMultiEscrutinioEstadistico"));
  setModal(true);
  ConstruirControles();
  Form_Load();
}

frmMultiEscrutinioEstadistico::~frmMultiEscrutinioEstadistico() = default;

// Frames are registered in ConstruirControles with imgVolver first and cmdStop second.
QFrame* frmMultiEscrutinioEstadistico::ShapeBorde(int i) const { return bordes_->marco(i); }

void frmMultiEscrutinioEstadistico::ConstruirControles() {
  fraFicheros = new QGroupBox(QStringLiteral("Datos Fichero Estadísticas"), this);
  fraFicheros->setObjectName(QStringLiteral("fraFicheros"));
  cboTipoJuego = new QComboBox(fraFicheros);
  cboTipoJuego->setObjectName(QStringLiteral("cboTipoJuego"));
  cboTipoJuego->setAccessibleName(QStringLiteral("Tipo de juego"));
  // Index 0 must stay PRIMITIVA, because cboTipoJuego_Click picks the colours by checking
  // currentIndex() == 0.
  cboTipoJuego->addItems({QStringLiteral("PRIMITIVA"), QStringLiteral("BONOLOTO")});
  cboTipoJuego->setAutoFillBackground(true);
  // Switching game clears the draw labels, so draws loaded for the other game are not counted.
  connect(cboTipoJuego, &QComboBox::currentIndexChanged, this, [this] { cboTipoJuego_Click(); });
  cmdCargar = new QPushButton(QStringLiteral("Cargar desde Internet"), fraFicheros);
  cmdCargar->setObjectName(QStringLiteral("cmdCargar"));
  // With autoDefault off, pressing Enter in a box does not press this button inside the dialog.
  cmdCargar->setAutoDefault(false);
  connect(cmdCargar, &QPushButton::clicked, this, [this] { cmdCargar_Click(); });
  // lblSorteosCargados starts at "0", and Escrutar reads its text as the number of draws.
  lblSorteosCargados = Etiqueta(fraFicheros, QStringLiteral("lblSorteosCargados"), QStringLiteral("0"));
  lblSorteoDESDE = Etiqueta(fraFicheros, QStringLiteral("lblSorteoDESDE"), QStringLiteral("-"));
  lblTemporadaDESDE = Etiqueta(fraFicheros, QStringLiteral("lblTemporadaDESDE"), QStringLiteral("-"));
  lblSorteoHASTA = Etiqueta(fraFicheros, QStringLiteral("lblSorteoHASTA"), QStringLiteral("-"));
  lblTemporadaHASTA = Etiqueta(fraFicheros, QStringLiteral("lblTemporadaHASTA"), QStringLiteral("-"));
  auto* f = new QGridLayout(fraFicheros);
  f->addWidget(cboTipoJuego, 0, 0);
  f->addWidget(cmdCargar, 0, 1, 1, 3);
  f->addWidget(new QLabel(QStringLiteral("Sorteos cargados : "), fraFicheros), 1, 0);
  f->addWidget(lblSorteosCargados, 1, 1);
  f->addWidget(new QLabel(QStringLiteral("Desde sorteo :"), fraFicheros), 2, 0);
  f->addWidget(lblSorteoDESDE, 2, 1);
  f->addWidget(new QLabel(QStringLiteral("temporada :"), fraFicheros), 2, 2);
  f->addWidget(lblTemporadaDESDE, 2, 3);
  f->addWidget(new QLabel(QStringLiteral("Hasta sorteo :"), fraFicheros), 3, 0);
  f->addWidget(lblSorteoHASTA, 3, 1);
  f->addWidget(new QLabel(QStringLiteral("temporada :"), fraFicheros), 3, 2);
  f->addWidget(lblTemporadaHASTA, 3, 3);

  cmdDesdeFichero = new QPushButton(QStringLiteral("..."), this);
  cmdDesdeFichero->setObjectName(QStringLiteral("cmdDesdeFichero"));
  cmdDesdeFichero->setToolTip(QStringLiteral("Abrir una combinación"));
  cmdDesdeFichero->setAccessibleName(QStringLiteral("Abrir una combinación"));
  cmdDesdeFichero->setAutoDefault(false);
  connect(cmdDesdeFichero, &QPushButton::clicked, this, [this] { cmdDesdeFichero_Click(); });
  txtFicheroASCII = new QLineEdit(this);
  txtFicheroASCII->setObjectName(QStringLiteral("txtFicheroASCII"));
  // Only the file name is shown here, and cmdDesdeFichero_Click puts the full path in the tooltip.
  txtFicheroASCII->setReadOnly(true);
  txtFicheroASCII->setAccessibleName(QStringLiteral("Fichero de apuestas"));
  // Escrutar reads this text, including its thousands separators, as the number of bets.
  lblApuCargadas = Etiqueta(this, QStringLiteral("lblApuCargadas"), QStringLiteral("0"));
  auto* apuestas = new QHBoxLayout;
  apuestas->addWidget(new QLabel(QStringLiteral("Abrir fichero :"), this));
  apuestas->addWidget(cmdDesdeFichero);
  apuestas->addWidget(txtFicheroASCII, 1);
  apuestas->addWidget(new QLabel(QStringLiteral("Apuestas :"), this));
  apuestas->addWidget(lblApuCargadas);

  fraConsultas = new QGroupBox(QStringLiteral("Consultas"), this);
  fraConsultas->setObjectName(QStringLiteral("fraConsultas"));
  // Years take 4 digits and draw numbers 3. Form_Load replaces the "2015" upper year with the
  // current year.
  txtTemporadaDESDE = Caja(fraConsultas, QStringLiteral("txtTemporadaDESDE"),
                           QStringLiteral("Año desde"), QStringLiteral("1985"), 4);
  txtTemporadaHASTA = Caja(fraConsultas, QStringLiteral("txtTemporadaHASTA"),
                           QStringLiteral("Año hasta"), QStringLiteral("2015"), 4);
  txtSorteoDESDE = Caja(fraConsultas, QStringLiteral("txtSorteoDESDE"),
                        QStringLiteral("Nº Sorteo desde"), QStringLiteral("1"), 3);
  txtSorteoHASTA = Caja(fraConsultas, QStringLiteral("txtSorteoHASTA"),
                        QStringLiteral("Nº Sorteo hasta"), QStringLiteral("999"), 3);
  cboDia = new QComboBox(fraConsultas);
  cboDia->setObjectName(QStringLiteral("cboDia"));
  cboDia->setAccessibleName(QStringLiteral("Día"));
  // Index 0 means every day and indexes 1 to 7 run from Monday to Sunday. The index goes to
  // ComprobarConsulta as it stands.
  cboDia->addItems({QStringLiteral("Todos"), QStringLiteral("Lunes"), QStringLiteral("Martes"),
                    QStringLiteral("Miércoles"), QStringLiteral("Jueves"), QStringLiteral("Viernes"),
                    QStringLiteral("Sábado"), QStringLiteral("Domingo")});
  cmdEscrutar = new QPushButton(QStringLiteral("Escrutar"), fraConsultas);
  cmdEscrutar->setObjectName(QStringLiteral("cmdEscrutar"));
  cmdEscrutar->setAutoDefault(false);
  connect(cmdEscrutar, &QPushButton::clicked, this, [this] { cmdEscrutar_Click(); });
  auto* c = new QGridLayout(fraConsultas);
  c->addWidget(new QLabel(QStringLiteral("Año :"), fraConsultas), 0, 0);
  c->addWidget(txtTemporadaDESDE, 0, 1);
  c->addWidget(txtTemporadaHASTA, 0, 2);
  c->addWidget(new QLabel(QStringLiteral("Nº Sorteo :"), fraConsultas), 1, 0);
  c->addWidget(txtSorteoDESDE, 1, 1);
  c->addWidget(txtSorteoHASTA, 1, 2);
  c->addWidget(new QLabel(QStringLiteral("Día :"), fraConsultas), 2, 0);
  c->addWidget(cboDia, 2, 1, 1, 2);
  c->addWidget(cmdEscrutar, 3, 0, 1, 3);

  fraEscrutinio = new QGroupBox(QStringLiteral("Escrutinio"), this);
  fraEscrutinio->setObjectName(QStringLiteral("fraEscrutinio"));
  // One fixed-width font for the header and the report keeps the header's columns over the
  // report's columns.
  const QFont fija = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  lblDatos = Etiqueta(fraEscrutinio, QStringLiteral("lblDatos"),
                      QStringLiteral("Nº             Año      Sorteo Día   Números                                  "
                                     "6-5C-5-4-3               Importe"));
  lblDatos->setFont(fija);
  txtDatos = new QPlainTextEdit(fraEscrutinio);
  txtDatos->setObjectName(QStringLiteral("txtDatos"));
  txtDatos->setReadOnly(true);
  // Without wrapping, each report row stays on one line under its header.
  txtDatos->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtDatos->setFont(fija);
  txtDatos->setMinimumSize(760, 220);
  auto* e = new QVBoxLayout(fraEscrutinio);
  e->addWidget(lblDatos);
  e->addWidget(txtDatos);

  // picVentanaEspera holds the progress bar and cmdStop. Escrutar shows it only while a scrutiny
  // runs.
  const CajaProgreso progreso = CrearCajaProgreso(this);
  picVentanaEspera = progreso.picVentanaEspera;
  lbltituloProgress = progreso.lbltituloProgress;
  lblProgressBar = progreso.lblProgressBar;
  cmdStop = progreso.cmdStop;
  connect(cmdStop, &QPushButton::clicked, this, [this] { cmdStop_Click(); });

  imgVerInforme = new QPushButton(QStringLiteral("Ver Informe en Bloc de Notas"), this);
  imgVerInforme->setObjectName(QStringLiteral("imgVerInforme"));
  imgVerInforme->setToolTip(QStringLiteral("Muestra en el Bloc de Notas el informe completo"));
  imgVerInforme->setAutoDefault(false);
  connect(imgVerInforme, &QPushButton::clicked, this, [this] { imgVerInforme_Click(); });
  imgVolver = CrearBotonImagen(this, QStringLiteral("imgVolver"), Imagen::Cerrar, QStringLiteral("Cerrar"));
  connect(imgVolver, &QToolButton::clicked, this, [this] { imgVolver_Click(); });

  auto* arriba = new QHBoxLayout;
  arriba->addWidget(fraFicheros);
  arriba->addWidget(fraConsultas);
  auto* pie = new QHBoxLayout;
  pie->addWidget(imgVerInforme);
  pie->addStretch();
  pie->addWidget(imgVolver);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(arriba);
  raiz->addLayout(apuestas);
  raiz->addWidget(fraEscrutinio, 1);
  raiz->addWidget(picVentanaEspera);
  raiz->addLayout(pie);

  // Adds hover frames to the close and stop buttons.
  bordes_ = new BordesHover(this);
  bordes_->Agregar(imgVolver);
  bordes_->Agregar(cmdStop);
}

// After addItems the combo is already at index 0, so setCurrentIndex(0) changes nothing and emits
// no currentIndexChanged. The explicit cboTipoJuego_Click call is what clears the labels and
// applies the PRIMITIVA colours. The title shows almacen_.tipoJuego, the program's selected game,
// not the combo's.
void frmMultiEscrutinioEstadistico::Form_Load() {
  cboDia->setCurrentIndex(0);
  MostrarDatos(QString());
  txtTemporadaHASTA->setText(QString::number(QDate::currentDate().year()));
  cboTipoJuego->setCurrentIndex(0);
  cboTipoJuego_Click();
  setWindowTitle(QStringLiteral("MultiEscrutinio Estadístico (TIPO DE JUEGO SELECCIONADO: ") +
                 almacen_.tipoJuego + QLatin1Char(')'));
}

// Resetting lblSorteosCargados to "0" makes the next Escrutar pass n = 0 even though sorteos_
// still holds the old game's draws.
void frmMultiEscrutinioEstadistico::cboTipoJuego_Click() {
  LimpiarSorteosCargados();
  const bool primitiva = cboTipoJuego->currentIndex() == 0;
  // PRIMITIVA gets light green with black text and BONOLOTO dark green with white text. Both Base
  // and Button are set because styles paint a combo with either role.
  QPalette p = cboTipoJuego->palette();
  p.setColor(QPalette::Base, primitiva ? QColor(192, 255, 192) : QColor(0, 128, 0));
  p.setColor(QPalette::Button, primitiva ? QColor(192, 255, 192) : QColor(0, 128, 0));
  p.setColor(QPalette::Text, primitiva ? Qt::black : Qt::white);
  p.setColor(QPalette::ButtonText, primitiva ? Qt::black : Qt::white);
  cboTipoJuego->setPalette(p);
}

void frmMultiEscrutinioEstadistico::LimpiarSorteosCargados() {
  lblSorteosCargados->setText(QStringLiteral("0"));
  for (QLabel* l : {lblSorteoDESDE, lblTemporadaDESDE, lblSorteoHASTA, lblTemporadaHASTA})
    l->setText(QStringLiteral("-"));
  MostrarDatos(QString());
}

// The results are downloaded with a request for the combinations and their prizes.
void frmMultiEscrutinioEstadistico::cmdCargar_Click() {
  // The download waits in the event loop: nothing closes the window or starts
  // another work on the draws until it returns.
  const TrabajoVentana trabajo(this);
  BloquearControles();
  PeticionResultados peticion;
  peticion.juego = cboTipoJuego->currentText();
  peticion.leerCombinaciones = true;
  peticion.sorteos = LecturaSorteos::Premios;
  ResultadosDescargados r = descargar_(peticion);
  // A reply that does not parse keeps the draws held before.
  if (r.fallo != FalloResultados::Analisis) sorteos_ = r;
  // When the notice reports a failure, the labels go back to "0" and "-", so Escrutar sees no
  // draws.
  if (!AvisarFalloResultados(plataforma_, ERROR_CARGAR_SORTEOS, r)) {
    lblSorteosCargados->setText(QStringLiteral("0"));
    for (QLabel* l : {lblSorteoDESDE, lblTemporadaDESDE, lblSorteoHASTA, lblTemporadaHASTA})
      l->setText(QStringLiteral("-"));
  } else {
    // Draws are the combinations; each takes the prizes of the SORTEO in the
    // same position.
    const auto& c = sorteos_.combinaciones;
    // The count is the number of combinations. The first and last combinations give the "Desde"
    // and "Hasta" draw and season.
    lblSorteosCargados->setText(QString::number(c.size()));
    if (!c.empty()) {
      lblSorteoDESDE->setText(QString::number(c.front().sorteo));
      lblTemporadaDESDE->setText(QString::number(c.front().anio));
      lblSorteoHASTA->setText(QString::number(c.back().sorteo));
      lblTemporadaHASTA->setText(QString::number(c.back().anio));
    }
  }
  // Unblocks only after the labels are final, so a scrutiny started next reads the new count.
  DesbloquearControles();
}

void frmMultiEscrutinioEstadistico::cmdDesdeFichero_Click() {
  TDialogoFichero& d = almacen_.dialogoFichero;
  d.filtro = FILTRO_ABRIR_APUESTAS;
  // Selects the second entry of FILTRO_ABRIR_APUESTAS in the open dialog.
  d.indiceFiltro = 2;
  d.nombreFichero.clear();
  d.titulo = QStringLiteral("Abrir Fichero");
  int32_t resultado = 0;
  almacen_.rutaFichero = MostrarDialogoAbrir(plataforma_, d, resultado);
  // A cancelled dialog returns an empty path, and the previous file and its count stay as they
  // were.
  if (almacen_.rutaFichero.trimmed().isEmpty()) return;
  // The count shows 0 while importing, and the callback raises it as rows are read.
  lblApuCargadas->setText(QStringLiteral("0"));
  txtFicheroASCII->setText(NombreSinCarpeta(almacen_.rutaFichero));
  txtFicheroASCII->setToolTip(AyudaLiteral(almacen_.rutaFichero));
  const TrabajoVentana trabajo(this);
  BloquearControles();
  // The callback's first argument is the number of bets imported so far, shown with thousands
  // separators.
  const int32_t n = ImportarFicheroApuestas(
      almacen_, plataforma_, almacen_.rutaFichero, apuestasCargadas_, false,
      [this](int64_t hechas, int64_t) { lblApuCargadas->setText(FormatoMiles(hechas)); });
  // When nothing is imported, a warning lists the accepted line formats. The label then reads 0,
  // so Escrutar has no bets to count.
  if (n == 0) {
    plataforma_.mostrarMensaje(
        QStringLiteral("AVISO: Se han importado 0 apuestas.\nEl fichero ha de estar en formato: "
                       "010203040506 o 01,02,03,04,05,06 o 01 02 03 04 05 06"),
        Icono::Exclamacion);
  }
  lblApuCargadas->setText(FormatoMiles(n));
  DesbloquearControles();
}

// Both counts come from the label text, and text that does not parse counts as 0.
// ComprobarConsulta checks the counts and the range boxes and fills `consulta`. A non-empty error
// is shown as critical and the result is empty, so neither caller shows or writes anything.
std::optional<ResultadoEscrutinioHistorico> frmMultiEscrutinioEstadistico::Escrutar() {
  const int64_t m = LeerEnteroMiles(lblApuCargadas->text()).value_or(0);
  const int64_t n = LeerEnteroMiles(lblSorteosCargados->text()).value_or(0);
  ConsultaSorteos consulta;
  const QString error = ComprobarConsulta(m, n, txtTemporadaDESDE->text(), txtTemporadaHASTA->text(),
                                          txtSorteoDESDE->text(), txtSorteoHASTA->text(),
                                          cboDia->currentIndex(), consulta);
  if (!error.isEmpty()) {
    plataforma_.mostrarMensaje(error, Icono::Critico);
    return std::nullopt;
  }
  const TrabajoVentana trabajo(this);
  MostrarDatos(QString());
  // The bar restarts at 0 and the stop button appears only for this run. It is hidden again before
  // the controls unblock.
  lblProgressBar->setValue(0);
  MostrarControl(cmdStop, true, picVentanaEspera);
  BloquearControles();
  ResultadoEscrutinioHistorico r =
      EscrutarSorteosHistoricos(plataforma_, *this, sorteos_, n, apuestasCargadas_, m, consulta);
  MostrarControl(cmdStop, false, picVentanaEspera);
  DesbloquearControles();
  return r;
}

// The report is shown in the text box, converted by TextoParaMostrar.
void frmMultiEscrutinioEstadistico::cmdEscrutar_Click() {
  const auto r = Escrutar();
  if (r) MostrarDatos(TextoParaMostrar(r->texto));
}

// Runs the whole scrutiny again instead of reusing the text already shown.
void frmMultiEscrutinioEstadistico::imgVerInforme_Click() {
  const auto r = Escrutar();
  // A stopped run has no summary: nothing is written as if it were complete.
  if (r && !r->detenido) InformeBlocNotas(plataforma_, INFORME_ESCRUTINIO, r->texto);
}

// Only sets the flag. Habilitar leaves cmdStop out, so it stays clickable while the other controls
// are blocked.
void frmMultiEscrutinioEstadistico::cmdStop_Click() { procesoDetenido = true; }

// mostrado_ keeps the text with its "\r\n" line ends. The box gets a copy with "\n", so each line
// breaks once.
void frmMultiEscrutinioEstadistico::MostrarDatos(const QString& texto) {
  mostrado_ = texto;
  QString visible = texto;
  txtDatos->setPlainText(visible.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Closes through DialogoCierreConVolver's close-and-return path.
void frmMultiEscrutinioEstadistico::imgVolver_Click() {
  CerrarConVolver();
}

void frmMultiEscrutinioEstadistico::BloquearControles() { Habilitar(false); }

void frmMultiEscrutinioEstadistico::DesbloquearControles() { Habilitar(true); }

// cmdStop and picVentanaEspera are not in this list, so blocking never disables the stop button.
void frmMultiEscrutinioEstadistico::Habilitar(bool activos) {
  // The report button starts a scrutiny too.
  for (QWidget* w : std::initializer_list<QWidget*>{cmdCargar, cmdEscrutar, imgVerInforme, imgVolver,
                                                    fraFicheros, fraConsultas, fraEscrutinio,
                                                    txtFicheroASCII, cmdDesdeFichero, cboTipoJuego})
    w->setEnabled(activos);
}

// Out-of-range widths are clamped. For example, -3 shows 0 and a width above
// ANCHO_BARRA_MULTIESCRUTINIO shows a full bar.
void frmMultiEscrutinioEstadistico::mostrarBarra(int ancho) {
  lblProgressBar->setValue(std::clamp(ancho, 0, ANCHO_BARRA_MULTIESCRUTINIO));
}

void MostrarMultiEscrutinioEstadistico(Almacen& almacen, Plataforma& plataforma, QWidget* padre,
                                       DescargaResultados descargar) {
  // The window lives on the stack. exec() blocks until it closes, and the window is destroyed when
  // this function returns.
  frmMultiEscrutinioEstadistico ventana(almacen, plataforma, std::move(descargar), padre);
  ventana.exec();
}

}  // namespace vx
