/*
 * A modal dialog with one checkable button for each hit count from 0 to 6. Every toggle writes 1
 * or 0 straight into the store's aciertosMarcados, so closing the window leaves the buffer exactly
 * as clicked. On the first show, Form_Activate checks the buttons in MinimoAcierto..MaximoAcierto
 * from that buffer and disables the rest. The "all" and "none" images act only on that same range,
 * clamped to 0..6.
 */
#include "gui/filters/frmAciertos.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/almacen.h"
#include "gui/filters/imagenes_filtro.h"

namespace vx {

frmAciertos::frmAciertos(Almacen& almacen, QWidget* padre) : QDialog(padre), almacen_(almacen) {
  setObjectName(QStringLiteral("frmAciertos"));
  setWindowTitle(QStringLiteral("ACIERTOS"));
  setModal(true);

  auto* cuentas = new QHBoxLayout;
  cuentas->setSpacing(4);
  // Index c is the same in lblAciertos and in aciertosMarcados.
  for (int c = 0; c <= 6; ++c) {
    auto* l = new QPushButton(QString::number(c), this);
    l->setObjectName(QStringLiteral("lblAciertos(%1)").arg(c));
    l->setCheckable(true);
    l->setAutoDefault(false);
    l->setFixedSize(34, 30);
    // TabFocus: a click does not move the focus onto the button, but Tab still reaches it.
    l->setFocusPolicy(Qt::TabFocus);
    l->setStyleSheet(QStringLiteral(
        "QPushButton { background: rgb(255,255,255); color: rgb(0,0,0);"
        " border: 1px solid rgb(128,128,128); font-weight: bold; }"
        "QPushButton:checked { background: rgb(0,128,0); color: rgb(255,255,255); }"));
    // A change from code paints and stores exactly as a click does.
    connect(l, &QPushButton::toggled, this, [this, c](bool elegido) { Elegir(c, elegido); });
    lblAciertos[static_cast<size_t>(c)] = l;
    cuentas->addWidget(l);
  }

  imgTodos = CrearBotonImagen(this, QStringLiteral("imgTodos"), Imagen::Todos,
                         QStringLiteral("Selecciona todos los aciertos"));
  imgNinguno = CrearBotonImagen(this, QStringLiteral("imgNinguno"), Imagen::Limpiar,
                           QStringLiteral("Inicializa todos los aciertos"));
  imgVolver = CrearBotonImagen(this, QStringLiteral("imgVolver"), Imagen::Cerrar,
                          QStringLiteral("Cerrar"));
  connect(imgTodos, &QToolButton::clicked, this, &frmAciertos::imgTodos_Click);
  connect(imgNinguno, &QToolButton::clicked, this, &frmAciertos::imgNinguno_Click);
  connect(imgVolver, &QToolButton::clicked, this, &frmAciertos::imgVolver_Click);

  auto* imagenes = new QHBoxLayout;
  imagenes->addWidget(imgTodos);
  imagenes->addWidget(imgNinguno);
  imagenes->addStretch();
  imagenes->addWidget(imgVolver);

  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(cuentas);
  raiz->addLayout(imagenes);
  raiz->setSizeConstraint(QLayout::SetFixedSize);

  bordes_ = new BordesHover(this);
  // Only the close image gets the hover border.
  bordes_->Agregar(imgVolver);
}

QFrame* frmAciertos::ShapeBorde(int i) const { return bordes_->marco(i); }

void frmAciertos::Elegir(int c, bool elegido) {
  // There is no saved copy, so nothing written here is ever rolled back.
  almacen_.aciertosMarcados[static_cast<size_t>(c)] = elegido ? 1 : 0;
}

void frmAciertos::Form_Activate() {
  activado_ = true;
  for (int c = 0; c <= 6; ++c) {
    QPushButton* l = lblAciertos[static_cast<size_t>(c)];
    // Counts outside the offered range are disabled, but their check state and buffer value are
    // left as they were.
    const bool ofrecido = c >= MinimoAcierto && c <= MaximoAcierto;
    if (ofrecido) {
      const bool elegido = almacen_.aciertosMarcados[static_cast<size_t>(c)] == 1;
      l->setChecked(elegido);
      // setChecked emits toggled only on a change, so the value is written explicitly as well; a
      // stored 2, for instance, leaves the button unchecked and becomes 0.
      Elegir(c, elegido);
    }
    l->setEnabled(ofrecido);
  }
}

void frmAciertos::imgTodos_Click() {
  // The range is clamped to the array's bounds: MinimoAcierto -1 with MaximoAcierto 9 acts on
  // counts 0..6.
  for (int c = std::max<int>(MinimoAcierto, 0); c <= std::min<int>(MaximoAcierto, 6); ++c) {
    lblAciertos[static_cast<size_t>(c)]->setChecked(true);
    // Written explicitly, because a button that is already checked emits no toggled signal.
    Elegir(c, true);
  }
}

void frmAciertos::imgNinguno_Click() {
  for (int c = std::max<int>(MinimoAcierto, 0); c <= std::min<int>(MaximoAcierto, 6); ++c) {
    lblAciertos[static_cast<size_t>(c)]->setChecked(false);
    Elegir(c, false);
  }
}

void frmAciertos::imgVolver_Click() { close(); }

void frmAciertos::showEvent(QShowEvent* evento) {
  // Runs on the first show only, so MinimoAcierto and MaximoAcierto must be set before it; later
  // shows keep the buttons as they are.
  if (!activado_) Form_Activate();
  QDialog::showEvent(evento);
}

}  // namespace vx
