#pragma once
// The settings report "VELTRAMIX_INFORME.txt": the program and game, the
// Base's name, the number of bets, the marked numbers and reintegros or sueños
// laid out like the paper ticket, the imported bet file, and the settings of
// every active filter, one section per filter in list order. The reduction
// settings are not part of it.

#include <QString>

namespace vx {

struct Almacen;
class Plataforma;

// The text of the report, every line ended by CRLF; the writer adds one more,
// so the file ends with an empty line.
QString TextoInformeFiltros(const Almacen& almacen);
// Writes "VELTRAMIX_INFORME.txt" and opens it; false when the writer failed
// (it has told the user).
bool InformeFiltros(const Almacen& almacen, Plataforma& plataforma);

}  // namespace vx
