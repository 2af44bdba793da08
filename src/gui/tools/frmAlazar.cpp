/*
 * Builds the random-combination window: a button, a count combo filled up to the game's maximum
 * and the inherited back button. A click marks that many random numbers through
 * MarcarNumerosAlazar on the shared Almacen, then runs the optional callback so the caller can
 * redraw.
 */
#include "gui/tools/frmAlazar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "tools/generador_aleatorio.h"

namespace vx {

frmAlazar::frmAlazar(Almacen& almacen_, Plataforma& plataforma_, std::function<void()> alMarcar,
                     QWidget* padre)
    : VentanaHerramienta(almacen_, plataforma_, QStringLiteral("Generar combinación aleatoria"),
                         false, padre),
      alMarcar_(std::move(alMarcar)) {
  setObjectName(QStringLiteral("frmAlazar"));
  auto* marco = new QVBoxLayout(this);
  auto* fila = new QHBoxLayout;
  cmdAlazar = new QPushButton(QStringLiteral("Generar combinación aleatoria"), this);
  cmdAlazar->setObjectName(QStringLiteral("cmdAlazar"));
  cmdAlazar->setToolTip(QStringLiteral("Genera X números al azar"));
  fila->addWidget(cmdAlazar);
  fila->addWidget(new QLabel(QStringLiteral("Números :"), this));
  cboNumeros = CrearComboNumeros(this, maximoJuego());
  fila->addWidget(cboNumeros);
  marco->addLayout(fila);
  marco->addWidget(imgVolver, 0, Qt::AlignRight);
  connect(cmdAlazar, &QPushButton::clicked, this, [this] { cmdAlazar_Click(); });
}

void frmAlazar::cmdAlazar_Click() {
  // The count is the combo index plus one: index 0 asks for 1 number, index 5 for 6.
  MarcarNumerosAlazar(almacen, plataforma, cboNumeros->currentIndex() + 1);
  // The callback may be empty; it is only called when set.
  if (alMarcar_) alMarcar_();
}

}  // namespace vx
