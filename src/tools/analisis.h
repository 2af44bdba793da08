#pragma once
// How often each number, and each reintegro or sueño, occurs in the final
// bets, as counts or as percentages of the bets, and the analysis report
// "VELTRAMIX_ANALISIS.txt" laid out like the ticket of the current game.

#include <QString>
#include <array>
#include <cstdint>

#include "core/almacen.h"

namespace vx {

class Plataforma;

struct ConteoAnalisis {
  int32_t apuestas = 0;                              // bets analysed
  Desde1<int32_t, MAX_NUMERO> aparicionesNumero{};   // bets holding number 1..49
  std::array<int32_t, 10> aparicionesReintegro{};   // bets whose column 7 is 0..9
};

// Counts rows 1..numApuestas of `finales` (bounded by the rows it holds).
// A value outside 1..49 in columns 1..6, or outside 0..9 in column 7, is not
// counted.
ConteoAnalisis ContarApariciones(const TablaApuestas& finales, int64_t numApuestas);

// What a value label shows: "" for a count of 0; otherwise the count, or its
// share of `apuestas` in percent rounded to two decimals (halves to the even
// digit), with "," as the decimal mark, no trailing zeros and "%" ("12,5%").
QString TextoValorAnalisis(int32_t cuenta, int32_t apuestas, bool porcentajes);

// What the window shows, by the labels' indexes: numero[n] for number n
// (1..49), reintegro[k] for reintegro or sueño k (0..9).
struct ValoresAnalisis {
  Desde1<QString, MAX_NUMERO> numero{};
  std::array<QString, 10> reintegro{};
};

ValoresAnalisis ValoresMostrados(const ConteoAnalisis& conteo, bool porcentajes);

// The report text, lines ended by "\n": the heading, the numbers laid out
// like the ticket and, for PRIMITIVA, the reintegros 0..9 in two lines or,
// for EURODREAMS, the sueños 1..5 in one.
QString TextoInformeAnalisis(const QString& tipoJuego, const ValoresAnalisis& valores);

// Writes the report and opens it in the text editor; reports its own failure.
bool InformeAnalisis(Plataforma& plataforma, const QString& tipoJuego,
                     const ValoresAnalisis& valores);

}  // namespace vx
