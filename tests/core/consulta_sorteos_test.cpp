/*
 * Checks ConsultaSorteos::Contiene as a box, not as an interval in draw order. A draw is taken
 * only when its year lies within the year bounds and its number within the number bounds, all
 * inclusive. The day must also match, or the query's day must be 0.
 */
#include <gtest/gtest.h>

#include "core/consulta_sorteos.h"

namespace vx {
namespace {

TEST(ConsultaSorteos, tomaLosSorteosDeSuCajaDeAniosYNumeros) {
  struct Caso {
    const char* nombre;
    ConsultaSorteos consulta;
    int anio, sorteo, dia;
    bool tomado;
  };
  // The fields are read as years, then draw numbers, then the day. Day 0 leaves the day open, even
  // to a draw whose own day is 0.
  const ConsultaSorteos caja{2010, 2012, 10, 20, 0};
  const ConsultaSorteos jueves{2010, 2012, 10, 20, 4};
  // A draw with day 0 is refused by a query that names a day. Bounds past 255 must work, so the
  // numbers are not held in one byte.
  const Caso casos[] = {
      {"esquina inferior", caja, 2010, 10, 1, true},
      {"esquina superior", caja, 2012, 20, 7, true},
      {"año intermedio, número dentro", caja, 2011, 15, 3, true},
      // Between (2010, 10) and (2012, 20) in draw order, yet outside the box.
      {"año intermedio, número bajo", caja, 2011, 5, 3, false},
      {"año intermedio, número alto", caja, 2011, 25, 3, false},
      {"primer año, número alto", caja, 2010, 21, 3, false},
      {"último año, número bajo", caja, 2012, 9, 3, false},
      {"año anterior", caja, 2009, 15, 3, false},
      {"año posterior", caja, 2013, 15, 3, false},
      {"día 0 toma la letra desconocida", caja, 2011, 15, 0, true},
      {"su día", jueves, 2011, 15, 4, true},
      {"otro día", jueves, 2011, 15, 5, false},
      {"letra desconocida con día", jueves, 2011, 15, 0, false},
      {"números de más de un byte", ConsultaSorteos{2024, 2024, 256, 2000, 0}, 2024, 1500, 2, true},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(c.consulta.Contiene(c.anio, c.sorteo, c.dia), c.tomado) << c.nombre;
}

}  // namespace
}  // namespace vx
