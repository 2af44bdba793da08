#include "filters/motor_filtros.h"

#include "core/almacen.h"

namespace vx {

int32_t AplicarFiltroFila(int fila, Almacen& almacen, Plataforma& plataforma) {
  (void)fila;
  (void)almacen;
  (void)plataforma;
  return 0;
}

}  // namespace vx
