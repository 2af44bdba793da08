/*
 * Tests the analysis tool from the counts to the written report. ContarApariciones counts each
 * number 1..49 and each reintegro 0..9 in the first n rows of a 1-based, seven-column table.
 * ValoresMostrados turns the counts into texts, either plain counts or shares of the bets
 * analysed. TextoInformeAnalisis lays those texts out for the game, and InformeAnalisis writes the
 * report file and opens it in the editor.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "core/ficheros.h"
#include "core/informe.h"
#include "support/plataforma_falsa.h"
#include "tools/analisis.h"

namespace vx {
namespace {

// Four final bets: number 1 in three, 2 in two, reintegro 3 in two.
TablaApuestas Finales(const std::vector<std::array<int, 7>>& filas) {
  // Copies each row into a 1-based table. Column 7 holds the reintegro.
  TablaApuestas t;
  t.redimensionar(static_cast<int64_t>(filas.size()));
  for (size_t i = 0; i < filas.size(); ++i)
    for (int c = 1; c <= 7; ++c) t(static_cast<int64_t>(i + 1), c) = static_cast<uint8_t>(filas[i][c - 1]);
  return t;
}
const TablaApuestas kCuatro = Finales({{1, 2, 3, 4, 5, 6, 3},
                                        {1, 10, 20, 30, 40, 49, 3},
                                        {2, 11, 21, 31, 41, 48, 7},
                                        {1, 12, 22, 32, 42, 47, 0}});

// One expected report cell holds the number, a space and the value padded to 10. An empty value
// shows as "--" and eight spaces. For example, Entrada(1, "3") is "1 3" followed by nine spaces.
QString Entrada(int k, const QString& v) {
  return v.isEmpty() ? QString::number(k) + QStringLiteral(" --        ")
                     : QString::number(k) + QLatin1Char(' ') + v.leftJustified(10);
}

TEST(Analisis, cuentaNumerosYReintegrosDeLasPrimerasApuestas) {
  const ConteoAnalisis c = ContarApariciones(kCuatro, 4);
  EXPECT_EQ(c.apuestas, 4);
  EXPECT_EQ(c.aparicionesNumero[1], 3);
  EXPECT_EQ(c.aparicionesNumero[2], 2);
  EXPECT_EQ(c.aparicionesNumero[49], 1);
  EXPECT_EQ(c.aparicionesNumero[9], 0);
  EXPECT_EQ(c.aparicionesReintegro[3], 2);
  EXPECT_EQ(c.aparicionesReintegro[0], 1);
  EXPECT_EQ(c.aparicionesReintegro[7], 1);
  // Only the first rows are analysed; a count past the table is bounded by it.
  const ConteoAnalisis dos = ContarApariciones(kCuatro, 2);
  EXPECT_EQ(dos.aparicionesNumero[1], 2);
  EXPECT_EQ(dos.aparicionesNumero[2], 1);
  // Asking for 99 rows counts only the 4 that exist.
  EXPECT_EQ(ContarApariciones(kCuatro, 99).apuestas, 4);
}

TEST(Analisis, textoDeLosValores) {
  struct Caso {
    int32_t cuenta, apuestas;
    bool porcentajes;
    const char* esperado;
  };
  // A zero count shows nothing in either mode. Shares use a decimal comma, at most two decimals
  // and no trailing zeros, for example 1/8 as "12,5%" and 4/4 as "100%". The halves split: 1/800 =
  // 0.125 shows "0,12" but 3/800 = 0.375 shows "0,38".
  const Caso casos[] = {
      {0, 4, false, ""},      {0, 4, true, ""},        {3, 4, false, "3"},
      {3, 4, true, "75%"},    {1, 8, true, "12,5%"},    {4, 4, true, "100%"},
      {1, 3, true, "33,33%"}, {2, 3, true, "66,67%"},   {1, 800, true, "0,12%"},
      {3, 800, true, "0,38%"}, {123456, 123456, false, "123456"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(TextoValorAnalisis(c.cuenta, c.apuestas, c.porcentajes), QString::fromUtf8(c.esperado))
        << c.cuenta << "/" << c.apuestas;
}

// Each bet has six numbers and one reintegro, so the number shares add to 600% and the reintegro
// shares to 100%. The reintegro shares here are 50, 25 and 25, with no comma to replace.
TEST(Analisis, porcentajesSumanSeiscientosYCien) {
  const ConteoAnalisis c = ContarApariciones(kCuatro, 4);
  double numeros = 0, reintegros = 0;
  const ValoresAnalisis v = ValoresMostrados(c, true);
  for (int n = 1; n <= 49; ++n)
    if (!v.numero[n].isEmpty()) numeros += v.numero[n].chopped(1).replace(',', '.').toDouble();
  for (int k = 0; k <= 9; ++k)
    if (!v.reintegro[k].isEmpty()) reintegros += v.reintegro[k].chopped(1).toDouble();
  EXPECT_DOUBLE_EQ(numeros, 600);
  EXPECT_DOUBLE_EQ(reintegros, 100);
}

TEST(Analisis, informePrimitivaConReintegros) {
  const ValoresAnalisis v = ValoresMostrados(ContarApariciones(kCuatro, 4), false);
  const QStringList l = TextoInformeAnalisis(QStringLiteral("PRIMITIVA"), v).split('\n');
  // The 18 lines are the title, a blank, NUMEROS, ten number rows, a blank, REINTEGROS, two rows,
  // and the empty piece after the final newline. Row k lists k, k+10 and so on up to k+40. Row 0
  // has no 0, so it opens with 12 spaces, the width of a one-digit cell.
  ASSERT_EQ(l.size(), 18);
  EXPECT_EQ(l[0], QStringLiteral("VELTRAMIX ANALISIS:"));
  EXPECT_EQ(l[1], QString());
  EXPECT_EQ(l[2], QStringLiteral("NUMEROS"));
  EXPECT_EQ(l[3], QString(12, ' ') + Entrada(10, "1") + Entrada(20, "1") + Entrada(30, "1") +
                      Entrada(40, "1"));
  EXPECT_EQ(l[4], Entrada(1, "3") + Entrada(11, "1") + Entrada(21, "1") + Entrada(31, "1") +
                      Entrada(41, "1"));
  EXPECT_EQ(l[12], Entrada(9, "") + Entrada(19, "") + Entrada(29, "") + Entrada(39, "") +
                       Entrada(49, "1"));
  EXPECT_EQ(l[13], QString());
  EXPECT_EQ(l[14], QStringLiteral("REINTEGROS"));
  EXPECT_EQ(l[15], Entrada(0, "1") + Entrada(1, "") + Entrada(2, "") + Entrada(3, "2") +
                       Entrada(4, ""));
  EXPECT_EQ(l[16], Entrada(5, "") + Entrada(6, "") + Entrada(7, "1") + Entrada(8, "") +
                       Entrada(9, ""));
  EXPECT_EQ(l[17], QString());  // the text ends with its last line's end
}

TEST(Analisis, informeSigueElModoYElJuego) {
  const ConteoAnalisis c = ContarApariciones(kCuatro, 4);
  const QStringList pct =
      TextoInformeAnalisis(QStringLiteral("PRIMITIVA"), ValoresMostrados(c, true)).split('\n');
  EXPECT_TRUE(pct[4].startsWith(QStringLiteral("1 75%       11 25%")));

  // BONOLOTO ends after the ten number lines.
  const QString bonoloto = TextoInformeAnalisis(QStringLiteral("BONOLOTO"), ValoresMostrados(c, false));
  // The three header lines and ten number rows, each ending in a newline.
  EXPECT_EQ(bonoloto.count('\n'), 3 + 10);
  EXPECT_FALSE(bonoloto.contains(QStringLiteral("REINTEGROS")));

  // EURODREAMS: eight lines of five, no 41..49, and the sueños 1..5.
  const TablaApuestas euro = Finales({{1, 2, 3, 4, 5, 40, 5}, {6, 7, 8, 9, 10, 40, 1}});
  const QStringList l = TextoInformeAnalisis(QStringLiteral("EURODREAMS"),
                                             ValoresMostrados(ContarApariciones(euro, 2), false))
                            .split('\n');
  // The 15 lines are 3 header lines, 8 number rows, a blank, SUEÑOS, one row and the empty end.
  // Rows here hold five consecutive numbers, unlike PRIMITIVA's columns of tens.
  ASSERT_EQ(l.size(), 3 + 8 + 3 + 1);
  EXPECT_EQ(l[3], Entrada(1, "1") + Entrada(2, "1") + Entrada(3, "1") + Entrada(4, "1") +
                      Entrada(5, "1"));
  EXPECT_EQ(l[10], Entrada(36, "") + Entrada(37, "") + Entrada(38, "") + Entrada(39, "") +
                       Entrada(40, "2"));
  EXPECT_EQ(l[12], QStringLiteral("SUEÑOS"));
  EXPECT_EQ(l[13], Entrada(1, "1") + Entrada(2, "") + Entrada(3, "") + Entrada(4, "") +
                       Entrada(5, "1"));
}

// Writing the same values twice gives byte-identical files with CRLF line ends at the path from
// RutaInforme. Each write opens that file in the editor.
TEST(Analisis, informeEscritoDosVecesEsIgualYSeAbre) {
  prueba::PlataformaFalsa plataforma;
  const ValoresAnalisis v = ValoresMostrados(ContarApariciones(kCuatro, 4), true);
  ASSERT_TRUE(InformeAnalisis(plataforma, QStringLiteral("PRIMITIVA"), v));
  const QString ruta = RutaInforme(plataforma, QStringLiteral("ANALISIS"));
  QByteArray primero, segundo;
  QString error;
  ASSERT_TRUE(LeerFicheroCompleto(ruta, &primero, &error));
  EXPECT_TRUE(primero.startsWith("VELTRAMIX ANALISIS:\r\n\r\nNUMEROS\r\n"));
  EXPECT_TRUE(primero.endsWith(QByteArray("\r\n\r\n")));
  ASSERT_TRUE(InformeAnalisis(plataforma, QStringLiteral("PRIMITIVA"), v));
  ASSERT_TRUE(LeerFicheroCompleto(ruta, &segundo, &error));
  EXPECT_EQ(primero, segundo);
  EXPECT_EQ(plataforma.abiertosEnEditor, (std::vector<QString>{ruta, ruta}));
}

}  // namespace
}  // namespace vx
