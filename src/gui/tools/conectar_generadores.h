#pragma once

namespace vx {

struct Almacen;
class Plataforma;
class frmPrincipal;

// Fills the main window's hooks of the random marks ("Pronóstico Aleatorio"),
// the two bet generators, own systems and the ticket viewer.
void ConectarGeneradores(frmPrincipal& principal, Almacen& almacen, Plataforma& plataforma);

}  // namespace vx
