/*
 * Shows a modal dialog that scrutinizes a set of bets against a winning combination the user marks
 * on a 49-number grid. The bets come either from the stored final bets in `almacen_` or from a
 * file imported into `apuestasFichero_`. Each mark change rewrites the stored winning combination
 * from `marcado_`. `fuente_` and `filasFuente_` name the table to read and how many of its rows
 * are usable, and `ApuestasATRATAR` is clamped to that count before `EscrutarApuestas` runs. The
 * first scrutiny starts from `showEvent` through a zero-delay timer into `Form_Activate`. The
 * resulting per-category counts feed the prize calculator through `DatosCalculadora`.
 * `ConectarResultados` wires the main window's menu entry and the calculator hook that open all
 * this.
 */
#include "gui/results/frmEscrutar.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>

#include "gui/comun/accesible.h"
#include "gui/comun/trabajo_ventana.h"
#include "gui/filters/frmFiltroSORTEOSANTERIORES.h"
#include "results/historico.h"

#include "core/almacen.h"
#include "core/dialogos.h"
#include "core/ficheros.h"
#include "core/formato.h"
#include "documents/importar_apuestas.h"
#include "filters/geometria.h"
#include "gui/filters/imagenes_filtro.h"
#include "gui/results/frmCalculadoraPremios.h"
#include "gui/main/etiqueta_pulsable.h"
#include "gui/main/frmPrincipal.h"
#include "platform/api/plataforma.h"
#include "results/escrutinio.h"
#include "results/informe_premios.h"

namespace vx {
namespace {

// Green marks a winning number that is also among `almacen_.numerosSeleccionados` and red one that
// is not. White is the text colour of a marked cell.
const QColor kRojo(255, 0, 0);
const QColor kVerde(0, 128, 0);
const QColor kBlanco(255, 255, 255);

const QString kAvisoCeroApuestas = QStringLiteral(
    "AVISO: Se han importado 0 apuestas.\r\nEl fichero ha de estar en formato: 010203040506 o "
    "01,02,03,04,05,06 o 01 02 03 04 05 06");

// The tooltip doubles as the accessible name. `autoDefault` is off, so no button becomes the
// default that Enter would press.
QPushButton* BotonImagen(QWidget* padre, const QString& nombre, const QString& texto,
                         const QString& ayuda) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(nombre);
  b->setToolTip(ayuda);
  b->setAccessibleName(ayuda);
  b->setAutoDefault(false);
  return b;
}

QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto = {}) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(nombre);
  return l;
}

// Count labels are read back through `LeerEnteroMiles` by `ApuestasCargadas`, so their text must
// stay a plain or thousands-formatted number.
QLabel* Cuenta(QWidget* padre, const QString& nombre) {
  QLabel* l = Etiqueta(padre, nombre, QStringLiteral("0"));
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setMinimumWidth(90);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

}  // namespace

// `MostrarEscrutar` sets `ApuestasATRATAR` and `calculadoraPremios` after construction but before
// `exec`. `Form_Activate`, which reads them, only runs once the window is shown.
frmEscrutar::frmEscrutar(Almacen& almacen, Plataforma& plataforma, QWidget* padre)
    : DialogoCierreConVolver(padre), almacen_(almacen), plataforma_(plataforma) {
  setObjectName(QStringLiteral("frmEscrutar"));
  setModal(true);
  ConstruirControles();
  Form_Load();
}

frmEscrutar::~frmEscrutar() = default;

QFrame* frmEscrutar::ShapeBorde(int i) const { return bordes_->marco(i); }

// When no source is set it returns a static empty table, so callers always get a valid reference.
const TablaApuestas& frmEscrutar::apuestasEscrutar() const {
  static const TablaApuestas kVacia;
  return fuente_ ? *fuente_ : kVacia;
}

// Numbers are 1-based: marked cells 4 and 10 give winning numbers 5 and 11. An empty
// complementario combo (index -1) gives 0.
DatosEscrutinio frmEscrutar::DatosCalculadora() const {
  DatosEscrutinio d;
  for (size_t k = 0; k < d.cuentas.size() && k < txtCalculadoraPremios.size(); ++k)
    d.cuentas[k] = txtCalculadoraPremios[k]->text();
  d.apuestasATratar = ApuestasATRATAR;
  for (int i = 0; i < 49; ++i)
    if (marcado_[static_cast<size_t>(i)]) d.numerosGanadores.push_back(i + 1);
  d.complementario = std::max(0, cboComplementario->currentIndex());
  return d;
}

// ------------------------------------------------------------------ layout

