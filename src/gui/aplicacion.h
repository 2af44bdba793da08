#pragma once
// What the program owns for its whole run: the store, the desktop layer and
// the main window. main() is a thin shell around it, and window tests build
// one with a fake desktop in place of the real one.

#include <memory>

#include "platform/api/plataforma.h"

namespace vx {

struct Almacen;
class frmPrincipal;

class Aplicacion {
 public:
  // With no platform given, the real desktop is used.
  explicit Aplicacion(std::unique_ptr<Plataforma> plataforma = nullptr);
  ~Aplicacion();

  Almacen& almacen() { return *almacen_; }
  Plataforma& plataforma() { return *plataforma_; }
  frmPrincipal& ventanaPrincipal() { return *principal_; }

 private:
  std::unique_ptr<Almacen> almacen_;
  std::unique_ptr<Plataforma> plataforma_;
  std::unique_ptr<frmPrincipal> principal_;
};

}  // namespace vx
