#pragma once
// The rule of each filter of the list. Every rule walks the bets of `apuestas`
// (index form) that no earlier rule removed, flags in `apuestaEliminada` the
// ones it rejects and returns how many it flagged in this call. Bets always
// hold six numbers here, so the rules take no count of numbers per bet.

#include <cstddef>
#include <cstdint>

namespace vx {

struct Almacen;
class Plataforma;

using ReglaFiltro = int32_t (*)(Almacen&, Plataforma&);

// Count rules.
int32_t AplicarFiltroALTOSBAJOS(Almacen& almacen, Plataforma& plataforma);
int32_t AplicarFiltroDECENAS(Almacen& almacen, Plataforma& plataforma);
int32_t AplicarFiltroHOMOLOGOS(Almacen& almacen, Plataforma& plataforma);
int32_t AplicarFiltroPARESIMPARES(Almacen& almacen, Plataforma& plataforma);
int32_t AplicarFiltroSEGUIDOS(Almacen& almacen, Plataforma& plataforma);
int32_t AplicarFiltroTERMINACIONES(Almacen& almacen, Plataforma& plataforma);
// Ticket-geometry and interval rules.
int32_t AplicarFiltroDISTANCIAS(Almacen& almacen, Plataforma& plataforma);
int32_t AplicarFiltroSUMAS(Almacen& almacen, Plataforma& plataforma);
int32_t AplicarFiltroEXTERIORES(Almacen& almacen, Plataforma& plataforma);
int32_t AplicarFiltroSUPERIORES(Almacen& almacen, Plataforma& plataforma);
int32_t AplicarFiltroCOLINDANTES(Almacen& almacen, Plataforma& plataforma);
int32_t AplicarFiltroSUMASPORTRIOS(Almacen& almacen, Plataforma& plataforma);
// Group, position, history and valuation rules.
int32_t AplicarFiltroGRUPOS(Almacen& almacen, Plataforma& plataforma);
int32_t AplicarFiltroGRURELACIONADOS(Almacen& almacen, Plataforma& plataforma);
int32_t AplicarFiltroPOSICIONES(Almacen& almacen, Plataforma& plataforma);
int32_t AplicarFiltroSORTEOSANTERIORES(Almacen& almacen, Plataforma& plataforma);
int32_t AplicarFiltroVALORACIONES(Almacen& almacen, Plataforma& plataforma);
int32_t AplicarFiltroCR(Almacen& almacen, Plataforma& plataforma);
int32_t AplicarFiltroGRUPOSENTRELIMITES(Almacen& almacen, Plataforma& plataforma);

// The draws of the history that a previous-draws group consults: the run of
// draws from draw (desdeAnio, desdeNumero) to draw (hastaAnio, hastaNumero),
// both included, a draw placed by its year first and then its number (which
// can pass 999); on weekday `dia` only, unless it is 0. The number bounds
// apply in the first and last years only, not inside every year as in a
// ConsultaSorteos.
struct TramoSorteos {
  int desdeAnio, desdeNumero, hastaAnio, hastaNumero, dia;
  // Draw l of the history; l lies within all four of its arrays.
  bool Contiene(const Almacen& almacen, size_t l) const;
};

// The rule of filter-list row `fila` (0..18); nullptr for any other row.
ReglaFiltro ReglaDeFila(int fila);

}  // namespace vx
