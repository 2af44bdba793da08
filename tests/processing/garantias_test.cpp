/*
 * Checks the fast guarantee and mini-guarantee computations against literal versions that compare
 * every scenario with every final bet. These are run on random systems from seeded generators,
 * plus small fixed cases for the table, summary, report file, text alignment and stopping.
 * sistemaAleatorio builds a sorted selection, random final bets and a random conditioned subset.
 * compararConLiteral then runs each size of the total option and the conditioned option against
 * totalLiteral and condicionadoLiteral. Control and platform subclasses press Stop at a progress
 * display or at a chosen event pump, to check where a run ends.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <numeric>
#include <random>

#include "core/almacen.h"
#include "core/combinatoria.h"
#include "processing/garantias.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

// ---- The computation as first described: every scenario against every bet.

int aciertos(const uint8_t* escenario, const uint8_t* apuesta) {
  // Counts the scenario numbers found in the bet. A zero slot in the scenario is empty padding for
  // sizes below six and is skipped, so a scenario of size k gives 0..k.
  int h = 0;
  for (int s = 0; s < 6; ++s) {
    if (escenario[s] == 0) continue;
    for (int c = 0; c < 6; ++c)
      if (apuesta[c] == escenario[s]) ++h;
  }
  return h;
}

void clasificarLiteral(const Almacen& a, int32_t R, const uint8_t* escenario,
                       EstadisticasGarantias& e) {
  std::array<int32_t, 7> t{};
  // t[h] becomes the number of final bets that hit h numbers of this scenario.
  for (int32_t b = 1; b <= R; ++b) ++t[aciertos(escenario, a.apuestasFinales.fila(b))];
  // The class is the highest hit count reached by at least one bet. With no final bets no class
  // exists, and the scenario is not counted.
  int c = 6;
  while (c >= 0 && t[c] < 1) --c;
  if (c < 0) return;
  ++e.combinacionesPorClase[c];
  // For the scenario's class c, each level j ≤ c records the largest and smallest number of bets
  // with exactly j hits. For example, a scenario where two bets hit 3 and five hit 1 goes to class
  // 3, with t[3] = 2 and t[1] = 5.
  for (int j = c; j >= 0; --j) {
    e.maximoApuestas[c][j] = std::max(e.maximoApuestas[c][j], t[j]);
    e.minimoApuestas[c][j] = std::min(e.minimoApuestas[c][j], t[j]);
  }
}

// The store is taken by value because GenerarCombinaciones fills a.apuestas with the position form
// of every k-subset, rows 1..S.
EstadisticasGarantias totalLiteral(Almacen a, int32_t R, int k) {
  prueba::PlataformaFalsa p;
  EstadisticasGarantias e;
  const int32_t S = GenerarCombinaciones(a, p, k, 6);
  for (int32_t i = 1; i <= S; ++i) {
    uint8_t escenario[6] = {};
    // Positions are mapped to real numbers through numerosSeleccionados, and slots k..5 stay 0.
    for (int j = 0; j < k; ++j) escenario[j] = a.numerosSeleccionados[a.apuestas(i, j + 1)];
    clasificarLiteral(a, R, escenario, e);
  }
  return e;
}

// Each conditioned bet is stored as positions and used as a full six-number scenario.
EstadisticasGarantias condicionadoLiteral(const Almacen& a, int32_t M, int32_t R) {
  EstadisticasGarantias e;
  for (int32_t i = 1; i <= M; ++i) {
    uint8_t escenario[6];
    for (int j = 0; j < 6; ++j)
      escenario[j] = a.numerosSeleccionados[a.apuestasCondicionadas(i, j + 1)];
    clasificarLiteral(a, R, escenario, e);
  }
  return e;
}

void esperarIguales(const EstadisticasGarantias& x, const EstadisticasGarantias& y,
                    const std::string& caso) {
  EXPECT_EQ(x.combinacionesPorClase, y.combinacionesPorClase) << caso;
  EXPECT_EQ(x.maximoApuestas, y.maximoApuestas) << caso;
  EXPECT_EQ(x.minimoApuestas, y.minimoApuestas) << caso;
}

// A selection of n numbers spread over 1..49, `r` random final bets of them
// and a random share of all their bets as the conditioned set.
Almacen sistemaAleatorio(std::mt19937& g, int n, int r) {
  // Shuffling 1..49 and sorting the first n gives a random, ascending selection.
  // numerosSeleccionados is 1-based, with slot 0 left as 0.
  Almacen a;
  std::vector<uint8_t> todos(49);
  std::iota(todos.begin(), todos.end(), 1);
  std::shuffle(todos.begin(), todos.end(), g);
  std::sort(todos.begin(), todos.begin() + n);
  a.numNumerosSeleccionados = static_cast<int16_t>(n);
  a.numerosSeleccionados.assign(n + 1, 0);
  for (int i = 1; i <= n; ++i) a.numerosSeleccionados[i] = todos[i - 1];
  prueba::PlataformaFalsa p;
  const int32_t total = GenerarCombinaciones(a, p, 6, 6);
  std::uniform_int_distribution<int32_t> fila(1, total);
  a.apuestasFinales.redimensionar(r);
  // Final bets are drawn uniformly from all C(n,6) bets of the selection, so repeats are possible.
  for (int b = 1; b <= r; ++b) {
    const int32_t f = fila(g);
    for (int c = 1; c <= 6; ++c)
      a.apuestasFinales(b, c) = a.numerosSeleccionados[a.apuestas(f, c)];
    a.apuestasFinales(b, 7) = 3;
  }
  // Each of the selection's bets joins the conditioned set with probability 0.4, kept in position
  // form like apuestasCondicionadas.
  std::bernoulli_distribution queda(0.4);
  std::vector<int32_t> quedan;
  for (int32_t f = 1; f <= total; ++f)
    if (queda(g)) quedan.push_back(f);
  a.apuestasCondicionadas.redimensionar(static_cast<int64_t>(quedan.size()));
  for (size_t i = 0; i < quedan.size(); ++i)
    for (int c = 1; c <= 6; ++c) a.apuestasCondicionadas(i + 1, c) = a.apuestas(quedan[i], c);
  return a;
}

// Every size of option 0 and the conditioned options, against the literal.
void compararConLiteral(Almacen& a, int32_t r, const std::string& nombre) {
  prueba::PlataformaFalsa p;
  ControlGarantias control;
  const int n = a.numNumerosSeleccionados;
  // Sizes 1..6 must each visit C(n,k) scenarios and agree with the literal statistics. The
  // conditioned option then uses every row of the conditioned table.
  for (int k = 1; k <= 6; ++k) {
    EstadisticasGarantias rapida;
    int64_t total = 0;
    ASSERT_EQ(CalcularGarantiasSistemaTotal(a, p, control, r, k, rapida, &total),
              FinCalculo::Completado);
    EXPECT_EQ(total, static_cast<int64_t>(CalcularCombinaciones(n, k)));
    esperarIguales(rapida, totalLiteral(a, r, k), nombre + " k=" + std::to_string(k));
  }
  const auto M = static_cast<int32_t>(a.apuestasCondicionadas.filas());
  EstadisticasGarantias rapida;
  ASSERT_EQ(CalcularGarantiasSistemaCondicionado(a, p, control, M, r, rapida),
            FinCalculo::Completado);
  esperarIguales(rapida, condicionadoLiteral(a, M, r), nombre + " condicionado");
}

TEST(Garantias, igualQueCompararCadaEscenarioConCadaApuesta) {
  std::mt19937 g(20261212);
  for (int caso = 0; caso < 24; ++caso) {
    // n cycles through 8..14 and r ranges over 1..60.
    const int n = 8 + caso % 7;
    const int r = 1 + static_cast<int>(g() % 60);
    Almacen a = sistemaAleatorio(g, n, r);
    compararConLiteral(a, r, "n=" + std::to_string(n) + " r=" + std::to_string(r));
  }
}

Almacen seisNumerosUnaApuesta() {
  Almacen a;
  a.numNumerosSeleccionados = 6;
  // Slot 0 is unused, and the only final bet is exactly the six selected numbers.
  a.numerosSeleccionados = {0, 3, 8, 15, 22, 37, 49};
  a.apuestasFinales.redimensionar(1);
  for (int c = 1; c <= 6; ++c) a.apuestasFinales(1, c) = a.numerosSeleccionados[c];
  return a;
}

TEST(Garantias, seisNumerosYSuUnicaApuesta) {
  Almacen a = seisNumerosUnaApuesta();
  prueba::PlataformaFalsa p;
  ControlGarantias control;
  EstadisticasGarantias e;
  int64_t total = 0;
  // Size 6 of six numbers is one scenario, which the bet hits fully. Class 6 counts it once, and
  // no bet reaches a lower level.
  CalcularGarantiasSistemaTotal(a, p, control, 1, 6, e, &total);
  EXPECT_EQ(e.combinacionesPorClase, (std::array<int32_t, 7>{0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(e.minimoApuestas[6][6], 1);
  EXPECT_EQ(e.maximoApuestas[6][6], 1);
  for (int j = 0; j < 6; ++j) EXPECT_EQ(e.maximoApuestas[6][j], 0);
  for (double pct : e.PorcentajesAcumulados(total)) EXPECT_DOUBLE_EQ(pct, 100.0);
  // The scenario table built during the computation is not left in a.apuestas.
  EXPECT_TRUE(a.apuestas.vacia());
}

TEST(Garantias, sinApuestasFinalesNadaSeCuenta) {
  Almacen a = seisNumerosUnaApuesta();
  prueba::PlataformaFalsa p;
  ControlGarantias control;
  EstadisticasGarantias e;
  int64_t total = 0;
  // With R = 0 no scenario has a class, and the percentages come out 0 rather than being divided
  // by a zero count.
  CalcularGarantiasSistemaTotal(a, p, control, 0, 3, e, &total);
  EXPECT_EQ(e.combinacionesPorClase, (std::array<int32_t, 7>{}));
  for (double pct : e.PorcentajesAcumulados(total)) EXPECT_EQ(pct, 0.0);
}

TEST(Garantias, unContadorMayorQueLasFilasNoLeeFueraDeLaTabla) {
  // After an import the counters can promise more bets than the arrays hold.
  Almacen a = seisNumerosUnaApuesta();
  a.apuestasCondicionadas.redimensionar(1);
  for (int c = 1; c <= 6; ++c) a.apuestasCondicionadas(1, c) = static_cast<uint8_t>(c);
  prueba::PlataformaFalsa p;
  ControlGarantias control;
  EstadisticasGarantias e;
  int64_t total = 0;
  // Both counters exceed the single row each table holds. Only that row is read, and it matches
  // the only final bet, so class 6 gets 1.
  CalcularGarantiasSistemaCondicionado(a, p, control, 500000, 999, e, &total);
  EXPECT_EQ(total, 1);
  EXPECT_EQ(e.combinacionesPorClase[6], 1);
}

// A control whose Stop is pressed while the events are processed.
class PararAlSondear : public ControlGarantias {
 public:
  // Stop is pressed at the first progress display, so the run ends at the next poll.
  void mostrarProgreso(int) override { detener = true; }
};

TEST(Garantias, unaParadaTerminaEnElSiguienteSondeo) {
  std::mt19937 g(7);
  Almacen a = sistemaAleatorio(g, 14, 10);  // 3003 scenarios of six
  prueba::PlataformaFalsa p;
  PararAlSondear control;
  EstadisticasGarantias e;
  EXPECT_EQ(CalcularGarantiasSistemaTotal(a, p, control, 10, 6, e), FinCalculo::Detenido);
  int64_t contados = 0;
  for (int32_t c : e.combinacionesPorClase) contados += c;
  // The poll at scenario 300 sees the flag before classifying it, so scenarios 1..299 are counted.
  EXPECT_EQ(contados, 299);  // stopped at the poll of scenario 300

  // Fewer than 300 scenarios and 1300 bets: nothing polls, the run completes.
  PararAlSondear otro;
  // Size 2 of 14 numbers has C(14,2) = 91 scenarios, fewer than 300, and there are 10 bets, fewer
  // than 1300. No poll reads the preset flag.
  otro.detener = true;
  EstadisticasGarantias e2;
  EXPECT_EQ(CalcularGarantiasSistemaTotal(a, p, otro, 10, 2, e2), FinCalculo::Completado);
}

TEST(Garantias, tablaResumenEInforme) {
  Almacen a = seisNumerosUnaApuesta();
  prueba::PlataformaFalsa p;
  ControlGarantias control;
  EstadisticasGarantias e;
  TablaGarantias tabla;
  int64_t total = 0;
  // Size 3 of six numbers has C(6,3) = 20 scenarios, and the one bet hits all three numbers of
  // each, so class 3 holds 20 scenarios.
  MostrarFilasParaTamano(tabla, 3);
  CalcularGarantiasSistemaTotal(a, p, control, 1, 3, e, &total);
  MostrarTablaGarantias(tabla, e, total, 3);
  EXPECT_EQ(tabla.apuestas[3], QStringLiteral("20"));
  EXPECT_EQ(tabla.porcentajes[3], QStringLiteral("100,000% 3 si 3"));
  EXPECT_EQ(tabla.porcentajes[2], QStringLiteral("100,000% 2 si 3"));
  // A cell shows min-max of the bets with that many hits: one bet hits 3 in every class-3
  // scenario.
  EXPECT_EQ(tabla.celdas[3][3], QStringLiteral("1-1"));
  // Each summary line is a comma-decimal percentage with three decimals, "j si k", and CRLF. Only
  // the top class lists its cells, from level 3 down to 0.
  EXPECT_EQ(tabla.resumen, QStringLiteral("100,000% 3 si 3  1-1 de 3, 0-0 de 2, 0-0 de 1, 0-0 de 0\r\n"
                                          "100,000% 2 si 3\r\n"
                                          "100,000% 1 si 3\r\n"
                                          "100,000% 0 si 3\r\n"));

  ASSERT_TRUE(GenerarInformeTabulado(p, tabla, e, true, false));
  QFile f(QDir(p.carpetaPrograma()).filePath(QStringLiteral("VELTRAMIX_GARANTIAS_si3.txt")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> lineas = f.readAll().split('\n');
  // Splitting on '\n' gives four class lines, an empty CRLF line, and an empty piece after the
  // last newline.
  ASSERT_EQ(lineas.size(), 6);  // four classes, the extra empty line, and after it nothing
  const QByteArray clase3 = lineas[0];
  // The left 26 characters hold the count padded to 10, the percentage text and a space. The next
  // 39 blanks stand for the hidden rows, followed by one 13-wide cell per level.
  EXPECT_EQ(clase3.left(26), QByteArray("20        100,000% 3 si 3 "));
  EXPECT_EQ(clase3.mid(26, 39), QByteArray(39, ' '));
  EXPECT_EQ(clase3.mid(65), QByteArray("     1-1          0-0          0-0          0-0     \r"));
  EXPECT_EQ(lineas[1], QByteArray("0         100,000% 2 si 3 ") + QByteArray(52, ' ') + "\r");
  EXPECT_EQ(lineas[4], QByteArray("\r"));
  ASSERT_EQ(p.abiertosEnEditor.size(), 1u);
  EXPECT_TRUE(p.abiertosEnEditor[0].endsWith(QStringLiteral("VELTRAMIX_GARANTIAS_si3.txt")));

  GenerarInformeTabulado(p, tabla, e, true, true);
  // Asking for every size opens six more reports, starting with si6.
  EXPECT_EQ(p.abiertosEnEditor.size(), 7u);  // the six size reports, si6 first
  EXPECT_TRUE(p.abiertosEnEditor[1].endsWith(QStringLiteral("si6.txt")));

  // Written but not opened: the player is told where the report is.
  p.editorFunciona = false;
  EXPECT_FALSE(GenerarInformeTabulado(p, tabla, e, true, false));
  const QString ruta = QDir::toNativeSeparators(
      QDir(p.carpetaPrograma()).filePath(QStringLiteral("VELTRAMIX_GARANTIAS_si3.txt")));
  EXPECT_TRUE(p.ultimoMensaje().startsWith(
      QStringLiteral("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (")));
  EXPECT_TRUE(p.ultimoMensaje().contains(ruta)) << p.ultimoMensaje().toStdString();
}

TEST(Garantias, alinearTexto) {
  // As the cases show, "i" pads on the left and "D" on the right. Text longer than the width
  // becomes all blanks, and an unknown mode gives an empty string.
  EXPECT_EQ(AlinearTexto(QStringLiteral("12"), 6, QStringLiteral("i")), QStringLiteral("    12"));
  EXPECT_EQ(AlinearTexto(QStringLiteral("12"), 6, QStringLiteral("D")), QStringLiteral("12    "));
  EXPECT_EQ(AlinearTexto(QStringLiteral("1234567"), 6, QStringLiteral("D")), QString(6, u' '));
  EXPECT_EQ(AlinearTexto(QString(), 4, QStringLiteral("D")), QString(4, u' '));
  EXPECT_EQ(AlinearTexto(QStringLiteral("1"), 4, QStringLiteral("X")), QString());
}

TEST(MiniGarantias, seisNumerosYSuUnicaApuesta) {
  Almacen a = seisNumerosUnaApuesta();
  prueba::PlataformaFalsa p;
  ControlGarantias control;
  // For six numbers and their one bet, every subset of sizes 2..6 is fully hit. Size 2 has C(6,2)
  // = 15 subsets, size 3 has 20, and size 6 has 1.
  const QString texto = CalcularMiniGarantias(a, p, control, 6);
  EXPECT_TRUE(texto.startsWith(QStringLiteral("DETALLE DE MINI GARANTIAS\r\n"
                                              "100,000% 2 si 2 (15 Apu.)\r\n\r\n"
                                              "100,000% 3 si 3 (20 Apu.)\r\n"
                                              "100,000% 2 si 3 (20 Apu.)\r\n\r\n")));
  EXPECT_TRUE(texto.endsWith(QStringLiteral("100,000% 2 si 6 (1 Apu.)\r\n\r\n")));
}

// Literal: a subset counts at level j when some bet holds j of its numbers.
QString miniLiteral(const Almacen& a) {
  prueba::PlataformaFalsa p;
  QString esperado = QStringLiteral("DETALLE DE MINI GARANTIAS\r\n");
  // Subset sizes run from 2 to 6. A subset counts at each level from 2 up to its best hit count
  // over all final bets, so a subset best hit 4 times adds to levels 2, 3 and 4.
  for (int i = 2; i <= 6; ++i) {
    Almacen copia = a;
    const int32_t S = GenerarCombinaciones(copia, p, i, 6);
    std::array<int64_t, 7> cuenta{};
    for (int32_t s = 1; s <= S; ++s) {
      uint8_t sub[6] = {};
      for (int l = 0; l < i; ++l) sub[l] = a.numerosSeleccionados[copia.apuestas(s, l + 1)];
      int mejor = 0;
      for (int64_t b = 1; b <= a.apuestasFinales.filas(); ++b)
        mejor = std::max(mejor, aciertos(sub, a.apuestasFinales.fila(b)));
      for (int j = 2; j <= mejor; ++j) ++cuenta[j];
    }
    for (int j = i; j >= 2; --j) {
      const double pct = cuenta[j] * 100.0 / S;
      QString cifra = QString::number(pct, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(','));
      while (cifra.indexOf(QLatin1Char(',')) < 3) cifra.prepend(QLatin1Char('0'));
      esperado += cifra + QStringLiteral("% %1 si %2 (%3 Apu.)\r\n").arg(j).arg(i).arg(cuenta[j]);
    }
    esperado += QStringLiteral("\r\n");
  }
  return esperado;
}

TEST(MiniGarantias, cuentaCadaSubconjuntoUnaVezPorNivel) {
  std::mt19937 g(99);
  for (int caso = 0; caso < 6; ++caso) {
    // Selections of 9..14 numbers with 1, 8, ..., 36 final bets.
    Almacen a = sistemaAleatorio(g, 9 + caso, 1 + caso * 7);
    prueba::PlataformaFalsa p;
    ControlGarantias control;
    EXPECT_EQ(CalcularMiniGarantias(a, p, control, 6), miniLiteral(a)) << caso;
  }
}

TEST(Garantias, muchasApuestasFinalesIgualQueCompararCadaEscenario) {
  // More final bets than a share of the selection's bets, repeats among them,
  // and some holding numbers that are not marked (they can never be hit).
  std::mt19937 g(4242);
  for (int n : {6, 7, 9, 11}) {
    // The 0.5 rounds the combination count to the nearest integer. r then runs from a quarter of
    // all bets plus one up to more than twice their number; for n = 6 this is 1 or 2.
    const auto todas = static_cast<int>(CalcularCombinaciones(n, 6) + 0.5);
    const int r = todas / 4 + 1 + static_cast<int>(g() % (2 * todas));
    Almacen a = sistemaAleatorio(g, n, r);
    std::vector<uint8_t> sinMarcar;
    for (uint8_t v = 1; v <= 49; ++v)
      if (std::find(a.numerosSeleccionados.begin() + 1, a.numerosSeleccionados.end(), v) ==
          a.numerosSeleccionados.end())
        sinMarcar.push_back(v);
    // Every fifth bet gets 1..3 of its first columns replaced by unmarked numbers. These can never
    // be hit, and they must not disturb the counts.
    for (int b = 1; b <= r; b += 5)
      for (int c = 1; c <= 1 + b % 3; ++c) a.apuestasFinales(b, c) = sinMarcar[(b + c) % sinMarcar.size()];
    const std::string nombre = "n=" + std::to_string(n) + " r=" + std::to_string(r);
    compararConLiteral(a, r, nombre);
    prueba::PlataformaFalsa p;
    ControlGarantias control;
    EXPECT_EQ(CalcularMiniGarantias(a, p, control, 6), miniLiteral(a)) << nombre;
  }
}

TEST(MiniGarantias, unaParadaBorraTodoElTexto) {
  std::mt19937 g(3);
  Almacen a = sistemaAleatorio(g, 20, 5);
  prueba::PlataformaFalsa p;
  PararAlSondear control;
  // A stop replaces the whole text with the stop message, leaving no partial sections.
  EXPECT_EQ(CalcularMiniGarantias(a, p, control, 6),
            QStringLiteral("Proceso de cálculo de mini garantías detenido"));
}

// A desktop whose Stop is pressed at a given pump, before any subset or
// scenario shows progress.
class PararEnBombeo : public prueba::PlataformaFalsa {
 public:
  PararEnBombeo(ControlGarantias& control, int bombeo) : control_(control), bombeo_(bombeo) {}
  void bombearEventos() override {
    // Counts pumps in the inherited counter, and sets the control's stop flag at the chosen one.
    if (++bombeos == bombeo_) control_.detener = true;
  }

 private:
  ControlGarantias& control_;
  int bombeo_;
};

class ContarProgreso : public ControlGarantias {
 public:
  // Counts progress displays, to show whether any subset or scenario was reached.
  void mostrarProgreso(int) override { ++veces; }
  int veces = 0;
};

TEST(MiniGarantias, unaParadaMientrasSeCuentanLasApuestasFinalesSeAtiende) {
  // Many final bets: counting them is long work of its own, and a Stop
  // pressed during it must end the run before any subset is walked.
  std::mt19937 g(11);
  // 30 numbers and 60,000 final bets make counting the final bets long work of its own.
  Almacen a = sistemaAleatorio(g, 30, 60000);
  ContarProgreso control;
  PararEnBombeo p(control, 2);
  EXPECT_EQ(CalcularMiniGarantias(a, p, control, 6),
            QStringLiteral("Proceso de cálculo de mini garantías detenido"));
  // No progress was ever shown, so the stop at the second pump ended the run while the final bets
  // were being counted.
  EXPECT_EQ(control.veces, 0);
}

}  // namespace
}  // namespace vx
