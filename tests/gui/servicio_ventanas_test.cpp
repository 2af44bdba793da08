// The windows that ask the results service, left to fetch by themselves: they
// ask the platform's address, here a local HTTPS server.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "core/almacen.h"
#include "gui/results/frmCalculadoraPremios.h"
#include "gui/results/frmMultiEscrutinioEstadistico.h"
#include "platform/api/cliente_http.h"
#include "results/servidor_https.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

// The canned XML the local server returns to every request: one PRIMITIVA combination and one draw
// of 2023 numbered 1, dated 02/01/2023, with a five-category prize table. The draw number the
// tests read back comes from this reply.
const QByteArray kRespuesta = R"(<?xml version="1.0"?>
<RESULTADOS><PRIMITIVA>
<COMBINACIONES><COMBINACION numeros="1,2,3,4,5,6,9,0" anio="2023" sorteo="1" dia="L"/></COMBINACIONES>
<SORTEOS><SORTEO anio="2023" sorteo="1" dia="L" fecha="02/01/2023" recaudacion="1000" bote="0">
<ESCRUTINIO><CAT6 premio="100000" acertantes="1"/><CAT5C premio="5000" acertantes="2"/>
<CAT5 premio="1000" acertantes="3"/><CAT4 premio="50" acertantes="40"/><CAT3 premio="8" acertantes="500"/></ESCRUTINIO>
</SORTEO></SORTEOS></PRIMITIVA></RESULTADOS>)";

// Members are built in declaration order, so the server exists and has an address before the
// constructor hands it to the fake platform.
struct Entorno {
  prueba::ServidorHttpsPrueba servidor;
  ClienteHttpQt cliente{prueba::ConfiguracionConfianza()};
  prueba::PlataformaFalsa plataforma;
  Almacen almacen;
  Entorno() {
    // The fake platform is given this client, built with the test trust configuration, to use for
    // its HTTP requests.
    plataforma.clienteHttpPropio = &cliente;
    plataforma.setDireccionServicio(servidor.direccion());
    servidor.cuerpo = kRespuesta;
    almacen.tipoJuego = QStringLiteral("PRIMITIVA");
    almacen.maxNumeroJuego = MAX_NUMERO;
  }
};

// Consulting by the date 02/01/2023 must send exactly one request, show no message, and fill the
// draw number 1 taken from the reply.
TEST(VentanasDelServicio, laCalculadoraConsultaLaDireccionDeLaPlataforma) {
  Entorno e;
  frmCalculadoraPremios v(e.almacen, e.plataforma, DatosEscrutinio{}, {});
  v.txtDia->setText(QStringLiteral("02"));
  v.txtMes->setText(QStringLiteral("01"));
  v.txtAnio->setText(QStringLiteral("2023"));
  v.cmdConsultarSorteo_Click();
  ASSERT_EQ(e.servidor.peticiones.size(), 1);
  // The trailing space means juego=PRIMITIVA is followed by a space in the request, not by more
  // characters of a longer value.
  EXPECT_TRUE(e.servidor.peticiones[0].contains(QStringLiteral("&combinaciones=0&juego=PRIMITIVA ")));
  EXPECT_TRUE(e.plataforma.mensajes.empty()) << e.plataforma.ultimoMensaje().toStdString();
  EXPECT_EQ(v.txtNumeroSorteo->text(), QStringLiteral("1"));
}

// Loading must send one request naming the game and count the reply's single SORTEO as one draw
// loaded.
TEST(VentanasDelServicio, elMultiEscrutinioCargaDeLaDireccionDeLaPlataforma) {
  Entorno e;
  frmMultiEscrutinioEstadistico v(e.almacen, e.plataforma, {});
  v.cmdCargar_Click();
  ASSERT_EQ(e.servidor.peticiones.size(), 1);
  EXPECT_TRUE(e.servidor.peticiones[0].contains(QStringLiteral("&juego=PRIMITIVA ")));
  EXPECT_EQ(v.lblSorteosCargados->text(), QStringLiteral("1"));
}

}  // namespace
}  // namespace vx
