#pragma once
// Opening the settings window of a filter-list row.

#include <memory>

class QWidget;

namespace vx {

struct Almacen;
class Plataforma;
class VentanaFiltro;

inline const char* const AVISO_FILTRO_EURODREAMS = "AVISO: FILTRO NO PERMITIDO PARA EL JUEGO EURODREAMS";

// True for the rows whose filter does not apply to EURODREAMS (5, 11, 12, 13, 17).
bool FilaNoPermitidaEuroDreams(int fila);

// A new settings window of filter row `fila`, or null when the row has none yet.
std::unique_ptr<VentanaFiltro> CrearVentanaFiltro(int fila, Almacen& almacen,
                                                  Plataforma& plataforma, QWidget* padre);

// Shows the settings window of filter row `fila` (0..18) modally and returns
// when it closes. Returns false when the row has no window yet. The caller
// rebuilds the row from the store afterwards. Opening marks the Base unsaved;
// a row that does not apply to EURODREAMS shows the warning and opens nothing
// while that game is chosen (true is returned: the row was handled).
bool AbrirVentanaFiltro(int fila, Almacen& almacen, Plataforma& plataforma, QWidget* padre);

}  // namespace vx
