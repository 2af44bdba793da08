#pragma once
// The percentages report of the processing window ("VELTRAMIX_ANALISIS.txt"):
// the per-number cells exactly as the window shows them, laid out like the
// ticket.

#include <QString>
#include <functional>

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

// One entry of a ticket-shaped report: the label, a blank and the value padded
// to 10 characters; an empty value gives the label, " --" and 8 blanks.
QString EntradaInformeBoleto(const QString& etiqueta, const QString& valor);

// The number lines of a ticket-shaped report, each ended by "\n". PRIMITIVA
// and BONOLOTO: 12 blanks and the entries of 10, 20, 30 and 40, then nine
// lines q, q + 10, ..., q + 40; EURODREAMS: eight lines of five numbers.
// `entrada(n)` is the whole entry of number n ("" leaves it out).
QString LineasInformeBoleto(bool eurodreams, const std::function<QString(int)>& entrada);

// The report text. PRIMITIVA and BONOLOTO: a heading line with 10, 20, 30 and
// 40, then nine lines q + 1, q + 11, ..., q + 41; EURODREAMS: eight lines of
// five two-digit numbers. Lines end in "\n" (the report writer makes them CRLF).
QString TextoInformePorcentajes(const QString& tipoJuego, const CeldasPorcentajes& celdas);

// Writes the report and opens it in the text editor; reports its own failure.
bool InformePorcentajes(Plataforma& plataforma, const QString& tipoJuego,
                        const CeldasPorcentajes& celdas);

}  // namespace vx
