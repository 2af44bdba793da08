// The whole import of a bet file as the starting bets (text or encrypted,
// with or without the seventh value, chosen by the input's length), then a
// save of the imported bets and a read of what was saved: the saved file
// reads back as exactly the bets the import kept, and every count matches.

#include "apoyo.h"
#include "documents/fichero_cifrado.h"
#include "documents/importar_apuestas.h"

using namespace vx;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const bool cifrado = (largo / 3) % 2 == 1;
  const bool conReintegros = (largo / 6) % 2 == 1;
  const QString ruta = fuzz::Fichero(datos, largo, cifrado ? QStringLiteral("entrada.VTX")
                                                         : QStringLiteral("entrada.txt"));
  prueba::PlataformaFalsa plataforma;
  Almacen almacen;
  fuzz::PonerJuego(almacen, fuzz::IndiceJuegoDe(largo));
  plataforma.dialogos.push_back({true, {ruta}, 1});
  ImportarApuestas(almacen, plataforma, conReintegros, {}, 5000);

  const int32_t n = almacen.numApuestasImportadas;
  VX_EXIGIR(almacen.contadorIniciales == n && almacen.contadorReducidas == n, "n=%d", n);
  int64_t mala = 0;
  VX_EXIGIR(fuzz::SeisAscendentes(almacen.apuestasFinales, n, almacen.maxNumeroJuego, mala),
            "apuesta %lld", static_cast<long long>(mala));
  for (int v = 1; v <= MAX_NUMERO; ++v) {
    bool esta = false;
    for (int32_t i = 1; i <= n && !esta; ++i)
      for (int c = 1; c <= 6; ++c) esta = esta || almacen.apuestasFinales(i, c) == v;
    VX_EXIGIR(almacen.numeroMarcado[v] == (esta ? 1 : 0), "número %d", v);
  }
  if (n == 0) return 0;

  const QString guardado = fuzz::Ruta(QStringLiteral("guardado.VTX"));
  VX_EXIGIR(GuardarApuestasEncriptadas(plataforma, guardado, QStringLiteral("0"),
                                       almacen.apuestasFinales, n),
            "guardar");
  TablaApuestas releido;
  prueba::PlataformaFalsa otra;
  const int32_t m = ImportarApuestasEncriptadas(almacen, otra, guardado, releido);
  VX_EXIGIR(m == n, "guardadas %d, leídas %d", n, m);
  for (int32_t i = 1; i <= n; ++i)
    for (int c = 1; c <= 7; ++c)
      VX_EXIGIR(releido(i, c) == almacen.apuestasFinales(i, c), "apuesta %d columna %d", i, c);
  return 0;
}
