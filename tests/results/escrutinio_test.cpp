/*
 * Checks the scrutiny of a bet table against a winning combination and the texts built from its
 * result. Entorno bundles an Almacen, a fake platform and a TablaApuestas: Ganadora sets the
 * winning numbers and complementario, Apuesta appends one bet row, and Escrutar passes every row
 * to EscrutarApuestas with the drawn reintegro or sueño. The counts it returns feed FilasPremios
 * and CategoriasCalculadora. The ticket report is read back through TextoBoletosPremiados and
 * written to disk by InformeBoletosPremiados. Each test builds its own Entorno, so no state passes
 * between tests.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "core/almacen.h"
#include "results/escrutinio.h"
#include "results/informe_premios.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

struct Entorno {
  Almacen almacen;
  prueba::PlataformaFalsa plataforma;
  TablaApuestas apuestas;
  explicit Entorno(const char* juego) { almacen.tipoJuego = QString::fromLatin1(juego); }
  void Ganadora(std::initializer_list<int> numeros, int complementario = 0) {
    // The array is cleared first so a shorter list leaves zeros behind it: Ganadora({1, 2, 3})
    // after six numbers leaves positions 4 to 6 at 0, which is how the tests limit a bet to fewer
    // possible hits.
    almacen.combinacionGanadora.fill(0);
    // Positions are written from 1, so the first listed number goes to combinacionGanadora[1].
    int p = 1;
    for (int n : numeros) almacen.combinacionGanadora[p++] = static_cast<uint8_t>(n);
    almacen.complementarioGanador = static_cast<uint8_t>(complementario);
  }
  void Apuesta(std::initializer_list<int> seis, int septimo = 0) {
    // Rows are 1-based, so on an empty table the new bet is row 1; the tests' totals show that the
    // earlier rows are still counted after the table grows.
    const int64_t fila = apuestas.filas() + 1;
    apuestas.conservarYRedimensionar(fila);
    int c = 1;
    for (int n : seis) apuestas(fila, c++) = static_cast<uint8_t>(n);
    // Column 7 holds the bet's reintegro or sueño, which the scrutiny compares with the sorteado
    // argument of Escrutar.
    apuestas(fila, 7) = static_cast<uint8_t>(septimo);
  }
  ResultadoEscrutinio Escrutar(int sorteado) {
    return EscrutarApuestas(almacen, plataforma, apuestas, apuestas.filas(), sorteado);
  }
};

TEST(Escrutinio, clasesDePrimitivaConComplementarioYReintegro) {
  Entorno e("PRIMITIVA");
  // The table starts empty so that the five Apuesta calls are rows 1 to 5.
  e.apuestas.redimensionar(0);
  e.Ganadora({3, 17, 25, 30, 41, 44}, 9);
  e.Apuesta({3, 17, 25, 30, 41, 44}, 5);  // 6
  e.Apuesta({3, 9, 17, 25, 30, 41}, 0);   // 5 + C
  e.Apuesta({3, 10, 17, 25, 30, 41}, 5);  // 5
  e.Apuesta({1, 2, 3, 17, 25, 30}, 0);    // 4
  e.Apuesta({1, 2, 4, 5, 6, 7}, 0);       // 0
  const ResultadoEscrutinio r = e.Escrutar(5);
  // Indexed by hit count: bet 5 lands in index 0 and bet 4 in index 4, both the 5+C and the plain
  // 5 land in index 5, and the six lands in index 6.
  EXPECT_EQ(r.porAciertos, (std::array<int64_t, 7>{1, 0, 0, 0, 1, 2, 1}));
  // clasePrincipal counts the 5+C bet separately from porAciertos.
  EXPECT_EQ(r.clasePrincipal, 1);
  // Only rows 1 and 3 carry 5 in column 7, the value passed as sorteado.
  EXPECT_EQ(r.reintegros, 2);
  EXPECT_EQ(r.apuestas, 5);
  // Five PRIMITIVA bets fit in one ticket of eight.
  EXPECT_EQ(r.boletos, 1);
  const QStringList filas = FilasPremios(QStringLiteral("PRIMITIVA"), r);
  // The 5 row shows porAciertos[5] minus clasePrincipal, 2 - 1 = 1, so the 5+C bet is not listed
  // twice.
  EXPECT_EQ(filas, (QStringList{"6\t1", "5+C\t1", "5\t1", "4\t1", "3\t0", "2\t0", "1\t0", "0\t1",
                                "--------", "Reinteg.\t2"}));
  // There are five categories, from 6 down to 3, and the 3 category is 0 because no bet had three
  // hits.
  EXPECT_EQ(CategoriasCalculadora(r), (std::array<int64_t, 5>{1, 1, 1, 1, 0}));
  // BONOLOTO gets the same eight hit rows but not the separator or the Reinteg. row.
  EXPECT_EQ(FilasPremios(QStringLiteral("BONOLOTO"), r).size(), 8);

  // Without the complementario the five-hit bet with 9 is a plain 5.
  e.almacen.complementarioGanador = 0;
  const ResultadoEscrutinio sin = e.Escrutar(5);
  EXPECT_EQ(sin.clasePrincipal, 0);
  // Category 5 now holds both five-hit bets.
  EXPECT_EQ(CategoriasCalculadora(sin)[2], 2);
}

TEST(Escrutinio, eurodreamsCuentaSeisMasSuenoDentroDeSeis) {
  Entorno e("EURODREAMS");
  e.apuestas.redimensionar(0);
  e.Ganadora({2, 8, 14, 22, 31, 40}, 8);  // a complementario kept from another game: ignored
  e.Apuesta({2, 8, 14, 22, 31, 40}, 3);
  e.Apuesta({2, 8, 14, 22, 31, 40}, 1);
  e.Apuesta({1, 2, 8, 14, 22, 31}, 3);
  for (int i = 0; i < 10; ++i) e.Apuesta({1, 3, 4, 5, 6, 7}, 3);
  const ResultadoEscrutinio r = e.Escrutar(3);
  EXPECT_EQ(r.clasePrincipal, 1);
  // Rows 1 and 2 both match all six numbers, but only row 1 has sueño 3, so clasePrincipal is 1.
  EXPECT_EQ(r.porAciertos[6], 2);
  EXPECT_EQ(r.porAciertos[5], 1);
  // Rows 1 and 3 and the ten filler rows carry 3 in column 7, which makes 12 in all.
  EXPECT_EQ(r.reintegros, 12);
  EXPECT_EQ(r.boletos, 3);  // 13 bets in tickets of 6
  const QStringList filas = FilasPremios(QStringLiteral("EURODREAMS"), r);
  ASSERT_EQ(filas.size(), 10);
  EXPECT_EQ(filas[0], QStringLiteral("6+S\t1"));
  // Unlike the PRIMITIVA 5 row, the 6 row here still includes the 6+S bet: porAciertos[6] is 2.
  EXPECT_EQ(filas[1], QStringLiteral("6\t2"));
  EXPECT_EQ(filas[7], QStringLiteral("0\t10"));
  // The EURODREAMS separator is 18 dashes long, while the PRIMITIVA one is eight.
  EXPECT_EQ(filas[8], QString(18, QLatin1Char('-')));
  EXPECT_EQ(filas[9], QStringLiteral("Sueños:\t12"));
}

TEST(Escrutinio, pocasMarcasLimitanLosAciertosYMilesConPunto) {
  Entorno e("BONOLOTO");
  e.apuestas.redimensionar(12345);
  // Every row gets 1 to 6 in columns 1 to 6, so each bet matches all three winning numbers.
  for (int64_t i = 1; i <= 12345; ++i)
    for (int c = 1; c <= 6; ++c) e.apuestas(i, c) = static_cast<uint8_t>(c + 43 * (i % 2 == 0 ? 0 : 0));
  e.Ganadora({1, 2, 3});
  const ResultadoEscrutinio r = e.Escrutar(-1);
  EXPECT_EQ(r.porAciertos[3], 12345);
  // 12345 bets in tickets of eight make 1543 full tickets plus one more for the last bet.
  EXPECT_EQ(r.boletos, 1544);
  // Row 4 is the 3 row, after 6, 5+C, 5 and 4, and the count shows a dot between thousands.
  EXPECT_EQ(FilasPremios(QStringLiteral("BONOLOTO"), r)[4], QStringLiteral("3\t12.345"));
  EXPECT_EQ(e.plataforma.bombeos, 2);  // at bets 5000 and 10000

  // An empty list leaves the whole combination at 0, so no bet scores a hit.
  e.Ganadora({});
  EXPECT_EQ(e.Escrutar(-1).porAciertos[0], 12345);
  // With a count of 0 no row is scrutinized and every class stays at 0.
  EXPECT_EQ(EscrutarApuestas(e.almacen, e.plataforma, e.apuestas, 0, 0).porAciertos,
            (std::array<int64_t, 7>{}));
}

TEST(Escrutinio, complementarioEntreLosGanadores) {
  Entorno e("PRIMITIVA");
  e.Ganadora({7, 10, 20}, 7);
  // The result is true only when the complementario equals one of the winning numbers; 0 and 8
  // give false.
  EXPECT_TRUE(ComplementarioEntreGanadores(e.almacen));
  e.Ganadora({7, 10, 20}, 0);
  EXPECT_FALSE(ComplementarioEntreGanadores(e.almacen));
  e.Ganadora({7, 10, 20}, 8);
  EXPECT_FALSE(ComplementarioEntreGanadores(e.almacen));
}

// ---- The prize-tickets report ----

QByteArray Texto(Entorno& e) { return TextoBoletosPremiados(e.almacen, e.apuestas, e.apuestas.filas()); }

// This is the header for tickets of eight bets, ended by CRLF like each report line.
const QByteArray kCabecera8 = "BOLETO 01  02  03  04  05  06  07  08\r\n";

TEST(InformePremios, lineaPorBoletoPremiadoConSusCeldas) {
  Entorno e("PRIMITIVA");
  e.apuestas.redimensionar(0);
  e.Ganadora({1, 2, 3, 4, 5, 6}, 7);
  // Ticket 1: nothing. Ticket 2: 0, 3, 1, 2, 5+C, 0, 1, 2 hits. Ticket 3: two bets, a 4 last.
  for (int i = 0; i < 8; ++i) e.Apuesta({10, 11, 12, 13, 14, 15});
  for (std::initializer_list<int> b :
       {std::initializer_list<int>{10, 11, 12, 13, 14, 15}, {1, 2, 3, 40, 41, 42},
        {1, 20, 21, 22, 23, 24}, {1, 2, 30, 31, 32, 33}, {1, 2, 3, 4, 5, 7},
        {10, 11, 12, 13, 14, 16}, {6, 20, 21, 22, 23, 24}, {5, 6, 20, 21, 22, 23}})
    e.Apuesta(b);
  e.Apuesta({10, 11, 12, 13, 14, 15});
  e.Apuesta({1, 2, 3, 4, 40, 41});
  // Only tickets with a prize get a line: a six-wide ticket number, then one four-character cell
  // per bet, showing the class from 3 hits up and -- below that. Ticket 3 holds only two bets, so
  // it has two cells.
  EXPECT_EQ(Texto(e), kCabecera8 + "     2 --   3  --  --  5+C --  --  --  \r\n"
                                   "     3 --   4  \r\n");

  // EURODREAMS: tickets of six, a five never carries the complementario.
  e.almacen.tipoJuego = QStringLiteral("EURODREAMS");
  // The same 18 bets regrouped in sixes: ticket 2 holds bets 7 to 12 with a 3 in bet 10, and
  // ticket 3 holds bets 13 to 18, where bet 13 scores a plain 5 and bet 18 scores 4. Ticket 1
  // again has no prize.
  EXPECT_EQ(Texto(e), QByteArray("BOLETO 01  02  03  04  05  06\r\n") +
                          "     2 --  --  --   3  --  --  \r\n"
                          "     3  5  --  --  --  --   4  \r\n");
}

TEST(InformePremios, soloCabeceraSinPremiosYNumerosDeBoletoAnchos) {
  Entorno e("BONOLOTO");
  e.apuestas.redimensionar(0);
  e.Ganadora({1, 2, 3, 4, 5, 6});
  // With no prize the report is only the header, and a two-hit bet adds nothing to it.
  EXPECT_EQ(Texto(e), kCabecera8);
  e.Apuesta({1, 2, 10, 11, 12, 13});
  EXPECT_EQ(Texto(e), kCabecera8);

  // Tickets 123456 and 1000000: six digits fill the field, seven widen it.
  e.apuestas.redimensionar(8 * 1000000);
  for (int64_t i = 1; i <= e.apuestas.filas(); ++i)
    for (int c = 1; c <= 6; ++c) e.apuestas(i, c) = static_cast<uint8_t>(10 + c);
  // Row 8 * 123455 + 1 is the first bet of ticket 123456 and row 8 * 999999 + 8 is the last bet of
  // ticket 1000000. Every other row holds 11 to 16 and scores nothing.
  for (int64_t fila : {int64_t{8} * 123455 + 1, int64_t{8} * 999999 + 8})
    for (int c = 1; c <= 6; ++c) e.apuestas(fila, c) = static_cast<uint8_t>(c);
  const QByteArray texto = Texto(e);
  EXPECT_EQ(texto, kCabecera8 + "123456  6  --  --  --  --  --  --  --  \r\n"
                                "1000000 --  --  --  --  --  --  --   6  \r\n");
}

TEST(InformePremios, seEscribeEnLaCarpetaYSeAbre) {
  Entorno e("PRIMITIVA");
  e.apuestas.redimensionar(0);
  e.Ganadora({1, 2, 3});
  e.Apuesta({1, 2, 3, 4, 5, 6});
  // A count of 1 limits the report to the single bet.
  ASSERT_TRUE(InformeBoletosPremiados(e.almacen, e.plataforma, e.apuestas, 1));
  ASSERT_EQ(e.plataforma.abiertosEnEditor.size(), 1u);
  QFile f(e.plataforma.abiertosEnEditor[0]);
  // The file is written in the fake platform's program folder, and its path is handed to the
  // editor.
  EXPECT_TRUE(f.fileName().endsWith(QStringLiteral("/VELTRAMIX_PREMIOS.txt")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), kCabecera8 + "     1  3  \r\n");

  // In a folder where the report cannot be written, the call returns false and shows an error
  // message.
  e.plataforma.setCarpetaPrograma(QStringLiteral("/proc/no/se/puede"));
  EXPECT_FALSE(InformeBoletosPremiados(e.almacen, e.plataforma, e.apuestas, 1));
  EXPECT_TRUE(e.plataforma.ultimoMensaje().startsWith(
      QStringLiteral("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (")));
}

}  // namespace
}  // namespace vx
