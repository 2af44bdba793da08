#pragma once
// Opening the settings window of a filter-list row.

class QWidget;

namespace vx {

struct Almacen;
class Plataforma;

// Shows the settings window of filter row `fila` (0..18) modally and returns
// when it closes. Returns false when the row has no window yet. The caller
// rebuilds the row from the store afterwards.
bool AbrirVentanaFiltro(int fila, Almacen& almacen, Plataforma& plataforma, QWidget* padre);

}  // namespace vx
