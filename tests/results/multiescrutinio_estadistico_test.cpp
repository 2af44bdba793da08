/*
 * Checks EscrutarSorteosHistoricos, which scrutinizes a table of bets against downloaded draws
 * filtered by a ConsultaSorteos. The query sets a year range, a draw range and a weekday. The
 * result is a text with one line per draw taken, followed by a summary of prizes, totals and a
 * reintegro estimate. Progress goes through a ControlMultiEscrutinio and the platform's event
 * pumping, and a set procesoDetenido ends the run, keeping only the lines written so far. The two
 * counting methods, bet by bet and by subsets, must give the same text and the same turn points on
 * random games; ComprobarConsulta's order of checks and TextoParaMostrar's cut of long texts are
 * checked last.
 */
#include <gtest/gtest.h>

#include <random>

#include "results/multiescrutinio_estadistico.h"
#include "results/multiescrutinio_apoyo.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

using prueba_multi::Apuesta;
using prueba_multi::Tabla;

// A draw with its prizes: 6 -> 1000000, 5+C -> 50000, 5 -> 2000, 4 -> 50, 3 -> 8.
void Sorteo(ResultadosDescargados& r, int anio, int numero, int dia, std::array<uint8_t, 7> numeros) {
  // The seven values go to positions 1 to 7, and the seventh is the complementario.
  CombinacionSorteo c;
  for (size_t i = 0; i < 7; ++i) c.numeros[i + 1] = numeros[i];
  c.anio = static_cast<int16_t>(anio);
  c.sorteo = static_cast<uint8_t>(numero);
  c.dia = static_cast<uint8_t>(dia);
  // combinaciones and sorteos grow together, so the draw at index i has its prizes at the same
  // index.
  r.combinaciones.push_back(c);
  DatosSorteo s;
  s.categorias[CAT6].premio = 1000000;
  s.categorias[CAT5C].premio = 50000;
  s.categorias[CAT5].premio = 2000;
  s.categorias[CAT4].premio = 50;
  s.categorias[CAT3].premio = 8;
  r.sorteos.push_back(s);
}

// Years 1985 to 2030, draws 1 to 999 and day 0, which the filter test shows takes every day.
ConsultaSorteos Todo() { return {1985, 2030, 1, 999, 0}; }

QStringList Lineas(const QString& t) { return t.split(QStringLiteral("\r\n")); }

TEST(MultiEscrutinioEstadistico, complementarioYLineaDelSorteo) {
  ResultadosDescargados r;
  Sorteo(r, 2023, 7, 4, {1, 2, 3, 4, 5, 6, 9});
  // Five hits with the complementario, five without, four, three, two.
  const TablaApuestas apuestas = Tabla({{1, 2, 3, 4, 5, 9}, {1, 2, 3, 4, 5, 10}, {1, 2, 3, 4, 20, 30},
                                        {1, 2, 3, 20, 30, 40}, {1, 2, 20, 30, 40, 49}});
  prueba::PlataformaFalsa plataforma;
  ControlMultiEscrutinio control;
  // A draw count of 1 and a bet count of 5 cover all of r and all of the table.
  const auto res = EscrutarSorteosHistoricos(plataforma, control, r, 1, apuestas, 5, Todo());
  ASSERT_FALSE(res.detenido);
  const QStringList l = Lineas(res.texto);
  // The counts after the first * are for 6, 5+C, 5, 4 and 3; the amount is 50000 + 2000 + 50 + 8 =
  // 52058, and day 4 is shown as J.
  EXPECT_EQ(l[0].toStdString(), "000001. 2023  007  J   01,02,03,04,05,06,09 * 0-1-1-1-1 * 52.058,00");
  EXPECT_EQ(l[1], QString());
  // The prize detail rows start at l[5], each giving the class, the count, the prize per bet and
  // the total.
  EXPECT_EQ(l[5].toStdString(), "6          0               0,00               0,00");
  EXPECT_EQ(l[6].toStdString(), "5+C        1               50.000,00          50.000,00");
  EXPECT_EQ(l[7].toStdString(), "5          1               2.000,00           2.000,00");
  EXPECT_EQ(l[13].toStdString(), "Sorteos Escrutados    : 1");
  EXPECT_EQ(l[14].toStdString(), "Importe total         : 52.058,00 euros");
  // 5 bets over one draw: 0.5, shown as 1 and added as 0.
  EXPECT_EQ(l[15].toStdString(), "Estimación reintegros : 1 euros");
  EXPECT_EQ(l[16].toStdString(), "IMPORTE FINAL         : 52.058,00 euros");
}

