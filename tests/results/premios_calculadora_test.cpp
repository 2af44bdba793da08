/*
 * Checks the prize calculator's functions against fixed inputs and expected texts.
 * ActualizarTotales turns five category counts and euro texts, plus the bet count, into a total, a
 * percentage and a green flag. Date helpers validate a typed date and find a draw by it. A
 * downloaded results XML is read by LeerRespuestaResultados and mapped by CajasDeSorteo onto the
 * prize boxes. TextoInformePremios builds the CR LF report, and CombinacionEscrutada names the
 * scrutinized source. Each test builds its own inputs, so no state is shared between tests.
 */
#include <gtest/gtest.h>

#include "core/almacen.h"
#include "results/calculadora_premios.h"
#include "results/cliente_resultados.h"

namespace vx {
namespace {

// Builds a TextosCategorias from five UTF-8 literals in category order 6, 5+C, 5, 4, 3, as the box
// mapping of the downloaded draw shows.
TextosCategorias T(const char* a, const char* b, const char* c, const char* d, const char* e) {
  return {QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c), QString::fromUtf8(d),
          QString::fromUtf8(e)};
}

// One row of the totals table: texts typed per category, bets scrutinized, and the expected total,
// percentage and green flag.
struct CasoTotales {
  TextosCategorias cuentas, euros;
  int64_t apuestas;
  const char* total;
  const char* porcentaje;
  bool verde;
};

TEST(CalculadoraPremios, totalesYPorcentajeConConvencionesEspanolas) {
  // Worked rows: 4 × 2,5 = 10,00 against 10 bets is 100%. With 11 bets, 10/11 prints 90,91%. 1/8
  // prints 12,5% with no trailing zero. In these rows green holds exactly where the percentage
  // reaches 100%.
  const std::vector<CasoTotales> casos = {
      {T("0", "0", "0", "0", "4"), T("0", "0", "0", "0", "2,5"), 10, "10,00", "100%", true},
      {T("0", "0", "0", "0", "4"), T("0", "0", "0", "0", "2,5"), 11, "10,00", "90,91%", false},
      {T("0", "0", "0", "0", "1"), T("0", "0", "0", "0", "1"), 3, "1,00", "33,33%", false},
      {T("0", "0", "0", "0", "1"), T("0", "0", "0", "0", "1"), 8, "1,00", "12,5%", false},
      {T("0", "0", "0", "0", "1"), T("0", "0", "0", "0", "9999"), 10000, "9999,00", "99,99%", false},
      // No bets scrutinized: 0% whatever the total.
      {T("1", "0", "0", "0", "0"), T("1000", "0", "0", "0", "0"), 0, "1000,00", "0%", false},
      // The 5+C row counts; thousands typed with "." are read the Spanish way.
      {T("0", "2", "0", "0", "0"), T("0", "1.000,5", "0", "0", "0"), 1000, "2001,00", "200,1%", true},
      // One box that does not convert voids the whole total.
      {T("1", "", "0", "0", "3"), T("50", "0", "0", "0", "2"), 10, "0,00", "0%", false},
      {T("1", "0", "0", "0", "3"), T("50", "0", "0", "0", "x"), 10, "0,00", "0%", false},
      {T("99999999999", "0", "0", "0", "0"), T("1", "0", "0", "0", "0"), 10, "0,00", "0%", false},
      // Totals past what a 64-bit integer holds are still shown whole.
      {T("2000000000", "0", "0", "0", "0"), T("10.000.000.000", "0", "0", "0", "0"), 1000,
       "20000000000000000000,00", "2000000000000000000,00%", true},
  };
  // Each expectation streams another expected text, so a failure names its row.
  for (const CasoTotales& c : casos) {
    const Totales t = ActualizarTotales(c.cuentas, c.euros, c.apuestas);
    EXPECT_EQ(t.total, QString::fromUtf8(c.total)) << c.porcentaje;
    EXPECT_EQ(t.porcentaje, QString::fromUtf8(c.porcentaje)) << c.total;
    EXPECT_EQ(t.verde, c.verde) << c.porcentaje;
  }
}

TEST(CalculadoraPremios, fechaDeConsultaSeComparaComoTexto) {
  EXPECT_TRUE(FechaConsultaValida(QStringLiteral("28"), QStringLiteral("02"), QStringLiteral("2023")));
  // A real calendar check: 31/02/2023 is refused although each part is in range, and an empty day
  // or year is refused too.
  EXPECT_FALSE(FechaConsultaValida(QStringLiteral("31"), QStringLiteral("02"), QStringLiteral("2023")));
  EXPECT_FALSE(FechaConsultaValida(QString(), QStringLiteral("02"), QStringLiteral("2023")));
  EXPECT_FALSE(FechaConsultaValida(QStringLiteral("1"), QStringLiteral("1"), QString()));

  // Three draws, where the second and third share a date and the second is padded with spaces.
  std::vector<DatosSorteo> sorteos(3);
  sorteos[0].fecha = QStringLiteral("05/01/2023");
  sorteos[1].fecha = QStringLiteral(" 07/01/2023 ");
  sorteos[2].fecha = QStringLiteral("07/01/2023");
  // No zero is added to what the user typed; the first draw of a date wins.
  EXPECT_EQ(BuscarSorteoPorFecha(sorteos, FechaConsulta(QStringLiteral("5"), QStringLiteral("01"),
                                                        QStringLiteral("2023"))), -1);
  // The padded query finds index 1, the padded entry. So surrounding spaces are ignored on both
  // sides and the earlier of two equal dates is returned.
  EXPECT_EQ(BuscarSorteoPorFecha(sorteos, FechaConsulta(QStringLiteral(" 07 "), QStringLiteral("01"),
                                                        QStringLiteral("2023"))), 1);
}

TEST(CalculadoraPremios, sorteoDescargadoLlenaLasCajas) {
  // CAT6R has no box, CAT5C has blank prize and winner attributes, and recaudacion uses dots for
  // thousands.
  const QByteArray xml = R"(<?xml version="1.0"?>
<RESULTADOS><primitiva><Sorteos>
<SORTEO anio="2023" sorteo="3" dia="j" fecha="05/01/2023" recaudacion="1.234.567,5" bote="0">
<ESCRUTINIO><CAT6R premio="1000000" acertantes="0"/><CAT6 premio="500000,25" acertantes="1"/>
<CAT5C premio=" " acertantes=""/><CAT5 premio="2000" acertantes="12"/>
<CAT4 premio="60,5" acertantes="500"/><CAT3 premio="8" acertantes="9000"/></ESCRUTINIO>
</SORTEO></Sorteos></primitiva></RESULTADOS>)";
  PeticionResultados p;
  p.juego = QStringLiteral("PRIMITIVA");
  p.leerCombinaciones = false;
  p.sorteos = LecturaSorteos::Completa;
  // With leerCombinaciones false only the draw and scrutiny attributes matter; the one SORTEO
  // element gives one draw.
  const ResultadosDescargados r = LeerRespuestaResultados(xml, p);
  ASSERT_TRUE(r.correcto()) << r.descripcion.toStdString();
  ASSERT_EQ(r.sorteos.size(), 1u);
  const CajasSorteo c = CajasDeSorteo(r.sorteos[0]);
  // Thousands dots are dropped while the decimal comma stays.
  EXPECT_EQ(c.recaudacion, QStringLiteral("1234567,5"));
  EXPECT_EQ(c.bote, QStringLiteral("0"));
  EXPECT_EQ(c.numeroSorteo, QStringLiteral("3"));
  // The weekday letter j maps to index 4.
  EXPECT_EQ(c.dia, 4);
  // The blank CAT5C prize and winner attributes come out as "0".
  EXPECT_EQ(c.premios, T("500000,25", "0", "2000", "60,5", "8"));
  EXPECT_EQ(c.acertantes, T("1", "0", "12", "500", "9000"));
}

