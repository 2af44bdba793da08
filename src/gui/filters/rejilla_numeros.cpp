/*
 * Builds the 49-label number grid and moves marked states between the labels and a caller's flag
 * array indexed by number 1..49. The constructor fixes which labels are visible and enabled from
 * the store. Dibujar is the single place that sets a label's state and look, and Refrescar,
 * Limpiar and Pulsar all go through it.
 */
#include "gui/filters/rejilla_numeros.h"

#include <QGridLayout>

#include "core/almacen.h"
#include "gui/main/etiqueta_pulsable.h"

namespace vx {
namespace {

const QString kMarcado = QStringLiteral(
    "QLabel { background-color: rgb(255,0,0); color: rgb(255,255,255); font-weight: bold; }");
const QString kDesmarcado = QStringLiteral(
    "QLabel { background: transparent; color: rgb(255,0,0); font-weight: bold; }"
    "QLabel:disabled { color: rgb(200,160,160); }");

}  // namespace

bool EsEuroDreams(const Almacen& almacen) {
  return almacen.tipoJuego == QLatin1String("EURODREAMS");
}

RejillaNumeros::RejillaNumeros(const Almacen& almacen, const QString& nombre, QWidget* padre)
    : QWidget(padre) {
  auto* rejilla = new QGridLayout(this);
  rejilla->setContentsMargins(2, 2, 2, 2);
  rejilla->setSpacing(1);
  const bool ochoFilas = EsEuroDreams(almacen);
  for (int i = 0; i < MAX_NUMERO; ++i) {
    const int numero = i + 1;
    auto* l = new EtiquetaPulsable(QString::number(numero), this);
    l->setObjectName(QStringLiteral("%1(%2)").arg(nombre).arg(i));
    l->setAlignment(Qt::AlignCenter);
    l->setFixedSize(24, 19);
    l->setStyleSheet(kDesmarcado);
    // Numbers above the game's maximum are built but hidden, so all 49 array slots are always
    // filled.
    l->setVisible(numero <= almacen.maxNumeroJuego);
    // numeroMarcado is indexed by number, not by label index, so label 0 reads slot 1.
    l->setEnabled(almacen.numeroMarcado[static_cast<size_t>(numero)] != 0);
    connect(l, &EtiquetaPulsable::pulsada, this, [this, i] { Pulsar(i); });
    const Celda c = CeldaNumero(numero, ochoFilas);
    rejilla->addWidget(l, c.fila, c.columna);
    lblNumero[static_cast<size_t>(i)] = l;
  }
}

void RejillaNumeros::Dibujar(int i, bool marcado) {
  marcados_[static_cast<size_t>(i)] = marcado;
  EtiquetaPulsable* l = lblNumero[static_cast<size_t>(i)];
  l->setStyleSheet(marcado ? kMarcado : kDesmarcado);
  l->setAccessibleDescription(marcado ? QStringLiteral("marcado") : QString());
}

void RejillaNumeros::Refrescar(uint8_t* banderas) {
  for (int i = 0; i < MAX_NUMERO; ++i) {
    // Flags use index i + 1; slot 0 is neither read nor written.
    uint8_t& b = banderas[i + 1];
    if (b == 1 && lblNumero[static_cast<size_t>(i)]->isEnabled()) {
      Dibujar(i, true);
    } else {
      // A flag for a number whose label is disabled is cleared in the caller's array: a 1 at slot
      // 7 with label 6 disabled becomes 0.
      b = 0;
      Dibujar(i, false);
    }
  }
}

void RejillaNumeros::Guardar(uint8_t* banderas) const {
  for (int i = 0; i < MAX_NUMERO; ++i) banderas[i + 1] = marcados_[static_cast<size_t>(i)] ? 1 : 0;
}

void RejillaNumeros::Limpiar() {
  // Clears only the shown state; the caller's flags change on the next Guardar.
  for (int i = 0; i < MAX_NUMERO; ++i) Dibujar(i, false);
}

void RejillaNumeros::Pulsar(int i) {
  // Clicks on disabled labels or outside 0..48 are ignored and emit nothing.
  if (i < 0 || i >= MAX_NUMERO || !lblNumero[static_cast<size_t>(i)]->isEnabled()) return;
  Dibujar(i, !marcado(i));
  emit numeroPulsado(i);
}

}  // namespace vx
