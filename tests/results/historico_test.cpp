/*
 * Checks CargarHistoricoSorteos, which asks the platform's HTTP client for the current game's
 * history, reads the XML reply and stores each draw in the Almacen's 1-based history arrays. A
 * successful load also gives groups that take no hit count the number of draws as their maximum. A
 * failed load, whatever its cause, shows one critical message, reports zero draws and leaves the
 * earlier history and maxima as they were. Each failure case first loads kTres, so that there is a
 * history to keep.
 */
#include <gtest/gtest.h>

#include "core/almacen.h"
#include "results/historico.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

struct Entorno {
  Almacen almacen;
  prueba::PlataformaFalsa plataforma;
  // The filters are initialized before the game is set, and every case runs as PRIMITIVA.
  Entorno() {
    almacen.InicializarFiltros(2026);
    almacen.tipoJuego = QStringLiteral("PRIMITIVA");
  }
};

// Wraps the combination elements in the game's element under a root element; passing another
// game's name gives a reply that holds no PRIMITIVA draw.
QByteArray Respuesta(const QByteArray& combinaciones, const char* juego = "PRIMITIVA") {
  return QByteArray("<r><") + juego + "><COMBINACIONES>" + combinaciones + "</COMBINACIONES></" +
         juego + "></r>";
}

// Draw numbers run past 255 (BONOLOTO is drawn six days a week).
const QByteArray kTres =
    "<COMBINACION numeros='5,12,20,33,40,41,7,3' anio='2020' sorteo='300' dia='J'/>"
    "<COMBINACION numeros='' anio='2020' sorteo='1301' dia='S'/>"
    "<COMBINACION numeros='1,2,3,4,5,6' anio='2021' sorteo='1' dia='L'/>";

TEST(Historico, cargaEnOrdenDeRespuestaYAjustaMaximosSinFijar) {
  Entorno e;
  // A maximum already set to 15 must survive the load, while groups 1 and 20 take 3, the number of
  // draws.
  e.almacen.aciertosMaximoSORTEOS[2] = 15;
  e.plataforma.http.responder(Respuesta(kTres));
  const CargaHistorico c = CargarHistoricoSorteos(e.almacen, e.plataforma);
  ASSERT_TRUE(c.correcta);
  EXPECT_TRUE(e.plataforma.mensajes.empty());
  EXPECT_EQ(c.sorteos, 3);
  // The range follows the reply's order, from the first element to the last: draw 300 of 2020 up
  // to draw 1 of 2021.
  EXPECT_EQ(c.sorteoDesde, 300);
  EXPECT_EQ(c.anioDesde, 2020);
  EXPECT_EQ(c.sorteoHasta, 1);
  EXPECT_EQ(c.anioHasta, 2021);
  ASSERT_EQ(e.almacen.historicoSorteo.size(), 4u);  // draw 0 unused
  // The seventh and eighth listed values land in positions 7 and 8.
  EXPECT_EQ(e.almacen.historicoNumeros[1][7], 7);
  EXPECT_EQ(e.almacen.historicoNumeros[1][8], 3);
  // A draw with an empty number list still counts as a draw, with all its numbers at 0.
  EXPECT_EQ(e.almacen.historicoNumeros[2], (std::array<uint8_t, 9>{}));  // empty list counted
  // The day letter S is stored as 6.
  EXPECT_EQ(e.almacen.historicoDia[2], 6);
  EXPECT_EQ(e.almacen.historicoSorteo[2], 1301);
  EXPECT_EQ(e.almacen.historicoAnio[3], 2021);
  EXPECT_EQ(e.almacen.historicoSorteo[0], 0);
  EXPECT_EQ(e.almacen.aciertosMaximoSORTEOS[1], 3);
  EXPECT_EQ(e.almacen.aciertosMaximoSORTEOS[2], 15);
  EXPECT_EQ(e.almacen.aciertosMaximoSORTEOS[20], 3);
  ASSERT_EQ(e.plataforma.http.pedidas.size(), 1u);
  // Each load makes one request, which carries the game's name in its query.
  EXPECT_TRUE(e.plataforma.http.pedidas[0].endsWith(QStringLiteral("?temporada=todas&juego=PRIMITIVA")));
}

