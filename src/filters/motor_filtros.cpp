#include "filters/motor_filtros.h"

#include <array>

#include "core/almacen.h"
#include "filters/reglas.h"

namespace vx {

ReglaFiltro ReglaDeFila(int fila) {
  // In list order: the driver runs the active rows top to bottom, so a bet two
  // filters reject is counted by the upper row.
  static constexpr std::array<ReglaFiltro, NUM_FILTROS> reglas = {
      AplicarFiltroALTOSBAJOS,        // 0
      AplicarFiltroDECENAS,           // 1
      AplicarFiltroDISTANCIAS,        // 2
      AplicarFiltroGRUPOS,            // 3
      AplicarFiltroGRURELACIONADOS,   // 4
      AplicarFiltroHOMOLOGOS,         // 5
      AplicarFiltroPARESIMPARES,      // 6
      AplicarFiltroSEGUIDOS,          // 7
      AplicarFiltroSUMAS,             // 8
      AplicarFiltroTERMINACIONES,     // 9
      AplicarFiltroPOSICIONES,        // 10
      AplicarFiltroEXTERIORES,        // 11
      AplicarFiltroSUPERIORES,        // 12
      AplicarFiltroCOLINDANTES,       // 13
      AplicarFiltroSORTEOSANTERIORES, // 14
      AplicarFiltroSUMASPORTRIOS,     // 15
      AplicarFiltroVALORACIONES,      // 16
      AplicarFiltroCR,                // 17
      AplicarFiltroGRUPOSENTRELIMITES // 18
  };
  if (fila < 0 || fila >= NUM_FILTROS) return nullptr;
  return reglas[fila];
}

int32_t AplicarFiltroFila(int fila, Almacen& almacen, Plataforma& plataforma) {
  const ReglaFiltro regla = ReglaDeFila(fila);
  return regla ? regla(almacen, plataforma) : 0;
}

}  // namespace vx
