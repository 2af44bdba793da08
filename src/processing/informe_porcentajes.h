#pragma once
// The percentages report of the processing window ("VELTRAMIX_ANALISIS.txt"):
// the per-number cells exactly as the window shows them, laid out like the
// ticket.

#include <QString>

#include "core/almacen.h"

namespace vx {

class Plataforma;

// What the window's percentage grid shows: cell n (1..49) holds `texto[n]`
// (empty before any percentage was shown) and is visible when `visible[n]`.
struct CeldasPorcentajes {
  QString titulo;  // the frame's caption
  Desde1<QString, MAX_NUMERO> texto{};
  Desde1<bool, MAX_NUMERO> visible{};
};

// The report text. PRIMITIVA and BONOLOTO: a heading line with 10, 20, 30 and
// 40, then nine lines q + 1, q + 11, ..., q + 41; EURODREAMS: eight lines of
// five two-digit numbers. Lines end in "\n" (the report writer makes them CRLF).
QString TextoInformePorcentajes(const QString& tipoJuego, const CeldasPorcentajes& celdas);

// Writes the report and opens it in the text editor; reports its own failure.
bool InformePorcentajes(Plataforma& plataforma, const QString& tipoJuego,
                        const CeldasPorcentajes& celdas);

}  // namespace vx
