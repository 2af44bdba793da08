#pragma once
// The main window's summary of the last calculation ("VELTRAMIX_RESUMEN.txt":
// totals and the bets each active filter removed) and the listing of the final
// bets ("VELTRAMIX_TEMP.txt", one packed line per bet). Each report is built as
// text by a pure function and written by the one report writer.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace vx {

struct Almacen;
class Plataforma;

// The name a report gives the filter of list row `fila` (0..18):
// "BAJOS Y ALTOS", "EXTERIORES/INTERIORES", ...; empty for any other row.
QString NombreFiltroInforme(int fila);

// The text of "VELTRAMIX_RESUMEN.txt", every line ended by CRLF; the writer
// adds one more, so the file ends with an empty line.
QString TextoInformeApuestasEliminadas(const Almacen& almacen);
// Writes "VELTRAMIX_RESUMEN.txt" and opens it; false when the writer failed
// (it has told the user).
bool InformeApuestasEliminadas(const Almacen& almacen, Plataforma& plataforma);

// The first `n` final bets, each as its six numbers "00" packed in 12
// characters, lines joined by CRLF: the writer's extra CRLF ends the last one,
// so the file holds exactly one line per bet.
QByteArray TextoApuestasFinales(const Almacen& almacen, int64_t n);
// "VELTRAMIX_TEMP.txt" with the final bets counted by the reduced counter.
// Refuses with no bets; above UMBRAL_AVISO_APUESTAS asks first. True when the
// file was written and opened.
bool MostrarApuestasBlocNotas(const Almacen& almacen, Plataforma& plataforma);

}  // namespace vx
