#pragma once
// The scrutiny of a set of bets against a winning combination: how many bets
// fall into each prize class of the game, with the lines the scrutiny window
// shows and the counts it hands to the prize calculator.

#include <QString>
#include <QStringList>
#include <array>
#include <bit>
#include <cstdint>

#include "core/almacen.h"
#include "core/tabla_apuestas.h"

namespace vx {

class Plataforma;

inline constexpr int PASO_BOMBEO_ESCRUTINIO = 5000;

// Bit v set for every number v of the combination (0 never set).
inline uint64_t MascaraNumeros(const uint8_t* numeros, int cuantos) {
  uint64_t m = 0;
  for (int k = 0; k < cuantos; ++k)
    if (numeros[k] != 0 && numeros[k] < 64) m |= uint64_t{1} << numeros[k];
  return m;
}
inline uint64_t MascaraGanadora(const Almacen& almacen) {
  return MascaraNumeros(almacen.combinacionGanadora.data() + 1, 6);
}
// The bet's six numbers (columns 1..6) as a mask.
inline uint64_t MascaraApuesta(const uint8_t* fila) { return MascaraNumeros(fila, 6); }
inline int AciertosApuesta(uint64_t apuesta, uint64_t ganadora) {
  return std::popcount(apuesta & ganadora);
}
inline bool ContieneNumero(uint64_t apuesta, uint8_t numero) {
  return numero != 0 && numero < 64 && ((apuesta >> numero) & 1U) != 0;
}

enum class FamiliaJuego { PrimitivaBonoloto, Eurodreams, Ninguna };
FamiliaJuego FamiliaDe(const QString& tipoJuego);

// True (and the scrutiny is refused) when the complementario is not 0 and is
// one of the winning numbers.
bool ComplementarioEntreGanadores(const Almacen& almacen);

struct ResultadoEscrutinio {
  std::array<int64_t, 7> porAciertos{};  // bets by hit count 0..6
  int64_t clasePrincipal = 0;  // 5 hits + complementario, or 6 hits + sueño (EURODREAMS)
  int64_t reintegros = 0;      // bets whose column 7 is the drawn reintegro or sueño
  int64_t apuestas = 0;
  int64_t boletos = 0;
};

// Counts rows 1..n of `apuestas` against the store's winning combination and
// complementario; `sorteado` is the drawn reintegro (0..9) or sueño (1..5).
// Lets the window system run every 5000 bets. The caller checks the
// complementario first (ComplementarioEntreGanadores).
ResultadoEscrutinio EscrutarApuestas(const Almacen& almacen, Plataforma& plataforma,
                                     const TablaApuestas& apuestas, int64_t n, int sorteado);

// The rows of the prize list: "<class>\t<count>" with counts as "#,#,0".
QStringList FilasPremios(const QString& tipoJuego, const ResultadoEscrutinio& r);
// The calculator's counts of the categories 6, 5+C, 5 (without the 5+C), 4 and 3.
std::array<int64_t, 5> CategoriasCalculadora(const ResultadoEscrutinio& r);

}  // namespace vx
