/*
 * Builds and runs the guarantees dialog. The constructor lays out every widget, then Form_Load
 * fills the size selector, the scenario titles with their bet counts and the current bet count.
 * The radio buttons and the selector change `estado` through CambiarOpcion and SeleccionarTamano,
 * and mostrarEstado repaints the grid and the summary from it. A calculation locks the controls
 * and lets EjecutarGarantias drive the window back through mostrarProgreso, mostrarTituloProgreso
 * and mostrarEstado, then unlocks them. The results area is a stacked widget that swaps the
 * grid-and-summary page for the extended-guarantees viewer, and only imgVolver_Click may end the
 * dialog, which closeEvent, reject and done enforce.
 */
#include "gui/processing/frmGarantiasTOTAL.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/almacen.h"
#include "core/combinatoria.h"
#include "core/formato.h"
#include "gui/comun/trabajo_ventana.h"
#include "gui/filters/imagenes_filtro.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

// Tooltip of both read-only text boxes.
const QString kAyudaCopiar = QStringLiteral("Información para copiar y pegar en otro lugar");
// Indexed like optTipoGarantias and lblTitulo: 0 total, 1 imported, 2 conditioned.
const std::array<QString, 3> kTitulos = {
    QStringLiteral("Garantías sobre el SISTEMA TOTAL"),
    QStringLiteral("Garantías sobre el SISTEMA IMPORTADO"),
    QStringLiteral("Garantías sobre el SISTEMA CONDICIONADO")};
// The chosen scenario's title is black and the others are grey.
const QColor kTituloElegido(0, 0, 0);
const QColor kTituloGris(0x80, 0x80, 0x80);

// The report and summary texts end their lines with CR LF; a text box
// shows plain line breaks.
QString ParaCaja(QString texto) { return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Compares against the converted text, so repainting unchanged text leaves the box alone;
// setPlainText would reset its cursor and scroll position.
void PonerTexto(QPlainTextEdit* caja, const QString& texto) {
  const QString visible = ParaCaja(texto);
  if (caja->toPlainText() != visible) caja->setPlainText(visible);
}

// Changes only WindowText, which a QLabel uses for its text.
void PonerColor(QLabel* etiqueta, const QColor& color) {
  QPalette p = etiqueta->palette();
  p.setColor(QPalette::WindowText, color);
  etiqueta->setPalette(p);
}

// One sunken, centred grid cell whose value can be selected with the mouse; `ancho` is its minimum
// width in pixels.
QLabel* Celda(QWidget* padre, const QString& nombre, int ancho) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setAlignment(Qt::AlignCenter);
  l->setMinimumWidth(ancho);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // A hidden row keeps its place, so the grid does not jump with the size.
  QSizePolicy politica = l->sizePolicy();
  politica.setRetainSizeWhenHidden(true);
  l->setSizePolicy(politica);
  return l;
}

QPushButton* BotonImagen(QWidget* padre, const QString& nombre, const QString& texto) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(nombre);
  b->setToolTip(texto);
  // Turned off, so Enter does not press this button merely because it has the focus.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// Form_Load relies on every control, so the build must come first.
frmGarantiasTOTAL::frmGarantiasTOTAL(Almacen& almacen, Plataforma& plataforma, QWidget* padre)
    : QDialog(padre), almacen_(almacen), plataforma_(plataforma) {
  setObjectName(QStringLiteral("frmGarantiasTOTAL"));
  setWindowTitle(QStringLiteral("Cálculo de Garantías y de Porcentajes"));
  setModal(true);
  ConstruirControles();
  Form_Load();
}

frmGarantiasTOTAL::~frmGarantiasTOTAL() = default;

// The index order is the order of the Agregar calls at the end of ConstruirControles.
QFrame* frmGarantiasTOTAL::ShapeBorde(int i) const { return bordes_->marco(i); }

// ------------------------------------------------------------------ layout

