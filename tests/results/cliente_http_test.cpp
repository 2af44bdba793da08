// The real client against a local HTTPS server that presents the test
// certificate: only a client configured to trust it may talk to it.
#include <gtest/gtest.h>

#include <QTcpServer>

#include "core/almacen.h"
#include "platform/api/cliente_http.h"
#include "results/historico.h"
#include "results/servidor_https.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

using prueba::ConfiguracionConfianza;
using prueba::kDosSorteosBonoloto;

// Each test builds its own server, client, fake platform and store; members are built in
// declaration order, so the server is already listening when its address is given to the platform
// in the body. The platform uses the client that trusts the test certificate, so history loads
// travel over real HTTPS to the local server.
struct Entorno {
  prueba::ServidorHttpsPrueba servidor;
  ClienteHttpQt cliente{ConfiguracionConfianza()};
  prueba::PlataformaFalsa plataforma;
  Almacen almacen;
  Entorno() {
    plataforma.clienteHttpPropio = &cliente;
    plataforma.setDireccionServicio(servidor.direccion());
    almacen.InicializarFiltros(2026);
    // The game set here is what appears as juego=BONOLOTO in the request line checked below.
    almacen.tipoJuego = QStringLiteral("BONOLOTO");
  }
};

TEST(ClienteHttps, descargaElHistoricoDelServidorLocal) {
  Entorno e;
  ASSERT_TRUE(e.servidor.escuchando());
  e.servidor.cuerpo = kDosSorteosBonoloto;
  const CargaHistorico c = CargarHistoricoSorteos(e.almacen, e.plataforma);
  EXPECT_TRUE(c.correcta) << e.plataforma.ultimoMensaje().toStdString();
  EXPECT_EQ(c.sorteos, 2);
  // Two draws from kDosSorteosBonoloto are read, and the sixth number of the second one is 47.
  EXPECT_EQ(e.almacen.historicoNumeros[2][6], 47);
  // Exactly one request reaches the server, and it asks for this game without a combinaciones
  // parameter.
  ASSERT_EQ(e.servidor.peticiones.size(), 1);
  EXPECT_EQ(e.servidor.peticiones[0],
            QStringLiteral("GET /servicios/v1/xml2/eurodreams?temporada=todas&juego=BONOLOTO HTTP/1.1"));
}

TEST(ClienteHttps, unaPaginaDeErrorSeLeeComoRespuesta) {
  Entorno e;
  e.servidor.estado = 500;
  e.servidor.cuerpo = "<html><body>Error interno";
  // A 500 status with an HTML body still counts as received; status and body come back unchanged,
  // and the failure only shows once the body is parsed as history.
  const RespuestaHttp r = e.cliente.get(e.servidor.direccion() + QStringLiteral("/x"));
  EXPECT_TRUE(r.recibida) << r.error.toStdString();
  EXPECT_EQ(r.estado, 500);
  EXPECT_EQ(r.cuerpo, e.servidor.cuerpo);
  // Handed to the history, it is a reply that does not parse.
  e.almacen.historicoSorteo = {0, 9};
  const CargaHistorico c = CargarHistoricoSorteos(e.almacen, e.plataforma);
  EXPECT_FALSE(c.correcta);
  EXPECT_TRUE(e.plataforma.ultimoMensaje().startsWith(QStringLiteral("ERROR AL ABRIR EL FICHERO DE SORTEOS - ")));
  EXPECT_EQ(e.almacen.historicoSorteo, (std::vector<int16_t>{0, 9}));
}

TEST(ClienteHttps, respuestaVaciaEsFalloDeAnalisis) {
  Entorno e;
  // An empty body gives exactly one message, with the same parse-failure prefix.
  e.servidor.cuerpo.clear();
  const CargaHistorico c = CargarHistoricoSorteos(e.almacen, e.plataforma);
  EXPECT_FALSE(c.correcta);
  ASSERT_EQ(e.plataforma.mensajes.size(), 1u);
  EXPECT_TRUE(e.plataforma.mensajes[0].texto.startsWith(QStringLiteral("ERROR AL ABRIR EL FICHERO DE SORTEOS - ")));
}

TEST(ClienteHttps, servidorCaidoDaElMensajeConLaCausa) {
  QTcpServer reserva;
  // Listening on port 0 gets a free port; closing it at once leaves a port where the connection is
  // refused instead of hanging.
  ASSERT_TRUE(reserva.listen(QHostAddress::LocalHost, 0));
  const quint16 puerto = reserva.serverPort();
  reserva.close();  // nobody listens there now
  Entorno e;
  e.plataforma.setDireccionServicio(QStringLiteral("https://127.0.0.1:%1").arg(puerto));
  const CargaHistorico c = CargarHistoricoSorteos(e.almacen, e.plataforma);
  EXPECT_FALSE(c.correcta);
  ASSERT_EQ(e.plataforma.mensajes.size(), 1u);
  // The cause in Spanish, not in the network library's English.
  EXPECT_EQ(e.plataforma.mensajes[0].texto.toStdString(),
            "ERROR AL ABRIR EL FICHERO DE SORTEOS (el servidor rechazó la conexión)");
}

TEST(ClienteHttps, servidorQueNoContestaAgotaElTiempo) {
  Entorno e;
  e.servidor.contestar = false;
  // The server stays silent, and this client, made with ConfiguracionConfianza(300), must give up
  // and report an error that mentions "tiempo".
  ClienteHttpQt impaciente(ConfiguracionConfianza(300));
  const RespuestaHttp r = impaciente.get(e.servidor.direccion() + QStringLiteral("/lento"));
  EXPECT_FALSE(r.recibida);
  EXPECT_TRUE(r.error.contains(QStringLiteral("tiempo"))) << r.error.toStdString();
}

TEST(ClienteHttps, certificadoNoConfiadoSeRechaza) {
  Entorno e;
  e.servidor.cuerpo = kDosSorteosBonoloto;
  // With an empty trust list the test certificate is not accepted, so the secure handshake fails
  // with this Spanish message.
  ClienteHttpQt sinConfianza(ConfiguracionHttp{10000, {}});
  const RespuestaHttp r = sinConfianza.get(e.servidor.direccion() + QStringLiteral("/x"));
  EXPECT_FALSE(r.recibida);
  EXPECT_EQ(r.error.toStdString(),
            "no se pudo establecer una conexión segura: el certificado del servidor no es válido");
}

TEST(ClienteHttps, soloDireccionesHttps) {
  ClienteHttpQt cliente(ConfiguracionConfianza());
  // A plain http address, text that is no address, and an empty string are each refused with a
  // non-empty error.
  for (const QString& d : {QStringLiteral("http://127.0.0.1/x"), QStringLiteral("no es una dirección"),
                           QString()}) {
    const RespuestaHttp r = cliente.get(d);
    EXPECT_FALSE(r.recibida) << d.toStdString();
    EXPECT_FALSE(r.error.isEmpty());
  }
}

}  // namespace
}  // namespace vx
