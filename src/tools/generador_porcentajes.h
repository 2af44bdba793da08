#pragma once
// The percentage generator: N bets in which every number given a percentage
// p occurs in exactly p × N \ 100 of them; the other places are filled with
// random numbers that have no percentage. Bets may repeat.

#include <QString>
#include <array>
#include <cstdint>

#include "core/tabla_apuestas.h"
#include "documents/avisos_ventana.h"

namespace vx {

struct Almacen;
class Aleatorio;
class Plataforma;

// porcentajes[v] = the percentage 1..100 of the number v (1..49), 0 = none.
using PorcentajesGenerador = std::array<int16_t, 50>;

// How many numbers have a percentage, and the sum of their percentages.
int ContarPorcentajes(const PorcentajesGenerador& porcentajes);
int SumarPorcentajes(const PorcentajesGenerador& porcentajes);

// Rows 1..N of `destino`: bet b takes the places b, b + N, ..., b + 5N of a
// pool where every number with a percentage, ascending, fills p × N \ 100
// consecutive places and the rest are free; a free place m takes entry m of
// the numbers 1..maximo without a percentage, reshuffled before every bet.
// Six values sorted ascending, column 7 = 1. Needs at least six numbers
// without a percentage and a pool total of at most 6N.
void RepartirApuestasXPorcentaje(Aleatorio& aleatorio, const PorcentajesGenerador& porcentajes,
                                 int maximo, int64_t numApuestas, TablaApuestas& destino);

// "&Generar": checks, the save dialog, the dealing and the file. Every
// refusal and failure ends in its message; true when a file was written.
bool GenerarApuestasXPorcentaje(Almacen& almacen, Plataforma& plataforma,
                                const PorcentajesGenerador& porcentajes,
                                const QString& textoApuestas, const AvisosVentana& avisos = {});

}  // namespace vx