void frmGarantiasTOTAL::ConstruirControles() {
  lblTituloApuestas = new QLabel(this);
  lblTituloApuestas->setObjectName(QStringLiteral("lblTituloApuestas"));
  QFont negrita = lblTituloApuestas->font();
  negrita.setBold(true);
  lblTituloApuestas->setFont(negrita);

  picOpciones = ConstruirOpciones();

  // Page order is the grid and summary first, then the viewer; the handlers switch pages by
  // widget, not by index.
  areaResultados_ = new QStackedWidget(this);
  paginaResultados_ = new QWidget(areaResultados_);
  auto* resultados = new QVBoxLayout(paginaResultados_);
  resultados->setContentsMargins(0, 0, 0, 0);
  resultados->addWidget(ConstruirRejilla());
  txtResumen = new QPlainTextEdit(paginaResultados_);
  txtResumen->setObjectName(QStringLiteral("txtResumen"));
  txtResumen->setReadOnly(true);
  txtResumen->setToolTip(kAyudaCopiar);
  // No wrapping, so each summary line stays whole for copying.
  txtResumen->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtResumen->setMinimumHeight(130);
  resultados->addWidget(txtResumen);
  areaResultados_->addWidget(paginaResultados_);
  // Needs areaResultados_ already built, since it is the viewer's parent.
  ConstruirVisor();
  areaResultados_->addWidget(picVisorMiniGarantias);

  // Must precede the Agregar calls below, which take cmdStop.
  ConstruirProgreso();

  imgCalcularGarantias = BotonImagen(this, QStringLiteral("imgCalcularGarantias"),
                                     QStringLiteral("Calcular Garantías"));
  imgVerInformeTabulado = BotonImagen(this, QStringLiteral("imgVerInformeTabulado"),
                                      QStringLiteral("Ver informe de garantías en el Bloc de Notas"));
  imgGarantiasExtendidas = BotonImagen(this, QStringLiteral("imgGarantiasExtendidas"),
                                       QStringLiteral("Calcular Garantías extendidas"));
  imgVolver = BotonImagen(this, QStringLiteral("imgVolver"), QStringLiteral("Cerrar"));
  imgVolver->setIcon(PintarImagen(Imagen::Cerrar));
  connect(imgCalcularGarantias, &QPushButton::clicked, this, [this] { imgCalcularGarantias_Click(); });
  connect(imgVerInformeTabulado, &QPushButton::clicked, this, [this] { imgVerInformeTabulado_Click(); });
  connect(imgGarantiasExtendidas, &QPushButton::clicked, this,
          [this] { imgGarantiasExtendidas_Click(); });
  connect(imgVolver, &QPushButton::clicked, this, [this] { imgVolver_Click(); });

  auto* botones = new QHBoxLayout;
  botones->addWidget(imgCalcularGarantias);
  botones->addWidget(imgVerInformeTabulado);
  botones->addWidget(imgGarantiasExtendidas);
  botones->addStretch();
  botones->addWidget(imgVolver);

  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(lblTituloApuestas);
  raiz->addWidget(picOpciones);
  raiz->addWidget(areaResultados_);
  raiz->addWidget(picVentanaGarantias);
  raiz->addLayout(botones);
  // The dialog takes its contents' size and cannot be resized by the user.
  raiz->setSizeConstraint(QLayout::SetFixedSize);

  // This order fixes the ShapeBorde indices listed in the header, from 0 imgVolver to 4
  // imgGarantiasExtendidas.
  bordes_ = new BordesHover(this);
  bordes_->Agregar(imgVolver);
  bordes_->Agregar(imgCalcularGarantias);
  bordes_->Agregar(imgVerInformeTabulado);
  bordes_->Agregar(cmdStop);
  bordes_->Agregar(imgGarantiasExtendidas);
}

