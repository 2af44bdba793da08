#pragma once
// Set operations on two bet systems loaded from bet files: sort system 1 by
// combination rank, direct sum, sum without repeats, common bets and
// difference. Two bets are the same when their six numbers are; the seventh
// column plays no part, and the result holds six numbers per bet (column 7 0).
//
// The three set operations never compare bets with one another: every bet is
// reduced to its rank in the 6-of-49 space and marked in a table with one
// entry per rank, and one walk over the ranks in increasing order yields the
// result already sorted and without repeats.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/almacen.h"
#include "documents/lectura_apuestas.h"

namespace vx {

class Plataforma;

// The option buttons of the algebra window, in their order.
enum class OperacionAlgebra : int {
  Ordenar = 0,
  SumarDirecto = 1,
  SumarSinRepetidas = 2,
  Interseccion = 3,
  Restar = 4,
};
inline constexpr int NUM_OPERACIONES_ALGEBRA = 5;

// The labels beside the option buttons, by operation.
extern const QStringList TEXTOS_OPERACIONES_ALGEBRA;
// The sort orders, by index of the order selector.
inline const QString TEXTO_ASCENDENTE = QStringLiteral("Ascendente");
inline const QString TEXTO_DESCENDENTE = QStringLiteral("Descendente");

// A system: bets in rows 1..numApuestas, columns 1..6 ascending.
struct SistemaAlgebra {
  TablaApuestas apuestas;
  int32_t numApuestas = 0;
  // How many bets hold each number 1..49.
  Desde1<int32_t, MAX_NUMERO> aparicionesNumero{};

  // Different numbers the bets use.
  int numerosDistintos() const;
  void borrar();
};

struct ResultadoAlgebra {
  TablaApuestas apuestas;  // rows 1..numApuestas; column 7 stays 0
  int32_t numApuestas = 0;
  QStringList lineas;      // the report lines of the operation
};

// Reads a bet file into `sistema` (the encrypted reader for "VTX", else the
// text reader of six numbers), orders every bet's numbers and counts them.
// Returns the count; 0 after the reader's own message. The system is emptied
// first, so a refused file leaves it not loaded.
int32_t CargarSistemaAlgebra(const Almacen& almacen, Plataforma& plataforma, const QString& ruta,
                             SistemaAlgebra& sistema, const ProgresoApuestas& progreso = {});

// The rank of a bet's six numbers in the 6-of-49 space; 0 when they are not
// six different numbers 1..49 in ascending order (such a bet has no rank).
int32_t RangoApuesta(const uint8_t* seisNumeros);

// Sorts entries 1..n of `rangos` in blocks of `bloque` entries, then merges
// the blocks, handing control to the window system between the steps, so a
// system of millions of bets never holds the program for the whole sort.
void OrdenarRangosPorBloques(std::vector<int32_t>& rangos, int64_t n, bool descendente,
                             Plataforma& plataforma, int64_t bloque = int64_t{1} << 20);

// Runs `operacion` on systems 1 and 2 and replaces `resultado` wholesale.
// `descendente` is the sort's order. Hands control to the window system at
// intervals so that the largest systems leave the program responsive.
// Memory for the rank table and the result may run out: std::bad_alloc then
// leaves `resultado` empty.
void EjecutarOperacionAlgebra(OperacionAlgebra operacion, const SistemaAlgebra& sistema1,
                              const SistemaAlgebra& sistema2, bool descendente,
                              ResultadoAlgebra& resultado, Plataforma& plataforma);

// The checks and the save dialog before the result is written: "" when
// nothing is to be written, after the message that says why (no result since
// the last change, or a result of 0 bets) or after a cancelled dialog.
// `resultadoVigente` is false while the results box is empty. The path comes
// back with the extension ".VTX".
QString PedirRutaResultadoAlgebra(Almacen& almacen, Plataforma& plataforma,
                                  const ResultadoAlgebra& resultado, bool resultadoVigente);

// Writes the result as an encrypted bet file with header "0"; every bet ends
// in "+00". The writer reports its own failure.
bool GuardarResultadoAlgebra(Plataforma& plataforma, const QString& ruta,
                             const ResultadoAlgebra& resultado,
                             const ProgresoApuestas& progreso = {});

}  // namespace vx