void frmEscrutar::ConstruirControles() {
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(ConstruirRejilla());
  auto* marcas = new QHBoxLayout;
  lblTipoCombinacion = Etiqueta(this, QStringLiteral("lblTipoCombinacion"),
                                QStringLiteral("0 Números Seleccionados"));
  imgININumeros = CrearBotonImagen(this, QStringLiteral("imgININumeros"), Imagen::Limpiar,
                                   QStringLiteral("Inicializa todos los números"));
  connect(imgININumeros, &QToolButton::clicked, this, [this] { imgININumeros_Click(); });
  marcas->addWidget(lblTipoCombinacion);
  marcas->addStretch();
  marcas->addWidget(imgININumeros);
  izquierda->addLayout(marcas);

  auto* sorteo = new QGridLayout;
  lblComplementario = Etiqueta(this, QStringLiteral("lblComplementario"),
                               QStringLiteral("Nº Complementario:"));
  cboComplementario = new QComboBox(this);
  cboComplementario->setObjectName(QStringLiteral("cboComplementario"));
  cboComplementario->setAccessibleName(QStringLiteral("Número complementario"));
  lblComplementario->setBuddy(cboComplementario);
  // Any change of the complementario recolours it and rewrites the stored combination, but starts
  // no scrutiny.
  connect(cboComplementario, &QComboBox::currentIndexChanged, this,
          [this] { cboComplementario_Click(); });
  lblReintegro = Etiqueta(this, QStringLiteral("lblReintegro"));
  cboReintegro = new QComboBox(this);
  cboReintegro->setObjectName(QStringLiteral("cboReintegro"));
  lblReintegro->setBuddy(cboReintegro);
  sorteo->addWidget(lblComplementario, 0, 0);
  sorteo->addWidget(cboComplementario, 0, 1);
  sorteo->addWidget(lblReintegro, 1, 0);
  sorteo->addWidget(cboReintegro, 1, 1);
  izquierda->addLayout(sorteo);

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(ConstruirOrigen());
  derecha->addWidget(ConstruirResultados());

  imgEscrutar = BotonImagen(this, QStringLiteral("imgEscrutar"), QStringLiteral("Escrutar"),
                            QStringLiteral("Escrutar combinación"));
  imgVerBoletosPremiados = BotonImagen(
      this, QStringLiteral("imgVerBoletosPremiados"), QStringLiteral("Boletos premiados"),
      QStringLiteral("Ver informe de número de apuestas premiadas en el Bloc de Notas (sólo las "
                     "premiadas)"));
  imgCalculadoraPremios = BotonImagen(this, QStringLiteral("imgCalculadoraPremios"),
                                      QStringLiteral("Calculadora"),
                                      QStringLiteral("Calculadora de Premios"));
  imgVolver = BotonImagen(this, QStringLiteral("imgVolver"), QStringLiteral("Cerrar"),
                          QStringLiteral("Cerrar"));
  imgVolver->setIcon(PintarImagen(Imagen::Cerrar));
  connect(imgEscrutar, &QPushButton::clicked, this, [this] { imgEscrutar_Click(); });
  connect(imgVerBoletosPremiados, &QPushButton::clicked, this,
          [this] { imgVerBoletosPremiados_Click(); });
  connect(imgCalculadoraPremios, &QPushButton::clicked, this,
          [this] { imgCalculadoraPremios_Click(); });
  connect(imgVolver, &QPushButton::clicked, this, [this] { imgVolver_Click(); });

  // The label keeps its space when hidden. Showing it during a scrutiny therefore does not resize
  // the dialog, whose layout is fixed below.
  lblEscrutando = Etiqueta(this, QStringLiteral("lblEscrutando"), QStringLiteral("Escrutando ..."));
  QFont negrita = lblEscrutando->font();
  negrita.setBold(true);
  lblEscrutando->setFont(negrita);
  QSizePolicy politica = lblEscrutando->sizePolicy();
  politica.setRetainSizeWhenHidden(true);
  lblEscrutando->setSizePolicy(politica);
  lblEscrutando->hide();
  // While a scrutiny runs, each tick gives `lblEscrutando` a random colour; `Escrutar` starts the
  // timer at 5 ms and stops it.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

  auto* botones = new QHBoxLayout;
  botones->addWidget(lblEscrutando);
  botones->addStretch();
  botones->addWidget(imgEscrutar);
  botones->addWidget(imgVerBoletosPremiados);
  botones->addWidget(imgCalculadoraPremios);
  botones->addWidget(imgVolver);

  auto* cuerpo = new QHBoxLayout;
  cuerpo->addLayout(izquierda);
  cuerpo->addLayout(derecha);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cuerpo);
  raiz->addLayout(botones);
  // The dialog's size follows the layout's size hint and cannot be changed by the user.
  raiz->setSizeConstraint(QLayout::SetFixedSize);

  bordes_ = new BordesHover(this);
  bordes_->Agregar(imgVolver);
  bordes_->Agregar(imgVerBoletosPremiados);
  bordes_->Agregar(imgEscrutar);
  bordes_->Agregar(imgCalculadoraPremios);
}

