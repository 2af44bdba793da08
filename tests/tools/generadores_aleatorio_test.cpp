/*
 * These tests cover the random tools: drawing distinct numbers, marking k random numbers in the
 * store, shuffling the order of bets, turning ranks into bets, and the whole
 * GenerarApuestasAleatorias flow. That flow first checks the marked numbers and the requested
 * count, then asks the fake platform for a save path through a dialog answer queued with
 * Responder, and writes an encrypted .VTX file. The tests read that file back through the header,
 * bet and rank helpers and expect ordenApuestas and apuestasGuardar to be empty afterwards. A
 * cancelled dialog or a rejected input must leave no file.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <set>
#include <string>

#include "core/formato.h"
#include "tools/generador_aleatorio.h"
#include "tools/ficheros_herramientas.h"
#include "tools/generadores_apoyo.h"

namespace vx {
namespace {

using prueba::EntornoGeneradores;

TEST(SortearNumeros, daNumerosDistintosDelJuegoYRepiteConLaMismaSemilla) {
  struct Caso { int k, maximo; };
  // The cases include k equal to the maximum, down to {1,1}. A draw without repeats must then
  // return every number once and still end.
  for (const Caso c : {Caso{1, 49}, Caso{6, 49}, Caso{49, 49}, Caso{6, 40}, Caso{40, 40}, Caso{1, 1}}) {
    for (int vuelta = 0; vuelta < 50; ++vuelta) {
      Aleatorio a, b;
      // Both generators get the same seed, so the two draws must match element by element.
      a.sembrar(vuelta);
      b.sembrar(vuelta);
      const auto numeros = SortearNumerosCon(a, c.k, c.maximo);
      ASSERT_EQ(numeros, SortearNumerosCon(b, c.k, c.maximo));
      ASSERT_EQ(static_cast<int>(numeros.size()), c.k);
      std::set<int> distintos(numeros.begin(), numeros.end());
      ASSERT_EQ(static_cast<int>(distintos.size()), c.k) << "k=" << c.k;
      ASSERT_GE(*distintos.begin(), 1);
      ASSERT_LE(*distintos.rbegin(), c.maximo);
    }
  }
}

TEST(SortearNumeros, cadaPulsacionSiembraDeNuevo) {
  EntornoGeneradores e;
  std::set<std::string> vistas;
  // Twenty draws of 6 from 49 must give more than 15 distinct results. This only holds if every
  // call reseeds, so repeated draws rarely match.
  for (int i = 0; i < 20; ++i) {
    const std::vector<uint8_t> numeros = SortearNumeros(e.plataforma, 6, 49);
    vistas.insert(std::string(numeros.begin(), numeros.end()));
  }
  EXPECT_GT(vistas.size(), 15u);
}

TEST(MarcarNumerosAlazar, marcaKNumerosYPoneLosContadores) {
  struct Caso { const char* juego; int k; const char* iniciales; };
  // The third field is C(k,6) with thousands dots: 49 marked give 13.983.816, 40 give 3.838.380, 6
  // give 1, and fewer than 6 give 0.
  for (const Caso c : {Caso{"PRIMITIVA", 1, "0"}, Caso{"PRIMITIVA", 5, "0"},
                       Caso{"PRIMITIVA", 6, "1"}, Caso{"PRIMITIVA", 49, "13.983.816"},
                       Caso{"EURODREAMS", 40, "3.838.380"}, Caso{"EURODREAMS", 6, "1"}}) {
    EntornoGeneradores e(QString::fromLatin1(c.juego));
    // Every third number is pre-marked, so the exact count of k below proves the old marks were
    // cleared.
    for (int v = 1; v <= e.almacen.maxNumeroJuego; v += 3) e.almacen.numeroMarcado[v] = 1;
    // contadorReducidas must be reset to 0, while the baseGuardada flag must survive the call.
    e.almacen.contadorReducidas = 77;
    e.almacen.baseGuardada = true;
    MarcarNumerosAlazar(e.almacen, e.plataforma, c.k);
    int marcados = 0;
    for (int v = 1; v <= 49; ++v) marcados += e.almacen.numeroMarcado[v];
    EXPECT_EQ(marcados, c.k) << c.juego << " k=" << c.k;
    // Numbers above the game's maximum (41..49 for EURODREAMS) are never marked.
    for (int v = e.almacen.maxNumeroJuego + 1; v <= 49; ++v) EXPECT_EQ(e.almacen.numeroMarcado[v], 0);
    EXPECT_EQ(e.almacen.contadorNumeros, c.k);
    EXPECT_EQ(FormatoMiles(e.almacen.contadorIniciales), QString::fromLatin1(c.iniciales));
    EXPECT_EQ(e.almacen.contadorCondicionadas, e.almacen.contadorIniciales);
    EXPECT_EQ(e.almacen.contadorReducidas, 0);
    EXPECT_TRUE(e.almacen.baseGuardada);
  }
}

TEST(BarajarOrden, esUnaPermutacionRepetibleConSemillaFija) {
  EntornoGeneradores e;
  const int32_t total = 5005;  // C(15, 6)
  // Builds the identity order 1..total with slot 0 unused, seeds the platform's generator and
  // shuffles in place.
  auto barajar = [&](double semilla) {
    std::vector<int32_t> orden(total + 1);
    for (int32_t j = 1; j <= total; ++j) orden[static_cast<size_t>(j)] = j;
    e.plataforma.aleatorio().sembrar(semilla);
    BarajarOrden(e.plataforma.aleatorio(), e.plataforma, orden);
    return orden;
  };
  const auto a = barajar(7), b = barajar(7), c = barajar(8);
  EXPECT_EQ(a, b);
  // Seed 8 must give a different order from seed 7.
  EXPECT_NE(a, c);
  std::vector<uint8_t> visto(total + 1, 0);
  int fijos = 0;
  for (int32_t j = 1; j <= total; ++j) {
    ASSERT_GE(a[static_cast<size_t>(j)], 1);
    ASSERT_LE(a[static_cast<size_t>(j)], total);
    // Each value from 1 to total is seen once, so the result is a permutation.
    ASSERT_EQ(visto[static_cast<size_t>(a[static_cast<size_t>(j)])]++, 0);
    fijos += a[static_cast<size_t>(j)] == j;
  }
  // A random permutation has about one fixed point on average, so 20 or more means much of the
  // order was left untouched.
  EXPECT_LT(fijos, 20);
  // The shuffle must call the platform's bombeos at least 5005 / 500 = 10 times while it runs.
  EXPECT_GE(e.plataforma.bombeos, total / 500);
}

TEST(LlenarApuestasOrdenadas, elRangoNombraLaCombinacionLexicograficaDeLosMarcados) {
  const std::vector<uint8_t> numeros{3, 8, 15, 22, 31, 40, 47};
  // Slot 0 is unused. Ranks 1, 2 and 7 name 6-subsets of the seven numbers in lexicographic order.
  // There are C(7,6) = 7 such subsets, so rank 7 is the last one, which drops 3.
  std::vector<int32_t> orden{0, 1, 2, 7};
  TablaApuestas t;
  prueba::PlataformaFalsa plataforma;
  LlenarApuestasOrdenadas(plataforma, orden, numeros, 3, t);
  const std::vector<std::vector<int>> esperadas{
      {3, 8, 15, 22, 31, 40}, {3, 8, 15, 22, 31, 47}, {8, 15, 22, 31, 40, 47}};
  for (int j = 1; j <= 3; ++j) {
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(t(j, c), esperadas[static_cast<size_t>(j - 1)][static_cast<size_t>(c - 1)]);
    // Column 7 of each filled bet is set to 1.
    EXPECT_EQ(t(j, 7), 1);
  }
}

struct CasoRechazo {
  int marcados;
  const char* texto;
  const char* mensaje;
  Icono icono;
};

TEST(GenerarApuestasAleatorias, rechazaLosDatosMalosConUnSoloMensaje) {
  // Fewer than 6 marked numbers (5 or 0) only warn. An empty, blank, zero or non-numeric count is
  // an error. So is a count above C(marked,6): 6 marked give 1 bet, so 2 is rejected, and 10
  // marked give 210, so 211 is rejected.
  const CasoRechazo casos[] = {
      {5, "1", "AVISO: DEBE SELECCIONAR MINIMO 6 NUMEROS", Icono::Exclamacion},
      {0, "1", "AVISO: DEBE SELECCIONAR MINIMO 6 NUMEROS", Icono::Exclamacion},
      {6, "", "ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0", Icono::Critico},
      {6, "   ", "ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0", Icono::Critico},
      {6, "0", "ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0", Icono::Critico},
      {6, "1a", "ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0", Icono::Critico},
      {6, "2",
       "ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MENOR O IGUAL QUE EL Nº DE APUESTAS DEL "
       "SISTEMA TOTAL (tiene 1 apuestas)",
       Icono::Critico},
      {10, "211",
       "ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MENOR O IGUAL QUE EL Nº DE APUESTAS DEL "
       "SISTEMA TOTAL (tiene 210 apuestas)",
       Icono::Critico},
  };
  for (const CasoRechazo& c : casos) {
    EntornoGeneradores e;
    std::vector<uint8_t> marcados;
    // Marks 4, 8, 12 and so on: distinct and within 1..49 for up to 10 numbers.
    for (int v = 1; v <= c.marcados; ++v) marcados.push_back(static_cast<uint8_t>(v * 4));
    // A dialog answer is queued, yet rejection must happen before any dialog is shown, so no
    // request is made and no file appears.
    e.Responder(QStringLiteral("no.VTX"));
    EXPECT_FALSE(GenerarApuestasAleatorias(e.almacen, e.plataforma, marcados,
                                           QString::fromUtf8(c.texto)));
    ASSERT_EQ(e.plataforma.mensajes.size(), 1u) << c.texto;
    EXPECT_EQ(e.plataforma.mensajes[0].texto, QString::fromUtf8(c.mensaje));
    EXPECT_EQ(e.plataforma.mensajes[0].icono, c.icono);
    EXPECT_TRUE(e.plataforma.peticiones.empty());
    EXPECT_TRUE(e.almacen.ordenApuestas.empty());
    EXPECT_FALSE(QFile::exists(e.dir.filePath(QStringLiteral("no.VTX"))));
  }
}

TEST(GenerarApuestasAleatorias, escribeTodasLasCombinacionesSinRepetirYSinDejarNada) {
  EntornoGeneradores e;
  // Ten sorted numbers give C(10,6) = 210 bets, and all 210 are requested. The sorted order lets
  // binary_search check each column.
  const std::vector<uint8_t> marcados{2, 9, 11, 17, 23, 30, 36, 41, 45, 49};
  // The user picks a .txt name, but the file is written as todas.VTX and the .txt path is never
  // created.
  const QString ruta = e.Responder(QStringLiteral("todas.txt"));
  int bloqueos = 0, desbloqueos = 0;
  AvisosVentana avisos;
  // Controls must be locked once and unlocked once around the generation.
  avisos.bloquearControles = [&](bool b) { ++(b ? bloqueos : desbloqueos); };
  ASSERT_TRUE(GenerarApuestasAleatorias(e.almacen, e.plataforma, marcados, QStringLiteral("210"),
                                        avisos));
  EXPECT_TRUE(e.plataforma.mensajes.empty());
  EXPECT_EQ(bloqueos, 1);
  EXPECT_EQ(desbloqueos, 1);
  ASSERT_EQ(e.plataforma.peticiones.size(), 1u);
  // The proposed name is the requested count followed by "_Apuestas.VTX".
  EXPECT_EQ(e.plataforma.peticiones[0].nombrePropuesto, QStringLiteral("210_Apuestas.VTX"));
  EXPECT_EQ(e.plataforma.peticiones[0].titulo, QStringLiteral("Guardar Combinación"));
  EXPECT_TRUE(e.almacen.ordenApuestas.empty());
  EXPECT_TRUE(e.almacen.apuestasGuardar.vacia());

  const QString escrito = e.dir.filePath(QStringLiteral("todas.VTX"));
  EXPECT_FALSE(QFile::exists(ruta));
  // The header is the marked numbers, two digits each, joined in ascending order.
  EXPECT_EQ(prueba::CabeceraFichero(escrito), QStringLiteral("02091117233036414549"));
  TablaApuestas leidas;
  ASSERT_EQ(prueba::LeerApuestas(escrito, leidas), 210);
  // Every bet read back has a rank among the 6-subsets of 1..49. A rank seen twice would mean a
  // repeated bet.
  std::vector<uint8_t> visto(TOTAL_COMBINACIONES + 1, 0);
  bool enOrdenLexicografico = true;
  for (int64_t j = 1; j <= 210; ++j) {
    for (int c = 1; c <= 6; ++c)
      ASSERT_TRUE(std::binary_search(marcados.begin(), marcados.end(), leidas(j, c)));
    EXPECT_EQ(leidas(j, 7), 1);
    const int32_t r = prueba::Rango(leidas, j);
    ASSERT_EQ(visto[static_cast<size_t>(r)]++, 0) << "repetida en " << j;
    if (j > 1 && r < prueba::Rango(leidas, j - 1)) enOrdenLexicografico = false;
  }
  // The 210 bets must not be in rank order, so the shuffle reached the file.
  EXPECT_FALSE(enOrdenLexicografico);
}

TEST(GenerarApuestasAleatorias, seisNumerosYUnaApuestaYDosVueltasDistintas) {
  EntornoGeneradores e(QStringLiteral("BONOLOTO"));
  const std::vector<uint8_t> seis{1, 7, 23, 24, 25, 26};
  // A name without an extension gets ".VTX" appended.
  const QString ruta = e.Responder(QStringLiteral("uno"));
  ASSERT_TRUE(GenerarApuestasAleatorias(e.almacen, e.plataforma, seis, QStringLiteral("1")));
  EXPECT_EQ(prueba::CabeceraFichero(ruta + ".VTX"), QStringLiteral("010723242526"));
  TablaApuestas t;
  ASSERT_EQ(prueba::LeerApuestas(ruta + ".VTX", t), 1);
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(t(1, c), seis[static_cast<size_t>(c - 1)]);
  EXPECT_EQ(t(1, 7), 1);

  std::vector<uint8_t> quince;
  for (int v = 1; v <= 15; ++v) quince.push_back(static_cast<uint8_t>(v));
  // The two queued answers are used in order by the two runs below. The test sets no seed, so the
  // runs must still differ.
  const QString a = e.Responder(QStringLiteral("a.VTX"));
  const QString b = e.Responder(QStringLiteral("b.VTX"));
  ASSERT_TRUE(GenerarApuestasAleatorias(e.almacen, e.plataforma, quince, QStringLiteral("50")));
  ASSERT_TRUE(GenerarApuestasAleatorias(e.almacen, e.plataforma, quince, QStringLiteral("50")));
  TablaApuestas ta, tb;
  ASSERT_EQ(prueba::LeerApuestas(a, ta), 50);
  ASSERT_EQ(prueba::LeerApuestas(b, tb), 50);
  EXPECT_NE(ta.datos(), tb.datos());
}

TEST(GenerarApuestasAleatorias, elDialogoCanceladoNoEscribeNada) {
  EntornoGeneradores e;
  const std::vector<uint8_t> siete{1, 2, 3, 4, 5, 6, 7};
  // No dialog answer is queued, so the fake dialog cancels: one request is made, but there is no
  // message and no file.
  EXPECT_FALSE(GenerarApuestasAleatorias(e.almacen, e.plataforma, siete, QStringLiteral("7")));
  EXPECT_TRUE(e.plataforma.mensajes.empty());
  EXPECT_EQ(e.plataforma.peticiones.size(), 1u);
  EXPECT_TRUE(e.almacen.ordenApuestas.empty());
  EXPECT_TRUE(QDir(e.dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(RutaGuardarApuestas, fuerzaLaExtensionVTX) {
  struct Caso { const char* elegido; const char* escrito; };
  // No extension, or an extension such as .txt or .c, ends up as .VTX. With .backup and .apuestas,
  // .VTX is appended after the kept suffix.
  for (const Caso c : {Caso{"lote", "lote.VTX"}, Caso{"lote.txt", "lote.VTX"},
                       Caso{"lote.VTX", "lote.VTX"}, Caso{"lote.backup", "lote.backup.VTX"},
                       Caso{"mis.apuestas", "mis.apuestas.VTX"}, Caso{"a.b.c", "a.b.VTX"}}) {
    EntornoGeneradores e;
    e.Responder(QString::fromLatin1(c.elegido));
    EXPECT_EQ(PedirRutaGuardarApuestas(e.almacen, e.plataforma, QStringLiteral("x")),
              e.dir.filePath(QString::fromLatin1(c.escrito)));
  }
}

}  // namespace
}  // namespace vx
