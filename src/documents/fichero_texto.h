#pragma once
// The text bet files users bring from elsewhere: one bet per line as
// "010203040506", "01,02,03,04,05,06" or "01 02 03 04 05 06", optionally with a
// seventh value ("+07" or one more item). The first line decides the layout
// for the whole file and is read again as a bet line. Lines shorter than 12
// characters are skipped; one bad bet line among the bets kept refuses the
// whole file.
//
// Both importers fill rows 1..n of `destino` (dimensioned from the file's
// length; row 0 unused), return n, report progress every 10000 bets, keep at
// most `tope` bets, and on any failure show "ERROR AL IMPORTAR EL FICHERO,
// FICHERO NO IMPORTADO (...)" and return 0. A file that goes on past the
// `tope`-th bet with another line that is not skipped (a bet, or a line that
// fails as one, which is not read) keeps the first `tope` bets and shows
// "SOLO SE PUEDEN IMPORTAR <tope> APUESTAS"; a file of exactly `tope` bets,
// blank or short lines after them included, shows nothing. Lines may end in
// CR LF, LF or CR.

#include <QString>
#include <cstdint>

#include "core/almacen.h"
#include "documents/lectura_apuestas.h"

namespace vx {

class Plataforma;

// Six numbers 1..maxNumeroJuego ascending and a seventh value: 0..9 for
// PRIMITIVA, 1..5 for every other game.
int32_t ImportarASCIIConReintegros(const Almacen& almacen, Plataforma& plataforma,
                                   const QString& ruta, TablaApuestas& destino,
                                   const ProgresoApuestas& progreso = {},
                                   int64_t tope = TOTAL_COMBINACIONES);

// Six numbers 1..49 ascending for every game; anything after them is ignored
// and column 7 stays 0. Also the reader of files of drawn combinations.
int32_t ImportarASCIISinReintegros(const Almacen& almacen, Plataforma& plataforma,
                                   const QString& ruta, TablaApuestas& destino,
                                   const ProgresoApuestas& progreso = {},
                                   int64_t tope = TOTAL_COMBINACIONES);

}  // namespace vx