// All 49 cells are built whatever the game, so index `i` always means number `i + 1`. Numbers
// above `maxNumeroJuego` are only hidden, and the cell position comes from the game's ticket
// layout.
QWidget* frmEscrutar::ConstruirRejilla() {
  picNumeros = new QFrame(this);
  picNumeros->setObjectName(QStringLiteral("picNumeros"));
  static_cast<QFrame*>(picNumeros)->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  auto* rejilla = new QGridLayout(picNumeros);
  rejilla->setSpacing(2);
  const bool eurodreams = FamiliaDe(almacen_.tipoJuego) == FamiliaJuego::Eurodreams;
  for (int i = 0; i < 49; ++i) {
    const int n = i + 1;
    auto* l = new EtiquetaPulsable(QString::number(n), picNumeros);
    l->setObjectName(QStringLiteral("lblNumero%1").arg(i));
    l->setAccessibleName(QStringLiteral("Número %1").arg(n));
    l->setAlignment(Qt::AlignCenter);
    l->setFixedSize(26, 20);
    l->setAutoFillBackground(true);
    // The cell must be stored before `Desmarcar(i)` below, which styles it through `lblNumero`.
    lblNumero[i] = l;
    connect(l, &EtiquetaPulsable::pulsada, this, [this, i] { lblNumero_Click(i); });
    const CeldaBoleto c = eurodreams ? CeldaBoletoEurodreams(n) : CeldaBoleto49(n);
    rejilla->addWidget(l, c.fila, c.columna);
    l->setVisible(n <= almacen_.maxNumeroJuego);
    Desmarcar(i);
  }
  return picNumeros;
}

QFrame* frmEscrutar::ConstruirOrigen() {
  picOptionButton = new QFrame(this);
  picOptionButton->setObjectName(QStringLiteral("picOptionButton"));
  picOptionButton->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  auto* g = new QGridLayout(picOptionButton);
  lblTitCombinacionActual = Etiqueta(picOptionButton, QStringLiteral("lblTitCombinacionActual"),
                                     QStringLiteral("Combinación actual : "));
  lblTitCombinacionNueva = Etiqueta(picOptionButton, QStringLiteral("lblTitCombinacionNueva"),
                                    QStringLiteral("Combinación nueva : "));
  lblApuCombinacionActual = Cuenta(picOptionButton, QStringLiteral("lblApuCombinacionActual"));
  lblApuCombinacionNueva = Cuenta(picOptionButton, QStringLiteral("lblApuCombinacionNueva"));
  for (int i = 0; i < 2; ++i) {
    optModo[i] = new QRadioButton(picOptionButton);
    optModo[i]->setObjectName(QStringLiteral("optModo%1").arg(i));
    optModo[i]->setAccessibleName(i == 0 ? QStringLiteral("Combinación actual")
                                         : QStringLiteral("Combinación nueva"));
    // `toggled` fires for the button that loses the check as well. Only the newly checked one
    // acts, so one change runs `optModo_Click` once.
    connect(optModo[i], &QRadioButton::toggled, this, [this, i](bool elegida) {
      if (elegida) optModo_Click(i);
    });
  }
  lblTitCombinacionActual->setBuddy(optModo[0]);
  lblTitCombinacionNueva->setBuddy(optModo[1]);
  txtFicheroASCII = new QLineEdit(picOptionButton);
  txtFicheroASCII->setObjectName(QStringLiteral("txtFicheroASCII"));
  txtFicheroASCII->setReadOnly(true);
  txtFicheroASCII->setAccessibleName(QStringLiteral("Fichero de apuestas"));
  cmdDesdeFichero = BotonImagen(picOptionButton, QStringLiteral("cmdDesdeFichero"),
                                QStringLiteral("Abrir"), QStringLiteral("Abrir una combinación"));
  connect(cmdDesdeFichero, &QPushButton::clicked, this, [this] { cmdDesdeFichero_Click(); });
  // `clicked` comes only from the user, not from `setChecked`, so the programmatic checks in
  // `Form_Load` do not clear a loaded file.
  chkReintegros = new QCheckBox(picOptionButton);
  chkReintegros->setObjectName(QStringLiteral("chkReintegros"));
  connect(chkReintegros, &QCheckBox::clicked, this, [this] { chkReintegros_Click(); });
  lblEtqCargarReintegros = Etiqueta(picOptionButton, QStringLiteral("lblEtqCargarReintegros"));
  lblEtqCargarReintegros->setBuddy(chkReintegros);

  g->addWidget(optModo[0], 0, 0);
  g->addWidget(lblTitCombinacionActual, 0, 1);
  g->addWidget(lblApuCombinacionActual, 0, 2);
  g->addWidget(optModo[1], 1, 0);
  g->addWidget(lblTitCombinacionNueva, 1, 1);
  g->addWidget(lblApuCombinacionNueva, 1, 2);
  g->addWidget(txtFicheroASCII, 2, 0, 1, 2);
  g->addWidget(cmdDesdeFichero, 2, 2);
  g->addWidget(chkReintegros, 3, 0);
  g->addWidget(lblEtqCargarReintegros, 3, 1, 1, 2);
  return picOptionButton;
}

