/*
 * These tests cover the percentage generator. RepartirApuestasXPorcentaje fills n bets so each
 * number with a percentage p appears in exactly p*n/100 of them, with integer division. Bets are
 * in ascending order with column 7 set to 1, and any free places are filled with numbers that have
 * no percentage. The same seed gives the same table. GenerarApuestasXPorcentaje first checks the
 * count of percentages, their sum and the bet count, then asks for a save path and writes an
 * encrypted .VTX file, leaving apuestasGuardar empty.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "tools/generador_porcentajes.h"
#include "tools/generadores_apoyo.h"

namespace vx {
namespace {

using prueba::EntornoGeneradores;

// The array is indexed by the number itself. Slot 0 and every unlisted number stay 0, which means
// no percentage.
PorcentajesGenerador Porcentajes(std::initializer_list<std::pair<int, int>> pares) {
  PorcentajesGenerador p{};
  for (auto [numero, porcentaje] : pares) p[static_cast<size_t>(numero)] = static_cast<int16_t>(porcentaje);
  return p;
}

// Every number with a percentage p in exactly p*N\100 bets, no number twice in
// a bet, and the fillers only numbers without a percentage.
void ComprobarReparto(const PorcentajesGenerador& p, int maximo, int64_t n, const TablaApuestas& t) {
  std::array<int64_t, 50> veces{};
  for (int64_t b = 1; b <= n; ++b) {
    for (int c = 1; c <= 6; ++c) {
      const int v = t(b, c);
      ASSERT_GE(v, 1);
      ASSERT_LE(v, maximo);
      // Strictly ascending columns also rule out the same number twice in one bet.
      if (c > 1) { ASSERT_LT(t(b, c - 1), v) << "apuesta " << b; }
      ++veces[static_cast<size_t>(v)];
    }
    ASSERT_EQ(t(b, 7), 1);
  }
  for (int v = 1; v <= 49; ++v)
    if (p[static_cast<size_t>(v)] > 0) {
      // For example, 33% of 997 bets is 32901 / 100 = 329 appearances.
      EXPECT_EQ(veces[static_cast<size_t>(v)], p[static_cast<size_t>(v)] * n / 100) << "número " << v;
    }
}

TEST(RepartirApuestasXPorcentaje, cadaNumeroSaleEnSuPorcentajeExacto) {
  struct Caso { PorcentajesGenerador p; int maximo; int64_t n; };
  // 99% of 100 is 99. 1% of 50 and 99% of 1 are both 0, so those numbers must never appear. The
  // third case checks many uneven shares on a 40-number game with 997 bets.
  const Caso casos[] = {
      {Porcentajes({{1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 100}, {6, 99}}), 49, 100},
      {Porcentajes({{1, 1}, {7, 1}, {14, 1}, {20, 1}, {30, 1}, {44, 1}}), 49, 50},
      {Porcentajes({{3, 50}, {8, 33}, {12, 90}, {17, 10}, {25, 75}, {31, 66}, {40, 47}}), 40, 997},
      {Porcentajes({{1, 99}, {2, 99}, {3, 99}, {4, 99}, {5, 99}, {6, 99}}), 49, 1},
  };
  for (const Caso& c : casos) {
    Aleatorio a;
    a.sembrar(3);
    TablaApuestas t;
    RepartirApuestasXPorcentaje(a, c.p, c.maximo, c.n, t);
    ComprobarReparto(c.p, c.maximo, c.n, t);
  }
}

TEST(RepartirApuestasXPorcentaje, losCasosDeLosExtremos) {
  Aleatorio a;
  TablaApuestas t;
  // Five at 100% and one at 99%: bet 100 gets one filler.
  RepartirApuestasXPorcentaje(a, Porcentajes({{1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 100}, {6, 99}}),
                              49, 100, t);
  // With five numbers at 100% and 6 at 99%, the first 99 bets here are exactly 1..6.
  for (int b = 1; b <= 99; ++b)
    for (int c = 1; c <= 6; ++c) ASSERT_EQ(t(b, c), c);
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(t(100, c), c);
  // Bet 100 has used up 6's 99 appearances, so its sixth place is a filler above 6.
  EXPECT_GT(t(100, 6), 6);
  // Percentages too small for N: six fillers, none of them a number with a percentage.
  const auto pequenos = Porcentajes({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}});
  RepartirApuestasXPorcentaje(a, pequenos, 49, 50, t);
  // 1% of 50 is 0, so none of 1..6 may appear and every first column is above 6.
  for (int b = 1; b <= 50; ++b) EXPECT_GT(t(b, 1), 6);
}

// Reseeding with 11 repeats the table, and seed 12 gives a different one.
TEST(RepartirApuestasXPorcentaje, conLaMismaSemillaDaLasMismasApuestas) {
  const auto p = Porcentajes({{2, 30}, {5, 40}, {9, 10}, {18, 20}, {33, 60}, {41, 5}});
  TablaApuestas t1, t2, t3;
  Aleatorio a;
  a.sembrar(11);
  RepartirApuestasXPorcentaje(a, p, 49, 300, t1);
  a.sembrar(11);
  RepartirApuestasXPorcentaje(a, p, 49, 300, t2);
  a.sembrar(12);
  RepartirApuestasXPorcentaje(a, p, 49, 300, t3);
  EXPECT_EQ(t1.datos(), t2.datos());
  EXPECT_NE(t1.datos(), t3.datos());
}

TEST(GenerarApuestasXPorcentaje, rechazaLosDatosMalosConUnSoloMensaje) {
  auto seis = [](int valor) {
    return Porcentajes({{1, valor}, {2, valor}, {3, valor}, {4, valor}, {5, valor}, {6, valor}});
  };
  auto primeros = [](int k) {
    PorcentajesGenerador p{};
    for (int v = 1; v <= k; ++v) p[static_cast<size_t>(v)] = 1;
    return p;
  };
  struct Caso { const char* juego; PorcentajesGenerador p; const char* texto; const char* mensaje; Icono icono; };
  // The maximum number of percentages is the game's top number minus 6: 49 - 6 = 43 and 40 - 6 =
  // 34. Six numbers at 100 sum to 600, which is rejected because the sum must stay below 600. Each
  // case must yield exactly one message and no dialog.
  const Caso casos[] = {
      {"PRIMITIVA", primeros(5), "10", "AVISO: DEBE SELECCIONAR MINIMO 6 PORCENTAJES DE NUMEROS", Icono::Exclamacion},
      {"PRIMITIVA", primeros(44), "10", "ERROR: SOLO SE PUEDEN SELECCIONAR 43 PORCENTAJES COMO MAXIMO", Icono::Critico},
      {"EURODREAMS", primeros(35), "10", "ERROR: SOLO SE PUEDEN SELECCIONAR 34 PORCENTAJES COMO MAXIMO", Icono::Critico},
      {"PRIMITIVA", seis(100), "10", "ERROR: LA SUMA DE TODOS LOS % SELECCIONADOS DEBE SER MENOR DE 600", Icono::Critico},
      {"PRIMITIVA", seis(50), "", "ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0", Icono::Critico},
      {"PRIMITIVA", seis(50), "0", "ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0", Icono::Critico},
      {"PRIMITIVA", seis(50), "x", "ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0", Icono::Critico},
  };
  for (const Caso& c : casos) {
    EntornoGeneradores e(QString::fromLatin1(c.juego));
    e.Responder(QStringLiteral("no.VTX"));
    EXPECT_FALSE(GenerarApuestasXPorcentaje(e.almacen, e.plataforma, c.p, QString::fromLatin1(c.texto)));
    ASSERT_EQ(e.plataforma.mensajes.size(), 1u) << c.mensaje;
    EXPECT_EQ(e.plataforma.mensajes[0].texto, QString::fromUtf8(c.mensaje));
    EXPECT_EQ(e.plataforma.mensajes[0].icono, c.icono);
    EXPECT_TRUE(e.plataforma.peticiones.empty());
  }
}

TEST(GenerarApuestasXPorcentaje, escribeElFicheroConSuCabeceraYLasVecesPedidas) {
  EntornoGeneradores e;
  const auto p = Porcentajes({{1, 50}, {7, 20}, {14, 30}, {22, 10}, {35, 80}, {48, 100}});
  e.Responder(QStringLiteral("lote"));
  // Each number's count of appearances follows its percentage: 48 at 100% is in all 250 bets, and
  // 22 at 10% is in 25.
  ASSERT_TRUE(GenerarApuestasXPorcentaje(e.almacen, e.plataforma, p, QStringLiteral("250")));
  EXPECT_TRUE(e.plataforma.mensajes.empty());
  EXPECT_EQ(e.plataforma.peticiones[0].nombrePropuesto, QStringLiteral("250_Apuestas.VTX"));
  const QString ruta = e.dir.filePath(QStringLiteral("lote.VTX"));
  // The header is the numbers with a percentage, two digits each, in ascending order.
  EXPECT_EQ(prueba::CabeceraFichero(ruta), QStringLiteral("010714223548"));
  TablaApuestas t;
  ASSERT_EQ(prueba::LeerApuestas(ruta, t), 250);
  ComprobarReparto(p, 49, 250, t);
  EXPECT_TRUE(e.almacen.apuestasGuardar.vacia());
}

TEST(GenerarApuestasXPorcentaje, elDialogoCanceladoNoEscribeNada) {
  EntornoGeneradores e;
  const auto p = Porcentajes({{1, 50}, {7, 20}, {14, 30}, {22, 10}, {35, 80}, {48, 100}});
  // No dialog answer is queued, so the dialog cancels: no message and no file.
  EXPECT_FALSE(GenerarApuestasXPorcentaje(e.almacen, e.plataforma, p, QStringLiteral("10")));
  EXPECT_TRUE(e.plataforma.mensajes.empty());
  EXPECT_TRUE(QDir(e.dir.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace vx
