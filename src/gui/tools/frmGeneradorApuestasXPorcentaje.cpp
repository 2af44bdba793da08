/*
 * Builds a window of one percentage list per playable number and hands the chosen percentages,
 * with the requested bet count, to GenerarApuestasXPorcentaje. The lists are read on demand by
 * Porcentajes(), which the count label, the sum label and the generation all go through, so the
 * window keeps no copy of the values. The count label follows every list change, while the sum is
 * refreshed on focus changes, after a reset and just before generating. Controls are locked and
 * unlocked through the notices the generation sends back.
 */
#include "gui/tools/frmGeneradorApuestasXPorcentaje.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/comun/filtro_teclas.h"
#include "gui/comun/trabajo_ventana.h"
#include "gui/filters/imagenes_filtro.h"
#include "gui/main/etiqueta_pulsable.h"

namespace vx {
namespace {

// First item of every list, so a list at index 0 means the number takes no part.
const QString kSinPorcentaje = QStringLiteral("------");

}  // namespace

frmGeneradorApuestasXPorcentaje::frmGeneradorApuestasXPorcentaje(Almacen& almacen_,
                                                                 Plataforma& plataforma_,
                                                                 QWidget* padre)
    : VentanaHerramienta(almacen_, plataforma_,
                         QStringLiteral("GENERAR APUESTAS ALEATORIAS POR PORCENTAJES"), true,
                         padre) {
  setObjectName(QStringLiteral("frmGeneradorApuestasXPorcentaje"));
  auto* marco = new QVBoxLayout(this);

  fraPorcentajes = new QGroupBox(QStringLiteral("Seleccione el porcentaje de los números"), this);
  fraPorcentajes->setObjectName(QStringLiteral("fraPorcentajes"));
  auto* rejilla = new QGridLayout(fraPorcentajes);
  rejilla->setSpacing(2);
  // The placeholder followed by "1".."100" makes each list's index equal to its percentage, e.g.
  // index 37 shows "37"; Porcentajes() depends on this.
  QStringList items{kSinPorcentaje};
  for (int p = 1; p <= 100; ++p) items << QString::number(p);
  // The factory lambda runs inside CrearRejilla, which is why it can capture items by reference
  // and why cboPorcentaje is already filled when the loop below reads it.
  auto etiquetas = CrearRejilla(fraPorcentajes, rejilla, QStringLiteral("lblNumeroFINAL"), false,
                                [&](int numero) {
                                  auto* combo = new QComboBox(fraPorcentajes);
                                  combo->setObjectName(QStringLiteral("cboPorcentaje_%1").arg(numero - 1));
                                  combo->addItems(items);
                                  combo->setCurrentIndex(0);
                                  combo->installEventFilter(this);
                                  // The grid passes 1-based numbers, stored here 0-based.
                                  cboPorcentaje[static_cast<size_t>(numero - 1)] = combo;
                                  return combo;
                                });
  for (int i = 0; i < MAX_NUMERO; ++i) {
    lblNumeroFINAL[static_cast<size_t>(i)] = etiquetas[static_cast<size_t>(i)];
    // The number labels only name the list beside them, so they take no focus and show the plain
    // cursor.
    etiquetas[static_cast<size_t>(i)]->setFocusPolicy(Qt::NoFocus);
    etiquetas[static_cast<size_t>(i)]->setCursor(Qt::ArrowCursor);
    // Numbers above the current game's maximum are hidden together with their list, e.g. with a
    // maximum of 49 only labels and lists 1..49 show.
    const bool visible = i + 1 <= maximoJuego();
    lblNumeroFINAL[static_cast<size_t>(i)]->setVisible(visible);
    cboPorcentaje[static_cast<size_t>(i)]->setVisible(visible);
    // A change updates only the count label; the sum waits for the focus to move, see eventFilter.
    connect(cboPorcentaje[static_cast<size_t>(i)], &QComboBox::currentIndexChanged, this,
            [this] { cboPorcentaje_Click(); });
  }
  auto* filaGrid = new QHBoxLayout;
  filaGrid->addWidget(fraPorcentajes);
  imgININumeros = CrearBotonImagen(this, QStringLiteral("imgININumeros"), Imagen::Limpiar,
                                   QStringLiteral("Inicializa todos los porcentajes"));
  filaGrid->addWidget(imgININumeros, 0, Qt::AlignTop);
  marco->addLayout(filaGrid);

  lblTitNumeros = new QLabel(QStringLiteral("0 Porcentajes de Números Seleccionados"), this);
  lblTitNumeros->setObjectName(QStringLiteral("lblTitNumeros"));
  marco->addWidget(lblTitNumeros);
  auto* filaSuma = new QHBoxLayout;
  filaSuma->addWidget(new QLabel(QStringLiteral("Suma de % Seleccionados :"), this));
  lblSumaPorcentajes = new QLabel(QStringLiteral("0"), this);
  lblSumaPorcentajes->setObjectName(QStringLiteral("lblSumaPorcentajes"));
  filaSuma->addWidget(lblSumaPorcentajes);
  filaSuma->addStretch();
  marco->addLayout(filaSuma);

  CrearFilaGenerar(marco, txtApuestas, cmdGenerar, lblProgressBar);
  marco->addWidget(new QLabel(QStringLiteral("NOTA : Pueden generarse apuestas repetidas."), this));
  marco->addWidget(imgVolver, 0, Qt::AlignRight);

  connect(imgININumeros, &QToolButton::clicked, this, [this] { imgININumeros_Click(); });
  connect(cmdGenerar, &QPushButton::clicked, this, [this] { cmdGenerar_Click(); });
}

// The sum follows a combo when it receives the focus, as the user moves on.
bool frmGeneradorApuestasXPorcentaje::eventFilter(QObject* objeto, QEvent* evento) {
  // Every list has this window as its filter. The event is passed on to the base filter, so the
  // list still receives the focus.
  if (evento->type() == QEvent::FocusIn) SumarPorcentajes();
  return VentanaHerramienta::eventFilter(objeto, evento);
}

PorcentajesGenerador frmGeneradorApuestasXPorcentaje::Porcentajes() const {
  // Value-initialised so slot 0, which the loop never writes, stays 0; slots 1..MAX_NUMERO hold
  // the number's percentage.
  PorcentajesGenerador p{};
  for (int i = 0; i < MAX_NUMERO; ++i)
    p[static_cast<size_t>(i + 1)] = static_cast<int16_t>(cboPorcentaje[static_cast<size_t>(i)]->currentIndex());
  return p;
}

int frmGeneradorApuestasXPorcentaje::ContarPorcentajes() const {
  return vx::ContarPorcentajes(Porcentajes());
}

void frmGeneradorApuestasXPorcentaje::SumarPorcentajes() {
  lblSumaPorcentajes->setText(QString::number(vx::SumarPorcentajes(Porcentajes())));
}

void frmGeneradorApuestasXPorcentaje::cboPorcentaje_Click() {
  lblTitNumeros->setText(QString::number(ContarPorcentajes()) +
                         QStringLiteral(" Porcentajes de Números Seleccionados"));
}

void frmGeneradorApuestasXPorcentaje::imgININumeros_Click() {
  // Each list that changes emits currentIndexChanged, which resets the count label through
  // cboPorcentaje_Click; the sum is refreshed here because no focus event follows.
  for (auto* c : cboPorcentaje) c->setCurrentIndex(0);
  SumarPorcentajes();
}

void frmGeneradorApuestasXPorcentaje::BloquearControles() { HabilitarControles(false); }

void frmGeneradorApuestasXPorcentaje::DesbloquearControles() { HabilitarControles(true); }

void frmGeneradorApuestasXPorcentaje::HabilitarControles(bool activos) {
  // Clearing the percentages while the bets are written would leave the
  // window showing other values than the file holds.
  Habilitar({fraPorcentajes, imgININumeros, cmdGenerar, txtApuestas, imgVolver}, activos);
}

void frmGeneradorApuestasXPorcentaje::cmdGenerar_Click() {
  const TrabajoVentana trabajo(this);
  // Brings the sum label in line with the values passed on just below, since the last list edited
  // may not have lost the focus yet.
  SumarPorcentajes();
  AvisosVentana avisos;
  // The generation calls this with true to lock the window while it works and with false to unlock
  // it.
  avisos.bloquearControles = [this](bool b) { b ? BloquearControles() : DesbloquearControles(); };
  avisos.progreso = Progreso(lblProgressBar);
  GenerarApuestasXPorcentaje(almacen, plataforma, Porcentajes(), txtApuestas->text(), avisos);
}

}  // namespace vx