QWidget* frmEscrutar::ConstruirResultados() {
  auto* area = new QWidget(this);
  auto* g = new QGridLayout(area);
  g->setContentsMargins(0, 0, 0, 0);
  g->addWidget(new QLabel(QStringLiteral("Apuestas"), area), 0, 0);
  g->addWidget(new QLabel(QStringLiteral("Boletos"), area), 0, 1);
  lblApuestas = Cuenta(area, QStringLiteral("lblApuestas"));
  lblBoletos = Cuenta(area, QStringLiteral("lblBoletos"));
  g->addWidget(lblApuestas, 1, 0);
  g->addWidget(lblBoletos, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Premios"), area), 2, 0, 1, 2);
  lstPremios = new QListWidget(area);
  lstPremios->setObjectName(QStringLiteral("lstPremios"));
  lstPremios->setAccessibleName(QStringLiteral("Premios"));
  lstPremios->setMinimumHeight(190);
  g->addWidget(lstPremios, 3, 0, 1, 2);
  auto* calculadora = new QHBoxLayout;
  static const std::array<QString, 5> kCategorias = {
      QStringLiteral("6"), QStringLiteral("5+C"), QStringLiteral("5"), QStringLiteral("4"),
      QStringLiteral("3")};
  // The five read-only boxes receive the per-category counts after each scrutiny of the
  // PRIMITIVA/BONOLOTO family; `DatosCalculadora` reads them.
  for (int k = 0; k < 5; ++k) {
    txtCalculadoraPremios[k] = new QLineEdit(QStringLiteral("0"), area);
    txtCalculadoraPremios[k]->setObjectName(QStringLiteral("txtCalculadoraPremios%1").arg(k));
    txtCalculadoraPremios[k]->setReadOnly(true);
    txtCalculadoraPremios[k]->setAccessibleName(QStringLiteral("Apuestas de ") + kCategorias[k]);
    txtCalculadoraPremios[k]->setMaximumWidth(70);
    calculadora->addWidget(txtCalculadoraPremios[k]);
  }
  g->addLayout(calculadora, 4, 0, 1, 2);
  return area;
}

// ------------------------------------------------------------------ opening

void frmEscrutar::Form_Load() {
  vieneDeCalculadora = false;
  setWindowTitle(QStringLiteral("ESCRUTAR - ") + almacen_.tipoJuego);
  {
    // Filling under a signal block keeps `cboComplementario_Click` from rewriting the stored
    // combination. Index 0 is "--" and index n is number n, with a stored complementario above
    // `MAX_NUMERO` capped to the last item.
    const QSignalBlocker bloqueo(cboComplementario);
    cboComplementario->clear();
    cboComplementario->addItem(QStringLiteral("--"));
    for (int n = 1; n <= MAX_NUMERO; ++n) cboComplementario->addItem(QString::number(n));
    cboComplementario->setCurrentIndex(std::min<int>(almacen_.complementarioGanador, MAX_NUMERO));
  }
  // Coloured as a change would, but the stored winning numbers stay: the
  // activation marks them.
  fondoComplementario_ = EsSeleccionado(cboComplementario->currentIndex()) ? kVerde : kRojo;
  cboComplementario->setStyleSheet(
      QStringLiteral("QComboBox { background-color: %1; }").arg(fondoComplementario_.name()));

  const QString juego = almacen_.tipoJuego;
  apuestasPorBoleto = ApuestasPorBoleto(juego);
  const QSignalBlocker bloqueo(cboReintegro);
  // PRIMITIVA reintegros 0–9 sit at the index equal to their value. EURODREAMS sueños 1–5 sit at
  // value minus one, which `Escrutar` adds back. Other games hide the combo and the file option.
  if (juego == QLatin1String("PRIMITIVA")) {
    for (int r = 0; r <= 9; ++r) cboReintegro->addItem(QString::number(r));
    cboReintegro->setCurrentIndex(0);
    lblReintegro->setText(QStringLiteral("Reintegro:"));
    lblEtqCargarReintegros->setText(QStringLiteral("Cargar Reintegros"));
    chkReintegros->setChecked(true);
    chkReintegros->setEnabled(true);
  } else if (juego == QLatin1String("EURODREAMS")) {
    for (int s = 1; s <= 5; ++s) cboReintegro->addItem(QString::number(s));
    cboReintegro->setCurrentIndex(0);
    lblReintegro->setText(QStringLiteral("Sueño:"));
    lblEtqCargarReintegros->setText(QStringLiteral("Cargar Sueños"));
    // Sueños are always read from text files.
    chkReintegros->setChecked(true);
    chkReintegros->setEnabled(false);
    cboComplementario->hide();
    lblComplementario->hide();
  } else {
    cboReintegro->hide();
    chkReintegros->hide();
    chkReintegros->setChecked(false);
    chkReintegros->setEnabled(false);
  }
  // Blocked so this initial check does not run `optModo_Click`, which would scrutinize before the
  // window is shown.
  const QSignalBlocker bloqueoModo(optModo[0]);
  optModo[0]->setChecked(true);
}

void frmEscrutar::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // `activada_` limits the scheduled scrutiny to the first show.
  if (activada_) return;
  activada_ = true;
  // The first scrutiny hands control to the event loop; it runs once the
  // window is on screen and, shown modally, holds the main window, which
  // could otherwise replace the bets being scrutinised.
  QTimer::singleShot(0, this, [this] {
    // If the window was closed before the timer fired, nothing runs.
    if (isVisible()) Form_Activate();
  });
}

