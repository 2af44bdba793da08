/*
 * Tests the results client: building the service address, reading an XML reply into combinations
 * and into draws with prizes, and wording the failure messages, plus one download through the fake
 * platform. Peticion sets the game, how draws are read and whether combinations are read, and Leer
 * passes bytes straight to LeerRespuestaResultados with no network involved. A reply that does not
 * parse fails as Analisis and its message adds the parser's reason after " - ". A reply that
 * parses but holds a bad value fails as Descarga, puts the description in parentheses, and keeps
 * the items read before the bad one.
 */
#include <gtest/gtest.h>

#include "results/cliente_resultados.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

// By default no draws are read and combinations are.
PeticionResultados Peticion(const QString& juego, LecturaSorteos sorteos = LecturaSorteos::Ninguna,
                            bool combinaciones = true) {
  PeticionResultados p;
  p.juego = juego;
  p.sorteos = sorteos;
  p.leerCombinaciones = combinaciones;
  return p;
}

ResultadosDescargados Leer(const QByteArray& xml, const PeticionResultados& p) {
  return LeerRespuestaResultados(xml, p);
}

TEST(ClienteResultados, direccionConJuegoYSinCombinaciones) {
  // Spaces and a trailing slash on the base are dropped; passing true inserts "&combinaciones=0"
  // before the juego parameter.
  EXPECT_EQ(DireccionResultados(QStringLiteral(" https://h.example/ "), QStringLiteral("BONOLOTO"), false),
            QStringLiteral("https://h.example/servicios/v1/xml2/eurodreams?temporada=todas&juego=BONOLOTO"));
  EXPECT_EQ(DireccionResultados(QStringLiteral("https://h.example"), QStringLiteral("PRIMITIVA"), true),
            QStringLiteral("https://h.example/servicios/v1/xml2/eurodreams?temporada=todas"
                           "&combinaciones=0&juego=PRIMITIVA"));
}

TEST(ClienteResultados, nombresDeElementoEnCualquierCajaYVariosJuegos) {
  // Game and element names match in any letter case, so both PRIMITIVA blocks are read in document
  // order while the BONOLOTO block is skipped, and so is the "otro" element, whose name is not
  // COMBINACION.
  const QByteArray xml =
      "<?xml version='1.0'?><!-- c --><raiz>"
      "<primitiva><combinaciones>"
      "<Combinacion numeros='1,2,3,4,5,6' anio='2020' sorteo='100' dia='j'/>"
      "<otro numeros='9' anio='1' sorteo='1' dia='L'/>"
      "</combinaciones></primitiva>"
      "<BONOLOTO><COMBINACIONES><COMBINACION numeros='7' anio='1' sorteo='1' dia='L'/>"
      "</COMBINACIONES></BONOLOTO>"
      "<PRIMITIVA><COMBINACIONES>"
      "<COMBINACION numeros=' 10 , 20,30,31,32,33,,4' anio='2021' sorteo='255' dia='Do'/>"
      "</COMBINACIONES></PRIMITIVA></raiz>";
  const auto r = Leer(xml, Peticion(QStringLiteral("PRIMITIVA")));
  ASSERT_TRUE(r.correcto()) << r.descripcion.toStdString();
  ASSERT_EQ(r.combinaciones.size(), 2u);
  const auto& a = r.combinaciones[0];
  // Numbers are indexed from 1; positions the text leaves out stay 0.
  EXPECT_EQ((std::array<int, 8>{a.numeros[1], a.numeros[2], a.numeros[3], a.numeros[4],
                                a.numeros[5], a.numeros[6], a.numeros[7], a.numeros[8]}),
            (std::array<int, 8>{1, 2, 3, 4, 5, 6, 0, 0}));
  EXPECT_EQ(a.anio, 2020);
  EXPECT_EQ(a.sorteo, 100);
  // A single-letter day maps to its weekday number, so "j" gives 4.
  EXPECT_EQ(a.dia, 4);  // "j", lower case: Thursday
  const auto& b = r.combinaciones[1];
  EXPECT_EQ(b.numeros[1], 10);
  EXPECT_EQ(b.numeros[2], 20);
  // Items are trimmed, so " 10 " reads as 10; the empty seventh item gives 0, and the eighth, 4,
  // still lands in position 8.
  EXPECT_EQ(b.numeros[7], 0);  // empty seventh item: no complementario
  EXPECT_EQ(b.numeros[8], 4);
  EXPECT_EQ(b.sorteo, 255);
  // A two-letter day is no failure; it just reads as 0.
  EXPECT_EQ(b.dia, 0);  // two letters
}

