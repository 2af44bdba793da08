// The rules of the group, position, history and valuation filters remove
// nothing until they are written; each then moves to its own file under
// groups/ and leaves this one, built on the walk of marco_regla.h (one
// RecorrerApuestas per group in use for the rules made of groups).

#include "filters/reglas.h"

namespace vx {

int32_t AplicarFiltroGRUPOS(Almacen&, Plataforma&) { return 0; }
int32_t AplicarFiltroGRURELACIONADOS(Almacen&, Plataforma&) { return 0; }
int32_t AplicarFiltroPOSICIONES(Almacen&, Plataforma&) { return 0; }
int32_t AplicarFiltroSORTEOSANTERIORES(Almacen&, Plataforma&) { return 0; }
int32_t AplicarFiltroVALORACIONES(Almacen&, Plataforma&) { return 0; }
int32_t AplicarFiltroCR(Almacen&, Plataforma&) { return 0; }
int32_t AplicarFiltroGRUPOSENTRELIMITES(Almacen&, Plataforma&) { return 0; }

}  // namespace vx