void frmEscrutar::Form_Activate() {
  activada_ = true;
  // Returning from the calculator leaves marks and results as they are.
  if (!vieneDeCalculadora) {
    // Positions 1–6 of the stored combination hold the winning numbers; 0 or any value outside
    // 1..MAX_NUMERO is an empty slot and is skipped.
    for (int p = 1; p <= 6; ++p) {
      const uint8_t n = almacen_.combinacionGanadora[p];
      if (n >= 1 && n <= MAX_NUMERO) Marcar(n - 1, EsSeleccionado(n));
    }
    MostrarCuentaMarcas();
    // Stored bets exist and the stored-bets mode is chosen: show their count, point the source at
    // them and scrutinize.
    if (ApuestasATRATAR >= 1 && !optModo[1]->isChecked()) {
      lblApuCombinacionActual->setText(QString::number(ApuestasATRATAR));
      if (CargarApuestasAEscrutar()) {
        Escrutar();
      } else {
        // Only "Cerrar" is left to the user.
        BloquearControles();
        imgVolver->setEnabled(true);
      }
    } else if (!optModo[1]->isChecked()) {
      // With no final bets the window works on bet files only.
      optModo[1]->setChecked(true);
      cmdDesdeFichero->setEnabled(true);
      txtFicheroASCII->setEnabled(true);
      optModo[0]->setEnabled(false);
    }
  }
  vieneDeCalculadora = false;
}

// ------------------------------------------------------------------ marks

bool frmEscrutar::EsSeleccionado(int numero) const {
  const auto& s = almacen_.numerosSeleccionados;
  // Selected numbers sit at positions 1..`numNumerosSeleccionados`, capped at the last index of
  // the array so a larger count never reads past it.
  const int n = std::min<int>(almacen_.numNumerosSeleccionados, static_cast<int>(s.size()) - 1);
  for (int k = 1; k <= n; ++k)
    if (s[static_cast<size_t>(k)] == numero) return true;
  return false;
}

void frmEscrutar::Marcar(int indice, bool verde) {
  marcado_[indice] = true;
  fondo_[indice] = verde ? kVerde : kRojo;
  lblNumero[indice]->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; }")
                                       .arg(kBlanco.name(), fondo_[indice].name()));
}

void frmEscrutar::Desmarcar(int indice) {
  marcado_[indice] = false;
  fondo_[indice] = QColor();
  lblNumero[indice]->setStyleSheet(
      QStringLiteral("QLabel { color: %1; background-color: transparent; }").arg(kRojo.name()));
}

int frmEscrutar::ContarNumerosMarcados() const {
  return static_cast<int>(std::count(marcado_.begin(), marcado_.end(), true));
}

void frmEscrutar::MostrarCuentaMarcas() {
  lblTipoCombinacion->setText(QString::number(ContarNumerosMarcados()) +
                              QStringLiteral(" Números Seleccionados"));
}

// Marks are written in ascending order into positions 1 to 6, and the rest stay zero. Marks on 3,
// 17 and 40 give 3, 17, 40, 0, 0, 0.
void frmEscrutar::LeerCombinacionGanadora() {
  almacen_.combinacionGanadora.fill(0);
  almacen_.complementarioGanador = 0;
  int p = 1;
  for (int i = 0; i < 49 && p <= 6; ++i)
    if (marcado_[i]) almacen_.combinacionGanadora[p++] = static_cast<uint8_t>(i + 1);
  almacen_.complementarioGanador = static_cast<uint8_t>(std::max(0, cboComplementario->currentIndex()));
}

// Unmarking is always allowed, but a seventh mark is refused. Green appears only in stored-bets
// mode, and a click updates the stored combination without a new scrutiny.
void frmEscrutar::lblNumero_Click(int indice) {
  if (marcado_[indice])
    Desmarcar(indice);
  else if (ContarNumerosMarcados() < 6)
    Marcar(indice, optModo[0]->isChecked() && EsSeleccionado(indice + 1));
  LeerCombinacionGanadora();
  MostrarCuentaMarcas();
}

void frmEscrutar::cboComplementario_Click() {
  fondoComplementario_ = EsSeleccionado(cboComplementario->currentIndex()) ? kVerde : kRojo;
  cboComplementario->setStyleSheet(
      QStringLiteral("QComboBox { background-color: %1; }").arg(fondoComplementario_.name()));
  LeerCombinacionGanadora();
}

void frmEscrutar::InicializarNumeros() {
  for (int i = 0; i < 49; ++i) Desmarcar(i);
  almacen_.combinacionGanadora.fill(0);
  {
    const QSignalBlocker bloqueo(cboComplementario);
    cboComplementario->setCurrentIndex(0);
  }
  cboComplementario_Click();
  MostrarCuentaMarcas();
}