// Each reply fails the whole fetch with a description; the draws read before
// the failing one are still handed back.
TEST(ClienteResultados, valoresQueFallanLaDescarga) {
  struct Caso {
    const char* combinacion;
    const char* enDescripcion;
  };
  // In turn: a draw number of 40000, "Numeros" (attribute names, unlike element names, are
  // case-sensitive), a non-numeric item, a non-numeric year, a missing day, nine items, and the
  // number 300.
  const Caso casos[] = {
      {"<COMBINACION numeros='1,2' anio='2020' sorteo='40000' dia='L'/>", "40000"},
      {"<COMBINACION Numeros='1,2' anio='2020' sorteo='1' dia='L'/>", "numeros"},
      {"<COMBINACION numeros='1,x' anio='2020' sorteo='1' dia='L'/>", "'x'"},
      {"<COMBINACION numeros='1,2' anio='dos' sorteo='1' dia='L'/>", "anio"},
      {"<COMBINACION numeros='1,2' anio='2020' sorteo='1'/>", "dia"},
      {"<COMBINACION numeros='1,2,3,4,5,6,7,8,9' anio='2020' sorteo='1' dia='L'/>", "8"},
      {"<COMBINACION numeros='1,300' anio='2020' sorteo='1' dia='L'/>", "300"},
  };
  for (const Caso& c : casos) {
    // A valid combination comes first, so each case also checks that the draw read before the
    // failure is kept.
    const QByteArray xml = QByteArray("<r><EURODREAMS><COMBINACIONES>") +
                           "<COMBINACION numeros='1' anio='2019' sorteo='3' dia='L'/>" +
                           c.combinacion + "</COMBINACIONES></EURODREAMS></r>";
    const auto r = Leer(xml, Peticion(QStringLiteral("EURODREAMS")));
    EXPECT_EQ(r.fallo, FalloResultados::Descarga) << c.combinacion;
    EXPECT_TRUE(r.descripcion.contains(QLatin1String(c.enDescripcion))) << r.descripcion.toStdString();
    EXPECT_EQ(r.combinaciones.size(), 1u) << c.combinacion;
  }
}

TEST(ClienteResultados, respuestasSinSorteosNoSonFallo) {
  // A game with no COMBINACIONES, combinations for another game only, and an empty game root all
  // read as correct with nothing in them.
  for (const QByteArray& xml : {QByteArray("<r><BONOLOTO><x/></BONOLOTO></r>"),
                               QByteArray("<r><PRIMITIVA><COMBINACIONES><COMBINACION numeros='1' "
                                          "anio='1' sorteo='1' dia='L'/></COMBINACIONES></PRIMITIVA></r>"),
                               QByteArray("<BONOLOTO/>")}) {
    const auto r = Leer(xml, Peticion(QStringLiteral("BONOLOTO")));
    EXPECT_TRUE(r.correcto()) << xml.constData();
    EXPECT_TRUE(r.combinaciones.empty());
  }
}

TEST(ClienteResultados, noAnalizableDaLaRazonDelAnalizador) {
  // An empty body, unclosed HTML and truncated XML each fail as Analisis, with a reason from the
  // parser.
  for (const QByteArray& xml : {QByteArray(), QByteArray("<html><body>Error 500</body>"),
                               QByteArray("<r><PRIMITIVA><COMB")}) {
    const auto r = Leer(xml, Peticion(QStringLiteral("PRIMITIVA")));
    EXPECT_EQ(r.fallo, FalloResultados::Analisis);
    EXPECT_FALSE(r.descripcion.isEmpty());
    const QString m = MensajeFalloResultados(QStringLiteral("ERROR AL CARGAR EL FICHERO DE SORTEOS"), r);
    EXPECT_TRUE(m.startsWith(QStringLiteral("ERROR AL CARGAR EL FICHERO DE SORTEOS - "))) << m.toStdString();
  }
}