QFrame* frmGarantiasTOTAL::ConstruirOpciones() {
  auto* marco = new QFrame(this);
  marco->setObjectName(QStringLiteral("picOpciones"));
  marco->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  auto* rejilla = new QGridLayout(marco);
  // One row per scenario: the radio in column 0 and the title in column 1.
  for (int i = 0; i < 3; ++i) {
    optTipoGarantias[i] = new QRadioButton(marco);
    optTipoGarantias[i]->setObjectName(QStringLiteral("optTipoGarantias%1").arg(i));
    lblTitulo[i] = new QLabel(kTitulos[i], marco);
    lblTitulo[i]->setObjectName(QStringLiteral("lblTitulo%1").arg(i));
    lblTitulo[i]->setBuddy(optTipoGarantias[i]);
    rejilla->addWidget(optTipoGarantias[i], i, 0);
    rejilla->addWidget(lblTitulo[i], i, 1);
    // toggled also fires for the button that loses the check. Only the one gaining it runs the
    // handler, so a switch runs it once.
    connect(optTipoGarantias[i], &QRadioButton::toggled, this, [this, i](bool elegida) {
      if (elegida) optTipoGarantias_Click(i);
    });
  }
  // The selector belongs to the total system, beside its title.
  cboTipoGarantias = new QComboBox(this);
  cboTipoGarantias->setObjectName(QStringLiteral("cboTipoGarantias"));
  cboTipoGarantias->setAccessibleName(QStringLiteral("Tamaño de las combinaciones"));
  rejilla->addWidget(cboTipoGarantias, 0, 2);
  // Extra width goes to the titles.
  rejilla->setColumnStretch(1, 1);
  // Also fires on programmatic changes; Form_Load and mostrarEstado block signals around theirs.
  connect(cboTipoGarantias, &QComboBox::currentIndexChanged, this,
          [this] { cboTipoGarantias_Click(); });
  return marco;
}

// Row 0 holds the headers. Columns 0 and 1 hold bets and percentages, columns 2 to 8 hold levels 6
// down to 0, and rows 1 to 7 hold classes 6 down to 0.
QWidget* frmGarantiasTOTAL::ConstruirRejilla() {
  auto* rejillaWidget = new QWidget(paginaResultados_);
  auto* rejilla = new QGridLayout(rejillaWidget);
  rejilla->setHorizontalSpacing(2);
  rejilla->setVerticalSpacing(2);
  rejilla->setContentsMargins(0, 0, 0, 0);
  auto cabecera = [&](const QString& texto, int columna) {
    auto* l = new QLabel(texto, rejillaWidget);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    rejilla->addWidget(l, 0, columna);
  };
  cabecera(QStringLiteral("Apuestas"), 0);
  cabecera(QStringLiteral("Porcentajes"), 1);
  // Level j sits in column 2 + (6 - j): level 6 in column 2, level 0 in column 8.
  for (int j = 6; j >= 0; --j) cabecera(QStringLiteral("de %1").arg(j), 2 + (6 - j));
  for (int c = 6; c >= 0; --c) {
    // Class 6 is row 1 and class 0 is row 7.
    const int fila = 1 + (6 - c);
    lblApu[c] = Celda(rejillaWidget, QStringLiteral("lblApu%1").arg(c), 80);
    lblPor[c] = Celda(rejillaWidget, QStringLiteral("lblPor%1").arg(c), 120);
    rejilla->addWidget(lblApu[c], fila, 0);
    rejilla->addWidget(lblPor[c], fila, 1);
    for (int j = 6; j >= 0; --j) {
      lblde[c][j] = Celda(rejillaWidget, QStringLiteral("lblde%1_%2").arg(c).arg(j), 78);
      // Levels above the class never hold a value.
      if (j > c) lblde[c][j]->setFrameStyle(QFrame::NoFrame);
      rejilla->addWidget(lblde[c][j], fila, 2 + (6 - j));
    }
  }
  return rejillaWidget;
}

void frmGarantiasTOTAL::ConstruirProgreso() {
  picVentanaGarantias = new QFrame(this);
  picVentanaGarantias->setObjectName(QStringLiteral("picVentanaGarantias"));
  picVentanaGarantias->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  lbltituloProgress = new QLabel(picVentanaGarantias);
  lbltituloProgress->setObjectName(QStringLiteral("lbltituloProgress"));
  lblProgressBar = new QProgressBar(picVentanaGarantias);
  lblProgressBar->setObjectName(QStringLiteral("lblProgressBar"));
  // mostrarProgreso clamps every value into this range.
  lblProgressBar->setRange(0, ANCHO_BARRA_PROGRESO);
  lblProgressBar->setValue(0);
  // Only the bar is drawn; the title label above it carries the text.
  lblProgressBar->setTextVisible(false);
  lblProgressBar->setAccessibleName(QStringLiteral("Progreso del cálculo"));
  cmdStop = new QPushButton(QStringLiteral("Detener"), picVentanaGarantias);
  cmdStop->setObjectName(QStringLiteral("cmdStop"));
  cmdStop->setToolTip(QStringLiteral("Detener el proceso"));
  cmdStop->setAutoDefault(false);
  connect(cmdStop, &QPushButton::clicked, this, [this] { cmdStop_Click(); });
  auto* caja = new QGridLayout(picVentanaGarantias);
  caja->addWidget(lbltituloProgress, 0, 0, 1, 2);
  caja->addWidget(lblProgressBar, 1, 0);
  caja->addWidget(cmdStop, 1, 1);
  // The box comes and goes with each run; its place stays.
  QSizePolicy politica = picVentanaGarantias->sizePolicy();
  politica.setRetainSizeWhenHidden(true);
  picVentanaGarantias->setSizePolicy(politica);
  // The stop button starts hidden, and BloquearControles shows it during a run.
  MostrarControl(cmdStop, false, picVentanaGarantias);
}

