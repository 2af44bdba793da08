// The draws file of multi-file scrutiny, read as that window reads it: each
// draw is six ascending numbers 1..49 with nothing in column 7, a refused
// file leaves nothing, and scrutinizing a small bet set over the draws
// counts every bet once per draw.

#include "apoyo.h"
#include "documents/fichero_texto.h"
#include "results/multiescrutinio_fichero.h"

using namespace vx;

namespace {

struct Control : ControlMultiEscrutinio {};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const QString ruta = fuzz::Fichero(datos, largo, QStringLiteral("sorteos.txt"));
  prueba::PlataformaFalsa plataforma;
  Almacen almacen;
  fuzz::PonerJuego(almacen, fuzz::IndiceJuegoDe(largo));
  TablaApuestas sorteos;
  const int32_t c = ImportarASCIISinReintegros(almacen, plataforma, ruta, sorteos);
  int64_t mala = 0;
  VX_EXIGIR(fuzz::SeisAscendentes(sorteos, c, MAX_NUMERO, mala), "sorteo %lld",
            static_cast<long long>(mala));
  for (int32_t i = 1; i <= c; ++i) VX_EXIGIR(sorteos(i, 7) == 0, "sorteo %d", i);
  if (fuzz::HayError(plataforma)) VX_EXIGIR(c == 0 && sorteos.filas() == 0, "c=%d", c);
  if (c == 0) return 0;

  TablaApuestas apuestas;
  apuestas.redimensionar(3);
  const uint8_t filas[3][7] = {{1, 2, 3, 4, 5, 6, 0}, {7, 14, 21, 28, 35, 42, 0}, {44, 45, 46, 47, 48, 49, 0}};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 7; ++k) apuestas(i + 1, k + 1) = filas[i][k];
  Control control;
  TotalesAciertos totales{};
  QByteArray detalle;
  VX_EXIGIR(EscrutarFicheroContraSorteos(plataforma, control, apuestas, 3, sorteos, c, totales,
                                         &detalle) == FinEscrutinio::Completo,
            "detenido");
  int64_t suma = 0;
  for (int64_t t : totales) suma += t;
  VX_EXIGIR(suma == 3 * static_cast<int64_t>(c), "suma %lld de %d sorteos", static_cast<long long>(suma), c);
  return 0;
}