TEST(ClienteResultados, sorteosConPremiosDeLaCalculadora) {
  // CAT6R has an empty premio and CAT5C an empty acertantes, both read as 0; "cat5c" in lower case
  // still counts, and the spaces around fecha are trimmed.
  const QByteArray xml =
      "<r><PRIMITIVA>"
      "<COMBINACIONES><COMBINACION numeros='1' anio='x' sorteo='1' dia='L'/></COMBINACIONES>"
      "<SORTEOS><SORTEO anio='2024' sorteo='12' dia='S' fecha=' 10/02/2024 ' recaudacion='1.234.567,5'"
      " bote='1000.25'><ESCRUTINIO>"
      "<CAT6R premio='' /><CAT6 premio='2.000.000,00' acertantes='1'/>"
      "<cat5c premio='50000,5' acertantes=''/><CAT5 premio='2500' acertantes='3'/>"
      "<CAT4 premio='60,5' acertantes='200'/><CAT3 premio='8' acertantes='5000'/>"
      "</ESCRUTINIO></SORTEO></SORTEOS></PRIMITIVA></r>";
  // The calculator passes the combinations over, so their bad year is no failure.
  const auto r = Leer(xml, Peticion(QStringLiteral("PRIMITIVA"), LecturaSorteos::Completa, false));
  ASSERT_TRUE(r.correcto()) << r.descripcion.toStdString();
  ASSERT_EQ(r.sorteos.size(), 1u);
  const DatosSorteo& s = r.sorteos[0];
  EXPECT_EQ(s.anio, 2024);
  EXPECT_EQ(s.sorteo, 12);
  // 'S' gives 6, Saturday.
  EXPECT_EQ(s.dia, 6);
  EXPECT_EQ(s.fecha, QStringLiteral("10/02/2024"));
  EXPECT_DOUBLE_EQ(s.recaudacion, 1234567.5);
  EXPECT_DOUBLE_EQ(s.bote, 1000.25);
  EXPECT_DOUBLE_EQ(s.categorias[CAT6R].premio, 0);
  EXPECT_DOUBLE_EQ(s.categorias[CAT6].premio, 2000000);
  EXPECT_EQ(s.categorias[CAT6].acertantes, 1);
  EXPECT_DOUBLE_EQ(s.categorias[CAT5C].premio, 50000.5);
  EXPECT_EQ(s.categorias[CAT5C].acertantes, 0);
  EXPECT_DOUBLE_EQ(s.categorias[CAT4].premio, 60.5);
  EXPECT_EQ(s.categorias[CAT3].acertantes, 5000);

  // Reading the combinations as well, that year fails the fetch.
  const auto ambos = Leer(xml, Peticion(QStringLiteral("PRIMITIVA"), LecturaSorteos::Premios));
  EXPECT_EQ(ambos.fallo, FalloResultados::Descarga);
}

// Amounts come the Spanish way: "." groups thousands and "," starts the
// decimals. A "." is a decimal point only where the text cannot be a grouped
// number; "0.500" is no grouped number, since no group of thousands starts a
// number with 0.
TEST(ClienteResultados, importesALaEspanolaEnTodosLosAtributos) {
  // Each text goes into recaudacion, bote and two premios, and both reading modes are tried.
  // "12.500" is grouped and gives 12500, while "12.5" and "1.2345" cannot be grouped (a group
  // needs three digits) and read as decimals. "1234.567" starts with four digits before the dot,
  // so it is a decimal too.
  const struct {
    const char* texto;
    double valor;
  } casos[] = {
      {"1.000.000", 1000000}, {"2.500", 2500},       {"12.500", 12500},  {"1.234.567,5", 1234567.5},
      {"1000,25", 1000.25},   {"50", 50},            {"-2.500", -2500},  {"+12.500", 12500},
      {"1234.56", 1234.56},   {"12.5", 12.5},        {"0.05", 0.05},     {"0.500", 0.5},
      {"1.2345", 1.2345},     {"1234.567", 1234.567}, {" 7.000 ", 7000},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const QByteArray v = QByteArray(c.texto);
    const QByteArray xml = "<r><BONOLOTO><SORTEOS><SORTEO anio='2024' sorteo='1' dia='L' fecha='1'"
                           " recaudacion='" + v + "' bote='" + v + "'><ESCRUTINIO>"
                           "<CAT6 premio='" + v + "' acertantes='1'/><CAT3 premio='" + v +
                           "' acertantes='2'/></ESCRUTINIO></SORTEO></SORTEOS></BONOLOTO></r>";
    for (LecturaSorteos lectura : {LecturaSorteos::Premios, LecturaSorteos::Completa}) {
      const auto r = Leer(xml, Peticion(QStringLiteral("BONOLOTO"), lectura, false));
      ASSERT_TRUE(r.correcto()) << r.descripcion.toStdString();
      ASSERT_EQ(r.sorteos.size(), 1u);
      const DatosSorteo& s = r.sorteos[0];
      EXPECT_DOUBLE_EQ(s.categorias[CAT6].premio, c.valor);
      EXPECT_DOUBLE_EQ(s.categorias[CAT3].premio, c.valor);
      // Recaudacion and bote are only checked for Completa reading.
      if (lectura == LecturaSorteos::Completa) {
        EXPECT_DOUBLE_EQ(s.recaudacion, c.valor);
        EXPECT_DOUBLE_EQ(s.bote, c.valor);
      }
    }
  }
}

