/*
 * Builds the objects the program keeps for its whole run, in a fixed order: the store, then the
 * desktop layer, then the main window over both. When no platform is passed in, the real Qt layer
 * is created here and given the main window as its parent. The main window's service hooks and
 * each tool window's connections are then bound to the same store and platform, so every window
 * shares one store.
 */
#include "gui/aplicacion.h"

#include "core/almacen.h"
#include "gui/comun/escritorio.h"
#include "gui/filters/frmFiltroSORTEOSANTERIORES.h"
#include "gui/main/frmPrincipal.h"
#include "gui/processing/frmReduccion.h"
#include "gui/processing/frmVentanaProceso.h"
#include "gui/results/frmEscrutar.h"
#include "gui/results/frmMultiEscrutinioMenu.h"
#include "gui/tools/frmAlgebra.h"
#include "gui/tools/frmEstadisticas.h"
#include "gui/tools/conectar_generadores.h"
#include "platform/qt/plataforma_qt.h"

namespace vx {

Aplicacion::Aplicacion(std::unique_ptr<Plataforma> plataforma)
    : almacen_(std::make_unique<Almacen>()), plataforma_(std::move(plataforma)) {
  // Called before any window exists, so every window created afterwards already carries the
  // program's icon.
  IdentificarEnEscritorio();
  // Stays null when a platform was passed in, so only a Qt layer created here gets the main window
  // as its parent.
  PlataformaQt* real = nullptr;
  if (!plataforma_) {
    auto qt = std::make_unique<PlataformaQt>();
    real = qt.get();
    plataforma_ = std::move(qt);
  }
  principal_ = std::make_unique<frmPrincipal>(*almacen_, *plataforma_);
  // Done afterwards because the main window needs the platform at construction, while the
  // platform's parent needs the window.
  if (real) real->setVentanaPadre(principal_.get());

  frmPrincipal* principal = principal_.get();
  // The hooks are stored in the main window, which this object owns, so the captured pointers
  // outlive every call.
  principal->servicios.ventanaReduccion = [this, principal] {
    MostrarReduccion(*almacen_, *plataforma_, principal,
                     [principal] { principal->MostrarListaFiltros(); });
  };
  principal->servicios.ventanaProceso = [this, principal] {
    return MostrarVentanaProceso(*almacen_, *plataforma_, principal,
                                 [principal] { principal->MostrarContadores(); });
  };
  // Each call hooks one tool window into the main window's menus, using the same store and
  // platform.
  ConectarResultados(*principal, *almacen_, *plataforma_);
  ConectarAlgebra(*principal, *almacen_, *plataforma_);
  ConectarPremios(*principal, *almacen_, *plataforma_);
  ConectarGeneradores(*principal, *almacen_, *plataforma_);
  ConectarEstadisticas(*principal, *almacen_, *plataforma_);
}

Aplicacion::~Aplicacion() {
  // The download hook of the previous-draws window is program-wide: it leaves
  // with the application that installed it.
  frmFiltroSORTEOSANTERIORES::cargarHistorico() = nullptr;
}

}  // namespace vx
