#include "gui/main/frmPrincipal.h"

#include "core/almacen.h"
#include "platform/api/plataforma.h"

namespace vx {

frmPrincipal::frmPrincipal(Almacen& almacen, Plataforma& plataforma, QWidget* parent)
    : QMainWindow(parent), almacen_(almacen), plataforma_(plataforma) {
  setObjectName(QStringLiteral("frmPrincipal"));
  resize(1024, 720);
  Form_Load();
}

void frmPrincipal::Form_Load() {
  almacen_.enProceso = false;
  almacen_.baseGuardada = true;
  almacen_.combinacionGanadora.fill(0);
  almacen_.complementarioGanador = 0;
  almacen_.InicializarFiltros();
  // A new Base is started at once: its name is the placeholder until saved.
  almacen_.nombreBase = QStringLiteral("Sin guardar.xml");
  ActualizarTitulo();
}

void frmPrincipal::ActualizarTitulo() { setWindowTitle(TituloPrincipal(almacen_)); }

}  // namespace vx