// A text that is a number in neither form still fails the whole fetch.
TEST(ClienteResultados, importeQueNoEsNumeroFallaLaDescarga) {
  // "1.000.00" ends with a two-digit group, "1..000" has an empty group and "2.50.000" has a
  // two-digit middle group, so none is grouped or decimal. The message names the value, the
  // attribute and the element.
  const struct {
    const char* atributos;
    const char* descripcion;
  } casos[] = {
      {"recaudacion='1.000.00' bote='0' premio='1'",
       "el valor '1.000.00' del atributo 'recaudacion' de SORTEO no es un número"},
      {"recaudacion='1' bote='1..000' premio='1'",
       "el valor '1..000' del atributo 'bote' de SORTEO no es un número"},
      {"recaudacion='1' bote='1' premio='2.50.000'",
       "el valor '2.50.000' del atributo 'premio' de CAT4 no es un número"},
      {"recaudacion='1' bote='1' premio='dos'",
       "el valor 'dos' del atributo 'premio' de CAT4 no es un número"},
  };
  for (const auto& c : casos) {
    const QString atributos = QString::fromUtf8(c.atributos);
    // The text is cut at "premio=": what comes before goes on SORTEO and the rest on CAT4.
    const qsizetype corte = atributos.indexOf(QStringLiteral("premio="));
    const QByteArray xml = (QStringLiteral("<r><PRIMITIVA><SORTEOS><SORTEO anio='2024' sorteo='1' dia='L'"
                                           " fecha='1' ") + atributos.left(corte) +
                            QStringLiteral("><ESCRUTINIO><CAT4 ") + atributos.mid(corte) +
                            QStringLiteral(" acertantes='1'/></ESCRUTINIO></SORTEO></SORTEOS></PRIMITIVA></r>"))
                               .toUtf8();
    const auto r = Leer(xml, Peticion(QStringLiteral("PRIMITIVA"), LecturaSorteos::Completa, false));
    EXPECT_EQ(r.fallo, FalloResultados::Descarga) << c.atributos;
    EXPECT_EQ(MensajeFalloResultados(QStringLiteral("ERROR AL CARGAR EL FICHERO DE SORTEOS"), r),
              QStringLiteral("ERROR AL CARGAR EL FICHERO DE SORTEOS (") + QString::fromUtf8(c.descripcion) +
                  QLatin1Char(')'));
  }
}

TEST(ClienteResultados, sinRedDaElMensajeConDescripcion) {
  prueba::PlataformaFalsa plataforma;
  // The fake platform is given no reply, so the download fails as Descarga.
  const auto r = DescargarResultados(plataforma, Peticion(QStringLiteral("BONOLOTO")));
  EXPECT_EQ(r.fallo, FalloResultados::Descarga);
  // Warning of the failure returns false and shows one critical message with the description in
  // parentheses.
  EXPECT_FALSE(AvisarFalloResultados(plataforma, QStringLiteral("ERROR AL ABRIR EL FICHERO DE SORTEOS"), r));
  ASSERT_EQ(plataforma.mensajes.size(), 1u);
  EXPECT_EQ(plataforma.mensajes[0].texto,
            QStringLiteral("ERROR AL ABRIR EL FICHERO DE SORTEOS (") + r.descripcion + QLatin1Char(')'));
  EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Critico);
  // Exactly one request was made, to the configured service address.
  ASSERT_EQ(plataforma.http.pedidas.size(), 1u);
  EXPECT_TRUE(plataforma.http.pedidas[0].startsWith(DireccionServicioConfigurada()));
}

}  // namespace
}  // namespace vx
