#include "filters/groups/conjuntos.h"
#include "filters/reglas.h"

namespace vx {

namespace {

// Within one bet the rule yields at every consulted draw whose number in the
// consulted list is a multiple of this, as long as it is still looking.
constexpr int PASO_REFRESCO_SORTEOS = 500;

struct Sorteo {
  int anio, numero;
};
bool NoDespues(Sorteo a, Sorteo b) {
  return a.anio < b.anio || (a.anio == b.anio && a.numero <= b.numero);
}

}  // namespace

// Without a downloaded history the rule removes nothing. Otherwise each group
// in use (some accepted hit count) has its own pass over the bets still alive:
// a bet counts the consulted draws (in the group's range of year and draw
// number, on its weekday when one is set) with which it shares an accepted
// number of numbers, and stays when that count lies between the group's
// minimum and maximum, both included.
//
// The consulted draws are tabled once per group. They are laid out in stretches
// of draws 1..499, 500..999, ...: a bet that is still being looked at when a
// stretch ends has reached the next multiple of 500 and yields. A bet stops
// being looked at once an accepted draw takes its count above the maximum.
int32_t AplicarFiltroSORTEOSANTERIORES(Almacen& almacen, Plataforma& plataforma) {
  if (almacen.historicoSorteo.empty()) return 0;
  // Never past any of the four arrays, whatever their lengths.
  const int64_t numSorteos =
      static_cast<int64_t>(std::min({almacen.historicoNumeros.size(), almacen.historicoAnio.size(),
                                     almacen.historicoSorteo.size(), almacen.historicoDia.size()})) -
      1;

  int32_t eliminadas = 0;
  for (int g = 1; g <= MAX_GRUPOS_SORTEOSANTERIORES; ++g) {
    const uint8_t aceptadas = MascaraAceptadas(almacen.aciertosSORTEOSANTERIORES[g]);
    if (aceptadas == 0) continue;
    const Sorteo desde{almacen.sorteoDesdeAnio[g], almacen.sorteoDesdeNumero[g]};
    const Sorteo hasta{almacen.sorteoHastaAnio[g], almacen.sorteoHastaNumero[g]};
    const int dia = almacen.sorteoDIAS[g];

    ContadorConjuntos consultados;
    std::vector<int> cortes;  // the first word of each stretch after the first
    int64_t c = 0;
    for (int64_t l = 1; l <= numSorteos; ++l) {
      const Sorteo s{almacen.historicoAnio[l], almacen.historicoSorteo[l]};
      if (!NoDespues(desde, s) || !NoDespues(s, hasta)) continue;
      if (dia != 0 && dia != almacen.historicoDia[l]) continue;
      if (++c % PASO_REFRESCO_SORTEOS == 0) {
        consultados.CerrarPalabra();
        cortes.push_back(consultados.palabras());
      }
      // Each position of the draw holding a bet's number is a hit, so the
      // counts are those of the draw's six positions.
      std::array<uint8_t, MAX_NUMERO + 1> veces{};
      for (int p = 1; p <= NUMEROS_APUESTA; ++p) {
        const int x = almacen.historicoNumeros[l][p];
        if (x >= 1 && x <= MAX_NUMERO) ++veces[x];
      }
      consultados.Anadir(veces, aceptadas);
    }
    consultados.Construir(almacen);
    cortes.push_back(consultados.palabras());

    const int64_t minimo = almacen.aciertosMinimoSORTEOS[g];
    const int64_t maximo = almacen.aciertosMaximoSORTEOS[g];
    // The count stops at the first accepted draw that takes it above the
    // maximum; a count of 0 never stops it, even below a negative maximum.
    const int64_t tope = std::max<int64_t>(maximo, 0);
    eliminadas += RecorrerApuestas(almacen, plataforma, [&](const uint8_t* a) {
      int64_t aceptados = 0;
      int w = 0;
      for (size_t tramo = 0; tramo < cortes.size() && aceptados <= tope; ++tramo) {
        if (tramo > 0) plataforma.bombearEventos();
        for (; w < cortes[tramo] && aceptados <= tope; ++w) aceptados += consultados.Aceptados(w, a);
      }
      return aceptados < minimo || aceptados > maximo;
    });
  }
  return eliminadas;
}

}  // namespace vx
