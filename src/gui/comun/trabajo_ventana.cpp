#include "gui/comun/trabajo_ventana.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>

namespace vx {
namespace {

// How deep the work of a window is nested, kept on the window itself.
constexpr char kTrabajos[] = "vx_trabajos";
const QString kNombreGuarda = QStringLiteral("vx_guarda_trabajo");

int Trabajos(const QWidget* ventana) { return ventana->property(kTrabajos).toInt(); }

// Refuses every close of the window while it works, whoever asks: the close
// box, the program, or a window that closes its children.
class GuardaTrabajo : public QObject {
 public:
  explicit GuardaTrabajo(QWidget* ventana) : QObject(ventana) { setObjectName(kNombreGuarda); }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto != parent() || evento->type() != QEvent::Close) return false;
    evento->ignore();
    return true;
  }
};

}  // namespace

TrabajoVentana::TrabajoVentana(QWidget* ventana) : ventana_(ventana) {
  const int trabajos = Trabajos(ventana);
  if (trabajos == 0) ventana->installEventFilter(new GuardaTrabajo(ventana));
  ventana->setProperty(kTrabajos, trabajos + 1);
}

TrabajoVentana::~TrabajoVentana() {
  QWidget* ventana = ventana_.data();
  if (!ventana) return;
  const int trabajos = Trabajos(ventana) - 1;
  ventana->setProperty(kTrabajos, trabajos);
  if (trabajos == 0) delete ventana->findChild<QObject*>(kNombreGuarda, Qt::FindDirectChildrenOnly);
}

QWidget* VentanaTrabajando() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (Trabajos(w) > 0) return w;
  return nullptr;
}

}  // namespace vx
