/*
 * Lets the user load a bet file as the ORIGEN system and mark DESTINO numbers to carry that system
 * over to, then passes both to GenerarSistemaPropio for saving. Loading fills apuestasOrigen_,
 * numApuestas_ and aparicionesOrigen_, and marks each ORIGEN number that occurs at least once.
 * With "Elegir orden" on, each DESTINO list is filled with the marked ORIGEN numbers so the user
 * can pair them by hand. cargandoCombos_ is raised while lists are refilled so the duplicate check
 * in cboOrden_Click ignores those programmatic changes.
 */
#include "gui/tools/frmSistemasPropios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "core/ficheros.h"
#include "core/formato.h"
#include "documents/importar_apuestas.h"
#include "documents/lectura_apuestas.h"
#include "gui/comun/accesible.h"
#include "gui/comun/trabajo_ventana.h"
#include "gui/main/etiqueta_pulsable.h"
#include "platform/api/plataforma.h"
#include "tools/ficheros_herramientas.h"
#include "tools/generador_aleatorio.h"

namespace vx {

frmSistemasPropios::frmSistemasPropios(Almacen& almacen_, Plataforma& plataforma_, QWidget* padre)
    : VentanaHerramienta(almacen_, plataforma_,
                         QStringLiteral("SISTEMAS PROPIOS (TIPO DE JUEGO SELECCIONADO: %1)")
                             .arg(almacen_.tipoJuego),
                         true, padre) {
  setObjectName(QStringLiteral("frmSistemasPropios"));
  auto* marco = new QVBoxLayout(this);
  auto* lados = new QHBoxLayout;
  marco->addLayout(lados);

  // ---- ORIGEN ----
  fraNumerosORIGEN = new QGroupBox(QStringLiteral("Sistema Origen"), this);
  fraNumerosORIGEN->setObjectName(QStringLiteral("fraNumerosORIGEN"));
  auto* origen = new QVBoxLayout(fraNumerosORIGEN);
  auto* filaFichero = new QHBoxLayout;
  filaFichero->addWidget(new QLabel(QStringLiteral("Abrir fichero :"), fraNumerosORIGEN));
  txtFicheroASCII = new QLineEdit(fraNumerosORIGEN);
  txtFicheroASCII->setObjectName(QStringLiteral("txtFicheroASCII"));
  txtFicheroASCII->setAccessibleName(QStringLiteral("Fichero abierto"));
  txtFicheroASCII->setReadOnly(true);
  filaFichero->addWidget(txtFicheroASCII);
  cmdDesdeFichero = new QToolButton(fraNumerosORIGEN);
  cmdDesdeFichero->setObjectName(QStringLiteral("cmdDesdeFichero"));
  cmdDesdeFichero->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  cmdDesdeFichero->setToolTip(QStringLiteral("Abrir una combinación"));
  cmdDesdeFichero->setAccessibleName(cmdDesdeFichero->toolTip());
  filaFichero->addWidget(cmdDesdeFichero);
  origen->addLayout(filaFichero);
  auto* rejillaOrigen = new QGridLayout;
  rejillaOrigen->setSpacing(2);
  // ORIGEN labels only show what the loaded file holds; they get no click handler and take no
  // focus.
  lblNumero = CrearRejilla(fraNumerosORIGEN, rejillaOrigen, QStringLiteral("lblNumero"),
                           esEurodreams());
  for (auto* l : lblNumero) {
    l->setFocusPolicy(Qt::NoFocus);
    l->setCursor(Qt::ArrowCursor);
  }
  origen->addLayout(rejillaOrigen);
  lblTitNumerosORIGEN = new QLabel(QStringLiteral("0 Números"), fraNumerosORIGEN);
  lblTitNumerosORIGEN->setObjectName(QStringLiteral("lblTitNumerosORIGEN"));
  origen->addWidget(lblTitNumerosORIGEN);
  auto* filaCargadas = new QHBoxLayout;
  filaCargadas->addWidget(new QLabel(QStringLiteral("Apuestas cargadas :"), fraNumerosORIGEN));
  lblApuCargadas = new QLabel(QStringLiteral("0"), fraNumerosORIGEN);
  lblApuCargadas->setObjectName(QStringLiteral("lblApuCargadas"));
  filaCargadas->addWidget(lblApuCargadas);
  filaCargadas->addStretch();
  origen->addLayout(filaCargadas);
  txtPorcentajesNumeros = new QPlainTextEdit(fraNumerosORIGEN);
  txtPorcentajesNumeros->setObjectName(QStringLiteral("txtPorcentajesNumeros"));
  txtPorcentajesNumeros->setReadOnly(true);
  origen->addWidget(txtPorcentajesNumeros);
  lados->addWidget(fraNumerosORIGEN);

  // ---- DESTINO ----
  fraNumerosDESTINO = new QGroupBox(QStringLiteral("Sistema Destino"), this);
  fraNumerosDESTINO->setObjectName(QStringLiteral("fraNumerosDESTINO"));
  auto* destino = new QVBoxLayout(fraNumerosDESTINO);
  auto* rejillaDestino = new QGridLayout;
  rejillaDestino->setSpacing(2);
  // Each DESTINO label gets an order list that starts disabled with only its placeholder;
  // chkElegirOrden_Click fills and enables the lists.
  lblNumeroFINAL = CrearRejilla(fraNumerosDESTINO, rejillaDestino, QStringLiteral("lblNumeroFINAL"),
                                false, [this](int numero) {
                                  auto* combo = new QComboBox(fraNumerosDESTINO);
                                  combo->setObjectName(QStringLiteral("cboOrden_%1").arg(numero - 1));
                                  combo->addItem(QStringLiteral("------"));
                                  combo->setEnabled(false);
                                  cboOrden[static_cast<size_t>(numero - 1)] = combo;
                                  return combo;
                                });
  destino->addLayout(rejillaDestino);
  lblTitNumerosDESTINO = new QLabel(QStringLiteral("0 Números"), fraNumerosDESTINO);
  lblTitNumerosDESTINO->setObjectName(QStringLiteral("lblTitNumerosDESTINO"));
  destino->addWidget(lblTitNumerosDESTINO);
  auto* filaOpciones = new QHBoxLayout;
  filaOpciones->addWidget(new QLabel(QStringLiteral("Elegir orden :"), fraNumerosDESTINO));
  chkElegirOrden = new QCheckBox(fraNumerosDESTINO);
  chkElegirOrden->setObjectName(QStringLiteral("chkElegirOrden"));
  chkElegirOrden->setAccessibleName(QStringLiteral("Elegir orden"));
  filaOpciones->addWidget(chkElegirOrden);
  filaOpciones->addStretch();
  cmdAlazar = new QPushButton(QStringLiteral("Azar"), fraNumerosDESTINO);
  cmdAlazar->setObjectName(QStringLiteral("cmdAlazar"));
  cmdAlazar->setToolTip(QStringLiteral("Genera X números al azar"));
  filaOpciones->addWidget(cmdAlazar);
  cboNumeros = CrearComboNumeros(fraNumerosDESTINO, maximoJuego());
  filaOpciones->addWidget(cboNumeros);
  destino->addLayout(filaOpciones);
  lados->addWidget(fraNumerosDESTINO);

  for (int i = 0; i < MAX_NUMERO; ++i) {
    // Numbers above the game's maximum are hidden on both sides along with their list.
    const bool visible = i + 1 <= maximoJuego();
    lblNumero[static_cast<size_t>(i)]->setVisible(visible);
    lblNumeroFINAL[static_cast<size_t>(i)]->setVisible(visible);
    cboOrden[static_cast<size_t>(i)]->setVisible(visible);
    // The index is captured by value so each handler knows its own number, 0-based.
    connect(lblNumeroFINAL[static_cast<size_t>(i)], &EtiquetaPulsable::pulsada, this,
            [this, i] { lblNumeroFINAL_Click(i); });
    connect(cboOrden[static_cast<size_t>(i)], &QComboBox::currentIndexChanged, this,
            [this, i] { cboOrden_Click(i); });
  }

  // ---- Saving ----
  picVentanaEspera = new QFrame(this);
  picVentanaEspera->setObjectName(QStringLiteral("picVentanaEspera"));
  picVentanaEspera->setFrameShape(QFrame::Box);
  auto* espera = new QVBoxLayout(picVentanaEspera);
  lbltituloProgress = new QLabel(QStringLiteral("Guardando por favor espere ..."), picVentanaEspera);
  lbltituloProgress->setObjectName(QStringLiteral("lbltituloProgress"));
  lblProgressBar = CrearBarraProgreso(picVentanaEspera);
  espera->addWidget(lbltituloProgress);
  espera->addWidget(lblProgressBar);
  // Stays hidden until the saving process asks for it through avisos.esperando.
  picVentanaEspera->setVisible(false);
  marco->addWidget(picVentanaEspera);

  auto* imagenes = new QHBoxLayout;
  imagenes->addStretch();
  imgCalculoDefinitivo = new QToolButton(this);
  imgCalculoDefinitivo->setObjectName(QStringLiteral("imgCalculoDefinitivo"));
  imgCalculoDefinitivo->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  imgCalculoDefinitivo->setToolTip(QStringLiteral("Cálculo con grabación de apuestas"));
  imgCalculoDefinitivo->setAccessibleName(imgCalculoDefinitivo->toolTip());
  imgCalculoDefinitivo->setAutoRaise(true);
  AgregarBorde(imgCalculoDefinitivo);
  imagenes->addWidget(imgCalculoDefinitivo);
  imagenes->addWidget(imgVolver);
  marco->addLayout(imagenes);

  connect(cmdDesdeFichero, &QToolButton::clicked, this, [this] { cmdDesdeFichero_Click(); });
  connect(cmdAlazar, &QPushButton::clicked, this, [this] { cmdAlazar_Click(); });
  connect(chkElegirOrden, &QCheckBox::toggled, this, [this] { chkElegirOrden_Click(); });
  connect(imgCalculoDefinitivo, &QToolButton::clicked, this,
          [this] { imgCalculoDefinitivo_Click(); });
}

// ---------------------------------------------------------------- ORIGEN

void frmSistemasPropios::LimpiarOrigen() {
  lblTitNumerosORIGEN->setText(QStringLiteral("0 Números"));
  lblApuCargadas->setText(QStringLiteral("0"));
  txtPorcentajesNumeros->clear();
  for (auto* l : lblNumero) {
    PonerMarca(l, false);
    l->setToolTip(QString());
  }
}

void frmSistemasPropios::ReiniciarCombos() {
  // Clearing the box runs its switch-off, which leaves the lists disabled.
  chkElegirOrden->setChecked(false);
  // Clearing and refilling emit currentIndexChanged, which the flag keeps cboOrden_Click from
  // acting on.
  cargandoCombos_ = true;
  for (auto* c : cboOrden) {
    c->clear();
    c->addItem(QStringLiteral("----"));
    c->setCurrentIndex(0);
  }
  cargandoCombos_ = false;
}

std::vector<uint8_t> frmSistemasPropios::ListarNumerosOrigen() const {
  std::vector<uint8_t> numeros;
  for (int v = 1; v <= MAX_NUMERO; ++v)
    if (Marcada(lblNumero[static_cast<size_t>(v - 1)])) numeros.push_back(static_cast<uint8_t>(v));
  return numeros;
}

void frmSistemasPropios::cmdDesdeFichero_Click() {
  const QString ruta = PedirFicheroApuestas(almacen, plataforma);
  // An empty path means the user cancelled; nothing already loaded is touched.
  if (ruta.isEmpty()) return;
  // The previous ORIGEN display, order lists and loaded bets are all dropped before reading, so a
  // failed read never leaves the old file's data behind.
  LimpiarOrigen();
  txtFicheroASCII->setText(NombreSinCarpeta(ruta));
  txtFicheroASCII->setToolTip(AyudaLiteral(ruta));
  ReiniciarCombos();
  aparicionesOrigen_ = {};
  apuestasOrigen_.borrar();
  numApuestas_ = 0;
  const TrabajoVentana trabajo(this);
  // Locks every control, including the load button, until DesbloquearControles at the end of this
  // method.
  BloquearControles();
  try {
    // Shows the running count while reading; it is replaced by the formatted total once the import
    // returns.
    const ProgresoApuestas progreso = [this](int64_t hechas, int64_t) {
      lblApuCargadas->setText(QString::number(hechas));
    };
    numApuestas_ = ImportarFicheroApuestas(almacen, plataforma, ruta, apuestasOrigen_, false, progreso);
    lblApuCargadas->setText(QString::number(numApuestas_));
    // Counts how often each number appears, indexed by the number itself, 1..MAX_NUMERO.
    aparicionesOrigen_ = ContarApariciones(apuestasOrigen_, numApuestas_);
    if (numApuestas_ != 0) {
      txtPorcentajesNumeros->clear();
      QString lineas;
      int k = 0;
      for (int v = 1; v <= MAX_NUMERO; ++v) {
        const int32_t a = aparicionesOrigen_[static_cast<size_t>(v)];
        // Numbers absent from the file stay unmarked and get no line in the percentage list.
        if (a == 0) continue;
        const QString p = TextoPorcentajeAparicion(a, numApuestas_);
        auto* l = lblNumero[static_cast<size_t>(v - 1)];
        l->setToolTip(p + QStringLiteral(" %"));
        PonerMarca(l, true);
        ++k;
        // One line per occurring number: the number in two digits, a dash, its share and "%".
        lineas += FormatoDosDigitos(v) + QStringLiteral("-") + p + QStringLiteral("%\r\n");
      }
      txtPorcentajesNumeros->setPlainText(lineas);
      lblTitNumerosORIGEN->setText(QString::number(k) + QStringLiteral(" Números"));
    } else {
      // An empty file leaves the window as if nothing had been opened, apart from the file name
      // shown.
      plataforma.mostrarMensaje(MENSAJE_IMPORTADAS_CERO, Icono::Exclamacion);
      ReiniciarCombos();
      LimpiarOrigen();
    }
    lblApuCargadas->setText(FormatoMiles(numApuestas_));
  } catch (const std::exception& e) {
    // Any std::exception from the import resets the same state as an empty file, so the window
    // never shows a partly loaded system.
    plataforma.mostrarMensaje(
        MENSAJE_ERROR_IMPORTAR + QStringLiteral(" (%1)").arg(DescripcionExcepcion(e)),
        Icono::Critico);
    numApuestas_ = 0;
    aparicionesOrigen_ = {};
    apuestasOrigen_.borrar();
    ReiniciarCombos();
    LimpiarOrigen();
  }
  DesbloquearControles();
}

// ---------------------------------------------------------------- DESTINO

void frmSistemasPropios::ActualizarDestino() {
  lblTitNumerosDESTINO->setText(QString::number(ContarMarcadas(lblNumeroFINAL)) +
                                QStringLiteral(" Números"));
}

void frmSistemasPropios::lblNumeroFINAL_Click(int indice) {
  auto* l = lblNumeroFINAL[static_cast<size_t>(indice)];
  // Toggles the mark, then refreshes the DESTINO count.
  PonerMarca(l, !Marcada(l));
  ActualizarDestino();
}

void frmSistemasPropios::cmdAlazar_Click() {
  // Clears all DESTINO marks first so only the drawn numbers remain marked.
  for (auto* l : lblNumeroFINAL) PonerMarca(l, false);
  // The list index is one less than the count, e.g. index 5 draws 6 numbers from 1..maximoJuego().
  for (uint8_t v : SortearNumeros(plataforma, cboNumeros->currentIndex() + 1, maximoJuego()))
    PonerMarca(lblNumeroFINAL[v - 1], true);
  ActualizarDestino();
}

void frmSistemasPropios::chkElegirOrden_Click() {
  cargandoCombos_ = true;
  // Flips every list together; the first list's state then tells which way the box went.
  for (auto* c : cboOrden) c->setEnabled(!c->isEnabled());
  if (cboOrden[0]->isEnabled()) {
    const std::vector<uint8_t> numeros = ListarNumerosOrigen();
    // With no ORIGEN number marked the lists are enabled but not refilled.
    if (!numeros.empty()) {
      // Item k (from 1) is the k-th marked ORIGEN number in ascending order, e.g. marks 3, 8 and
      // 15 give "---", "3", "8", "15"; imgCalculoDefinitivo_Click maps indices back the same way.
      QStringList items{QStringLiteral("---")};
      for (uint8_t v : numeros) items << QString::number(v);
      for (auto* c : cboOrden) {
        c->clear();
        c->addItems(items);
        c->setCurrentIndex(0);
      }
    }
  } else {
    // Switching off sends every list back to its first item.
    for (auto* c : cboOrden) c->setCurrentIndex(0);
  }
  cargandoCombos_ = false;
}

void frmSistemasPropios::cboOrden_Click(int indice) {
  if (cargandoCombos_) return;
  const int elegido = cboOrden[static_cast<size_t>(indice)]->currentIndex();
  // Index 0 is the placeholder and -1 an emptied list; neither can clash with another list.
  if (elegido <= 0) return;
  for (int j = 0; j < MAX_NUMERO; ++j) {
    // Finds another list holding the same ORIGEN number, e.g. lists 3 and 7 both at item 2.
    if (j == indice || cboOrden[static_cast<size_t>(j)]->currentIndex() != elegido) continue;
    plataforma.mostrarMensaje(
        QStringLiteral("ERROR: Ese número del sistema ORIGEN ya esta seleccionado"), Icono::Critico);
    // Resetting re-enters this handler with index 0, which returns at once.
    cboOrden[static_cast<size_t>(indice)]->setCurrentIndex(0);
    return;
  }
}

bool frmSistemasPropios::chequearCOMBOS() const {
  for (int i = 0; i < MAX_NUMERO; ++i)
    if (Marcada(lblNumeroFINAL[static_cast<size_t>(i)]) &&
        cboOrden[static_cast<size_t>(i)]->currentIndex() == 0)
      return false;
  return true;
}

// ---------------------------------------------------------------- saving

void frmSistemasPropios::BloquearControles() { HabilitarControles(false); }

void frmSistemasPropios::DesbloquearControles() { HabilitarControles(true); }

void frmSistemasPropios::HabilitarControles(bool activos) {
  // Disabling the two group boxes also disables every grid label, list and button inside them.
  Habilitar({fraNumerosORIGEN, fraNumerosDESTINO, txtFicheroASCII, cmdDesdeFichero, chkElegirOrden,
            imgVolver, imgCalculoDefinitivo, lblApuCargadas},
            activos);
}

void frmSistemasPropios::imgCalculoDefinitivo_Click() {
  PeticionSistemaPropio p;
  // The request points at the window's own table instead of holding one, so apuestasOrigen_ must
  // stay unchanged while the save runs.
  p.origen = &apuestasOrigen_;
  p.numApuestas = numApuestas_;
  p.apariciones = aparicionesOrigen_;
  p.elegirOrden = chkElegirOrden->isChecked();
  // The same ascending list of marked ORIGEN numbers that chkElegirOrden_Click used to fill the
  // lists, so list items map back to numbers.
  const std::vector<uint8_t> numeros = ListarNumerosOrigen();
  for (int d = 1; d <= MAX_NUMERO; ++d) {
    // Both arrays are indexed by the DESTINO number, 1..MAX_NUMERO; this loop never writes slot 0.
    p.destinoMarcado[static_cast<size_t>(d)] = Marcada(lblNumeroFINAL[static_cast<size_t>(d - 1)]) ? 1 : 0;
    const int item = cboOrden[static_cast<size_t>(d - 1)]->currentIndex();
    // Items outside 1..numeros.size(), such as the placeholder, leave eleccion for that number as
    // the request was built.
    if (item >= 1 && item <= static_cast<int>(numeros.size()))
      p.eleccion[static_cast<size_t>(d)] = numeros[static_cast<size_t>(item - 1)];
  }
  const TrabajoVentana trabajo(this);
  AvisosVentana avisos;
  avisos.bloquearControles = [this](bool b) { b ? BloquearControles() : DesbloquearControles(); };
  // The save shows and hides the waiting frame through this callback.
  avisos.esperando = [this](bool b) { picVentanaEspera->setVisible(b); };
  avisos.progreso = Progreso(lblProgressBar);
  GenerarSistemaPropio(almacen, plataforma, p, avisos);
}

}  // namespace vx
