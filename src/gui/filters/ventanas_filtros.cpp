#include "gui/filters/ventanas_filtros.h"

namespace vx {

bool AbrirVentanaFiltro(int fila, Almacen& almacen, Plataforma& plataforma, QWidget* padre) {
  (void)fila;
  (void)almacen;
  (void)plataforma;
  (void)padre;
  return false;
}

}  // namespace vx
