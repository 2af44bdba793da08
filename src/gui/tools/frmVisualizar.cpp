/*
 * Shows a loaded bet file one ticket at a time, each ticket holding apuestasPorBoleto_ bets laid
 * out as columns of six numbers with an optional row of reintegros or sueños below. The bet count
 * lives in lblApuCargadas and is read back from its text by numApuestas(), so totalBoletos() and
 * every navigation check follow what the label shows. boletoActual_ is 0 while nothing is loaded,
 * which the navigation handlers use to ignore clicks; IrABoleto is the single path that moves to a
 * ticket and redraws. The navigation controls stay disabled until a file with at least one bet is
 * loaded.
 */
#include "gui/tools/frmVisualizar.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "core/ficheros.h"
#include "core/formato.h"
#include "documents/importar_apuestas.h"
#include "documents/lectura_apuestas.h"
#include "gui/comun/accesible.h"
#include "gui/comun/filtro_teclas.h"
#include "gui/comun/trabajo_ventana.h"
#include "platform/api/plataforma.h"
#include "tools/ficheros_herramientas.h"
#include "tools/visor_boletos.h"

namespace vx {
namespace {

// Builds an auto-raised tool button with a standard style icon, using the help text as both
// tooltip and accessible name.
QToolButton* BotonNavegacion(QWidget* padre, const char* nombre, QStyle::StandardPixmap icono,
                             const QString& ayuda) {
  auto* b = new QToolButton(padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setIcon(padre->style()->standardIcon(icono));
  b->setToolTip(ayuda);
  b->setAccessibleName(ayuda);
  b->setAutoRaise(true);
  return b;
}

}  // namespace

frmVisualizar::frmVisualizar(Almacen& almacen_, Plataforma& plataforma_, QWidget* padre)
    : VentanaHerramienta(almacen_, plataforma_,
                         QStringLiteral("VISUALIZAR ARCHIVO DE APUESTAS (TIPO DE JUEGO "
                                        "SELECCIONADO: %1)")
                             .arg(almacen_.tipoJuego),
                         true, padre) {
  setObjectName(QStringLiteral("frmVisualizar"));
  auto* marco = new QVBoxLayout(this);

  auto* filaFichero = new QHBoxLayout;
  filaFichero->addWidget(new QLabel(QStringLiteral("Abrir fichero :"), this));
  txtFicheroASCII = new QLineEdit(this);
  txtFicheroASCII->setObjectName(QStringLiteral("txtFicheroASCII"));
  txtFicheroASCII->setAccessibleName(QStringLiteral("Fichero abierto"));
  txtFicheroASCII->setReadOnly(true);
  filaFichero->addWidget(txtFicheroASCII);
  cmdDesdeFichero = BotonNavegacion(this, "cmdDesdeFichero", QStyle::SP_DialogOpenButton,
                                    QStringLiteral("Abrir una combinación"));
  filaFichero->addWidget(cmdDesdeFichero);
  marco->addLayout(filaFichero);

  auto* filaCarga = new QHBoxLayout;
  chkReintegros = new QCheckBox(this);
  chkReintegros->setObjectName(QStringLiteral("chkReintegros"));
  lblEtqCargarReintegros = new QLabel(this);
  lblEtqCargarReintegros->setObjectName(QStringLiteral("lblEtqCargarReintegros"));
  filaCarga->addWidget(chkReintegros);
  filaCarga->addWidget(lblEtqCargarReintegros);
  filaCarga->addStretch();
  filaCarga->addWidget(new QLabel(QStringLiteral("Apuestas :"), this));
  lblApuCargadas = new QLabel(QStringLiteral("0"), this);
  lblApuCargadas->setObjectName(QStringLiteral("lblApuCargadas"));
  filaCarga->addWidget(lblApuCargadas);
  marco->addLayout(filaCarga);

  picNumeros = new QFrame(this);
  picNumeros->setObjectName(QStringLiteral("picNumeros"));
  picNumeros->setFrameShape(QFrame::Box);
  auto* boleto = new QGridLayout(picNumeros);
  // The ticket is at most eight columns of six numbers, with the header buttons on grid row 0;
  // label 6*c+f sits at row f+1, column c, e.g. c=2, f=3 is label 15 at row 4, column 2.
  for (int c = 0; c < 8; ++c) {
    cmdCabecera[static_cast<size_t>(c)] = new QPushButton(FormatoDosDigitos(c + 1), picNumeros);
    cmdCabecera[static_cast<size_t>(c)]->setObjectName(QStringLiteral("cmdCabecera_%1").arg(c));
    cmdCabecera[static_cast<size_t>(c)]->setFocusPolicy(Qt::NoFocus);
    boleto->addWidget(cmdCabecera[static_cast<size_t>(c)], 0, c);
    for (int f = 0; f < 6; ++f) {
      auto* l = new QLabel(picNumeros);
      l->setObjectName(QStringLiteral("lblColumna_%1").arg(6 * c + f));
      l->setAlignment(Qt::AlignCenter);
      l->setMinimumWidth(24);
      boleto->addWidget(l, f + 1, c);
      lblColumna[static_cast<size_t>(6 * c + f)] = l;
    }
  }
  marco->addWidget(picNumeros);
  picReintegros = new QFrame(this);
  picReintegros->setObjectName(QStringLiteral("picReintegros"));
  picReintegros->setFrameShape(QFrame::Box);
  auto* reintegros = new QGridLayout(picReintegros);
  // One reintegro label under each column, label c for column c.
  for (int c = 0; c < 8; ++c) {
    auto* l = new QLabel(picReintegros);
    l->setObjectName(QStringLiteral("lblReintegro_%1").arg(c));
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(24);
    reintegros->addWidget(l, 0, c);
    lblReintegro[static_cast<size_t>(c)] = l;
  }
  marco->addWidget(picReintegros);

  lblNumeroBoleto = new QLabel(TextoBoletoActual(0, 0), this);
  lblNumeroBoleto->setObjectName(QStringLiteral("lblNumeroBoleto"));
  marco->addWidget(lblNumeroBoleto);
  auto* navegacion = new QHBoxLayout;
  imgPrimero = BotonNavegacion(this, "imgPrimero", QStyle::SP_MediaSkipBackward,
                               QStringLiteral("Boleto primero"));
  imgRetroceder = BotonNavegacion(this, "imgRetroceder", QStyle::SP_MediaSeekBackward,
                                  QStringLiteral("Retroceder boleto"));
  imgAvanzar = BotonNavegacion(this, "imgAvanzar", QStyle::SP_MediaSeekForward,
                               QStringLiteral("Avanzar boleto"));
  imgUltimo = BotonNavegacion(this, "imgUltimo", QStyle::SP_MediaSkipForward,
                              QStringLiteral("Boleto último"));
  for (QToolButton* b : {imgPrimero, imgRetroceder, imgAvanzar, imgUltimo}) {
    navegacion->addWidget(b);
    AgregarBorde(b);
  }
  navegacion->addWidget(new QLabel(QStringLiteral("Ir al Boleto :"), this));
  txtIrboleto = new QLineEdit(QStringLiteral("1"), this);
  txtIrboleto->setObjectName(QStringLiteral("txtIrboleto"));
  txtIrboleto->setAccessibleName(QStringLiteral("Ir al Boleto"));
  InstalarValidarTecla(txtIrboleto, 17);
  navegacion->addWidget(txtIrboleto);
  navegacion->addStretch();
  navegacion->addWidget(imgVolver);
  marco->addLayout(navegacion);

  // The game at opening decides the ticket.
  apuestasPorBoleto_ = ApuestasPorBoleto(almacen.tipoJuego);
  const bool bonoloto = almacen.tipoJuego == QLatin1String("BONOLOTO");
  // For BONOLOTO the box is unchecked and hidden with its row, so imports never load the seventh
  // column.
  chkReintegros->setChecked(!bonoloto);
  lblEtqCargarReintegros->setText(bonoloto ? QString()
                                  : esEurodreams() ? QStringLiteral("Cargar Sueños")
                                                   : QStringLiteral("Cargar Reintegros"));
  chkReintegros->setAccessibleName(lblEtqCargarReintegros->text());
  for (QWidget* w : {static_cast<QWidget*>(picReintegros), static_cast<QWidget*>(chkReintegros),
                     static_cast<QWidget*>(lblEtqCargarReintegros)})
    w->setVisible(!bonoloto);
  // Columns from apuestasPorBoleto_ up to the eighth are hidden, e.g. 5 bets per ticket hides
  // columns 5, 6 and 7.
  for (int c = apuestasPorBoleto_; c < 8; ++c) {
    cmdCabecera[static_cast<size_t>(c)]->setVisible(false);
    lblReintegro[static_cast<size_t>(c)]->setVisible(false);
    for (int f = 0; f < 6; ++f) lblColumna[static_cast<size_t>(6 * c + f)]->setVisible(false);
  }
  // Navigation stays disabled until a file with bets is loaded.
  DesactivarNavegacion();

  connect(cmdDesdeFichero, &QToolButton::clicked, this, [this] { cmdDesdeFichero_Click(); });
  connect(imgPrimero, &QToolButton::clicked, this, [this] { imgPrimero_Click(); });
  connect(imgRetroceder, &QToolButton::clicked, this, [this] { imgRetroceder_Click(); });
  connect(imgAvanzar, &QToolButton::clicked, this, [this] { imgAvanzar_Click(); });
  connect(imgUltimo, &QToolButton::clicked, this, [this] { imgUltimo_Click(); });
  connect(txtIrboleto, &QLineEdit::returnPressed, this, [this] { txtIrboleto_Intro(); });
  connect(chkReintegros, &QCheckBox::toggled, this, [this] { chkReintegros_Click(); });
}

int64_t frmVisualizar::numApuestas() const {
  // A label text that cannot be read as a number counts as 0 bets.
  return LeerEnteroMiles(lblApuCargadas->text()).value_or(0);
}

int64_t frmVisualizar::totalBoletos() const {
  return NumeroDeBoletos(numApuestas(), apuestasPorBoleto_);
}

void frmVisualizar::ActualizarNumeroBoleto() {
  lblNumeroBoleto->setText(TextoBoletoActual(boletoActual_, totalBoletos()));
}

void frmVisualizar::LimpiarBoleto() {
  for (auto* l : lblColumna) l->clear();
  for (auto* l : lblReintegro) l->clear();
}

void frmVisualizar::MostrarBoleto(int ultimaColumna, int64_t desplazamiento) {
  for (int c = 0; c <= ultimaColumna; ++c) {
    // Bets are numbered from 1, e.g. offset 16 puts bet 17 in column 0.
    const int64_t apuesta = desplazamiento + c + 1;
    for (int f = 0; f < 6; ++f)
      lblColumna[static_cast<size_t>(6 * c + f)]->setText(
          FormatoDosDigitos(apuestasFichero_(apuesta, f + 1)));
    lblReintegro[static_cast<size_t>(c)]->setText(
        chkReintegros->isChecked() ? FormatoDosDigitos(apuestasFichero_(apuesta, 7)) : QString());
  }
}

void frmVisualizar::ActualizarNavegacion() {
  // Visibility, not enablement: forward shows while bets remain past this ticket, e.g. 8 per
  // ticket and 20 bets shows it on ticket 2 (16 < 20) but not on ticket 3 (24).
  imgAvanzar->setVisible(apuestasPorBoleto_ * boletoActual_ < numApuestas());
  imgRetroceder->setVisible(boletoActual_ != 1);
}

void frmVisualizar::IrABoleto(int64_t boleto) {
  boletoActual_ = boleto;
  // CalcularBoleto gives how many columns the ticket fills, the offset of its first bet and
  // whether stale labels must be cleared first.
  const VistaBoleto vista = CalcularBoleto(boleto, apuestasPorBoleto_, numApuestas());
  // Clearing comes before drawing so the new columns are written onto empty labels.
  if (vista.limpiar) LimpiarBoleto();
  ActualizarNumeroBoleto();
  MostrarBoleto(vista.columnas - 1, vista.desplazamiento);
  ActualizarNavegacion();
}

void frmVisualizar::DesactivarNavegacion() {
  Habilitar({imgPrimero, imgRetroceder, imgAvanzar, imgUltimo, txtIrboleto}, false);
}

void frmVisualizar::Vaciar() {
  lblNumeroBoleto->setText(TextoBoletoActual(0, 0));
  // Ticket 0 marks the window as holding no file for the navigation handlers.
  boletoActual_ = 0;
  LimpiarBoleto();
}

void frmVisualizar::BloquearControles() { HabilitarControles(false); }

void frmVisualizar::DesbloquearControles() { HabilitarControles(true); }

void frmVisualizar::HabilitarControles(bool activos) {
  Habilitar({cmdDesdeFichero, imgVolver, txtIrboleto, imgPrimero, imgRetroceder, imgAvanzar,
            imgUltimo, txtFicheroASCII, chkReintegros},
            activos);
}

void frmVisualizar::cmdDesdeFichero_Click() {
  const QString ruta = PedirFicheroApuestas(almacen, plataforma);
  // An empty path means the user cancelled; the loaded file stays as it was.
  if (ruta.isEmpty()) return;
  lblApuCargadas->setText(QStringLiteral("0"));
  txtFicheroASCII->setText(NombreSinCarpeta(ruta));
  txtFicheroASCII->setToolTip(AyudaLiteral(ruta));
  LimpiarBoleto();
  const TrabajoVentana trabajo(this);
  BloquearControles();
  try {
    const ProgresoApuestas progreso = [this](int64_t hechas, int64_t) {
      // Shows the running count while reading; numApuestas() therefore reads a growing value until
      // the import returns.
      lblApuCargadas->setText(QString::number(hechas));
    };
    const int32_t n = ImportarFicheroApuestas(almacen, plataforma, ruta, apuestasFichero_,
                                              chkReintegros->isChecked(), progreso);
    lblApuCargadas->setText(FormatoMiles(n));
    if (n != 0) {
      // Controls are unlocked before jumping to ticket 1 so the navigation buttons are usable once
      // it is shown.
      DesbloquearControles();
      IrABoleto(1);
    } else {
      plataforma.mostrarMensaje(MENSAJE_IMPORTADAS_CERO, Icono::Exclamacion);
      apuestasFichero_.borrar();
      Vaciar();
      DesbloquearControles();
      // Unlocking re-enables the navigation buttons, so they are disabled again; only opening a
      // file and leaving remain usable.
      DesactivarNavegacion();
    }
  } catch (const std::exception& e) {
    // A failed import clears the table and the display like an empty file, so no partly read file
    // can be browsed.
    plataforma.mostrarMensaje(
        MENSAJE_ERROR_IMPORTAR + QStringLiteral(" (%1)").arg(DescripcionExcepcion(e)),
        Icono::Critico);
    lblApuCargadas->setText(QStringLiteral("0"));
    apuestasFichero_.borrar();
    Vaciar();
    DesbloquearControles();
    DesactivarNavegacion();
  }
}

void frmVisualizar::imgPrimero_Click() {
  // Does nothing while no file is loaded.
  if (boletoActual_ > 0) IrABoleto(1);
}

void frmVisualizar::imgUltimo_Click() {
  // The last ticket may be partly filled; CalcularBoleto decides how many columns it shows.
  if (boletoActual_ > 0) IrABoleto(totalBoletos());
}

void frmVisualizar::imgRetroceder_Click() {
  // On ticket 1 or with nothing loaded only the button visibility is refreshed.
  if (boletoActual_ > 1)
    IrABoleto(boletoActual_ - 1);
  else
    ActualizarNavegacion();
}

void frmVisualizar::imgAvanzar_Click() {
  // Same condition as the forward button's visibility, plus a loaded file.
  if (boletoActual_ > 0 && apuestasPorBoleto_ * boletoActual_ < numApuestas())
    IrABoleto(boletoActual_ + 1);
  else
    ActualizarNavegacion();
}

void frmVisualizar::txtIrboleto_Intro() {
  const int64_t total = totalBoletos();
  // An unreadable entry or a ticket outside the file's range gives no value, and the user is told
  // the valid range.
  const std::optional<int64_t> boleto = LeerBoletoPedido(txtIrboleto->text(), total);
  if (!boleto) {
    plataforma.mostrarMensaje(MensajeBoletoFueraDeRango(total), Icono::Critico);
    return;
  }
  IrABoleto(*boleto);
}

void frmVisualizar::chkReintegros_Click() {
  // Unchecking empties the row at once; checking again does not redraw it until the next move to a
  // ticket.
  if (!chkReintegros->isChecked())
    for (auto* l : lblReintegro) l->clear();
}

}  // namespace vx
