// The statistics update against a real HTTPS server at the platform's address,
// and its save onto a full disk.
#include <gtest/gtest.h>

#include "platform/api/cliente_http.h"
#include "results/servidor_https.h"
#include "support/disco_lleno.h"
#include "tools/estadisticas_actualizacion.h"
#include "tools/estadisticas_apoyo.h"

namespace vx {
namespace {

// The service's reply: one draw and one combination. The first test expects it stored as
// "03,11,24,30,41,47,09,05 2024 12 J", so every number is written two digits wide, followed by the
// year, draw number and day.
const QByteArray kRespuesta =
    "<?xml version=\"1.0\"?><resultados><PRIMITIVA><SORTEOS><SORTEO numero=\"1\"/></SORTEOS>"
    "<COMBINACIONES><COMBINACION numeros=\"3,11,24,30,41,47,9,5\" anio=\"2024\" sorteo=\"12\" "
    "dia=\"J\"/></COMBINACIONES></PRIMITIVA></resultados>";

// Members are built in declaration order, so the server, client and folder exist before the
// constructor points the platform at them.
struct Entorno {
  prueba::ServidorHttpsPrueba servidor;
  ClienteHttpQt cliente{prueba::ConfiguracionConfianza()};
  QTemporaryDir carpeta;
  prueba::PlataformaFalsa plataforma;
  DatosFicheroEstadisticas datos;
  QString ruta;
  Entorno() {
    plataforma.clienteHttpPropio = &cliente;
    plataforma.setDireccionServicio(servidor.direccion());
    plataforma.setCarpetaPrograma(carpeta.path());
    servidor.cuerpo = kRespuesta;
    // One older line, preceded by a CRLF blank line; the update must replace it.
    ruta = prueba::EscribirTexto(carpeta, QStringLiteral("mio.txt"),
                                 "\r\n01,02,03,04,05,06,00,00 1999 1 L\r\n");
    // The file is loaded before any update, so `datos` holds its path. Messages from loading are
    // then cleared, so the tests see only those from the update.
    CargarFicheroEstadisticas(datos, ruta, plataforma);
    plataforma.mensajes.clear();
    plataforma.respuestas = {true};  // "¿ Desea continuar ?"
  }
};

TEST(ActualizacionEstadisticasServicio, pideLaDireccionDeLaPlataforma) {
  Entorno e;
  ActualizarFicheroEstadisticas(e.datos, QStringLiteral("PRIMITIVA"), e.plataforma);
  // Exactly one request is allowed, with the path and query built from the platform's address and
  // the game name.
  ASSERT_EQ(e.servidor.peticiones.size(), 1);
  EXPECT_EQ(e.servidor.peticiones[0],
            QStringLiteral("GET /servicios/v1/xml2/eurodreams?temporada=todas&juego=PRIMITIVA HTTP/1.1"));
  // The old 1999 line is gone, not kept beside the new one, and the leading CRLF stays.
  EXPECT_EQ(prueba::LeerBytes(e.ruta), QByteArray("\r\n03,11,24,30,41,47,09,05 2024 12 J\r\n"));
}

TEST(ActualizacionEstadisticasServicio, enDiscoLlenoConservaElFicheroYLoDiceEnEspanol) {
  Entorno e;
  const QByteArray anterior = prueba::LeerBytes(e.ruta);
  {
    prueba::DiscoLleno lleno(8);
    ASSERT_TRUE(lleno.activo());
    ActualizarFicheroEstadisticas(e.datos, QStringLiteral("PRIMITIVA"), e.plataforma);
  }
  EXPECT_EQ(e.plataforma.ultimoMensaje(),
            QStringLiteral("ERROR AL ABRIR EL FICHERO DE ACTUALIZACION (el fichero supera el tamaño "
                           "máximo permitido)"));
  // The failed save leaves the old bytes in place. The listing below, which includes hidden files,
  // shows no partial or temporary file is left behind.
  EXPECT_EQ(prueba::LeerBytes(e.ruta), anterior);
  EXPECT_EQ(QDir(e.carpeta.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("mio.txt")});
}

}  // namespace
}  // namespace vx
