// The statistics file: a load either fails with its message and leaves no
// draw, or gives draws of six numbers 1..49 with a weekday 0..7, their count
// in every array.

#include "apoyo.h"
#include "tools/estadisticas_fichero.h"

using namespace vx;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const QString ruta = fuzz::Fichero(datos, largo, QStringLiteral("estadisticas.txt"));
  prueba::PlataformaFalsa plataforma;
  DatosFicheroEstadisticas d;
  CargarFicheroEstadisticas(d, ruta, plataforma, {}, 5000);
  const SorteosCargados& s = d.sorteos;
  if (fuzz::HayError(plataforma)) {
    VX_EXIGIR(s.n == 0, "n=%d tras un error", s.n);
    return 0;
  }
  const size_t filas = static_cast<size_t>(s.n) + 1;
  VX_EXIGIR(s.n >= 0 && s.n <= 5000, "n=%d", s.n);
  VX_EXIGIR(s.numeros.size() == 6 * filas && s.anio.size() == filas && s.sorteo.size() == filas &&
                s.dia.size() == filas,
            "n=%d", s.n);
  for (int32_t i = 1; i <= s.n; ++i) {
    for (int k = 1; k <= 6; ++k)
      VX_EXIGIR(s.numero(i, k) >= 1 && s.numero(i, k) <= MAX_NUMERO, "sorteo %d", i);
    VX_EXIGIR(s.dia[static_cast<size_t>(i)] <= 7, "sorteo %d", i);
  }
  return 0;
}