void frmEscrutar::imgININumeros_Click() {
  InicializarNumeros();
  Escrutar();
}

// ------------------------------------------------------------ bet source

int64_t frmEscrutar::ApuestasCargadas() const {
  // Reads the count label of the chosen mode; text that does not parse counts as 0.
  const QLabel* cuenta = optModo[0]->isChecked() ? lblApuCombinacionActual : lblApuCombinacionNueva;
  return LeerEnteroMiles(cuenta->text()).value_or(0);
}

bool frmEscrutar::CargarApuestasAEscrutar() {
  const bool actual = optModo[0]->isChecked();
  const TablaApuestas& origen = actual ? almacen_.apuestasFinales : apuestasFichero_;
  // A count larger than the table holds is refused: a label showing 1.200 over a 1,000-row table
  // clears the source and reports the error.
  const int64_t n = ApuestasCargadas();
  // The bets are read in place: the window is modal, nothing changes them
  // while it is open.
  if (n < 0 || n > origen.filas()) {
    fuente_ = nullptr;
    filasFuente_ = 0;
    plataforma_.mostrarMensaje(
        QStringLiteral("ERROR: No hay %1 apuestas que escrutar").arg(FormatoMiles(n)),
        Icono::Critico);
    return false;
  }
  fuente_ = &origen;
  filasFuente_ = n;
  return true;
}

// The stored-bets mode takes its count from the "actual" label. The file mode starts with the file
// table and no usable rows, so a scrutiny before loading counts nothing.
void frmEscrutar::ElegirModo(int indice) {
  const bool actual = indice == 0;
  lblTitCombinacionActual->setEnabled(actual);
  lblApuCombinacionActual->setEnabled(actual);
  for (QWidget* w : std::initializer_list<QWidget*>{lblTitCombinacionNueva, lblApuCombinacionNueva,
                                                    txtFicheroASCII, cmdDesdeFichero})
    w->setEnabled(!actual);
  lblApuCombinacionNueva->setText(QStringLiteral("0"));
  if (actual) {
    txtFicheroASCII->clear();
    txtFicheroASCII->setToolTip(QString());
    ApuestasATRATAR = static_cast<int32_t>(LeerEnteroMiles(lblApuCombinacionActual->text()).value_or(0));
    chkReintegros->hide();
    lblEtqCargarReintegros->hide();
    CargarApuestasAEscrutar();
  } else {
    ApuestasATRATAR = 0;
    // Only BONOLOTO files hide the reintegro option.
    const bool conReintegros = almacen_.tipoJuego != QLatin1String("BONOLOTO");
    chkReintegros->setVisible(conReintegros);
    lblEtqCargarReintegros->setVisible(conReintegros);
    // No file is loaded yet.
    fuente_ = &apuestasFichero_;
    filasFuente_ = 0;
  }
}

void frmEscrutar::optModo_Click(int indice) {
  ElegirModo(indice);
  Escrutar();
}

void frmEscrutar::chkReintegros_Click() {
  if (optModo[0]->isChecked()) return;
  // The loaded file was read with the other setting: the user loads it again.
  txtFicheroASCII->clear();
  txtFicheroASCII->setToolTip(QString());
  ApuestasATRATAR = 0;
  lblApuCombinacionNueva->setText(QStringLiteral("0"));
  filasFuente_ = 0;
  Escrutar();
}

void frmEscrutar::cmdDesdeFichero_Click() {
  // The dialog settings live in `almacen_.dialogoFichero` and are shared with other windows; an
  // empty path means the user cancelled.
  TDialogoFichero& d = almacen_.dialogoFichero;
  d.filtro = FILTRO_ABRIR_APUESTAS;
  d.indiceFiltro = 2;
  d.nombreFichero.clear();
  d.titulo = QStringLiteral("Abrir Fichero");
  almacen_.rutaFichero = MostrarDialogoAbrir(plataforma_, d, almacen_.resultadoDialogo);
  if (almacen_.rutaFichero.trimmed().isEmpty()) return;
  // The load and its scrutiny hand control out. The guard also stands over
  // the failure road, so that its end finds the controls unlocked.
  const TrabajoVentana trabajo(this);
  try {
    CargarFichero();
  } catch (const std::exception& e) {
    // Any exception from the load or its scrutiny lands here. Zero usable rows make every later
    // scrutiny count none, whatever `ApuestasATRATAR` holds. The timer and label are reset because
    // a scrutiny that threw never reached its own cleanup.
    plataforma_.mostrarMensaje(QStringLiteral("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (") +
                                   DescripcionExcepcion(e) + QLatin1Char(')'),
                               Icono::Critico);
    lblApuCombinacionNueva->setText(QStringLiteral("0"));
    apuestasFichero_.borrar();
    filasFuente_ = 0;
    Timer1->stop();
    lblEscrutando->hide();
    DesbloquearControles();
  }
}

