#include "gui/comun/trabajo_ventana.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QWidget>

namespace vx {
namespace {

const QString kNombreGuarda = QStringLiteral("vx_guarda_trabajo");

// Refuses every close of the window while it works, whoever asks: the close
// box, the program, or a window that closes its children. A window works as
// long as one of these stands among its children.
class GuardaTrabajo : public QObject {
 public:
  explicit GuardaTrabajo(QWidget* ventana) : QObject(ventana) {
    setObjectName(kNombreGuarda);
    ventana->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto != parent() || evento->type() != QEvent::Close) return false;
    evento->ignore();
    return true;
  }
};

bool Utilizable(const QWidget* control) {
  return control && control->isVisible() && control->isEnabled() &&
         control->focusPolicy() != Qt::NoFocus;
}

}  // namespace

TrabajoVentana::TrabajoVentana(QWidget* ventana)
    : guarda_(new GuardaTrabajo(ventana)), ventana_(ventana), focoAntes_(ventana->focusWidget()) {}

TrabajoVentana::~TrabajoVentana() {
  delete guarda_.data();
  if (ventana_ && !VentanaTrabaja(ventana_)) DevolverFoco(ventana_, focoAntes_);
}

void DevolverFoco(QWidget* ventana, QWidget* focoAntes) {
  if (Utilizable(ventana->focusWidget())) return;
  if (Utilizable(focoAntes) && focoAntes->window() == ventana) {
    focoAntes->setFocus(Qt::OtherFocusReason);
    return;
  }
  // The first control of the tab order that can take the focus.
  for (QWidget* w = ventana->nextInFocusChain(); w && w != ventana; w = w->nextInFocusChain()) {
    if (w->window() == ventana && Utilizable(w) && (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

bool VentanaTrabaja(const QWidget* ventana) {
  return ventana && ventana->findChild<QObject*>(kNombreGuarda, Qt::FindDirectChildrenOnly);
}

QWidget* VentanaTrabajando() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (VentanaTrabaja(w)) return w;
  return nullptr;
}

void MostrarControl(QWidget* control, bool visible, QWidget* caja) {
  QWidget* visto = caja ? caja : control;
  if (visible) {
    visto->show();
    control->setEnabled(true);
  } else {
    control->setEnabled(false);
    visto->hide();
  }
}

}  // namespace vx
