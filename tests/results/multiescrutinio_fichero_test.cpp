/*
 * Checks EscrutarFicheroContraSorteos, which counts, for each combination of a draws table, how
 * many bets of a file hit 0 to 6 of its numbers. It adds those counts into TotalesAciertos and can
 * write one detail line per combination. The counts are compared with a direct count and between
 * the two counting methods, and the detail and summary line formats are checked.
 * EjecutarMultiEscrutinio runs this over a list of files, giving one summary row per file, marking
 * unreadable and stopped files, and in detail mode writing a report per file.
 * ComprobarMultiEscrutinio and RutasSeleccionadas are checked for their limits and messages.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <random>

#include "core/almacen.h"
#include "core/ficheros.h"
#include "results/multiescrutinio_fichero.h"
#include "results/multiescrutinio_apoyo.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

using prueba_multi::Apuesta;
using prueba_multi::Tabla;

// Shuffles 1 to 49 and keeps the first six, sorted, so the six numbers are always distinct.
Apuesta Aleatoria(std::mt19937& g) {
  std::vector<uint8_t> todos(49);
  for (int i = 0; i < 49; ++i) todos[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
  std::shuffle(todos.begin(), todos.end(), g);
  Apuesta a{};
  std::copy_n(todos.begin(), 6, a.begin());
  std::sort(a.begin(), a.end());
  return a;
}

// The count as the rule states it: positions of the bet equal to any number
// of the combination.
int AciertosDirectos(const Apuesta& a, const Apuesta& c) {
  int h = 0;
  // A bet's numbers are distinct, so h is the number of bet values found in the combination.
  for (uint8_t x : a) h += std::count(c.begin(), c.end(), x) > 0 ? 1 : 0;
  return h;
}

QString Escribir(const QString& carpeta, const QString& nombre, const std::vector<Apuesta>& filas) {
  QString texto;
  // Each bet is written as six zero-padded two-digit numbers followed by CRLF.
  for (const Apuesta& a : filas)
    texto += QStringLiteral("%1 %2 %3 %4 %5 %6\r\n").arg(a[0], 2, 10, QLatin1Char('0')).arg(a[1], 2, 10, QLatin1Char('0'))
                 .arg(a[2], 2, 10, QLatin1Char('0')).arg(a[3], 2, 10, QLatin1Char('0'))
                 .arg(a[4], 2, 10, QLatin1Char('0')).arg(a[5], 2, 10, QLatin1Char('0'));
  const QString ruta = QDir(carpeta).filePath(nombre);
  QString error;
  // The path is returned even when the write fails; the failure only marks the test.
  EXPECT_TRUE(EscribirFicheroCompleto(ruta, texto.toUtf8(), &error));
  return ruta;
}

// Stops the scrutiny of file `fichero` (1-based, counted by progress boxes shown).
class ControlPrueba : public ControlMultiEscrutinio {
 public:
  int detenerFichero = 0;
  int ficherosEscrutados = 0;
  // Only calls that show the box are counted, so detenerFichero counts files scrutinized rather
  // than list rows.
  void mostrarProgreso(bool visible, const QString&) override {
    if (visible && ++ficherosEscrutados == detenerFichero) procesoDetenido = true;
  }
};

TEST(MultiEscrutinioFichero, cuentasIgualesAlRecuentoDirecto) {
  std::mt19937 g(7);
  std::vector<Apuesta> apuestas, combinaciones;
  for (int i = 0; i < 257; ++i) apuestas.push_back(Aleatoria(g));
  // This makes 258 bets in all.
  apuestas.push_back(apuestas.front());  // a repeated bet counts twice
  for (int i = 0; i < 40; ++i) combinaciones.push_back(Aleatoria(g));
  // The last combination equals the first bet, so the first bet and its copy give at least two
  // six-hit counts.
  combinaciones.push_back(apuestas.front());

  prueba::PlataformaFalsa plataforma;
  ControlMultiEscrutinio control;
  TotalesAciertos totales{};
  QByteArray detalle;
  const auto n = static_cast<int64_t>(apuestas.size());
  const auto c = static_cast<int64_t>(combinaciones.size());
  ASSERT_EQ(EscrutarFicheroContraSorteos(plataforma, control, Tabla(apuestas), n, Tabla(combinaciones), c,
                                         totales, &detalle),
            FinEscrutinio::Completo);
  TotalesAciertos esperado{};
  // Every bet is counted against every combination, so the expected totals add up to n * c.
  for (const Apuesta& comb : combinaciones)
    for (const Apuesta& a : apuestas) ++esperado[static_cast<size_t>(AciertosDirectos(a, comb))];
  EXPECT_EQ(totales, esperado);
  int64_t suma = 0;
  for (int64_t t : totales) suma += t;
  EXPECT_EQ(suma, n * c);
  EXPECT_GE(totales[6], 2);
  // One pump per combination and ten per combination at the stop points.
  EXPECT_EQ(plataforma.bombeos, c * 11);
  // There is one CRLF-ended detail line per combination.
  EXPECT_EQ(detalle.count("\r\n"), c);
}

// Counting by subsets gives the totals and the detail report of counting bet
// by bet, byte for byte, for the bets of every game (the seventh value never
// counts) and draws files with repeated lines.
TEST(MultiEscrutinioFichero, lasDosManerasDanLoMismo) {
  struct Juego {
    int maximo, septimoMaximo;
  };
  std::mt19937 g(31);
  // These are the three games' number ranges and column-7 maxima; column 7 must not change any
  // count.
  for (const Juego j : {Juego{49, 9}, Juego{49, 0}, Juego{40, 5}})
    for (int64_t n : {3, 1800}) {
      const TablaApuestas apuestas = prueba_multi::ApuestasDeJuego(g, n, j.maximo, j.septimoMaximo);
      // The draws come from the same generator with 0 in column 7, and every 17th row past the
      // third copies an earlier one, so some lines repeat.
      const TablaApuestas combinaciones = prueba_multi::ApuestasDeJuego(g, 150, j.maximo, 0);
      std::array<TotalesAciertos, 2> totales{};
      std::array<QByteArray, 2> detalle;
      std::array<int64_t, 2> bombeos{};
      for (size_t i = 0; i < 2; ++i) {
        prueba::PlataformaFalsa plataforma;
        ControlMultiEscrutinio control;
        ASSERT_EQ(EscrutarFicheroContraSorteos(plataforma, control, apuestas, n, combinaciones, 150, totales[i],
                                               &detalle[i],
                                               i == 0 ? MetodoRecuento::ApuestaPorApuesta
                                                      : MetodoRecuento::PorSubconjuntos),
                  FinEscrutinio::Completo);
        bombeos[i] = plataforma.bombeos;
      }
      EXPECT_EQ(totales[0], totales[1]);
      EXPECT_EQ(detalle[0].toStdString(), detalle[1].toStdString());
      // The subsets method adds one turn per checking step while it fills its counts.
      EXPECT_EQ(bombeos[1] - bombeos[0], n / PasoComprobacion(n));
      // With 1800 bets, at least one six is expected.
      if (n > 1000) { EXPECT_GT(totales[0][6], 0); }
    }
}

TEST(MultiEscrutinioFichero, formatoDeLineasYFilas) {
  QByteArray linea;
  const uint8_t comb[6] = {3, 11, 19, 27, 35, 42};
  // The counts print from 6 hits down to 0, each left-aligned in a ten-wide field, so index 0 (57)
  // comes last.
  LineaDetalle(linea, 1, comb, TotalesAciertos{57, 110, 70, 12, 1, 0, 0});
  EXPECT_EQ(linea, QByteArray("000001. 03,11,19,27,35,42 = 0         0         1         12        70        "
                              "110       57        \r\n"));
  // linea is emptied before the second call so that only the new line is checked.
  LineaDetalle(linea = {}, 2, comb, TotalesAciertos{123456789, 0, 0, 0, 0, 0, 0});
  EXPECT_TRUE(linea.endsWith("123456789   \r\n"));

  EXPECT_EQ(CABECERA_RESUMEN_PREMIOS.size(), 101);
  const QString inicio = InicioFilaResumen(QStringLiteral("/datos/un nombre de fichero muy largo.txt"), 12345);
  // The folder is dropped and the name cut to 26 characters, followed by one space and the bet
  // count with a thousands dot in an 11-wide field.
  EXPECT_EQ(inicio, QStringLiteral("un nombre de fichero muy l 12.345     "));
  // A character beyond 16 bits at the cut is left out whole, never halved.
  const QString largo = QStringLiteral("/d/") + QString(25, QLatin1Char('a')) + QStringLiteral("\U0001F340.txt");
  // 25 letters plus a two-unit character make 27 units, and a cut at 26 would split that
  // character, so the name is 25 letters padded to 26.
  EXPECT_EQ(InicioFilaResumen(largo, 1), QString(25, QLatin1Char('a')) + QStringLiteral("  1          "));
  // A ten-digit count fills its field and is still followed by a space.
  EXPECT_EQ(TotalesFilaResumen(TotalesAciertos{0, 1, 2, 3, 4, 5, 1234567890}),
            QStringLiteral("1234567890 5         4         3         2         1         0         "));
}

TEST(MultiEscrutinioFichero, ejecucionCompletaConErroresYParada) {
  prueba::PlataformaFalsa plataforma;
  Almacen almacen;
  almacen.tipoJuego = QStringLiteral("PRIMITIVA");
  almacen.maxNumeroJuego = 49;
  const QString carpeta = plataforma.carpetaPrograma();
  const std::vector<Apuesta> combinaciones = {{1, 2, 3, 4, 5, 6}, {10, 20, 30, 40, 45, 49}};
  const TablaApuestas sorteos = Tabla(combinaciones);
  std::vector<QString> rutas = {
      Escribir(carpeta, QStringLiteral("uno.txt"), {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 11, 12, 13}}),
      QDir(carpeta).filePath(QStringLiteral("no existe.txt")),
      Escribir(carpeta, QStringLiteral("tres.txt"), {{1, 2, 3, 10, 20, 30}}),
      Escribir(carpeta, QStringLiteral("cuatro.txt"), {{1, 2, 3, 10, 20, 30}}),
  };

  ControlPrueba control;
  control.detenerFichero = 2;  // the third list row: the second file scrutinized
  const QString resumen = EjecutarMultiEscrutinio(almacen, plataforma, control, rutas, sorteos, 2, false);
  const QStringList filas = resumen.split(QStringLiteral("\r\n"));
  // The parts are the header, four file rows and the empty piece after the last CRLF.
  ASSERT_EQ(filas.size(), 6);
  EXPECT_EQ(filas[0].toStdString(), CABECERA_RESUMEN_PREMIOS.toStdString());
  // In uno.txt, bet 1..6 hits 6 against the first combination and 0 against the second, and the
  // other bet hits 0 against both: three 0-hit counts and one six.
  EXPECT_EQ(filas[1].toStdString(), (InicioFilaResumen(rutas[0], 2) + TotalesFilaResumen({3, 0, 0, 0, 0, 0, 1})).toStdString());
  // An unreadable file gets 0 bets and the read error in place of totals.
  EXPECT_EQ(filas[2].toStdString(), (InicioFilaResumen(rutas[1], 0) + ERROR_LEER_FICHERO).toStdString());
  // The stopped file shows the number of bets it read and the stop mark.
  EXPECT_EQ(filas[3].toStdString(), (InicioFilaResumen(rutas[2], 1) + PROCESO_DETENIDO).toStdString());
  // {1,2,3,10,20,30} hits three numbers of each combination, giving two 3-hit counts; the stop of
  // the previous file does not carry over to this one.
  EXPECT_EQ(filas[4].toStdString(), (InicioFilaResumen(rutas[3], 1) + TotalesFilaResumen({0, 0, 0, 2, 0, 0, 0})).toStdString());
  // rutaFichero is left at the last file in the list.
  EXPECT_EQ(almacen.rutaFichero, rutas[3]);

  // Detail mode: a report per file scrutinized to its end, numbered by list row.
  control = ControlPrueba{};
  plataforma.abiertosEnEditor.clear();
  // The fresh ControlPrueba never stops, so files 1, 3 and 4 all run to their end.
  const QString notas = EjecutarMultiEscrutinio(almacen, plataforma, control, rutas, sorteos, 2, true);
  EXPECT_TRUE(notas.startsWith(QStringLiteral("Fichero 1: uno.txt\r\nApuestas Fichero 1: 2\r\n")));
  EXPECT_TRUE(notas.contains(QStringLiteral("Apuestas Fichero 2: 0\r\n(error al leer el fichero)\r\n")));
  // There are three reports, for rows 1, 3 and 4, and the second is named after row 3.
  ASSERT_EQ(plataforma.abiertosEnEditor.size(), 3u);
  EXPECT_TRUE(plataforma.abiertosEnEditor[1].endsWith(QStringLiteral("VELTRAMIX_DETALLEPREMIOS_FICHERO3.txt")));
  QByteArray detalle;
  QString error;
  ASSERT_TRUE(LeerFicheroCompleto(plataforma.abiertosEnEditor[0], &detalle, &error));
  // The first report's first line is uno.txt against 1..6, with one six.
  EXPECT_TRUE(detalle.startsWith("000001. 01,02,03,04,05,06 = 1      "));
  EXPECT_TRUE(detalle.endsWith("\r\n\r\n"));
}

TEST(MultiEscrutinioFichero, conPocasApuestasLaParadaSeMiraAntesDeCadaApuesta) {
  prueba::PlataformaFalsa plataforma;
  ControlMultiEscrutinio control;
  control.procesoDetenido = true;
  TotalesAciertos totales{};
  // The stop is set before the call, so the single bet is never counted and the result is
  // Detenido.
  EXPECT_EQ(EscrutarFicheroContraSorteos(plataforma, control, Tabla({{1, 2, 3, 4, 5, 6}}), 1,
                                         Tabla({{1, 2, 3, 4, 5, 6}}), 1, totales, nullptr),
            FinEscrutinio::Detenido);
  EXPECT_EQ(totales, TotalesAciertos{});
}

TEST(MultiEscrutinioFichero, comprobacionesYSeleccion) {
  prueba::PlataformaFalsa plataforma;
  // The arguments are the number of draws and the number of files.
  EXPECT_FALSE(ComprobarMultiEscrutinio(plataforma, 0, 3));
  EXPECT_EQ(plataforma.ultimoMensaje(), QStringLiteral("ERROR: No hay Fichero de SORTEOS cargado para escrutar"));
  // 1000000 draws are too many, while 999999 are accepted.
  EXPECT_FALSE(ComprobarMultiEscrutinio(plataforma, 1000000, 3));
  EXPECT_TRUE(plataforma.ultimoMensaje().startsWith(QStringLiteral("ERROR: El Fichero de SORTEOS tienes más de")));
  EXPECT_FALSE(ComprobarMultiEscrutinio(plataforma, 999999, 0));
  EXPECT_EQ(plataforma.ultimoMensaje(), QStringLiteral("NO HAY NINGUN FICHERO CARGADO PARA ESCRUTAR"));
  EXPECT_TRUE(ComprobarMultiEscrutinio(plataforma, 999999, 1));

  // Semicolons inside a path do not split it.
  const QStringList elegidas{QStringLiteral("/a;b/c;d.txt"), QStringLiteral("/a;b/ e.vtx")};
  EXPECT_EQ(RutasSeleccionadas(plataforma, elegidas),
            (std::vector<QString>{elegidas[0], elegidas[1]}));
  QStringList mil;
  for (int i = 0; i < 1001; ++i) mil << QStringLiteral("/a/f%1.txt").arg(i);
  EXPECT_EQ(RutasSeleccionadas(plataforma, mil.mid(1)).size(), 1000u);
  const size_t antes = plataforma.mensajes.size();
  // 1001 paths give no selection at all and exactly one message.
  EXPECT_TRUE(RutasSeleccionadas(plataforma, mil).empty());
  EXPECT_EQ(plataforma.mensajes.size(), antes + 1);
  EXPECT_EQ(plataforma.ultimoMensaje(), QStringLiteral("SOLO SE PERMITEN CARGAR 1000 FICHEROS PARA ESCRUTAR"));
}

}  // namespace
}  // namespace vx