void frmEscrutar::CargarFichero() {
  const QString ruta = almacen_.rutaFichero;
  lblApuCombinacionNueva->setText(QStringLiteral("0"));
  txtFicheroASCII->setText(NombreSinCarpeta(ruta));
  txtFicheroASCII->setToolTip(AyudaLiteral(ruta));
  BloquearControles();
  // Checked before the import, which fills `apuestasFichero_`.
  const bool cifrado = EsFicheroCifrado(ruta);
  // No rows are usable while the table fills.
  filasFuente_ = 0;
  const int32_t leidas = ImportarFicheroApuestas(
      almacen_, plataforma_, ruta, apuestasFichero_, chkReintegros->isChecked(),
      [this](int64_t hechas, int64_t) { lblApuCombinacionNueva->setText(QString::number(hechas)); });
  // An encrypted file read without reintegros gets 0 written to column 7 of each imported row,
  // rows being numbered from 1.
  if (cifrado && !chkReintegros->isChecked() && leidas > 0) {
    for (int64_t i = 1; i <= leidas; ++i) apuestasFichero_(i, 7) = 0;
    plataforma_.mostrarMensaje(QStringLiteral("AVISO: Se ha asignado al fichero cargado el REINTEGRO 0."),
                               Icono::Exclamacion);
  }
  lblApuCombinacionNueva->setText(QString::number(leidas));
  if (leidas != 0) {
    // The label must hold the count before `CargarApuestasAEscrutar`, which reads it back through
    // `ApuestasCargadas`.
    lblApuCombinacionNueva->setText(FormatoMiles(leidas));
    ApuestasATRATAR = leidas;
    CargarApuestasAEscrutar();
  } else {
    plataforma_.mostrarMensaje(kAvisoCeroApuestas, Icono::Exclamacion);
    ApuestasATRATAR = 0;
  }
  // A new file starts with no winning combination.
  InicializarNumeros();
  Escrutar();
  DesbloquearControles();
}

// ------------------------------------------------------------ scrutiny

bool frmEscrutar::Escrutar() {
  // Returns false without locking for a game of no known family, or when the complementario equals
  // a winning number in PRIMITIVA/BONOLOTO.
  const FamiliaJuego familia = FamiliaDe(almacen_.tipoJuego);
  if (familia == FamiliaJuego::Ninguna) return false;
  LeerCombinacionGanadora();
  if (familia == FamiliaJuego::PrimitivaBonoloto && ComplementarioEntreGanadores(almacen_)) {
    plataforma_.mostrarMensaje(
        QStringLiteral("El número complementario ha de ser distinto de los números elegidos"),
        Icono::Exclamacion);
    return false;
  }
  // The count hands control out: nothing may close the window or start
  // another scrutiny over the bets it reads.
  const TrabajoVentana trabajo(this);
  BloquearControles();
  lblEscrutando->show();
  Timer1->start(5);

  // PRIMITIVA passes the reintegro index as the digit; EURODREAMS adds one, so index 2 is sueño 3.
  int sorteado = -1;  // BONOLOTO has none
  if (almacen_.tipoJuego == QLatin1String("PRIMITIVA"))
    sorteado = cboReintegro->currentIndex();
  else if (familia == FamiliaJuego::Eurodreams)
    sorteado = cboReintegro->currentIndex() + 1;
  // Never more rows than the source holds, whatever the count says.
  const int64_t n = std::clamp<int64_t>(ApuestasATRATAR, 0, fuente_ ? filasFuente_ : 0);
  const ResultadoEscrutinio r =
      EscrutarApuestas(almacen_, plataforma_, apuestasEscrutar(), n, sorteado);

  lblBoletos->setText(FormatoMiles(r.boletos));
  lblApuestas->setText(FormatoMiles(r.apuestas));
  lstPremios->clear();
  lstPremios->addItems(FilasPremios(almacen_.tipoJuego, r));
  if (familia == FamiliaJuego::PrimitivaBonoloto) {
    // Only this family fills the calculator boxes; EURODREAMS leaves them as they were.
    const auto categorias = CategoriasCalculadora(r);
    for (int k = 0; k < 5; ++k) txtCalculadoraPremios[k]->setText(QString::number(categorias[k]));
  }

  lblEscrutando->hide();
  Timer1->stop();
  // Restores black after the timer's random colours.
  QPalette p = lblEscrutando->palette();
  p.setColor(QPalette::WindowText, Qt::black);
  lblEscrutando->setPalette(p);
  DesbloquearControles();
  return true;
}

void frmEscrutar::imgEscrutar_Click() { Escrutar(); }

void frmEscrutar::imgVerBoletosPremiados_Click() {
  if (!Escrutar()) return;
  // Uses the same clamp as `Escrutar`, so the report covers exactly the rows just scrutinized.
  const int64_t n = std::clamp<int64_t>(ApuestasATRATAR, 0, fuente_ ? filasFuente_ : 0);
  InformeBoletosPremiados(almacen_, plataforma_, apuestasEscrutar(), n);
}

