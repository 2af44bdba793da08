#pragma once
// Hand-made histories of draws and previous-draws groups over them.

#include <array>
#include <vector>

#include "core/almacen.h"

namespace vx::prueba {

struct Sorteo {
  int anio, numero, dia;
  std::array<int, 6> numeros;
};

// The history of the store's game.
inline void Historico(Almacen& a, const std::vector<Sorteo>& sorteos) {
  const size_t n = sorteos.size() + 1;
  a.juegoHistorico = a.tipoJuego;
  a.historicoNumeros.assign(n, {});
  a.historicoAnio.assign(n, 0);
  a.historicoSorteo.assign(n, 0);
  a.historicoDia.assign(n, 0);
  for (size_t l = 1; l < n; ++l) {
    const Sorteo& s = sorteos[l - 1];
    a.historicoAnio[l] = static_cast<int16_t>(s.anio);
    a.historicoSorteo[l] = static_cast<int16_t>(s.numero);
    a.historicoDia[l] = static_cast<uint8_t>(s.dia);
    for (int p = 0; p < 6; ++p) a.historicoNumeros[l][p + 1] = static_cast<uint8_t>(s.numeros[p]);
  }
}

// Group g consults every draw of the years desde..hasta.
inline void Grupo(Almacen& a, int g, Banderas06 aceptadas, int minimo, int maximo,
                  int desde = 2000, int hasta = 2100) {
  a.aciertosSORTEOSANTERIORES[g] = aceptadas;
  a.aciertosMinimoSORTEOS[g] = minimo;
  a.aciertosMaximoSORTEOS[g] = maximo;
  a.sorteoDesdeAnio[g] = static_cast<int16_t>(desde);
  a.sorteoDesdeNumero[g] = 1;
  a.sorteoHastaAnio[g] = static_cast<int16_t>(hasta);
  a.sorteoHastaNumero[g] = 255;
}

}  // namespace vx::prueba
