#include "gui/aplicacion.h"

#include "core/almacen.h"
#include "gui/main/frmPrincipal.h"
#include "platform/qt/plataforma_qt.h"

namespace vx {

Aplicacion::Aplicacion(std::unique_ptr<Plataforma> plataforma)
    : almacen_(std::make_unique<Almacen>()), plataforma_(std::move(plataforma)) {
  PlataformaQt* real = nullptr;
  if (!plataforma_) {
    auto qt = std::make_unique<PlataformaQt>();
    real = qt.get();
    plataforma_ = std::move(qt);
  }
  principal_ = std::make_unique<frmPrincipal>(*almacen_, *plataforma_);
  if (real) real->setVentanaPadre(principal_.get());
}

Aplicacion::~Aplicacion() = default;

}  // namespace vx