void frmEscrutar::imgCalculadoraPremios_Click() {
  if (FamiliaDe(almacen_.tipoJuego) == FamiliaJuego::Eurodreams) {
    plataforma_.mostrarMensaje(
        QStringLiteral("CALCULADORA DE PREMIOS NO DISPONIBLE PARA EL JUEGO EURODREAMS"),
        Icono::Informacion);
    return;
  }
  // With no calculator hook set, the button only shows a notice.
  if (!calculadoraPremios) {
    plataforma_.mostrarMensaje(
        QStringLiteral("AVISO: LA FUNCIÓN 'Calculadora de Premios' TODAVÍA NO ESTÁ DISPONIBLE"),
        Icono::Exclamacion);
    return;
  }
  // The calculator works on the counts of the last scrutiny; coming back
  // from it changes nothing here.
  vieneDeCalculadora = true;
  calculadoraPremios(*this);
  vieneDeCalculadora = false;
}

void frmEscrutar::Timer1_Timer() {
  auto canal = [this] {
    // Each channel is a random value scaled to 0–256, rounded and clamped to 255, so a draw of
    // 0.999 gives 255.
    return std::clamp(static_cast<int>(std::lround(plataforma_.aleatorio().siguiente() * 256)), 0, 255);
  };
  const int rojo = canal();
  const int verde = canal();
  const int azul = canal();
  QPalette p = lblEscrutando->palette();
  p.setColor(QPalette::WindowText, QColor(rojo, verde, azul));
  lblEscrutando->setPalette(p);
}

// ------------------------------------------------------------ locking

// The clear-numbers image and the drawn complementario and reintegro start a
// scrutiny of their own: while one runs, they wait with the rest.
void frmEscrutar::BloquearControles() {
  for (QWidget* w : std::initializer_list<QWidget*>{
           picNumeros, imgCalculadoraPremios, imgEscrutar, imgVerBoletosPremiados, imgVolver,
           picOptionButton, cmdDesdeFichero, txtFicheroASCII, lblApuCombinacionNueva, chkReintegros,
           imgININumeros, cboComplementario, cboReintegro})
    w->setEnabled(false);
}

void frmEscrutar::DesbloquearControles() {
  for (QWidget* w : std::initializer_list<QWidget*>{picNumeros, imgCalculadoraPremios, imgEscrutar,
                                                    imgVerBoletosPremiados, imgVolver,
                                                    picOptionButton, imgININumeros,
                                                    cboComplementario, cboReintegro})
    w->setEnabled(true);
  if (optModo[1]->isChecked()) {
    cmdDesdeFichero->setEnabled(true);
    txtFicheroASCII->setEnabled(true);
    lblApuCombinacionNueva->setEnabled(true);
  } else {
    lblApuCombinacionActual->setEnabled(true);
  }
  // EURODREAMS keeps the checkbox disabled, as `Form_Load` set it, because sueños are always
  // loaded.
  if (almacen_.tipoJuego != QLatin1String("EURODREAMS")) chkReintegros->setEnabled(true);
}

// ------------------------------------------------------------ closing

void frmEscrutar::imgVolver_Click() {
  CerrarConVolver();
}

void MostrarEscrutar(Almacen& almacen, Plataforma& plataforma, QWidget* padre,
                     int32_t apuestasATratar, const VentanaCalculadoraPremios& calculadora) {
  frmEscrutar ventana(almacen, plataforma, padre);
  // Both fields are set before `exec`, so `Form_Activate` sees them on the first show.
  ventana.ApuestasATRATAR = apuestasATratar;
  ventana.calculadoraPremios = calculadora;
  ventana.exec();
}

void ConectarResultados(frmPrincipal& principal, Almacen& almacen, Plataforma& plataforma,
                        VentanaCalculadoraPremios calculadora) {
  frmPrincipal* ventana = &principal;
  // The default hook opens the calculator over the scrutiny window with the counts, bets and
  // winning numbers of its last scrutiny.
  if (!calculadora)
    calculadora = [&almacen, &plataforma](frmEscrutar& escrutar) {
      MostrarCalculadoraPremios(almacen, plataforma, &escrutar, escrutar.DatosCalculadora());
    };
  // The previous-draws filter window downloads its history from the service.
  frmFiltroSORTEOSANTERIORES::cargarHistorico() = [](Almacen& a, Plataforma& p, const QString&) {
    // Only the success flag of the history load is passed on.
    return CargarHistoricoSorteos(a, p).correcta;
  };
  // Each menu call builds a fresh modal scrutiny window. The references to `almacen` and
  // `plataforma` captured here must outlive the main window's menu.
  principal.ventanasMenu.escrutar = [&almacen, &plataforma, ventana,
                                     calculadora = std::move(calculadora)](int32_t apuestas) {
    MostrarEscrutar(almacen, plataforma, ventana, apuestas, calculadora);
  };
}

}  // namespace vx