TEST(CalculadoraPremios, informeResumen) {
  DatosInformePremios d;
  d.tipoJuego = QStringLiteral("PRIMITIVA");
  d.dia = QStringLiteral("05");
  d.mes = QStringLiteral("01");
  d.anio = QStringLiteral("2023");
  d.numeroSorteo = QStringLiteral("3");
  d.textoDia = QStringLiteral("J");
  d.combinacionEscrutada = QStringLiteral("mi base.xml");
  d.apuestas = 17;
  d.numerosGanadores = {3, 11, 40};
  d.textoComplementario = TextoComplementario(0);
  d.cuentas = T("0", "0", "0", "12345678", "2");
  d.euros = T("0", "0", "0", "60,5", "8");
  d.total = QStringLiteral("746913535,00");
  d.porcentaje = QStringLiteral("10,5%");
  const QStringList lineas = TextoInformePremios(d).split(QStringLiteral("\r\n"));
  ASSERT_EQ(lineas.size(), 23);  // 22 lines, each ended by CR LF
  EXPECT_EQ(lineas[1], QStringLiteral("Fecha Sorteo             : 05/01/2023"));
  EXPECT_EQ(lineas[4], QStringLiteral("Combinación Escrutada    : mi base.xml"));
  EXPECT_EQ(lineas[5], QStringLiteral("Total Apuestas           : 17"));
  // Tickets hold 8 bets and round up: 17 bets give 3, and 16 at the end give 2.
  EXPECT_EQ(lineas[6], QStringLiteral("Total Boletos(de 8 apu.) : 3"));
  EXPECT_EQ(lineas[7], QStringLiteral("Números Ganadores        : 3,11,40"));
  // TextoComplementario(0) prints as --.
  EXPECT_EQ(lineas[8], QStringLiteral("Nº Complementario        : --"));
  // Category rows pad the label and count columns to fixed widths and show count and euro texts as
  // typed.
  EXPECT_EQ(lineas[16], QStringLiteral("4         12345678  60,5"));
  EXPECT_EQ(lineas[17], QStringLiteral("3         2         8"));
  // 17 bets show as 17,00 Euros invested.
  EXPECT_EQ(lineas[19], QStringLiteral("Invertido             : 17,00 Euros"));
  EXPECT_EQ(lineas[21], QStringLiteral("Porcentaje Recuperado : 10,5%"));

  d.apuestas = 16;
  EXPECT_TRUE(TextoInformePremios(d).contains(QStringLiteral("Total Boletos(de 8 apu.) : 2\r\n")));
}

TEST(CalculadoraPremios, combinacionEscrutadaSegunElPronostico) {
  Almacen a;
  a.nombreBase = QStringLiteral("Sin guardar.xml");
  a.ficheroImportado = QStringLiteral("/datos/apuestas/semana.vtx");
  a.tipoPronostico = 0;
  // Pronostico type 0 names the base; type 2 names the imported file without its folder.
  EXPECT_EQ(CombinacionEscrutada(a), QStringLiteral("Sin guardar.xml"));
  a.tipoPronostico = 2;
  EXPECT_EQ(CombinacionEscrutada(a), QStringLiteral("semana.vtx"));
}

}  // namespace
}  // namespace vx