void frmGarantiasTOTAL::ConstruirVisor() {
  picVisorMiniGarantias = new QFrame(areaResultados_);
  picVisorMiniGarantias->setObjectName(QStringLiteral("picVisorMiniGarantias"));
  picVisorMiniGarantias->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  txtMiniGarantias = new QPlainTextEdit(picVisorMiniGarantias);
  txtMiniGarantias->setObjectName(QStringLiteral("txtMiniGarantias"));
  txtMiniGarantias->setReadOnly(true);
  txtMiniGarantias->setToolTip(kAyudaCopiar);
  cmdCerrarpicMiniGarantias = new QPushButton(QStringLiteral("X"), picVisorMiniGarantias);
  cmdCerrarpicMiniGarantias->setObjectName(QStringLiteral("cmdCerrarpicMiniGarantias"));
  cmdCerrarpicMiniGarantias->setToolTip(QStringLiteral("Cerrar cuadro"));
  cmdCerrarpicMiniGarantias->setAccessibleName(QStringLiteral("Cerrar cuadro"));
  cmdCerrarpicMiniGarantias->setAutoDefault(false);
  // The fixed width keeps the X small beside the title.
  cmdCerrarpicMiniGarantias->setFixedWidth(32);
  connect(cmdCerrarpicMiniGarantias, &QPushButton::clicked, this,
          [this] { cmdCerrarpicMiniGarantias_Click(); });
  auto* visor = new QGridLayout(picVisorMiniGarantias);
  // Title and X sit on row 0, with the text spanning both columns below.
  visor->addWidget(new QLabel(QStringLiteral("Garantías extendidas"), picVisorMiniGarantias), 0, 0);
  visor->addWidget(cmdCerrarpicMiniGarantias, 0, 1);
  visor->addWidget(txtMiniGarantias, 1, 0, 1, 2);
}

// ------------------------------------------------------------------ opening

void frmGarantiasTOTAL::Form_Load() {
  {
    // Blocked so that filling and selecting do not call the handler after each step; it runs once
    // below.
    const QSignalBlocker bloqueo(cboTipoGarantias);
    cboTipoGarantias->addItem(QStringLiteral("Todas"));
    for (int i = 1; i <= 6; ++i) cboTipoGarantias->addItem(QStringLiteral("si %1 Aciertos").arg(i));
    // Index 0 is "Todas" and index i is "si i Aciertos", so index 6 opens on six hits.
    cboTipoGarantias->setCurrentIndex(6);
  }
  // Puts index 6 into `estado` and paints the grid.
  cboTipoGarantias_Click();

  // C(N, 6) of the marked numbers; adding 0.5 before the truncating cast rounds to the nearest
  // integer. Example: 10 marked numbers give 210.
  totalSistema = static_cast<int32_t>(CalcularCombinaciones(almacen_.numNumerosSeleccionados, 6) + 0.5);
  lblTitulo[0]->setText(kTitulos[0] + QStringLiteral(" (") + FormatoMiles(totalSistema) +
                        QStringLiteral(" Apuestas)"));
  const QString condicionadas =
      QStringLiteral(" (") + FormatoMiles(almacen_.contadorCondicionadas) + QStringLiteral(" Apuestas)");
  // When tipoPronostico is 2, the count goes on title 1 and radio 2 is disabled; otherwise title 2
  // gets it and radio 1 is disabled. Either way the count is contadorCondicionadas.
  const bool importadas = almacen_.tipoPronostico == 2;
  lblTitulo[importadas ? 1 : 2]->setText(kTitulos[importadas ? 1 : 2] + condicionadas);
  optTipoGarantias[importadas ? 2 : 1]->setEnabled(false);
  for (int i = 0; i < 3; ++i) {
    PonerColor(lblTitulo[i], i == 0 ? kTituloElegido : kTituloGris);
    // The accessible name carries the title together with its count.
    optTipoGarantias[i]->setAccessibleName(lblTitulo[i]->text());
  }
  {
    // Checked without running optTipoGarantias_Click; the colours and the visible selector set
    // above already match option 0.
    const QSignalBlocker bloqueo(optTipoGarantias[0]);
    optTipoGarantias[0]->setChecked(true);
  }

  // The count of final bets is the row count of apuestasFinales.
  lblTituloApuestas->setText(QStringLiteral("Apuestas actuales : ") +
                             FormatoMiles(almacen_.apuestasFinales.filas()));
}

