#pragma once
// "VELTRAMIX_PREMIOS.txt": the bets grouped into paper tickets, one line per
// ticket holding a bet of three or more hits, one cell per bet.

#include <QByteArray>
#include <cstdint>

#include "core/tabla_apuestas.h"

namespace vx {

struct Almacen;
class Plataforma;

// The report's text (CR LF line ends) for rows 1..n of `apuestas` against the
// store's winning combination, in tickets of the game's size. Ticket numbers
// take six characters, more when they need them.
QByteArray TextoBoletosPremiados(const Almacen& almacen, const TablaApuestas& apuestas, int64_t n);

// Writes the report and opens it in the editor; false (after the shared
// report message) when it could not be written or opened.
bool InformeBoletosPremiados(const Almacen& almacen, Plataforma& plataforma,
                             const TablaApuestas& apuestas, int64_t n);

}  // namespace vx
