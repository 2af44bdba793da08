/*
 * Checks CalcularEstadistica and ConsultarEstadisticas. CalcularEstadistica turns loaded draws
 * into CRLF-separated "label ---> count" lines for statistics 0 up to NUM_ESTADISTICAS - 1.
 * ConsultarEstadisticas filters the draws by the year, draw and weekday boxes, then stores the
 * matched count and the text in datos. Cargar builds the draws in memory, with no file involved.
 * The tests pin exact labels and padding, the edge values of each table, and that draws with
 * numbers out of order or repeated stay inside the tables.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "support/plataforma_falsa.h"
#include "tools/estadisticas_calculo.h"

namespace vx {
namespace {

using prueba::PlataformaFalsa;

struct Sorteo {
  std::array<uint8_t, 6> numeros;
  int16_t anio = 2024;
  uint8_t sorteo = 1;
  uint8_t dia = 1;
};

// Index 0 of every array is filled with zeros so that draw i sits at index i, matching the 1-based
// rows Filas reads; n counts only the real draws.
SorteosCargados Cargar(const std::vector<Sorteo>& sorteos) {
  SorteosCargados s;
  s.numeros.assign(6, 0);
  s.anio.assign(1, 0);
  s.sorteo.assign(1, 0);
  s.dia.assign(1, 0);
  for (const Sorteo& x : sorteos) {
    s.numeros.insert(s.numeros.end(), x.numeros.begin(), x.numeros.end());
    s.anio.push_back(x.anio);
    s.sorteo.push_back(x.sorteo);
    s.dia.push_back(x.dia);
  }
  s.n = static_cast<int32_t>(sorteos.size());
  return s;
}

const ConsultaSorteos kTodo{1985, 2030, 0, 255, 0};

QStringList Lineas(int estadistica, const SorteosCargados& s,
                   const ConsultaSorteos& c = kTodo) {
  const QString t = CalcularEstadistica(estadistica, s, s.n, c);
  // Splitting an empty string yields one empty line, so an empty result is mapped to an empty
  // list.
  return t.isEmpty() ? QStringList() : t.split(QStringLiteral("\r\n"));
}

// Lines whose count (the text after the last space) is not 0.
QStringList NoCero(const QStringList& lineas) {
  QStringList r;
  for (const QString& l : lineas)
    if (!l.endsWith(QLatin1String(" 0"))) r << l;
  return r;
}

TEST(EstadisticasSorteos, unSorteoDelUnoAlSeis) {
  const SorteosCargados s = Cargar({{{1, 2, 3, 4, 5, 6}}});
  // Statistic 0 lists only the numbers that came out.
  EXPECT_EQ(Lineas(0, s), (QStringList{"01 ---> 1", "02 ---> 1", "03 ---> 1", "04 ---> 1",
                                       "05 ---> 1", "06 ---> 1"}));
  const QStringList bajos = Lineas(1, s);
  ASSERT_EQ(bajos.size(), 7);
  // "6    0" is six low numbers and no high one.
  EXPECT_EQ(bajos[0], "6    0  ---> 1");
  EXPECT_EQ(NoCero(bajos), QStringList{"6    0  ---> 1"});
  EXPECT_EQ(Lineas(2, s), (QStringList{"01-09 ---> 6", "10-19 ---> 0", "20-29 ---> 0",
                                       "30-39 ---> 0", "40-49 ---> 0"}));
  const QStringList distancias = Lineas(3, s);
  // One line for each gap from 1 to 44; the draw 1..6 has five gaps of 1.
  ASSERT_EQ(distancias.size(), 44);
  EXPECT_EQ(distancias[0], "1   --->  5");
  EXPECT_EQ(distancias[43], "44  --->  0");
  EXPECT_EQ(NoCero(distancias).size(), 1);
  const QStringList pares = Lineas(4, s);
  ASSERT_EQ(pares.size(), 7);
  EXPECT_EQ(pares[3], "3     3  --->  1");
  EXPECT_EQ(NoCero(pares).size(), 1);
  const QStringList seguidos = Lineas(5, s);
  ASSERT_EQ(seguidos.size(), 6);
  // The run 1..6 is counted once, under length 6.
  EXPECT_EQ(seguidos[5], "6  --->  1");
  EXPECT_EQ(NoCero(seguidos).size(), 1);
  // 1+2+3+4+5+6 = 21, which falls in the window 021-031.
  EXPECT_EQ(Lineas(6, s), QStringList{"021-031 ---> 1"});
  const QStringList terminaciones = Lineas(7, s);
  ASSERT_EQ(terminaciones.size(), 10);
  EXPECT_EQ(terminaciones[0], "   0    --->   0");
  EXPECT_EQ(terminaciones[6], "   6    --->   1");
  // Each of the last digits 1 to 6 appears once.
  EXPECT_EQ(NoCero(terminaciones).size(), 6);
  // All of 1..6 are exterior numbers.
  EXPECT_EQ(NoCero(Lineas(8, s)), QStringList{"6       0  --->  1"});
  // 1 to 4 end in 0..4 and count as upper; 5 and 6 count as lower.
  EXPECT_EQ(NoCero(Lineas(9, s)), QStringList{"4       2  --->  1"});
}

TEST(EstadisticasSorteos, casosDeLosLimites) {
  // A run of three among shorter ones.
  EXPECT_EQ(NoCero(Lineas(5, Cargar({{{3, 4, 5, 10, 11, 30}}}))), QStringList{"3  --->  1"});
  // A sum ending in 1 counts in two windows; 279 only in the last one.
  EXPECT_EQ(Lineas(6, Cargar({{{1, 2, 3, 4, 5, 16}}})),
            (QStringList{"021-031 ---> 1", "031-041 ---> 1"}));
  // 44+45+46+47+48+49 = 279.
  EXPECT_EQ(Lineas(6, Cargar({{{44, 45, 46, 47, 48, 49}}})), QStringList{"271-281 ---> 1"});
  // 25 is high, 24 low.
  EXPECT_EQ(NoCero(Lineas(1, Cargar({{{1, 2, 3, 4, 24, 25}}}))), QStringList{"5    1  ---> 1"});
  // EURODREAMS draws: the decade 40-49 holds only 40.
  EXPECT_EQ(Lineas(2, Cargar({{{5, 15, 25, 35, 39, 40}}}))[4], "40-49 ---> 1");
  // Exterior: 1..10, 19, 20, 29, 30, 39..49; upper: last digit 0..4.
  EXPECT_EQ(NoCero(Lineas(8, Cargar({{{10, 11, 19, 20, 28, 39}}}))), QStringList{"4       2  --->  1"});
  EXPECT_EQ(NoCero(Lineas(9, Cargar({{{10, 14, 15, 24, 29, 44}}}))), QStringList{"4       2  --->  1"});
}

TEST(EstadisticasSorteos, sorteosDesordenadosOConRepetidosNoSalenDeLasTablas) {
  // Hand-written lines: numbers out of order and repeated.
  const SorteosCargados s = Cargar({{{6, 5, 4, 3, 2, 1}}, {{1, 1, 1, 1, 1, 1}}, {{49, 49, 49, 49, 49, 49}}});
  // Every statistic is run on these draws only to show that no table is overrun; the results are
  // not checked here.
  for (int e = 0; e < NUM_ESTADISTICAS; ++e) Lineas(e, s);
  // Reversed gaps and repeated numbers give no distance in the 1 to 44 range.
  EXPECT_TRUE(NoCero(Lineas(3, s)).isEmpty());
  // Sums 6 and 294 are outside the table; 21 of the reversed draw is in it.
  EXPECT_EQ(Lineas(6, s), QStringList{"021-031 ---> 1"});
  // Each of the three draws is counted under length 1: the reversed one has no ascending
  // neighbours and repeats are not runs.
  EXPECT_EQ(NoCero(Lineas(5, s)), QStringList{"1  --->  3"});
}

// Draws 1..12 of 2010, 2011 and 2012; weekday = draw number % 8 (0 for 8).
SorteosCargados TresTemporadas() {
  // 36 draws in all, with the sixth number running from 6 to 17.
  std::vector<Sorteo> v;
  for (int16_t anio = 2010; anio <= 2012; ++anio)
    for (uint8_t n = 1; n <= 12; ++n)
      v.push_back({{1, 2, 3, 4, 5, static_cast<uint8_t>(5 + n)}, anio, n, static_cast<uint8_t>(n % 8)});
  return Cargar(v);
}

struct Consulta {
  DatosFicheroEstadisticas datos;
  PlataformaFalsa plataforma;
  ConsultaSorteos consulta;
  bool Ejecutar(const CajasConsulta& cajas) {
    return ConsultarEstadisticas(datos, cajas, consulta, plataforma);
  }
};

TEST(ConsultaEstadisticas, rangosDeAnioSorteoYDia) {
  struct Caso {
    CajasConsulta cajas;
    const char* consultados;
  };
  const Caso casos[] = {
      {{"2010", "2012", "1", "10", 0, 0}, "30"},  // draws 1..10 of every year
      {{"2010", "2010", "1", "999", 0, 0}, "12"},
      {{"2011", "2012", "3", "3", 0, 0}, "2"},
      {{"1985", "2026", "1", "999", 1, 0}, "6"},  // Lunes: draws 1 and 9
      {{"1985", "2026", "8", "8", 0, 0}, "3"},    // weekday 0 passes with Todos only
      {{"1985", "2026", "8", "8", 7, 0}, "0"},
  };
  for (const Caso& c : casos) {
    Consulta q;
    q.datos.sorteos = TresTemporadas();
    ASSERT_TRUE(q.Ejecutar(c.cajas));
    // sorteosConsultados holds the number of matched draws as text.
    EXPECT_EQ(q.datos.sorteosConsultados, c.consultados) << c.cajas.anioDesde.toStdString();
  }
}

TEST(ConsultaEstadisticas, cadaRechazoDejaElResultadoAnterior) {
  struct Caso {
    CajasConsulta cajas;
    bool sinFichero;
    const char* mensaje;
  };
  const Caso casos[] = {
      {{"2010", "2012", "1", "10", 0, 0}, true, "No hay ningún fichero de sorteos cargado"},
      {{"2010", "", "1", "10", 0, 0}, false, "ERROR: Algún campo de la consulta esta vacío"},
      {{"2012", "2010", "1", "10", 0, 0}, false, "ERROR: Año mínimo mayor que año máximo"},
      {{"2010", "2012", "10", "1", 0, 0}, false,
       "ERROR: Número de sorteo mínimo mayor que número de sorteo máximo"},
      {{"2010", "2012", "1", "1a", 0, 0}, false, "ERROR: Algún campo de la consulta no es un número entero"},
  };
  for (const Caso& c : casos) {
    Consulta q;
    if (!c.sinFichero) q.datos.sorteos = TresTemporadas();
    q.datos.datos = QStringLiteral("anterior");
    EXPECT_FALSE(q.Ejecutar(c.cajas));
    ASSERT_EQ(q.plataforma.mensajes.size(), 1u);
    EXPECT_EQ(q.plataforma.ultimoMensaje(), QString::fromUtf8(c.mensaje));
    // Each rejection returns false, shows exactly one message and keeps the previous text.
    EXPECT_EQ(q.datos.datos, "anterior");
  }
}

TEST(ConsultaEstadisticas, unaConsultaSinSorteosSoloAvisaConLineasOmitidas) {
  for (int e = 0; e < NUM_ESTADISTICAS; ++e) {
    Consulta q;
    q.datos.sorteos = TresTemporadas();
    ASSERT_TRUE(q.Ejecutar({"1990", "1990", "1", "999", 0, e}));
    EXPECT_EQ(q.datos.sorteosConsultados, "0");
    // With no draw matched, statistics 0 and 6 give no text and a message, and the others give
    // their full table with every count 0 and no message.
    const bool omite = e == 0 || e == 6;
    EXPECT_EQ(q.datos.datos.isEmpty(), omite) << e;
    if (omite) {
      EXPECT_EQ(q.plataforma.ultimoMensaje(), QString::fromUtf8("Ningún dato coincide con la consulta realizada"));
    } else {
      EXPECT_TRUE(q.plataforma.mensajes.empty());
      EXPECT_TRUE(NoCero(q.datos.datos.split(QStringLiteral("\r\n"))).isEmpty());
    }
  }
}

}  // namespace
}  // namespace vx