// ---------------------------------------------------------------- handlers

void frmGarantiasTOTAL::optTipoGarantias_Click(int indice) {
  for (int i = 0; i < 3; ++i) PonerColor(lblTitulo[i], i == indice ? kTituloElegido : kTituloGris);
  // Only the total system is sized by the selector.
  cboTipoGarantias->setVisible(indice == OPCION_SISTEMA_TOTAL);
  // CambiarOpcion updates `estado` first, and the controls are then painted from it.
  CambiarOpcion(estado, indice);
  mostrarEstado();
}

void frmGarantiasTOTAL::cboTipoGarantias_Click() {
  // mostrarEstado then sets the selector back to estado.indiceSelector if the two differ.
  SeleccionarTamano(estado, cboTipoGarantias->currentIndex());
  mostrarEstado();
}

void frmGarantiasTOTAL::imgCalcularGarantias_Click() {
  // Lives for the whole run; while it exists, imgVolver_Click and done consult
  // VentanaTrabaja(this).
  const TrabajoVentana trabajo(this);
  BloquearControles();
  // Returns only when the run ends, calling back into mostrarProgreso, mostrarTituloProgreso and
  // mostrarEstado while it works.
  EjecutarGarantias(almacen_, plataforma_, *this, estado);
  DesbloquearControles();
}

void frmGarantiasTOTAL::cmdStop_Click() {
  // Refreshes only the summary box; the grid keeps what the last mostrarEstado painted.
  DetenerGarantias(*this, estado.tabla);
  PonerTexto(txtResumen, estado.tabla.resumen);
}

void frmGarantiasTOTAL::imgVerInformeTabulado_Click() {
  // Passes `true` and whether the selector stands on "Todas".
  GenerarInformeTabulado(plataforma_, estado.tabla, estado.estadisticas, true,
                         estado.indiceSelector == SELECTOR_TODAS);
}

void frmGarantiasTOTAL::imgGarantiasExtendidas_Click() {
  const TrabajoVentana trabajo(this);
  BloquearControles();
  detener = false;
  // The title and bar are emptied before the run reports progress.
  mostrarTituloProgreso(QString());
  mostrarProgreso(0);
  // The text comes back with CR LF line ends and is converted for the box.
  txtMiniGarantias->setPlainText(ParaCaja(CalcularMiniGarantias(almacen_, plataforma_, *this, 6)));
  // The stop button is hidden after the run, yet the controls stay locked until the viewer's X is
  // pressed.
  MostrarControl(cmdStop, false, picVentanaGarantias);
  // The other controls stay locked while the viewer is open; its "X" takes
  // the focus from the stop button that goes.
  areaResultados_->setCurrentWidget(picVisorMiniGarantias);
  cmdCerrarpicMiniGarantias->setFocus(Qt::OtherFocusReason);
}

void frmGarantiasTOTAL::cmdCerrarpicMiniGarantias_Click() {
  // Unlocked before the viewer goes, so the focus has somewhere to go, and
  // back on the button that opened it.
  DesbloquearControles();
  // Back to the grid and summary page.
  areaResultados_->setCurrentWidget(paginaResultados_);
  imgGarantiasExtendidas->setFocus(Qt::OtherFocusReason);
}

