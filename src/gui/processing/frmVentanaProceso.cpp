#include "gui/processing/frmVentanaProceso.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/almacen.h"
#include "core/formato.h"
#include "filters/geometria.h"
#include "gui/comun/accesible.h"
#include "gui/comun/trabajo_ventana.h"
#include "gui/filters/imagenes_filtro.h"
#include "gui/processing/frmGarantiasTOTAL.h"
#include "platform/api/plataforma.h"
#include "processing/informe_porcentajes.h"
#include "processing/reduccion.h"

namespace vx {
namespace {

const QColor kFondoPresente(255, 255, 192);
const QColor kFondoAusente(255, 255, 255);

void PonerFondo(QLabel* l, const QColor& color) {
  QPalette p = l->palette();
  p.setColor(QPalette::Window, color);
  l->setPalette(p);
  l->setAutoFillBackground(true);
}

QLabel* Cuenta(QWidget* padre, const QString& nombre, const QString& accesible) {
  auto* l = new EtiquetaValor(accesible, QString(), padre);
  l->setObjectName(nombre);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setMinimumWidth(90);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

QPushButton* Boton(QWidget* padre, const QString& nombre, const QString& ayuda) {
  auto* b = new QPushButton(ayuda, padre);
  b->setObjectName(nombre);
  b->setToolTip(ayuda);
  b->setAccessibleName(ayuda);
  b->setAutoDefault(false);
  // A hidden button keeps its place, so the row does not jump during a run.
  QSizePolicy politica = b->sizePolicy();
  politica.setRetainSizeWhenHidden(true);
  b->setSizePolicy(politica);
  return b;
}

}  // namespace

frmVentanaProceso::frmVentanaProceso(Almacen& almacen, Plataforma& plataforma, QWidget* padre)
    : QDialog(padre),
      almacen_(almacen),
      plataforma_(plataforma),
      motor_(std::make_unique<MotorReduccion>(almacen, plataforma, *this)) {
  setObjectName(QStringLiteral("frmVentanaProceso"));
  setWindowTitle(QStringLiteral("Cálculo del sistema"));
  setModal(true);
  ConstruirControles();
}

frmVentanaProceso::~frmVentanaProceso() = default;

QFrame* frmVentanaProceso::ShapeBorde(int i) const { return bordes_->marco(i); }

// ------------------------------------------------------------------ layout

void frmVentanaProceso::ConstruirControles() {
  fraPorcentajes = ConstruirRejilla();

  picFondoProgressBar = new QFrame(this);
  picFondoProgressBar->setObjectName(QStringLiteral("picFondoProgressBar"));
  picFondoProgressBar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* barra = new QHBoxLayout(picFondoProgressBar);
  barra->setContentsMargins(2, 2, 2, 2);
  lblProgressBar = new QProgressBar(picFondoProgressBar);
  lblProgressBar->setObjectName(QStringLiteral("lblProgressBar"));
  lblProgressBar->setAccessibleName(QStringLiteral("Progreso"));
  lblProgressBar->setRange(0, 100);
  lblProgressBar->setValue(0);
  lblProgressBar->setTextVisible(false);  // the style's percentage is in the system's digits
  barra->addWidget(lblProgressBar);

  imgCalcular = Boton(this, QStringLiteral("imgCalcular"), QStringLiteral("Calcular"));
  imgCalculoDefinitivo = Boton(this, QStringLiteral("imgCalculoDefinitivo"),
                               QStringLiteral("Cálculo con grabación de apuestas"));
  imgGarantias = Boton(this, QStringLiteral("imgGarantias"), QStringLiteral("Garantías"));
  imgVerPorcentajes = Boton(this, QStringLiteral("imgVerPorcentajes"),
                            QStringLiteral("Muestra en el Bloc de Notas los porcentajes"));
  imgVolver = Boton(this, QStringLiteral("imgVolver"), QStringLiteral("Cerrar"));
  imgVolver->setIcon(PintarImagen(Imagen::Cerrar));
  imgDetener = Boton(this, QStringLiteral("imgDetener"), QStringLiteral("Detener el proceso"));
  connect(imgCalcular, &QPushButton::clicked, this, [this] { imgCalcular_Click(); });
  connect(imgCalculoDefinitivo, &QPushButton::clicked, this, [this] { imgCalculoDefinitivo_Click(); });
  connect(imgGarantias, &QPushButton::clicked, this, [this] { imgGarantias_Click(); });
  connect(imgVerPorcentajes, &QPushButton::clicked, this, [this] { imgVerPorcentajes_Click(); });
  connect(imgVolver, &QPushButton::clicked, this, [this] { imgVolver_Click(); });
  connect(imgDetener, &QPushButton::clicked, this, [this] { imgDetener_Click(); });
  MostrarControl(imgDetener, false);

  auto* botones = new QHBoxLayout;
  botones->addWidget(imgCalcular);
  botones->addWidget(imgCalculoDefinitivo);
  botones->addWidget(imgGarantias);
  botones->addWidget(imgVerPorcentajes);
  botones->addStretch();
  botones->addWidget(imgDetener);
  botones->addWidget(imgVolver);

  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(fraPorcentajes);
  raiz->addWidget(ConstruirCuentas());
  raiz->addWidget(picFondoProgressBar);
  raiz->addLayout(botones);
  raiz->setSizeConstraint(QLayout::SetFixedSize);

  bordes_ = new BordesHover(this);
  for (QWidget* w : {static_cast<QWidget*>(imgVolver), static_cast<QWidget*>(imgGarantias),
                     static_cast<QWidget*>(imgCalcular), static_cast<QWidget*>(imgDetener),
                     static_cast<QWidget*>(imgCalculoDefinitivo),
                     static_cast<QWidget*>(imgVerPorcentajes)})
    bordes_->Agregar(w);
}

QGroupBox* frmVentanaProceso::ConstruirRejilla() {
  auto* marco = new QGroupBox(QStringLiteral("Porcentajes"), this);
  marco->setObjectName(QStringLiteral("fraPorcentajes"));
  rejilla_ = new QGridLayout(marco);
  rejilla_->setHorizontalSpacing(4);
  rejilla_->setVerticalSpacing(2);
  for (int i = 0; i < MAX_NUMERO; ++i) {
    const int numero = i + 1;
    lblNumero[i] = new QLabel(QString::number(numero), marco);
    lblNumero[i]->setObjectName(QStringLiteral("lblNumero(%1)").arg(i));
    lblNumero[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblNumero[i]->setMinimumWidth(22);
    QFont f = lblNumero[i]->font();
    f.setBold(true);
    lblNumero[i]->setFont(f);
    lblN[i] = new EtiquetaValor(QStringLiteral("Porcentaje del número %1").arg(numero), QString(),
                                marco);
    lblN[i]->setObjectName(QStringLiteral("lblN(%1)").arg(i));
    lblN[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblN[i]->setAlignment(Qt::AlignCenter);
    lblN[i]->setMinimumWidth(48);
    lblNumero[i]->setBuddy(lblN[i]);
  }
  DisponerRejilla(false);
  return marco;
}

QWidget* frmVentanaProceso::ConstruirCuentas() {
  auto* caja = new QWidget(this);
  auto* fila = new QHBoxLayout(caja);
  fila->setContentsMargins(0, 0, 0, 0);
  auto grupo = [&](QLabel* titulo, const std::vector<std::pair<QString, QLabel*>>& lineas) {
    auto* g = new QFrame(caja);
    g->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* r = new QGridLayout(g);
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    titulo->setAlignment(Qt::AlignCenter);
    r->addWidget(titulo, 0, 0, 1, 2);
    int linea = 1;
    for (const auto& [rotulo, cuenta] : lineas) {
      if (!rotulo.isEmpty()) {
        auto* l = new QLabel(rotulo, g);
        l->setBuddy(cuenta);
        r->addWidget(l, linea, 0);
      }
      r->addWidget(cuenta, linea, 1);
      ++linea;
    }
    fila->addWidget(g);
  };
  lblDirecto = new QLabel(QStringLiteral("En directo"), caja);
  lblDirecto->setObjectName(QStringLiteral("lblDirecto"));
  lblApuestasInicialesVP =
      Cuenta(caja, QStringLiteral("lblApuestasInicialesVP"), QStringLiteral("Apuestas iniciales"));
  grupo(lblDirecto, {{QString(), lblApuestasInicialesVP}});

  lblCondicionado = new QLabel(QStringLiteral("Condicionado"), caja);
  lblCondicionado->setObjectName(QStringLiteral("lblCondicionado"));
  lblApuestasCondicionadasVP = Cuenta(caja, QStringLiteral("lblApuestasCondicionadasVP"),
                                      QStringLiteral("Apuestas condicionadas"));
  grupo(lblCondicionado, {{QString(), lblApuestasCondicionadasVP}});

  auto* enReduccion = new QLabel(QStringLiteral("En reducción"), caja);
  lblCiclos = Cuenta(caja, QStringLiteral("lblCiclos"), QStringLiteral("Ciclo Actual"));
  lblCiclos->setText(QStringLiteral("0"));
  lblCiclos->setMinimumWidth(110);
  lblApuestasVP = Cuenta(caja, QStringLiteral("lblApuestasVP"), QStringLiteral("Apuestas reducidas"));
  grupo(enReduccion, {{QStringLiteral("Ciclo Actual :"), lblCiclos},
                      {QStringLiteral("Apuestas :"), lblApuestasVP}});
  return caja;
}

// PRIMITIVA and BONOLOTO: the ticket, number x in column x div 10 and row
// x mod 10. EURODREAMS: 40 numbers five to a row.
void frmVentanaProceso::DisponerRejilla(bool eurodreams) {
  for (int i = 0; i < MAX_NUMERO; ++i) {
    rejilla_->removeWidget(lblNumero[i]);
    rejilla_->removeWidget(lblN[i]);
  }
  for (int i = 0; i < MAX_NUMERO; ++i) {
    const int numero = i + 1;
    const CeldaBoleto c = eurodreams ? CeldaBoletoEurodreams(numero) : CeldaBoleto49(numero);
    rejilla_->addWidget(lblNumero[i], c.fila, 2 * c.columna);
    rejilla_->addWidget(lblN[i], c.fila, 2 * c.columna + 1);
  }
}

// ------------------------------------------------------------------ run

void frmVentanaProceso::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  if (evento->spontaneous() || activacionPendiente_ || ejecuciones_ > 0) return;
  // Runs once the window is on screen, inside the modal loop.
  activacionPendiente_ = true;
  QTimer::singleShot(0, this, [this] {
    activacionPendiente_ = false;
    if (ejecuciones_ == 0) Form_Activate();
  });
}

void frmVentanaProceso::Form_Activate() {
  const bool eurodreams = almacen_.tipoJuego == QStringLiteral("EURODREAMS");
  DisponerRejilla(eurodreams);
  const int maximo = almacen_.maxNumeroJuego > 0 ? almacen_.maxNumeroJuego : MAX_NUMERO;
  for (int q = 1; q <= MAX_NUMERO; ++q) {
    lblNumero[q - 1]->setText(eurodreams ? FormatoDosDigitos(q) : QString::number(q));
    lblNumero[q - 1]->setVisible(q - 1 < maximo);
    lblN[q - 1]->setVisible(q - 1 < maximo);
  }
  lblDirecto->setText(almacen_.tipoPronostico == TIPO_PRONOSTICO_DESDE_ARCHIVO
                          ? QStringLiteral("Importado")
                          : QStringLiteral("En directo"));
  Ejecutar();
  if (chkGuardarAutomaticamente) Cerrar();
}

void frmVentanaProceso::Ejecutar() {
  // The engine's loops hand control to the event loop; until they return,
  // nothing may close the window or replace the engine under them.
  const TrabajoVentana trabajo(this);
  ++ejecuciones_;
  BloquearControles();
  // A Stop pressed while the conditioned set is being rebuilt is kept: the
  // request is cleared here, before the run, and never inside it.
  detener = false;
  motor_->ProcesarSistema();
  // The adjustment also follows a run that ended on its first cycle (which
  // counts no cycle): what matters is that the run wrote a result.
  if (almacen_.apuestasExactas == 1 && motor_->resultadoEscrito()) {
    MostrarControl(imgDetener, false);
    mostrarBarra(0);
    motor_->AjustarApuestas();
    motor_->MostrarPorcentajesDespues();
  }
  DesbloquearControles();
}

std::array<QWidget*, 5> frmVentanaProceso::BotonesEnReposo() const {
  return {imgCalcular, imgCalculoDefinitivo, imgGarantias, imgVerPorcentajes, imgVolver};
}

// During a run only "Detener el proceso" is there, and it takes the focus
// before the others go: a key meant for the button the player clicked stops
// the run rather than reaching a hidden one.
void frmVentanaProceso::BloquearControles() {
  mostrarBarra(0);
  mostrarCiclos(QStringLiteral("0"));
  MostrarControl(imgDetener, true);
  imgDetener->setFocus(Qt::OtherFocusReason);
  for (QWidget* w : BotonesEnReposo()) MostrarControl(w, false);
}

void frmVentanaProceso::DesbloquearControles() {
  mostrarBarra(0);
  detener = true;
  // Stop goes first, taking the focus with it; the run's end puts the focus
  // back on the button the run was started from.
  MostrarControl(imgDetener, false);
  for (QWidget* w : BotonesEnReposo()) MostrarControl(w, true);
}

// ------------------------------------------------------------------ buttons

// The buttons at rest are locked during a run; a handler called all the same
// (by the program) does nothing until the run is over.
void frmVentanaProceso::imgCalcular_Click() {
  if (!VentanaTrabaja(this)) Ejecutar();
}

void frmVentanaProceso::imgCalculoDefinitivo_Click() {
  if (VentanaTrabaja(this)) return;
  chkGuardarAutomaticamente = true;
  Cerrar();
}

void frmVentanaProceso::imgDetener_Click() {
  detener = true;
  MostrarControl(imgDetener, false);
}

void frmVentanaProceso::imgVolver_Click() { Cerrar(); }

void frmVentanaProceso::imgGarantias_Click() {
  if (VentanaTrabaja(this)) return;
  if (apuestas == apuestasCondicionadas) {
    plataforma_.mostrarMensaje(
        QStringLiteral("AVISO: No se pueden calcular las garantías, el sistema reducido es igual "
                       "al sistema condicionado"),
        Icono::Exclamacion);
    return;
  }
  // Coming back from the guarantees window does not run the reduction again.
  MostrarGarantias(almacen_, plataforma_, this);
}

CeldasPorcentajes frmVentanaProceso::Celdas() const {
  CeldasPorcentajes c;
  c.titulo = fraPorcentajes->title();
  for (int n = 1; n <= MAX_NUMERO; ++n) {
    c.texto[static_cast<size_t>(n)] = lblN[n - 1]->text();
    c.visible[static_cast<size_t>(n)] = !lblN[n - 1]->isHidden();
  }
  return c;
}

void frmVentanaProceso::imgVerPorcentajes_Click() {
  if (VentanaTrabaja(this)) return;
  InformePorcentajes(plataforma_, almacen_.tipoJuego, Celdas());
}

// ------------------------------------------------------------------ closing

void frmVentanaProceso::Cerrar() {
  if (VentanaTrabaja(this)) return;
  cierrePermitido_ = true;
  accept();
}

// Only "Cerrar" and "Cálculo con grabación de apuestas" close the window; the
// close box and Esc are refused (they would also interrupt a run), and so is
// every close during a run, whoever asks.
void frmVentanaProceso::closeEvent(QCloseEvent* evento) {
  if (!cierrePermitido_) {
    evento->ignore();
    return;
  }
  QDialog::closeEvent(evento);
}

void frmVentanaProceso::reject() {
  if (cierrePermitido_) QDialog::reject();
}

void frmVentanaProceso::done(int resultado) {
  if (!cierrePermitido_ || VentanaTrabaja(this)) return;
  // The run's tables and the calculation's elimination flags are not needed
  // once the final bets are settled; the conditioned and final bets stay.
  motor_ = std::make_unique<MotorReduccion>(almacen_, plataforma_, *this);
  std::vector<uint8_t>().swap(almacen_.apuestaEliminada);
  QDialog::done(resultado);
}

// ------------------------------------------------------------------ display

void frmVentanaProceso::mostrarCiclos(const QString& texto) {
  ProgresoReduccion::mostrarCiclos(texto);
  lblCiclos->setText(texto);
}

void frmVentanaProceso::mostrarBarra(int porcentaje) {
  ProgresoReduccion::mostrarBarra(porcentaje);
  lblProgressBar->setValue(std::clamp(porcentaje, 0, 100));
}

void frmVentanaProceso::mostrarCuentas(int64_t iniciales, int64_t condicionadas) {
  ProgresoReduccion::mostrarCuentas(iniciales, condicionadas);
  lblApuestasInicialesVP->setText(FormatoMiles(iniciales));
  lblApuestasCondicionadasVP->setText(FormatoMiles(condicionadas));
}

void frmVentanaProceso::mostrarApuestas(int64_t n) {
  ProgresoReduccion::mostrarApuestas(n);
  lblApuestasVP->setText(FormatoMiles(n));
  if (alCambiarReducidas) alCambiarReducidas();
}

void frmVentanaProceso::mostrarPorcentajes(const PorcentajesNumeros& p) {
  ProgresoReduccion::mostrarPorcentajes(p);
  fraPorcentajes->setTitle(p.titulo);
  for (int n = 1; n <= MAX_NUMERO; ++n) {
    QLabel* celda = lblN[n - 1];
    celda->setText(p.texto[static_cast<size_t>(n)]);
    PonerFondo(celda, p.presente[static_cast<size_t>(n)] ? kFondoPresente : kFondoAusente);
  }
}

bool MostrarVentanaProceso(Almacen& almacen, Plataforma& plataforma, QWidget* padre,
                           std::function<void()> alCambiarReducidas) {
  frmVentanaProceso ventana(almacen, plataforma, padre);
  ventana.alCambiarReducidas = std::move(alCambiarReducidas);
  ventana.exec();
  return ventana.chkGuardarAutomaticamente;
}

}  // namespace vx
