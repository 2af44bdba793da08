#pragma once
// Opening the settings window of a filter-list row.

#include <functional>
#include <memory>

class QWidget;

namespace vx {

struct Almacen;
class Plataforma;
class VentanaFiltro;

inline const char* const AVISO_FILTRO_EURODREAMS = "AVISO: FILTRO NO PERMITIDO PARA EL JUEGO EURODREAMS";

// A new settings window of filter row `fila`, or null when the row has none yet.
std::unique_ptr<VentanaFiltro> CrearVentanaFiltro(int fila, Almacen& almacen,
                                                  Plataforma& plataforma, QWidget* padre);

// Shows the settings window of filter row `fila` (0..18) modally and returns
// when it closes. Returns false when the row has no window yet. While it is
// open, `filaCambiada` runs each time the window sets the row's state, so the
// caller can show it at once; the caller rebuilds the row from the store
// afterwards too. Opening marks the Base unsaved; a row that does not apply to
// EURODREAMS shows the warning and opens nothing while that game is chosen
// (true is returned: the row was handled).
bool AbrirVentanaFiltro(int fila, Almacen& almacen, Plataforma& plataforma, QWidget* padre,
                        const std::function<void()>& filaCambiada = {});

}  // namespace vx
