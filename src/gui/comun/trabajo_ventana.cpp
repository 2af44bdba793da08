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

}  // namespace

TrabajoVentana::TrabajoVentana(QWidget* ventana) : guarda_(new GuardaTrabajo(ventana)) {}

TrabajoVentana::~TrabajoVentana() { delete guarda_.data(); }

QWidget* VentanaTrabajando() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->findChild<QObject*>(kNombreGuarda, Qt::FindDirectChildrenOnly)) return w;
  return nullptr;
}

}  // namespace vx
