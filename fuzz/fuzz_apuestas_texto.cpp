// The text bet readers, both entry points, for the game the input's length
// picks: the bets they return are six ascending numbers of the game with a
// seventh value in its range (or 0), a refused file leaves nothing, and the
// outcome is exactly that of the plain reading of the same file.

#include "apoyo.h"
#include "documents/fichero_texto.h"
#include "documents/texto_referencia.h"

using namespace vx;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const QString ruta = fuzz::Fichero(datos, largo, QStringLiteral("apuestas.txt"));
  const QByteArray contenido(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(largo));
  const int juego = fuzz::IndiceJuegoDe(largo);
  for (const bool con : {true, false}) {
    prueba::PlataformaFalsa plataforma;
    Almacen almacen;
    fuzz::PonerJuego(almacen, juego);
    TablaApuestas t;
    const int32_t n = con ? ImportarASCIIConReintegros(almacen, plataforma, ruta, t)
                          : ImportarASCIISinReintegros(almacen, plataforma, ruta, t);
    const int maximo = con ? almacen.maxNumeroJuego : MAX_NUMERO;
    int64_t mala = 0;
    VX_EXIGIR(fuzz::SeisAscendentes(t, n, maximo, mala), "apuesta %lld", static_cast<long long>(mala));
    for (int32_t i = 1; i <= n; ++i) {
      const int septimo = t(i, 7);
      if (!con) VX_EXIGIR(septimo == 0, "apuesta %d", i);
      else if (juego == 0) VX_EXIGIR(septimo <= 9, "apuesta %d", i);
      else VX_EXIGIR(septimo >= 1 && septimo <= 5, "apuesta %d", i);
    }
    if (fuzz::HayError(plataforma)) VX_EXIGIR(n == 0 && t.filas() == 0, "n=%d", n);

    prueba_texto::Resultado leido;
    leido.cuenta = n;
    for (int32_t i = 1; i <= n; ++i) leido.filas.push_back(prueba_apuestas::Fila(t, i));
    for (const prueba::MensajeMostrado& m : plataforma.mensajes) leido.mensajes.push_back(fuzz::Texto(m.texto));
    const prueba_texto::Resultado esperado =
        prueba_texto::LeerReferencia(contenido, con, almacen.tipoJuego, TOTAL_COMBINACIONES);
    VX_EXIGIR(leido == esperado, "%s: leído %d apuestas [%s], la lectura literal %d [%s]",
              con ? "con séptimo" : "sin séptimo", leido.cuenta,
              leido.mensajes.empty() ? "" : leido.mensajes[0].c_str(), esperado.cuenta,
              esperado.mensajes.empty() ? "" : esperado.mensajes[0].c_str());
  }
  return 0;
}
