/*
 * Fills the main window's generator hooks with lambdas that each build a fresh modal window and
 * run it until it closes. The lambdas capture the main window by pointer and the store and
 * platform by reference, so all three must outlive the hooks. Only the random-marks window gets an
 * extra callback into the main window.
 */
#include "gui/tools/conectar_generadores.h"

#include "gui/main/frmPrincipal.h"
#include "gui/tools/frmAlazar.h"
#include "gui/tools/frmGeneradorApuestas.h"
#include "gui/tools/frmGeneradorApuestasXPorcentaje.h"
#include "gui/tools/frmSistemasPropios.h"
#include "gui/tools/frmVisualizar.h"

namespace vx {
namespace {

// Each show builds the window afresh, so it starts empty and takes the game
// current at that moment.
template <class Ventana>
void Mostrar(frmPrincipal* principal, Almacen& almacen, Plataforma& plataforma) {
  Ventana ventana(almacen, plataforma, principal);
  ventana.exec();
}

}  // namespace

void ConectarGeneradores(frmPrincipal& principal, Almacen& almacen, Plataforma& plataforma) {
  frmPrincipal* p = &principal;
  principal.servicios.ventanaAlazar = [p, &almacen, &plataforma] {
    // The callback lets this window refresh the main window's marks and then its counters.
    frmAlazar ventana(
        almacen, plataforma,
        [p] {
          p->MostrarMarcas();
          p->MostrarContadores();
        },
        p);
    ventana.exec();
  };
  principal.ventanasMenu.generadorApuestas = [p, &almacen, &plataforma] {
    Mostrar<frmGeneradorApuestas>(p, almacen, plataforma);
  };
  principal.ventanasMenu.generadorApuestasXPorcentaje = [p, &almacen, &plataforma] {
    Mostrar<frmGeneradorApuestasXPorcentaje>(p, almacen, plataforma);
  };
  principal.ventanasMenu.sistemasPropios = [p, &almacen, &plataforma] {
    Mostrar<frmSistemasPropios>(p, almacen, plataforma);
  };
  principal.ventanasMenu.visualizar = [p, &almacen, &plataforma] {
    Mostrar<frmVisualizar>(p, almacen, plataforma);
  };
}

}  // namespace vx
