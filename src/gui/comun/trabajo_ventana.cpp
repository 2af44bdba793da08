#include "gui/comun/trabajo_ventana.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>

namespace vx {
namespace {

// Dynamic properties of the working window: how deep its work is nested, and
// whether somebody asked to delete it meanwhile.
constexpr char kTrabajos[] = "vx_trabajos";
constexpr char kBorrarAlTerminar[] = "vx_borrar_al_terminar";
const QString kNombreGuarda = QStringLiteral("vx_guarda_trabajo");

int Trabajos(const QWidget* ventana) { return ventana->property(kTrabajos).toInt(); }

// Stands in front of the window's own handlers while it works.
class GuardaTrabajo : public QObject {
 public:
  explicit GuardaTrabajo(QWidget* ventana) : QObject(ventana) { setObjectName(kNombreGuarda); }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto != parent()) return false;
    if (evento->type() == QEvent::Close) {
      evento->ignore();
      return true;
    }
    if (evento->type() == QEvent::DeferredDelete) {
      objeto->setProperty(kBorrarAlTerminar, true);
      return true;
    }
    return false;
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
  if (trabajos > 0) return;
  delete ventana->findChild<QObject*>(kNombreGuarda, Qt::FindDirectChildrenOnly);
  if (ventana->property(kBorrarAlTerminar).toBool()) {
    ventana->setProperty(kBorrarAlTerminar, QVariant());
    ventana->deleteLater();
  }
}

QWidget* VentanaTrabajando() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (Trabajos(w) > 0) return w;
  return nullptr;
}

}  // namespace vx
