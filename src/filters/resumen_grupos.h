#pragma once
// The detail of the five group-type rows of the filter list: how many of the
// filter's groups are in use, "k de N".

#include <QString>

namespace vx {

struct Almacen;

// nombre: "GRUPOS DE NUMEROS", "GRUPOS RELACIONADOS", "SORTEOS ANTERIORES",
// "VALORACIONES" or "GRUPOS ENTRE LIMITES", compared exactly. Any other text
// gives the empty text.
QString ResumirCondicionesFiltro(const Almacen& almacen, const QString& nombre);

}  // namespace vx