// A failed download, whatever the cause, shows one message and leaves the
// history and the maxima as they were before it.
TEST(Historico, descargaFallidaConservaLoAnterior) {
  struct Caso {
    QByteArray respuesta;
    // False leaves no reply queued, so the request itself fails.
    bool conexion;
    // The expected start of the message; a start that ends in ( means the detail must be closed by
    // ).
    QString inicio;
  };
  const Caso casos[] = {
      {QByteArray(), true, QStringLiteral("ERROR AL ABRIR EL FICHERO DE SORTEOS - ")},
      {QByteArray("<html><p>caído</html>"), true, QStringLiteral("ERROR AL ABRIR EL FICHERO DE SORTEOS - ")},
      {Respuesta("<COMBINACION numeros='1' anio='2022' sorteo='7' dia='L'/>"
                 "<COMBINACION numeros='1' anio='2022' sorteo='40000' dia='L'/>"),
       true, QStringLiteral("ERROR AL ABRIR EL FICHERO DE SORTEOS (")},
      {QByteArray(), false, QStringLiteral("ERROR AL ABRIR EL FICHERO DE SORTEOS (")},
  };
  for (const Caso& caso : casos) {
    Entorno e;
    e.plataforma.http.responder(Respuesta(kTres));
    ASSERT_TRUE(CargarHistoricoSorteos(e.almacen, e.plataforma).correcta);
    const auto antes = e.almacen.historicoNumeros;
    // After the first load this was 3, so setting it to 0 shows whether a failed load recomputes
    // it.
    e.almacen.aciertosMaximoSORTEOS[5] = 0;
    if (caso.conexion) e.plataforma.http.responder(caso.respuesta);

    const CargaHistorico c = CargarHistoricoSorteos(e.almacen, e.plataforma);
    EXPECT_FALSE(c.correcta);
    EXPECT_EQ(c.sorteos, 0);
    ASSERT_EQ(e.plataforma.mensajes.size(), 1u);
    EXPECT_TRUE(e.plataforma.mensajes[0].texto.startsWith(caso.inicio))
        << e.plataforma.mensajes[0].texto.toStdString();
    // Only messages whose detail opens with ( must end with ); the others only need to match their
    // start.
    EXPECT_TRUE(e.plataforma.mensajes[0].texto.endsWith(caso.inicio.endsWith('(') ? ")" : ""));
    EXPECT_EQ(e.plataforma.mensajes[0].icono, Icono::Critico);
    EXPECT_EQ(e.almacen.historicoNumeros, antes);
    EXPECT_EQ(e.almacen.historicoSorteo.size(), 4u);
    EXPECT_EQ(e.almacen.aciertosMaximoSORTEOS[5], 0);
  }
}

// A well-formed reply that holds no draw of the game (another game's element,
// or the game's element without draws) is a failed download: the history a
// user already has is not wiped by it.
TEST(Historico, respuestaSinSorteosDelJuegoEsUnaDescargaFallida) {
  // The replies are another game's element, PRIMITIVA with no combinations, and PRIMITIVA with a
  // different child element; none holds a PRIMITIVA draw.
  const QByteArray respuestas[] = {
      Respuesta(kTres, "BONOLOTO"),
      Respuesta(""),
      QByteArray("<r><PRIMITIVA><SORTEOS><SORTEO/></SORTEOS></PRIMITIVA></r>"),
  };
  for (const QByteArray& respuesta : respuestas) {
    SCOPED_TRACE(respuesta.toStdString());
    Entorno e;
    e.plataforma.http.responder(Respuesta(kTres));
    ASSERT_TRUE(CargarHistoricoSorteos(e.almacen, e.plataforma).correcta);
    const auto antes = e.almacen.historicoNumeros;
    e.almacen.aciertosMaximoSORTEOS[1] = 0;
    e.plataforma.http.responder(respuesta);
    const CargaHistorico c = CargarHistoricoSorteos(e.almacen, e.plataforma);
    EXPECT_FALSE(c.correcta);
    ASSERT_EQ(e.plataforma.mensajes.size(), 1u);
    EXPECT_EQ(e.plataforma.mensajes[0].texto,
              QStringLiteral("ERROR AL ABRIR EL FICHERO DE SORTEOS (la respuesta no contiene "
                             "sorteos del juego PRIMITIVA)"));
    EXPECT_EQ(e.plataforma.mensajes[0].icono, Icono::Critico);
    EXPECT_EQ(e.almacen.historicoNumeros, antes);
    EXPECT_EQ(e.almacen.historicoSorteo.size(), 4u);
    EXPECT_EQ(e.almacen.aciertosMaximoSORTEOS[1], 0);
  }
}

// Only a group that accepts no hit count takes the number of draws as its
// maximum; a group in use keeps the maximum it was given, 0 included
// ("at most 0 draws with 6 hits").
TEST(Historico, losGruposEnUsoConservanSuMaximo) {
  Entorno e;
  // Accepting 6 hits puts group 1 in use, so its maximum stays 0 instead of becoming the draw
  // count.
  e.almacen.aciertosSORTEOSANTERIORES[1][6] = 1;
  e.almacen.aciertosSORTEOSANTERIORES[3][0] = 1;
  // Group 3 is in use through its 0-hit entry and keeps its maximum of 1.
  e.almacen.aciertosMaximoSORTEOS[3] = 1;
  e.plataforma.http.responder(Respuesta(kTres));
  ASSERT_TRUE(CargarHistoricoSorteos(e.almacen, e.plataforma).correcta);
  EXPECT_EQ(e.almacen.aciertosMaximoSORTEOS[1], 0);
  EXPECT_EQ(e.almacen.aciertosMaximoSORTEOS[2], 3);
  EXPECT_EQ(e.almacen.aciertosMaximoSORTEOS[3], 1);
  EXPECT_EQ(e.almacen.aciertosMaximoSORTEOS[20], 3);
}

}  // namespace
}  // namespace vx
