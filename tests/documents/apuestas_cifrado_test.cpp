/*
 * Checks the enciphered bet file. EncriptarCadena is compared with the reference Rc4 helper, and
 * its "0" result is checked at the length limits. GuardarApuestasEncriptadas writes a header
 * record, a count record and one record per bet. ImportarApuestasEncriptadas reads these into a
 * TablaApuestas addressed from row 1 and validates the numbers against the game set in Almacen.
 * Each test uses its own PlataformaFalsa, which records the messages shown and counts event pumps.
 * Passing tests leave no messages; failing imports return 0 with exactly one critical message.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <random>

#include "documents/apuestas_ayuda.h"
#include "documents/fichero_cifrado.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

using namespace prueba_apuestas;
using prueba::PlataformaFalsa;

// Every import failure begins with this text; each case appends its own parenthesised detail.
const QString kError = QStringLiteral("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO");

// Rows are filled from 1, so filas[i] lands in row i+1 and its element c-1 in column c. The table
// is sized before any write.
TablaApuestas Tabla(const std::vector<std::array<uint8_t, 7>>& filas) {
  TablaApuestas t;
  t.redimensionar(static_cast<int64_t>(filas.size()));
  for (size_t i = 0; i < filas.size(); ++i)
    for (int c = 1; c <= 7; ++c) t(static_cast<int64_t>(i) + 1, c) = filas[i][c - 1];
  return t;
}

// Random valid bets: six ascending numbers of 1..49 and a reintegro 0..9.
TablaApuestas TablaAleatoria(int64_t n, unsigned semilla) {
  // A fixed seed makes the table the same on every run, so a failing row number can be reproduced.
  std::mt19937 g(semilla);
  TablaApuestas t;
  t.redimensionar(n);
  for (int64_t i = 1; i <= n; ++i) {
    std::array<bool, 50> usado{};
    // k only advances on a value not yet drawn, so the loop ends with exactly six distinct
    // numbers.
    for (int k = 0; k < 6;) {
      const int v = static_cast<int>(g() % 49) + 1;
      if (!usado[v]) usado[v] = true, ++k;
    }
    // Walking 1..49 in order writes the six numbers ascending, which the reader requires.
    int c = 1;
    for (int v = 1; v <= 49; ++v)
      if (usado[v]) t(i, c++) = static_cast<uint8_t>(v);
    t(i, 7) = static_cast<uint8_t>(g() % 10);
  }
  return t;
}

TEST(FicheroCifrado, cifraComoRc4YSeDeshace) {
  std::mt19937 g(7);
  // Lengths 1 and 200 are the accepted ends. Applying the cipher twice restores the text, because
  // RC4 XORs the same keystream each time.
  for (int largo : {1, 2, 20, 199, 200}) {
    QByteArray texto;
    for (int k = 0; k < largo; ++k) texto.append(static_cast<char>(g() % 256));
    const QByteArray cifrado = EncriptarCadena(texto, kClave);
    EXPECT_EQ(cifrado, Rc4(texto, kClave)) << largo;
    EXPECT_EQ(EncriptarCadena(cifrado, kClave), texto) << largo;
  }
  // Another key takes the same path.
  EXPECT_EQ(EncriptarCadena("abc", "K"), Rc4("abc", "K"));
}

TEST(FicheroCifrado, devuelveCeroLiteralFueraDeLimites) {
  // Out of limits gives the one-byte text "0", not an empty array. Limits are 201 bytes, empty
  // text or an empty key.
  EXPECT_EQ(EncriptarCadena(QByteArray(201, 'a'), kClave), QByteArray("0"));
  EXPECT_EQ(EncriptarCadena(QByteArray(), kClave), QByteArray("0"));
  EXPECT_EQ(EncriptarCadena("abc", QByteArray()), QByteArray("0"));
}

TEST(FicheroCifrado, escribeLosBytesEsperados) {
  QTemporaryDir dir;
  PlataformaFalsa plataforma;
  const QString ruta = dir.filePath("dos.VTX");
  const TablaApuestas t = Tabla({{1, 2, 3, 4, 5, 6, 7}, {10, 20, 30, 40, 45, 49, 0}});
  ASSERT_TRUE(GuardarApuestasEncriptadas(plataforma, ruta, "0102030405060708", t, 2));

  // Each bet becomes two-digit numbers joined by commas, then '+' and a two-digit seventh value.
  // For example, 7 is written "+07".
  const QByteArray esperado =
      FicheroCifrado({"0102030405060708", "2", "01,02,03,04,05,06+07", "10,20,30,40,45,49+00"});
  EXPECT_EQ(Leer(ruta), esperado);
  // (2 + H) + (2 + D) + 22 n
  EXPECT_EQ(esperado.size(), (2 + 16) + (2 + 1) + 22 * 2);
  EXPECT_TRUE(plataforma.mensajes.empty());
}

TEST(FicheroCifrado, cabeceraVaciaOLargaSeGuardaComoCeroPlano) {
  QTemporaryDir dir;
  PlataformaFalsa plataforma;
  for (const QString& cabecera : {QString(), QString(201, QLatin1Char('1'))}) {
    const QString ruta = dir.filePath("c.VTX");
    ASSERT_TRUE(GuardarApuestasEncriptadas(plataforma, ruta, cabecera, TablaApuestas(), 0));
    // The header record then holds a plain "0", while the count "0" is still enciphered.
    EXPECT_EQ(Leer(ruta), Registro("0") + Registro(Rc4("0", kClave)));

    Almacen almacen;
    PonerJuego(almacen, "PRIMITIVA");
    TablaApuestas leidas;
    EXPECT_EQ(ImportarApuestasEncriptadas(almacen, plataforma, ruta, leidas), 0);
    EXPECT_EQ(leidas.filas(), 1);  // rows 0 and 1
  }
  EXPECT_TRUE(plataforma.mensajes.empty());
}

// With 25000 bets, the write callback fires every 6000 bets and never at 25000 itself. The read
// callback fires every 10000. The platform is pumped at least six times in all.
TEST(FicheroCifrado, idaYVuelta) {
  QTemporaryDir dir;
  PlataformaFalsa plataforma;
  Almacen almacen;
  PonerJuego(almacen, "PRIMITIVA");
  const TablaApuestas escritas = TablaAleatoria(25000, 3);
  const QString ruta = dir.filePath("ida.VTX");
  std::vector<int64_t> progresoEscritura;
  ASSERT_TRUE(GuardarApuestasEncriptadas(plataforma, ruta, "010203", escritas, 25000,
                                         [&](int64_t h, int64_t t) {
                                           EXPECT_EQ(t, 25000);
                                           progresoEscritura.push_back(h);
                                         }));
  EXPECT_EQ(progresoEscritura, (std::vector<int64_t>{6000, 12000, 18000, 24000}));

  TablaApuestas leidas;
  std::vector<int64_t> progresoLectura;
  ASSERT_EQ(ImportarApuestasEncriptadas(almacen, plataforma, ruta, leidas,
                                        [&](int64_t h, int64_t) { progresoLectura.push_back(h); }),
            25000);
  EXPECT_EQ(progresoLectura, (std::vector<int64_t>{10000, 20000}));
  EXPECT_GE(plataforma.bombeos, 6);
  // filas() is one above the bet count; rows 0 and 25001 are checked to stay zero.
  ASSERT_EQ(leidas.filas(), 25001);
  for (int64_t i = 1; i <= 25000; ++i) ASSERT_EQ(Fila(leidas, i), Fila(escritas, i)) << i;
  for (int c = 1; c <= 7; ++c) {
    EXPECT_EQ(leidas(0, c), 0);
    EXPECT_EQ(leidas(25001, c), 0);
  }
  EXPECT_TRUE(plataforma.mensajes.empty());
}

TEST(FicheroCifrado, sinSeptimoValorLeeUno) {
  QTemporaryDir dir;
  PlataformaFalsa plataforma;
  Almacen almacen;
  PonerJuego(almacen, "EURODREAMS");
  const QString ruta = Escribir(dir, "s.VTX",
                                FicheroCifrado({"x", "2", "01,02,03,04,05,06", "07,08,09,10,11,40"}));
  TablaApuestas t;
  ASSERT_EQ(ImportarApuestasEncriptadas(almacen, plataforma, ruta, t), 2);
  // With no seventh values, the 40-number game fills each seventh column with 1.
  EXPECT_EQ(Fila(t, 1), "1 2 3 4 5 6+1");
  EXPECT_EQ(Fila(t, 2), "7 8 9 10 11 40+1");
  EXPECT_TRUE(plataforma.mensajes.empty());
}

// The program's own tools save EURODREAMS bets with a sueño of 0 (no sueño
// chosen): such a file reads back in every game, the 0 standing for the
// sueño a file without seventh values gets. Other sueños outside 1..5 stay refused.
TEST(FicheroCifrado, elSuenoCeroSeLeeComoSinSueno) {
  QTemporaryDir dir;
  const QString ruta =
      Escribir(dir, "r.VTX", FicheroCifrado({"x", "2", "01,02,03,04,05,06+00", "01,02,03,04,05,07+05"}));
  struct Caso {
    const char* juego;
    const char* septimo;
  };
  // A seventh value of 00 reads as 0 in the two 49-number games and as 1 in the 40-number game. A
  // value of 05 stays 5 in all three.
  for (const Caso c : {Caso{"PRIMITIVA", "+0"}, Caso{"BONOLOTO", "+0"}, Caso{"EURODREAMS", "+1"}}) {
    PlataformaFalsa plataforma;
    Almacen almacen;
    PonerJuego(almacen, c.juego);
    TablaApuestas t;
    ASSERT_EQ(ImportarApuestasEncriptadas(almacen, plataforma, ruta, t), 2) << c.juego;
    EXPECT_EQ(Fila(t, 1), std::string("1 2 3 4 5 6") + c.septimo) << c.juego;
    EXPECT_EQ(Fila(t, 2), "1 2 3 4 5 7+5") << c.juego;
    EXPECT_TRUE(plataforma.mensajes.empty()) << c.juego;
  }
  // A seventh value of 6 is outside 1..5 for the 40-number game and fails the whole import.
  const QString seis = Escribir(dir, "s.VTX", FicheroCifrado({"x", "1", "01,02,03,04,05,06+06"}));
  PlataformaFalsa plataforma;
  Almacen almacen;
  PonerJuego(almacen, "EURODREAMS");
  TablaApuestas t;
  EXPECT_EQ(ImportarApuestasEncriptadas(almacen, plataforma, seis, t), 0);
  ASSERT_EQ(plataforma.mensajes.size(), 1u);
  EXPECT_EQ(S(plataforma.mensajes[0].texto), S(kError + " (  SUEÑOS INCORRECTOS)"));
  EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Critico);
}

struct CasoMalo {
  const char* nombre;
  QByteArray datos;
  const char* juego;
  QString mensaje;  // after "FICHERO NO IMPORTADO"
};

// Each case is a file that must fail with one critical message.
TEST(FicheroCifrado, rechazaFicherosMalos) {
  const QByteArray tres =
      FicheroCifrado({"x", "3", "01,02,03,04,05,06+01", "01,02,03,04,05,07+01", "01,02,03,04,05,08+01"});
  // Cutting 5 bytes leaves a length that reaches past the end. Cutting 22 bytes removes one whole
  // bet record. Both give the same message for bet 3.
  const std::vector<CasoMalo> casos = {
      {"longitud más allá del final", tres.left(tres.size() - 5), "PRIMITIVA",
       " ( el fichero termina antes de la apuesta 3 )"},
      {"faltan registros", tres.left(tres.size() - 22), "PRIMITIVA",
       " ( el fichero termina antes de la apuesta 3 )"},
      {"cabecera cortada", QByteArray("\x10\x00" "ab", 4), "PRIMITIVA",
       " ( el fichero termina antes del número de apuestas )"},
      {"sin registro de cuenta", Registro("x"), "PRIMITIVA", " ( el fichero termina antes del número de apuestas )"},
      {"cuenta no numérica", FicheroCifrado({"x", "12a"}), "PRIMITIVA",
       " ( el número de apuestas del fichero no es válido )"},
      {"número 50", FicheroCifrado({"x", "1", "01,02,03,04,05,50+01"}), "PRIMITIVA",
       " (  Apuestas con números fuera del intervalo 1-49 (Apuesta 1))"},
      {"número 41 en EURODREAMS", FicheroCifrado({"x", "1", "01,02,03,04,05,41+01"}), "EURODREAMS",
       " (  Apuestas con números fuera del intervalo 1-40 (Apuesta 1))"},
      {"número 0", FicheroCifrado({"x", "2", "01,02,03,04,05,06+01", "00,02,03,04,05,06+01"}),
       "PRIMITIVA", " (  Apuestas con números fuera del intervalo 1-49 (Apuesta 2))"},
      {"desordenada", FicheroCifrado({"x", "1", "01,03,02,04,05,06+01"}), "PRIMITIVA",
       " (  Apuestas con números no en orden ascendente (Apuesta 1))"},
      {"repetido", FicheroCifrado({"x", "1", "01,01,02,04,05,06+01"}), "BONOLOTO",
       " (  Apuestas con números no en orden ascendente (Apuesta 1))"},
      {"reintegro 10", FicheroCifrado({"x", "1", "01,02,03,04,05,06+10"}), "PRIMITIVA",
       " (  REINTEGROS INCORRECTOS)"},
      {"valor sobre 255", FicheroCifrado({"x", "1", "256,02,03,04,05,06+01"}), "PRIMITIVA",
       " ( valor no válido en la apuesta 1 )"},
      {"cinco valores", FicheroCifrado({"x", "1", "01,02,03,04,05"}), "PRIMITIVA",
       " ( faltan valores en la apuesta 1 )"},
      {"sin + tras una con +",
       FicheroCifrado({"x", "2", "01,02,03,04,05,06+01", "01,02,03,04,05,07"}), "PRIMITIVA",
       " ( faltan valores en la apuesta 2 )"},
      {"registro vacío", FicheroCifrado({"x", "1"}) + Registro(QByteArray()), "PRIMITIVA",
       " ( faltan valores en la apuesta 1 )"},
  };
  QTemporaryDir dir;
  for (const CasoMalo& caso : casos) {
    PlataformaFalsa plataforma;
    Almacen almacen;
    PonerJuego(almacen, caso.juego);
    // Every case rewrites the same file name, so no earlier case leaks into the next.
    const QString ruta = Escribir(dir, "malo.VTX", caso.datos);
    TablaApuestas t;
    EXPECT_EQ(ImportarApuestasEncriptadas(almacen, plataforma, ruta, t), 0) << caso.nombre;
    ASSERT_EQ(plataforma.mensajes.size(), 1u) << caso.nombre;
    EXPECT_EQ(S(plataforma.mensajes[0].texto), S(kError + caso.mensaje)) << caso.nombre;
    EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Critico) << caso.nombre;
  }
}

TEST(FicheroCifrado, fixtureHechoConLaDefinicionDelFormato) {
  // Built outside the program (RC4 records by hand), so it also tells that
  // the writer and the reader agree with the format and not only each other.
  PlataformaFalsa plataforma;
  Almacen almacen;
  PonerJuego(almacen, "PRIMITIVA");
  TablaApuestas t;
  // The fixture path comes from the VX_FIXTURES build define.
  ASSERT_EQ(ImportarApuestasEncriptadas(almacen, plataforma, VX_FIXTURES "/apuestas_pequeno.VTX", t), 3);
  EXPECT_EQ(Fila(t, 1), "1 2 3 4 5 6+7");
  EXPECT_EQ(Fila(t, 3), "10 20 30 40 45 49+5");
  EXPECT_TRUE(plataforma.mensajes.empty());
}

TEST(FicheroCifrado, ficheroInexistente) {
  PlataformaFalsa plataforma;
  Almacen almacen;
  PonerJuego(almacen, "PRIMITIVA");
  TablaApuestas t;
  EXPECT_EQ(ImportarApuestasEncriptadas(almacen, plataforma, "/no/existe.VTX", t), 0);
  EXPECT_EQ(S(plataforma.ultimoMensaje()), S(kError + " ( el fichero no existe )"));
}

// The last argument caps the import at 3 bets. One warning with the exclamation icon is shown, and
// only the first three bets are read.
TEST(FicheroCifrado, topeAvisaUnaVezYLeeHastaEl) {
  QTemporaryDir dir;
  PlataformaFalsa plataforma;
  Almacen almacen;
  PonerJuego(almacen, "PRIMITIVA");
  std::vector<QByteArray> textos = {"x", "5"};
  // Bet k has a sixth number of 10 + k and a seventh value of 3, so bet 3 ends in 12.
  for (int k = 0; k < 5; ++k) textos.push_back(QByteArray("01,02,03,04,05,") + QByteArray::number(10 + k) + "+03");
  const QString ruta = Escribir(dir, "tope.VTX", FicheroCifrado(textos));
  TablaApuestas t;
  ASSERT_EQ(ImportarApuestasEncriptadas(almacen, plataforma, ruta, t, {}, 3), 3);
  ASSERT_EQ(plataforma.mensajes.size(), 1u);
  EXPECT_EQ(S(plataforma.mensajes[0].texto), S("SOLO SE PUEDEN IMPORTAR 3 APUESTAS"));
  EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Exclamacion);
  EXPECT_EQ(Fila(t, 3), "1 2 3 4 5 12+3");
  // Three bets read give filas() of 4, matching the one-above-count rule seen earlier.
  EXPECT_EQ(t.filas(), 4);
}

// A failed save must leave an existing file untouched and show a save error.
TEST(FicheroCifrado, escrituraFallidaConservaElFicheroAnterior) {
  QTemporaryDir dir;
  PlataformaFalsa plataforma;
  const QString ruta = Escribir(dir, "viejo.VTX", "contenido anterior");
  const TablaApuestas t = Tabla({{1, 2, 3, 4, 5, 6, 1}});

  // More bets asked for than the table holds: refused before anything is written.
  EXPECT_FALSE(GuardarApuestasEncriptadas(plataforma, ruta, "x", t, 2));
  EXPECT_EQ(Leer(ruta), QByteArray("contenido anterior"));
  EXPECT_TRUE(plataforma.ultimoMensaje().startsWith("ERROR AL GUARDAR EL FICHERO ("));

  // A folder that does not exist.
  EXPECT_FALSE(GuardarApuestasEncriptadas(plataforma, dir.filePath("no/hay/f.VTX"), "x", t, 1));
  EXPECT_EQ(S(plataforma.ultimoMensaje()), "ERROR AL GUARDAR EL FICHERO (la carpeta no existe)");

  // A successful write replaces the old file whole.
  EXPECT_TRUE(GuardarApuestasEncriptadas(plataforma, ruta, "x", t, 1));
  // The old text is gone entirely, not overwritten only in part.
  EXPECT_EQ(Leer(ruta), FicheroCifrado({"x", "1", "01,02,03,04,05,06+01"}));
}

}  // namespace
}  // namespace vx
