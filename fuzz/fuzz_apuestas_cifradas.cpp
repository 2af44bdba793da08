// The encrypted bet file for the game the input's length picks: every bet it
// returns is six ascending numbers of the game with a seventh value of the
// game, a refused file leaves nothing, and at most `tope` bets are read.

#include "apoyo.h"
#include "documents/fichero_cifrado.h"

using namespace vx;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const QString ruta = fuzz::Fichero(datos, largo, QStringLiteral("apuestas.VTX"));
  const int juego = fuzz::IndiceJuegoDe(largo);
  prueba::PlataformaFalsa plataforma;
  Almacen almacen;
  fuzz::PonerJuego(almacen, juego);
  TablaApuestas t;
  // A small cap keeps a stated count of millions from filling every run with
  // a table of that size; the cap's own path is checked as well.
  constexpr int64_t tope = 5000;
  const int32_t n = ImportarApuestasEncriptadas(almacen, plataforma, ruta, t, {}, tope);
  VX_EXIGIR(n >= 0 && n <= tope, "n=%d", n);
  int64_t mala = 0;
  VX_EXIGIR(fuzz::SeisAscendentes(t, n, almacen.maxNumeroJuego, mala), "apuesta %lld",
            static_cast<long long>(mala));
  for (int32_t i = 1; i <= n; ++i) {
    const int septimo = t(i, 7);
    if (juego == 2) VX_EXIGIR(septimo >= 1 && septimo <= 5, "apuesta %d: %d", i, septimo);
    else VX_EXIGIR(septimo <= 9, "apuesta %d: %d", i, septimo);
  }
  if (fuzz::HayError(plataforma)) VX_EXIGIR(n == 0 && t.filas() == 0, "n=%d", n);
  return 0;
}
