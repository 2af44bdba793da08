/*
 * Runs ImportarASCIIConReintegros and ImportarASCIISinReintegros directly on fixture files and
 * generated content, checking which layouts and line ends they accept, the single message that
 * rejects a whole file, the cap notice, progress reports and window repainting. Importar gives
 * each reader a fresh platform and store and returns the count, the rows 1 to count and the
 * recorded messages; ImportarTexto first writes the content to a temporary file. Case tables carry
 * a name that is attached to every failed expectation.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>

#include "documents/apuestas_ayuda.h"
#include "documents/fichero_texto.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

using namespace prueba_apuestas;
using prueba::PlataformaFalsa;

// Every rejection message starts with this text; the cases supply the rest.
const QString kError = QStringLiteral("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO");

enum class Importador { Con, Sin };

struct Lectura {
  int32_t cuenta = 0;
  std::vector<std::string> filas;
  std::vector<prueba::MensajeMostrado> mensajes;
};

// Every call gets a new platform and store, so messages never carry over from one case to the
// next.
Lectura Importar(const QString& ruta, Importador importador, const char* juego,
                 int64_t tope = TOTAL_COMBINACIONES) {
  PlataformaFalsa plataforma;
  Almacen almacen;
  PonerJuego(almacen, juego);
  TablaApuestas t;
  Lectura r;
  r.cuenta = importador == Importador::Con
                 ? ImportarASCIIConReintegros(almacen, plataforma, ruta, t, {}, tope)
                 : ImportarASCIISinReintegros(almacen, plataforma, ruta, t, {}, tope);
  for (int32_t i = 1; i <= r.cuenta; ++i) r.filas.push_back(Fila(t, i));
  r.mensajes = plataforma.mensajes;
  return r;
}

// The temporary folder lives until Importar returns, which is as long as the file is needed.
Lectura ImportarTexto(const QByteArray& contenido, Importador importador, const char* juego,
                      int64_t tope = TOTAL_COMBINACIONES) {
  QTemporaryDir dir;
  return Importar(Escribir(dir, "apuestas.txt", contenido), importador, juego, tope);
}

TEST(FicheroTexto, fixtureSeparadaPorBlancosConReintegros) {
  const Lectura r = Importar(VX_FIXTURES "/apuestas_blancos.txt", Importador::Con, "PRIMITIVA");
  EXPECT_TRUE(r.mensajes.empty());
  EXPECT_EQ(r.filas, (std::vector<std::string>{"1 2 3 4 5 6+7", "5 10 15 20 25 30+1",
                                               "1 2 3 4 5 6+8", "40 41 42 43 44 45+9"}));
}

TEST(FicheroTexto, fixtureSeparadaPorComasSinReintegros) {
  const Lectura r = Importar(VX_FIXTURES "/apuestas_comas.txt", Importador::Sin, "BONOLOTO");
  // The 1,2,3,4,5,6 line is skipped because of its 11 characters.
  EXPECT_TRUE(r.mensajes.empty());
  // 1,2,3,4,5,6 has 11 characters and is skipped; the seventh item is ignored.
  EXPECT_EQ(r.filas, (std::vector<std::string>{"1 2 3 4 5 6+0", "1 2 3 4 5 10+0",
                                               "7 8 9 10 11 12+0", "13 14 15 16 17 18+0"}));
}

TEST(FicheroTexto, fixtureJuntaConTituloCorto) {
  const Lectura r = Importar(VX_FIXTURES "/apuestas_juntas.txt", Importador::Sin, "PRIMITIVA");
  EXPECT_TRUE(r.mensajes.empty());
  EXPECT_EQ(r.filas, (std::vector<std::string>{"1 2 3 4 5 6+0", "1 2 3 4 5 7+0",
                                               "44 45 46 47 48 49+0"}));
}

struct CasoBueno {
  const char* nombre;
  QByteArray contenido;
  Importador importador;
  const char* juego;
  std::vector<std::string> filas;
};

// Covers lone LF or CR ends, a missing last line end, trailing blanks, a byte order mark, doubled
// or dash separators, a seventh value after "+" or a blank, and packed lines of 13 or more
// characters where the seventh pair gives the reintegro.
TEST(FicheroTexto, leeLineasDeCualquierFinYForma) {
  const std::vector<CasoBueno> casos = {
      {"solo LF", "01,02,03,04,05,06+07\n11,12,13,14,15,16+08\n", Importador::Con, "PRIMITIVA",
       {"1 2 3 4 5 6+7", "11 12 13 14 15 16+8"}},
      {"solo CR", "01 02 03 04 05 06\r11 12 13 14 15 16\r", Importador::Sin, "PRIMITIVA",
       {"1 2 3 4 5 6+0", "11 12 13 14 15 16+0"}},
      {"última línea sin fin", "010203040506\r\n111213141516", Importador::Sin, "PRIMITIVA",
       {"1 2 3 4 5 6+0", "11 12 13 14 15 16+0"}},
      {"blancos al final de la primera línea", "010203040506   \r\n", Importador::Sin,
       "PRIMITIVA", {"1 2 3 4 5 6+0"}},
      {"blancos al final con comas", "01,02,03,04,05,06+3  \r\n", Importador::Con, "PRIMITIVA",
       {"1 2 3 4 5 6+3"}},
      {"marca UTF-8", "\xEF\xBB\xBF" "01,02,03,04,05,06\r\n", Importador::Sin, "PRIMITIVA",
       {"1 2 3 4 5 6+0"}},
      {"separadores dobles", "01,,02,03,04,05,06\r\n", Importador::Sin, "PRIMITIVA",
       {"1 2 3 4 5 6+0"}},
      {"blancos con + de reintegro", "01 02 03 04 05 06+07\r\n", Importador::Con, "PRIMITIVA",
       {"1 2 3 4 5 6+7"}},
      {"guiones", "01-02-03-04-05-06\r\n", Importador::Sin, "PRIMITIVA", {"1 2 3 4 5 6+0"}},
      {"junta de 13 caracteres", "0102030405060\r\n", Importador::Con, "PRIMITIVA",
       {"1 2 3 4 5 6+0"}},
      {"junta con * y +, blancos en otra línea",
       "01*02*03*04*05*06+7\r\n11 12 13 14 15 16 8\r\n", Importador::Con, "PRIMITIVA",
       {"1 2 3 4 5 6+7", "11 12 13 14 15 16+8"}},
      {"junta con más de siete pares", "0102030405060999\r\n", Importador::Con, "PRIMITIVA",
       {"1 2 3 4 5 6+9"}},
      {"45 en EURODREAMS sin sueños", "01,02,03,04,05,45\r\n", Importador::Sin, "EURODREAMS",
       {"1 2 3 4 5 45+0"}},
      {"sueño en EURODREAMS", "01 02 03 04 05 40 5\r\n", Importador::Con, "EURODREAMS",
       {"1 2 3 4 5 40+5"}},
      {"solo líneas vacías", "\r\n\r\n", Importador::Sin, "PRIMITIVA", {}},
      {"línea muy larga", "01,02,03,04,05,06" + QByteArray(5000, ',') + "\r\n", Importador::Sin,
       "PRIMITIVA", {"1 2 3 4 5 6+0"}},
  };
  for (const CasoBueno& caso : casos) {
    const Lectura r = ImportarTexto(caso.contenido, caso.importador, caso.juego);
    // The message after << is built only when the expectation fails, which is when mensajes is not
    // empty, so front() is never called on an empty vector.
    EXPECT_TRUE(r.mensajes.empty()) << caso.nombre << ": " << S(r.mensajes.front().texto);
    EXPECT_EQ(r.filas, caso.filas) << caso.nombre;
  }
}

struct CasoMalo {
  const char* nombre;
  QByteArray contenido;
  Importador importador;
  const char* juego;
  QString mensaje;  // after "FICHERO NO IMPORTADO"
};

// Each case fails the whole file: no bet is counted and exactly one critical message is shown.
TEST(FicheroTexto, rechazaElFicheroEnteroConUnMensaje) {
  const std::vector<CasoMalo> casos = {
      {"vacío", "", Importador::Sin, "PRIMITIVA", " (el fichero está vacío )"},
      {"menos de seis números", "01,02,03,04,05,,\r\n", Importador::Sin, "PRIMITIVA",
       " (faltan números en la apuesta 1 )"},
      {"sin reintegro", "01,02,03,04,05,06\r\n", Importador::Con, "PRIMITIVA",
       " ( Ha elegido la opción de Cargar Reintegros y el fichero no tiene reintegros en sus "
       "apuestas (Apuesta 1))"},
      {"sin sueño", "01 02 03 04 05 06\r\n", Importador::Con, "EURODREAMS",
       " ( Ha elegido la opción de Cargar Sueños y el fichero no tiene sueños en sus apuestas "
       "(Apuesta 1))"},
      {"45 en EURODREAMS con sueños", "01,02,03,04,05,45+1\r\n", Importador::Con, "EURODREAMS",
       " ( Apuestas con números fuera del intervalo 1-40 (Apuesta 1))"},
      {"50 sin reintegros", "01,02,03,04,05,50\r\n", Importador::Sin, "EURODREAMS",
       " ( Apuestas con números fuera del intervalo 1-49 (Apuesta 1))"},
      {"orden", "01,01,02,03,04,05\r\n", Importador::Sin, "PRIMITIVA",
       " ( Apuestas con números no en orden ascendente (Apuesta 1))"},
      {"rango antes que orden", "05,04,60,03,02,01\r\n", Importador::Sin, "PRIMITIVA",
       " ( Apuestas con números no en orden ascendente (Apuesta 1))"},
      {"reintegro 10", "01 02 03 04 05 06 10\r\n", Importador::Con, "PRIMITIVA",
       " ( Apuestas con reintegros fuera del intervalo 0-9 (Apuesta 1))"},
      {"sueño 6", "01 02 03 04 05 06 6\r\n", Importador::Con, "EURODREAMS",
       " ( Apuestas con sueños fuera del intervalo 1-5 (Apuesta 1))"},
      {"junta de 12 con reintegro", "010203040506\r\n", Importador::Con, "PRIMITIVA",
       " (valor no numérico en la apuesta 1 )"},
      {"título largo tomado por apuesta", "MIS APUESTAS DE HOY\r\n010203040506\r\n",
       Importador::Sin, "PRIMITIVA", " (valor no numérico en la apuesta 1 )"},
      {"letras", "01,02,03,04,0x,06\r\n", Importador::Sin, "PRIMITIVA",
       " (valor no numérico en la apuesta 1 )"},
      {"numera solo las apuestas", "xx\r\n01,02,03,04,05,06\r\n\r\n01,02,03,04,05,60\r\n",
       Importador::Sin, "PRIMITIVA", " ( Apuestas con números fuera del intervalo 1-49 (Apuesta 2))"},
  };
  // The reader reports the bet number counting only bet lines, so skipped and blank lines do not
  // shift it.
  for (const CasoMalo& caso : casos) {
    const Lectura r = ImportarTexto(caso.contenido, caso.importador, caso.juego);
    EXPECT_EQ(r.cuenta, 0) << caso.nombre;
    ASSERT_EQ(r.mensajes.size(), 1u) << caso.nombre;
    EXPECT_EQ(S(r.mensajes[0].texto), S(kError + caso.mensaje)) << caso.nombre;
    EXPECT_EQ(r.mensajes[0].icono, Icono::Critico) << caso.nombre;
  }
}

// A path that does not exist gets its own message instead of the empty-file one.
TEST(FicheroTexto, ficheroInexistente) {
  const Lectura r = Importar("/no/existe.txt", Importador::Sin, "PRIMITIVA");
  EXPECT_EQ(r.cuenta, 0);
  ASSERT_EQ(r.mensajes.size(), 1u);
  EXPECT_EQ(S(r.mensajes[0].texto), S(kError + " (el fichero no existe )"));
}

TEST(FicheroTexto, topeAvisaUnaVezSoloSiQuedaFueraOtraLinea) {
  QByteArray cinco;
  for (int k = 10; k < 15; ++k) cinco += "01,02,03,04,05," + QByteArray::number(k) + "\n";
  // What follows the fifth bet decides whether a cap of five leaves anything
  // out: lines the reader skips do not count; a line it would read does, bad
  // or not, since the import stops at the cap without reading it.
  struct Caso {
    const char* nombre;
    QByteArray contenido;
    int64_t tope;
    bool aviso;
  };
  const std::vector<Caso> casos = {
      {"antes de la última", cinco, 3, true},
      {"en la última", cinco, 5, false},
      {"más allá de la última", cinco, 6, false},
      {"seguida de líneas vacías o cortas", cinco + "\r\n\n   \n1,2,3,4,5,6\n", 5, false},
      {"seguida de otra apuesta tras líneas vacías", cinco + "\n\n01,02,03,04,05,20", 5, true},
      {"seguida de una línea que no es apuesta", cinco + "MIS APUESTAS DE HOY\n", 5, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const Lectura r = ImportarTexto(caso.contenido, Importador::Sin, "PRIMITIVA", caso.tope);
    // Bets run from 10 to 14, so the count read is the cap or five, whichever is smaller.
    const int64_t leidas = std::min<int64_t>(caso.tope, 5);
    EXPECT_EQ(r.cuenta, leidas);
    ASSERT_EQ(r.mensajes.size(), caso.aviso ? 1u : 0u);
    if (caso.aviso) {
      EXPECT_EQ(S(r.mensajes[0].texto),
                "SOLO SE PUEDEN IMPORTAR " + std::to_string(caso.tope) + " APUESTAS");
    }
    // The last row kept ends in 9 plus the number read, for example 14 when all five are kept.
    EXPECT_EQ(r.filas.back(), "1 2 3 4 5 " + std::to_string(9 + leidas) + "+0");
  }
}

// The lines alternate between LF and CR ends, and progress is reported at each 10000 bets.
TEST(FicheroTexto, muchasLineasCortasYProgreso) {
  // 25000 packed lines with one-byte line ends: the most bets per byte.
  QByteArray contenido;
  for (int k = 0; k < 25000; ++k) contenido += k % 2 ? "010203040506\n" : "444546474849\r";
  QTemporaryDir dir;
  const QString ruta = Escribir(dir, "muchas.txt", contenido);
  PlataformaFalsa plataforma;
  Almacen almacen;
  PonerJuego(almacen, "PRIMITIVA");
  TablaApuestas t;
  std::vector<int64_t> progreso;
  EXPECT_EQ(ImportarASCIISinReintegros(almacen, plataforma, ruta, t,
                                       [&](int64_t h, int64_t) { progreso.push_back(h); }),
            25000);
  EXPECT_EQ(progreso, (std::vector<int64_t>{10000, 20000}));
  // The table may hold more rows than were read, so only a lower bound is checked.
  EXPECT_GE(t.filas(), 25000);
  EXPECT_EQ(Fila(t, 25000), "1 2 3 4 5 6+0");
  EXPECT_TRUE(plataforma.mensajes.empty());
}

// Four megabytes of blanks or of line ends only: no bet, no message, yet at least three repaint
// calls.
TEST(FicheroTexto, ficherosSinApuestasLargosDejanRepintarLaVentana) {
  // Megabytes without a bet line never reach a progress point; the window
  // must still be repainted while they are read.
  struct Caso {
    const char* nombre;
    QByteArray contenido;
    QString mensaje;
  };
  const std::vector<Caso> casos = {
      {"sin fines de línea", QByteArray(4 << 20, ' '), {}},
      {"solo líneas vacías", QByteArray(4 << 20, '\n'), {}},
  };
  for (const Caso& caso : casos) {
    QTemporaryDir dir;
    const QString ruta = Escribir(dir, "grande.txt", caso.contenido);
    PlataformaFalsa plataforma;
    Almacen almacen;
    PonerJuego(almacen, "PRIMITIVA");
    TablaApuestas t;
    EXPECT_EQ(ImportarASCIIConReintegros(almacen, plataforma, ruta, t), 0) << caso.nombre;
    EXPECT_GE(plataforma.bombeos, 3) << caso.nombre;
    EXPECT_EQ(plataforma.ultimoMensaje(), caso.mensaje) << caso.nombre;
  }
}

}  // namespace
}  // namespace vx
