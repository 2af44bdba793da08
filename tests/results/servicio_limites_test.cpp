// The results service as every client meets it: the address they all take
// from the platform, and the cap on the size of a reply.
#include <gtest/gtest.h>

#include "core/almacen.h"
#include "platform/api/cliente_http.h"
#include "results/historico.h"
#include "results/servidor_https.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

using prueba::kDosSorteosBonoloto;

// Copies the settings that trust the local server's test certificate (their time limit stays at
// the default of ConfiguracionConfianza) and sets the largest reply, in bytes, that the client
// will accept.
ConfiguracionHttp Confianza(qint64 tope) {
  ConfiguracionHttp c = prueba::ConfiguracionConfianza();
  c.tamMaximoRespuesta = tope;
  return c;
}

struct Entorno {
  prueba::ServidorHttpsPrueba servidor;
  ClienteHttpQt cliente;
  prueba::PlataformaFalsa plataforma;
  Almacen almacen;
  // The default cap is qint64{32} << 20 = 33,554,432 bytes (32 MB), far above any reply these
  // tests send. servidor is declared before cliente, so it is already listening when direccion()
  // is read.
  explicit Entorno(qint64 tope = qint64{32} << 20) : cliente(Confianza(tope)) {
    // With this pointer set, PlataformaFalsa::clienteHttp returns the real Qt client rather than
    // its scripted one, so the request really travels to the local server.
    plataforma.clienteHttpPropio = &cliente;
    plataforma.setDireccionServicio(servidor.direccion());
    almacen.InicializarFiltros(2026);
    almacen.tipoJuego = QStringLiteral("BONOLOTO");
    almacen.historicoSorteo = {0, 9};
  }
};

TEST(ServicioResultados, elHistoricoPideLaDireccionDeLaPlataforma) {
  Entorno e;
  ASSERT_TRUE(e.servidor.escuchando());
  e.servidor.cuerpo = kDosSorteosBonoloto;
  const CargaHistorico c = CargarHistoricoSorteos(e.almacen, e.plataforma);
  EXPECT_TRUE(c.correcta) << e.plataforma.ultimoMensaje().toStdString();
  // The service address and the query come only from the platform and the game type, as a single
  // GET.
  ASSERT_EQ(e.servidor.peticiones.size(), 1);
  EXPECT_EQ(e.servidor.peticiones[0],
            QStringLiteral("GET /servicios/v1/xml2/eurodreams?temporada=todas&juego=BONOLOTO HTTP/1.1"));
}

TEST(ServicioResultados, laDireccionConfiguradaEsLaDeFabrica) {
  prueba::PlataformaFalsa plataforma;
  EXPECT_EQ(plataforma.direccionServicio(), DireccionServicioConfigurada());
  EXPECT_TRUE(DireccionServicioConfigurada().startsWith(QStringLiteral("https://")));
}

TEST(ServicioResultados, unaRespuestaMayorQueElTopeEsUnaDescargaFallida) {
  Entorno e(4096);
  // Well-formed and useful, but longer than the client accepts.
  QByteArray largo = kDosSorteosBonoloto;
  // Puts 100,000 spaces just before the closing tag, so the XML still parses but the body is far
  // past 4,096 bytes.
  largo.insert(largo.indexOf("</RESULTADOS>"), QByteArray(100000, ' '));
  e.servidor.cuerpo = largo;
  const CargaHistorico c = CargarHistoricoSorteos(e.almacen, e.plataforma);
  EXPECT_FALSE(c.correcta);
  ASSERT_EQ(e.plataforma.mensajes.size(), 1u);
  EXPECT_EQ(e.plataforma.mensajes[0].texto,
            QStringLiteral("ERROR AL ABRIR EL FICHERO DE SORTEOS (la respuesta supera el tamaño "
                           "máximo de 4096 bytes)"));
  EXPECT_EQ(e.almacen.historicoSorteo, (std::vector<int16_t>{0, 9}));

  // Within the cap the same client reads it.
  e.servidor.cuerpo = kDosSorteosBonoloto;
  // The same client and cap still accept the reply of a few hundred bytes.
  EXPECT_TRUE(CargarHistoricoSorteos(e.almacen, e.plataforma).correcta);
}

TEST(ServicioResultados, elTopeEnMegasSeDiceEnMegas) {
  // The cap is 1 << 20 = 1,048,576 bytes, so the message states it as "1 MB" rather than a byte
  // count.
  Entorno e(qint64{1} << 20);
  e.servidor.cuerpo = kDosSorteosBonoloto;
  // 3 << 19 = 1,572,864 spaces, one and a half times the cap.
  e.servidor.cuerpo.insert(e.servidor.cuerpo.indexOf("</RESULTADOS>"), QByteArray(3 << 19, ' '));
  EXPECT_FALSE(CargarHistoricoSorteos(e.almacen, e.plataforma).correcta);
  EXPECT_EQ(e.plataforma.ultimoMensaje().toStdString(),
            "ERROR AL ABRIR EL FICHERO DE SORTEOS (la respuesta supera el tamaño máximo de 1 MB)");
}

}  // namespace
}  // namespace vx