void frmGarantiasTOTAL::imgVolver_Click() {
  // Refused while a run works.
  if (VentanaTrabaja(this)) return;
  // Lets closeEvent and reject go through; accept itself ends in done.
  cierrePorVolver_ = true;
  accept();
}

// Shows the stop button and disables the other controls, including the options frame with its
// radios.
void frmGarantiasTOTAL::BloquearControles() {
  MostrarControl(cmdStop, true, picVentanaGarantias);
  for (QWidget* w : std::initializer_list<QWidget*>{txtResumen, picOpciones, cboTipoGarantias,
                                                    imgCalcularGarantias, imgVerInformeTabulado,
                                                    imgVolver, imgGarantiasExtendidas})
    w->setEnabled(false);
}

void frmGarantiasTOTAL::DesbloquearControles() {
  MostrarControl(cmdStop, false, picVentanaGarantias);
  for (QWidget* w : std::initializer_list<QWidget*>{txtResumen, picOpciones, cboTipoGarantias,
                                                    imgCalcularGarantias, imgVerInformeTabulado,
                                                    imgVolver, imgGarantiasExtendidas})
    w->setEnabled(true);
}

// ------------------------------------------------------------ the display

void frmGarantiasTOTAL::mostrarProgreso(int anchoBarra) {
  // For example, -3 paints 0, and anything above ANCHO_BARRA_PROGRESO paints a full bar.
  lblProgressBar->setValue(std::clamp(anchoBarra, 0, ANCHO_BARRA_PROGRESO));
}

void frmGarantiasTOTAL::mostrarTituloProgreso(const QString& titulo) {
  lbltituloProgress->setText(titulo);
}

void frmGarantiasTOTAL::mostrarEstado() {
  // Synced under a blocker, so setting the index does not call cboTipoGarantias_Click and loop
  // back here.
  if (cboTipoGarantias->currentIndex() != estado.indiceSelector) {
    const QSignalBlocker bloqueo(cboTipoGarantias);
    cboTipoGarantias->setCurrentIndex(estado.indiceSelector);
  }
  const TablaGarantias& t = estado.tabla;
  for (int c = 0; c <= 6; ++c) {
    lblApu[c]->setText(t.apuestas[c]);
    lblPor[c]->setText(t.porcentajes[c]);
    // A hidden class row keeps its place, because Celda retains sizes.
    lblApu[c]->setVisible(t.visible[c]);
    lblPor[c]->setVisible(t.visible[c]);
    for (int j = 0; j <= 6; ++j) {
      lblde[c][j]->setText(t.celdas[c][j]);
      // The tooltip shows the full value when the cell is too narrow.
      lblde[c][j]->setToolTip(t.celdas[c][j]);
      lblde[c][j]->setVisible(t.visible[c]);
    }
  }
  // Rewritten only when the text changed.
  PonerTexto(txtResumen, t.resumen);
}

// ---------------------------------------------------------------- closing

// The window's close box and Esc never close it; "Cerrar" does.
void frmGarantiasTOTAL::closeEvent(QCloseEvent* evento) {
  // Ignored unless imgVolver set the flag, so the title bar's close box does nothing.
  if (!cierrePorVolver_) {
    evento->ignore();
    return;
  }
  QDialog::closeEvent(evento);
}

void frmGarantiasTOTAL::reject() {
  // Esc ends up here; without the flag it is dropped.
  if (cierrePorVolver_) QDialog::reject();
}

// QDialog's own end does not go through the close event the work guard
// refuses; a run still writes into the window.
void frmGarantiasTOTAL::done(int resultado) {
  // Both accept and reject end up here; nothing ends while VentanaTrabaja reports work.
  if (!VentanaTrabaja(this)) QDialog::done(resultado);
}

void MostrarGarantias(Almacen& almacen, Plataforma& plataforma, QWidget* padre) {
  // Lives on the stack: exec blocks until the dialog ends, and the window is destroyed when this
  // function returns.
  frmGarantiasTOTAL ventana(almacen, plataforma, padre);
  ventana.exec();
}

}  // namespace vx