TEST(MultiEscrutinioEstadistico, filtrosDeTemporadaSorteoYDia) {
  ResultadosDescargados r;
  // Odd-numbered draws fall on day 4 and even ones on day 6.
  for (int anio = 2009; anio <= 2013; ++anio)
    for (int n = 1; n <= 30; ++n) Sorteo(r, anio, n, n % 2 ? 4 : 6, {1, 2, 3, 4, 5, 6, 7});
  const TablaApuestas apuestas = Tabla({{1, 2, 3, 40, 41, 42}});
  prueba::PlataformaFalsa plataforma;
  ControlMultiEscrutinio control;
  struct Caso {
    ConsultaSorteos consulta;
    const char* escrutados;
  };
  // 2010 to 2012 with draws 10 to 20 gives three years of 11 draws, 33 in all. With day 4, only
  // the odd draws 11 to 19 remain, 5 per year and 15 in all.
  const std::vector<Caso> casos = {
      {{2010, 2012, 10, 20, 0}, "Sorteos Escrutados    : 33"},
      {{2010, 2012, 10, 20, 4}, "Sorteos Escrutados    : 15"},  // Thursdays: odd draws
      {{2011, 2011, 15, 15, 0}, "Sorteos Escrutados    : 1"},
      {{2020, 2021, 1, 999, 0}, "Sorteos Escrutados    : 0"},
  };
  for (const Caso& c : casos) {
    const auto res = EscrutarSorteosHistoricos(plataforma, control, r, static_cast<int64_t>(r.combinaciones.size()),
                                               apuestas, 1, c.consulta);
    EXPECT_TRUE(res.texto.contains(QString::fromUtf8(c.escrutados))) << c.escrutados;
  }
  // No draw taken: the text starts with the summary's empty line.
  const auto vacio = EscrutarSorteosHistoricos(plataforma, control, r, 150, apuestas, 1, {2020, 2021, 1, 999, 0});
  EXPECT_TRUE(vacio.texto.startsWith(QStringLiteral("\r\nDETALLE DE PREMIOS")));
  EXPECT_TRUE(vacio.texto.contains(QStringLiteral("3          0               0,00               0,00")));
}

TEST(MultiEscrutinioEstadistico, estimacionDeReintegrosYParada) {
  ResultadosDescargados r;
  // The drawn numbers 10 to 16 share none with the bets, so the reintegro estimate is the only
  // amount left.
  for (int n = 1; n <= 3; ++n) Sorteo(r, 2020, n, 1, {10, 11, 12, 13, 14, 15, 16});
  std::vector<Apuesta> filas(25, Apuesta{1, 2, 3, 4, 5, 6});
  prueba::PlataformaFalsa plataforma;
  ControlMultiEscrutinio control;
  const auto res = EscrutarSorteosHistoricos(plataforma, control, r, 3, Tabla(filas), 25, Todo());
  // 25 bets over 3 draws give an estimate of 8 euros, and with no prizes the final amount is just
  // that estimate.
  EXPECT_TRUE(res.texto.contains(QStringLiteral("Estimación reintegros : 8 euros\r\n")));
  EXPECT_TRUE(res.texto.contains(QStringLiteral("IMPORTE FINAL         : 8,00 euros\r\n")));
  // Step 2: 12 stop points per draw, plus one pump per draw.
  EXPECT_EQ(plataforma.bombeos, 3 * 13);

  // A stop pressed during the run: the lines so far, no summary.
  class Parar : public ControlMultiEscrutinio {
    void mostrarBarra(int ancho) override {
      // The stop is raised the first time the bar is drawn wider than 3000; the expected text
      // places that after the first draw's line.
      if (ancho > 3000) procesoDetenido = true;
    }
  } parar;
  const auto detenido = EscrutarSorteosHistoricos(plataforma, parar, r, 3, Tabla(filas), 25, Todo());
  EXPECT_TRUE(detenido.detenido);
  EXPECT_EQ(Lineas(detenido.texto).size(), 2);  // the first draw's line and the empty tail
  EXPECT_FALSE(detenido.texto.contains(QStringLiteral("TOTALES")));
}

