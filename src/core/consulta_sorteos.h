#pragma once
// The query of past draws that the statistical multi-draw scrutiny and the
// statistics window share.

#include <cstdint>

namespace vx {

// A box of seasons and draw numbers: a draw is taken when its year lies in
// [desdeAnio, hastaAnio] and its number in [desdeSorteo, hastaSorteo], the
// number range applying inside every year (draws 1..10 of 2010..2012 are
// thirty draws, not the run from the first to the last), and `dia` is 0 or the
// draw's weekday. The bounds come from boxes read as 16-bit numbers.
struct ConsultaSorteos {
  int16_t desdeAnio = 0, hastaAnio = 0;
  int16_t desdeSorteo = 0, hastaSorteo = 0;
  int16_t dia = 0;  // 0 any day, 1 Monday .. 7 Sunday

  constexpr bool Contiene(int anio, int sorteo, int diaSorteo) const {
    return anio >= desdeAnio && anio <= hastaAnio && sorteo >= desdeSorteo && sorteo <= hastaSorteo &&
           (dia == 0 || dia == diaSorteo);
  }
};

}  // namespace vx
