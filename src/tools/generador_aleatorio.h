#pragma once
// Random picks of numbers and the random bet generator: N different bets,
// in random order, made of the numbers the user marked, saved as an
// encrypted bet file with the value 1 after every bet.

#include <QString>
#include <cstdint>
#include <vector>

#include "core/tabla_apuestas.h"
#include "documents/avisos_ventana.h"

namespace vx {

struct Almacen;
class Aleatorio;
class Plataforma;

// k distinct numbers of 1..M (1 <= k <= M <= 49), in the order of the drum
// positions 1..k: each of the k draws swaps drum entry i with any of the M
// entries. Goes on with the generator's current sequence.
std::vector<uint8_t> SortearNumerosCon(Aleatorio& aleatorio, int k, int maximo);
// The same, after reseeding the program's generator from the clock, so every
// press gives a new pick.
std::vector<uint8_t> SortearNumeros(Plataforma& plataforma, int k, int maximo);

// "Pronóstico Aleatorio": the main grid holds exactly k random numbers of the
// game, and the counters read k " Números", C(k, 6), C(k, 6) and 0.
void MarcarNumerosAlazar(Almacen& almacen, Plataforma& plataforma, int k);

// The shuffle of the generator: orden[1..T] (orden[0] unused) exchanges entry
// j with any of the T entries, j = 1..T, going on with the generator's
// sequence. Lets the window system run every 500 entries.
void BarajarOrden(Aleatorio& aleatorio, Plataforma& plataforma, std::vector<int32_t>& orden);

// The first N entries of the order as bets of `numeros` (ascending, n of
// them): entry r is the combination of rank r among the 6-subsets of n in
// lexicographic order. Rows 1..N of `destino`, column 7 = 1. Lets the
// window system run every 500 bets.
void LlenarApuestasOrdenadas(Plataforma& plataforma, const std::vector<int32_t>& orden,
                             const std::vector<uint8_t>& numeros, int64_t numApuestas,
                             TablaApuestas& destino);

// "&Generar" of the random bet generator over the marked numbers (ascending)
// and the text of the count box. Checks, shuffles, asks for the file and
// writes it; every refusal and failure ends in its message. True when a file
// was written.
bool GenerarApuestasAleatorias(Almacen& almacen, Plataforma& plataforma,
                               const std::vector<uint8_t>& marcados, const QString& textoApuestas,
                               const AvisosVentana& avisos = {});

}  // namespace vx