// Random draws of a game: numbers often from the bets' small pool, a
// complementario in some draws only (never in EURODREAMS), the reintegro or
// sueño in position 8, prizes with cents.
ResultadosDescargados SorteosDeJuego(std::mt19937& g, int n, int maximo, bool conComplementario,
                                     int octavoMaximo) {
  ResultadosDescargados r;
  std::vector<uint8_t> todos(static_cast<size_t>(maximo));
  for (int i = 0; i < maximo; ++i) todos[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
  std::uniform_int_distribution<int> premio(0, 5000000), dia(0, 7), octavo(0, octavoMaximo);
  for (int d = 1; d <= n; ++d) {
    // Two draws in three take their numbers from the first 11 values, which hold the bets' small
    // pool, so high hit counts are frequent.
    const auto pool = static_cast<std::ptrdiff_t>(d % 3 ? 11 : maximo);
    std::shuffle(todos.begin(), todos.begin() + pool, g);
    std::sort(todos.begin(), todos.begin() + 6);
    CombinacionSorteo c;
    for (size_t k = 0; k < 6; ++k) c.numeros[k + 1] = todos[k];
    if (conComplementario && d % 4 != 0) c.numeros[7] = todos[6];
    c.numeros[8] = static_cast<decltype(c.numeros)::value_type>(octavo(g));
    // Years run from 2000 to 2006 and draw numbers from 1 to 104, so the queries below select real
    // subsets.
    c.anio = static_cast<decltype(c.anio)>(2000 + d % 7);
    c.sorteo = static_cast<decltype(c.sorteo)>(1 + d % 104);
    c.dia = static_cast<decltype(c.dia)>(dia(g));
    r.combinaciones.push_back(c);
    DatosSorteo s;
    // Prizes run from 0 to 50000.00 and include cents.
    for (auto& cat : s.categorias) cat.premio = premio(g) / 100.0;
    r.sorteos.push_back(s);
    // Sorting back to 1..maximo makes each draw's shuffle start from the same order.
    std::sort(todos.begin(), todos.end());
  }
  return r;
}

// Counting by subsets gives the text of counting bet by bet, byte for byte,
// with the window's turns at the same points, for every game and query.
TEST(MultiEscrutinioEstadistico, lasDosManerasDanElMismoTexto) {
  struct Juego {
    const char* nombre;
    int maximo, septimoMaximo;
    bool complementario;
  };
  // EURODREAMS has no complementario and its numbers go up to 40, while BONOLOTO bets carry 0 in
  // column 7.
  const Juego juegos[] = {{"PRIMITIVA", 49, 9, true}, {"BONOLOTO", 49, 0, true}, {"EURODREAMS", 40, 5, false}};
  const ConsultaSorteos consultas[] = {Todo(), {2002, 2005, 10, 60, 0}, {2000, 2006, 1, 999, 4}};
  std::mt19937 g(515);
  for (const Juego& j : juegos)
    for (int64_t m : {7, 2500}) {
      const TablaApuestas apuestas = prueba_multi::ApuestasDeJuego(g, m, j.maximo, j.septimoMaximo);
      const ResultadosDescargados r = SorteosDeJuego(g, 120, j.maximo, j.complementario, j.septimoMaximo);
      for (const ConsultaSorteos& q : consultas) {
        prueba::PlataformaFalsa pa, pb;
        ControlMultiEscrutinio control;
        const auto a = EscrutarSorteosHistoricos(pa, control, r, 120, apuestas, m, q,
                                                 MetodoRecuento::ApuestaPorApuesta);
        const auto b = EscrutarSorteosHistoricos(pb, control, r, 120, apuestas, m, q,
                                                 MetodoRecuento::PorSubconjuntos);
        ASSERT_FALSE(a.detenido);
        ASSERT_FALSE(b.detenido);
        // The extra turns checked next come at a step of m / 10, at least 1: 7 bets give step 1
        // and 7 extra turns, while 2500 bets give step 250 and 10 extra turns.
        ASSERT_EQ(a.texto.toStdString(), b.texto.toStdString()) << j.nombre << " " << m;
        // Filling the counts adds its own turns, at the same step of bets.
        EXPECT_EQ(pb.bombeos - pa.bombeos, m / (m / 10 > 0 ? m / 10 : 1));
      }
      // Both counted every hit class somewhere in these draws.
      if (m == 2500) {
        prueba::PlataformaFalsa p;
        ControlMultiEscrutinio c;
        const auto todo = EscrutarSorteosHistoricos(p, c, r, 120, apuestas, m, Todo(), MetodoRecuento::PorSubconjuntos);
        // A 6 row with a count of 0 would mean no bet hit six.
        EXPECT_FALSE(todo.texto.contains(QStringLiteral("\r\n6          0 ")));
        // Only games with a complementario can have a 5+C.
        if (j.complementario) {
          EXPECT_FALSE(todo.texto.contains(QStringLiteral("\r\n5+C        0 ")));
        }
      }
    }
}

TEST(MultiEscrutinioEstadistico, paradaIgualEnLasDosManeras) {
  std::mt19937 g(8);
  const TablaApuestas apuestas = prueba_multi::ApuestasDeJuego(g, 400, 49, 9);
  const ResultadosDescargados r = SorteosDeJuego(g, 40, 49, true, 9);
  // Stop pressed while the 10th draw is being counted.
  class Parar : public ControlMultiEscrutinio {
    // dibujos counts each bar drawn during one run.
    int dibujos = 0;
    void mostrarBarra(int) override {
      if (++dibujos == 10) procesoDetenido = true;
    }
  };
  std::vector<QString> textos;
  for (MetodoRecuento metodo : {MetodoRecuento::ApuestaPorApuesta, MetodoRecuento::PorSubconjuntos}) {
    prueba::PlataformaFalsa plataforma;
    // Each method gets a fresh Parar, so both stop at the same bar.
    Parar parar;
    const auto res = EscrutarSorteosHistoricos(plataforma, parar, r, 40, apuestas, 400, Todo(), metodo);
    EXPECT_TRUE(res.detenido);
    EXPECT_FALSE(res.texto.contains(QStringLiteral("TOTALES")));
    textos.push_back(res.texto);
  }
  EXPECT_EQ(textos[0], textos[1]);
  EXPECT_TRUE(textos[0].startsWith(QStringLiteral("000001. ")));

  // A stop met while the counts are filled: nothing at all.
  class PararAlPrimerTurno : public prueba::PlataformaFalsa {
   public:
    ControlMultiEscrutinio* control = nullptr;
    // Every pump sets the stop, so the subsets method stops while it fills its counts, before any
    // draw line is written.
    void bombearEventos() override { control->procesoDetenido = true; }
  } plataforma;
  ControlMultiEscrutinio control;
  plataforma.control = &control;
  const auto res = EscrutarSorteosHistoricos(plataforma, control, r, 40, apuestas, 400, Todo(),
                                             MetodoRecuento::PorSubconjuntos);
  EXPECT_TRUE(res.detenido);
  EXPECT_TRUE(res.texto.isEmpty());
}

TEST(MultiEscrutinioEstadistico, comprobacionesEnSuOrden) {
  ConsultaSorteos q;
  const QString a = QStringLiteral("2010"), b = QStringLiteral("2012"), c = QStringLiteral("1"),
                d = QStringLiteral("50");
  // A bet count of 0 is reported first, even when no draws are loaded either.
  EXPECT_EQ(ComprobarConsulta(0, 0, a, b, c, d, 0, q), QStringLiteral("ERROR: No hay ningún fichero cargado para escrutar"));
  EXPECT_EQ(ComprobarConsulta(5, 0, a, b, c, d, 0, q), QStringLiteral("ERROR: No hay ningún fichero de sorteos cargado"));
  EXPECT_EQ(ComprobarConsulta(5, 9, a, QString(), c, d, 0, q),
            QStringLiteral("ERROR: Algún campo de la consulta esta vacío"));
  // Both the years and the draws are reversed here, and only the year error is reported.
  EXPECT_EQ(ComprobarConsulta(5, 9, b, a, d, c, 0, q), QStringLiteral("ERROR: Año mínimo mayor que año máximo"));
  EXPECT_EQ(ComprobarConsulta(5, 9, a, b, d, c, 0, q),
            QStringLiteral("ERROR: Número de sorteo mínimo mayor que número de sorteo máximo"));
  // A field that is not a number gives some error.
  EXPECT_FALSE(ComprobarConsulta(5, 9, a, b, QStringLiteral("1a"), d, 0, q).isEmpty());
  // On success the message is empty and q holds the parsed values.
  EXPECT_TRUE(ComprobarConsulta(5, 9, a, a, c, c, 3, q).isEmpty());
  EXPECT_EQ(q.desdeAnio, 2010);
  EXPECT_EQ(q.hastaSorteo, 1);
  EXPECT_EQ(q.dia, 3);
}

TEST(MultiEscrutinioEstadistico, textoDemasiadoGrandeSeCorta) {
  const QString largo(70000, QLatin1Char('x'));
  // A text this long is cut and closed by a note that starts with (El informe, while a short text
  // comes back unchanged.
  const QString mostrado = TextoParaMostrar(largo);
  EXPECT_TRUE(mostrado.startsWith(QString(65118, QLatin1Char('x')) + QStringLiteral("\r\n\r\n(El informe")));
  EXPECT_EQ(TextoParaMostrar(QStringLiteral("corto")), QStringLiteral("corto"));
}

}  // namespace
}  // namespace vx
