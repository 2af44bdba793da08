/*
 * Exercises ImportarApuestas, which asks for a file, reads it with the reader chosen by its
 * extension, the game and the reintegro box, drops repeated bets and fills the store: imported and
 * final tables, the four counters, marked numbers and reintegros. The fixture's importar selects
 * the game, writes the content to a temporary folder, queues an accepted answer with filter index
 * 2 and runs the import with an optional cap. Helpers collect message texts, marked numbers and
 * reintegros for comparison. A parameterized suite repeats the cap checks on the text readers with
 * and without reintegros and on the encrypted reader.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "documents/apuestas_ayuda.h"
#include "documents/fichero_cifrado.h"
#include "documents/importar_apuestas.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

using namespace prueba_apuestas;
using prueba::PlataformaFalsa;

// The repeated-bets notice; each test appends the number of bets removed.
const QString kRepetidas =
    QStringLiteral("AVISO: El sistema importado tiene apuestas repetidas y estas han sido "
                   "eliminadas\r\nTOTAL apuestas repetidas: ");
// Shown whenever nothing was imported, including after a reader has already reported an error.
const QString kCero = QStringLiteral(
    "AVISO: Se han importado 0 apuestas.\r\nEl fichero ha de estar en formato: 010203040506 o "
    "01,02,03,04,05,06 o 01 02 03 04 05 06");

class Importacion : public ::testing::Test {
 protected:
  void elegir(const QString& ruta) {
    RespuestaDialogo r;
    r.aceptado = true;
    r.rutas = {ruta};
    r.indiceFiltro = 2;
    plataforma.dialogos.push_back(r);
  }
  // The file name chooses the reader, so a name ending in .VTX sends the content to the encrypted
  // reader.
  void importar(const char* juego, const QByteArray& contenido, bool cargarReintegros,
                const QString& nombre = "apuestas.txt", int64_t tope = TOTAL_COMBINACIONES) {
    PonerJuego(almacen, juego);
    elegir(Escribir(dir, nombre, contenido));
    ImportarApuestas(almacen, plataforma, cargarReintegros, avisos, tope);
  }
  std::vector<std::string> textos() const {
    std::vector<std::string> t;
    for (const auto& m : plataforma.mensajes) t.push_back(S(m.texto));
    return t;
  }
  std::vector<int> marcados() const {
    std::vector<int> v;
    // Marked numbers are indexed from 1 to MAX_NUMERO; index 0 is never read.
    for (int n = 1; n <= MAX_NUMERO; ++n)
      if (almacen.numeroMarcado[n]) v.push_back(n);
    return v;
  }
  std::vector<int> reintegros() const {
    std::vector<int> v;
    for (int n = 0; n <= 9; ++n)
      if (almacen.reintegroMarcado[n]) v.push_back(n);
    return v;
  }
  // An import sets all four counters to the number of bets kept, so one helper checks them
  // together.
  void contadores(int64_t n) const {
    EXPECT_EQ(almacen.contadorIniciales, n);
    EXPECT_EQ(almacen.contadorCondicionadas, n);
    EXPECT_EQ(almacen.contadorReducidas, n);
    EXPECT_EQ(almacen.numApuestasImportadas, n);
  }

  QTemporaryDir dir;
  PlataformaFalsa plataforma;
  Almacen almacen;
  std::vector<bool> bloqueos;
  AvisosVentana avisos{[this](bool b) { bloqueos.push_back(b); }, {}, {}};
};

// No answer is queued, so the dialog is cancelled and every value set above must survive
// untouched, with no message shown.
TEST_F(Importacion, cancelarNoCambiaNada) {
  PonerJuego(almacen, "PRIMITIVA");
  almacen.apuestasImportadas.redimensionar(2);
  almacen.numApuestasImportadas = 2;
  almacen.numeroMarcado[7] = 1;
  almacen.contadorIniciales = 2;
  almacen.baseGuardada = true;
  almacen.ficheroImportado = "antes.txt";

  ImportarApuestas(almacen, plataforma, true);

  ASSERT_EQ(plataforma.peticiones.size(), 1u);
  EXPECT_EQ(S(plataforma.peticiones[0].titulo), "Abrir Fichero");
  EXPECT_EQ(plataforma.peticiones[0].indiceFiltro, 2);
  EXPECT_EQ(plataforma.peticiones[0].filtros.size(), 3);
  EXPECT_TRUE(plataforma.mensajes.empty());
  EXPECT_EQ(almacen.numApuestasImportadas, 2);
  EXPECT_EQ(almacen.apuestasImportadas.filas(), 2);
  EXPECT_EQ(marcados(), std::vector<int>{7});
  EXPECT_EQ(almacen.contadorIniciales, 2);
  EXPECT_TRUE(almacen.baseGuardada);
  EXPECT_EQ(S(almacen.ficheroImportado), "antes.txt");
}

TEST_F(Importacion, repetidaConOtroReintegroSeQuedaLaPrimera) {
  // Preset to SIN_CUENTA so that the check below proves the import resets every filter count to
  // zero.
  almacen.eliminadasPorFiltro.fill(SIN_CUENTA);
  // The same six numbers twice, with reintegros 3 and 5.
  importar("PRIMITIVA", "01,02,03,04,05,06+3\r\n01,02,03,04,05,06+5\r\n", true);

  const std::vector<std::string> m = textos();
  ASSERT_EQ(m.size(), 2u);
  // The multiple-reintegro warning comes first, then the repeated-bets notice with one removal.
  EXPECT_EQ(m[0].rfind("AVISO: LA COMBINACION IMPORTADA TIENE MAS DE 1 REINTEGRO.", 0), 0u);
  EXPECT_EQ(m[1], S(kRepetidas + "1"));
  contadores(1);
  EXPECT_EQ(almacen.apuestasImportadas.filas(), 1);
  // The first occurrence wins, keeping reintegro 3 in both tables.
  EXPECT_EQ(Fila(almacen.apuestasImportadas, 1), "1 2 3 4 5 6+3");
  EXPECT_EQ(Fila(almacen.apuestasFinales, 1), "1 2 3 4 5 6+3");
  // Both reintegros stay marked even though the bet carrying 5 was dropped.
  EXPECT_EQ(reintegros(), (std::vector<int>{3, 5}));
  EXPECT_EQ(marcados(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(almacen.numNumerosSeleccionados, 6);
  // A leading 0 followed by the six marked numbers; numNumerosSeleccionados counts only the six.
  EXPECT_EQ(almacen.numerosSeleccionados, (std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(almacen.baseGuardada);
  EXPECT_TRUE(almacen.ficheroImportado.endsWith("apuestas.txt"));
  for (int f = 0; f < NUM_FILTROS; ++f) EXPECT_EQ(almacen.eliminadasPorFiltro[f], 0);
  EXPECT_EQ(bloqueos, (std::vector<bool>{true, false}));
  EXPECT_FALSE(almacen.enProceso);
}

// Ten lines hold six distinct bets: the first repeats twice and the second and last once each,
// four removals in all.
TEST_F(Importacion, diezApuestasConCuatroRepetidas) {
  const QByteArray contenido =
      "01 02 03 04 05 06\r\n"
      "07 08 09 10 11 12\r\n"
      "01 02 03 04 05 06\r\n"
      "13 14 15 16 17 18\r\n"
      "07 08 09 10 11 12\r\n"
      "19 20 21 22 23 24\r\n"
      "01 02 03 04 05 06\r\n"
      "25 26 27 28 29 30\r\n"
      "44 45 46 47 48 49\r\n"
      "44 45 46 47 48 49\r\n";
  importar("BONOLOTO", contenido, true);  // the box never applies to BONOLOTO

  EXPECT_EQ(textos(), std::vector<std::string>{S(kRepetidas + "4")});
  contadores(6);
  EXPECT_EQ(almacen.apuestasImportadas.filas(), 6);
  EXPECT_EQ(Fila(almacen.apuestasImportadas, 6), "44 45 46 47 48 49+0");
  // The final table keeps one row per line read, but only the first six, the distinct bets, are
  // filled; row 7 is still zero.
  EXPECT_EQ(almacen.apuestasFinales.filas(), 10);
  EXPECT_EQ(Fila(almacen.apuestasFinales, 7), "0 0 0 0 0 0+0");
  EXPECT_TRUE(reintegros().empty());
  // The six distinct bets share no number, so 36 numbers end up marked.
  EXPECT_EQ(almacen.numNumerosSeleccionados, 36);
}

// A title and a blank line yield no bet, so only the zero-bets notice appears and nothing is
// marked.
TEST_F(Importacion, ficheroSinApuestas) {
  importar("PRIMITIVA", "TITULO\r\n\r\n", false);
  EXPECT_EQ(textos(), std::vector<std::string>{S(kCero)});
  contadores(0);
  EXPECT_TRUE(marcados().empty());
  EXPECT_TRUE(reintegros().empty());
}

// The seventh column holds 4 and 8, yet the import runs without the reintegro box; the mixed-case
// "VtX" still selects the encrypted reader.
TEST_F(Importacion, cifradoSinCasillaPoneReintegroUnoPorDefecto) {
  TablaApuestas t;
  t.redimensionar(2);
  const uint8_t filas[2][7] = {{1, 2, 3, 4, 5, 6, 4}, {2, 3, 4, 5, 6, 7, 8}};
  for (int i = 0; i < 2; ++i)
    for (int c = 0; c < 7; ++c) t(i + 1, c + 1) = filas[i][c];
  const QString ruta = dir.filePath("apuestas.VtX");
  ASSERT_TRUE(GuardarApuestasEncriptadas(plataforma, ruta, "x", t, 2));
  PonerJuego(almacen, "PRIMITIVA");
  elegir(ruta);
  ImportarApuestas(almacen, plataforma, false);

  EXPECT_EQ(textos(), std::vector<std::string>{
                          "AVISO: La combinación importada no tiene reintegros, se le ha asignado "
                          "a la combinación el REINTEGRO 1 por defecto."});
  contadores(2);
  EXPECT_EQ(reintegros(), std::vector<int>{1});
  // The imported table keeps the seventh value at 0, while the final table receives the default
  // reintegro.
  EXPECT_EQ(Fila(almacen.apuestasImportadas, 2), "2 3 4 5 6 7+0");
  // The final bets carry the default the user was told of, so a save right
  // after the import writes a value every reader accepts.
  EXPECT_EQ(Fila(almacen.apuestasFinales, 2), "2 3 4 5 6 7+1");
  // The union of both bets, 1 to 6 and 2 to 7.
  EXPECT_EQ(marcados(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

// EURODREAMS numbers run from 1 to 40, so the 45 in the second bet rejects the whole file.
TEST_F(Importacion, numerosFueraDeEurodreamsSeRechazan) {
  importar("EURODREAMS", "01,02,03,04,05,06\r\n01,02,03,04,05,45\r\n", false);
  EXPECT_EQ(textos(),
            (std::vector<std::string>{
                "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ( Apuestas con números fuera "
                "del intervalo 1-40 (Apuesta 2))",
                S(kCero)}));
  contadores(0);
  EXPECT_TRUE(marcados().empty());
}

// 03 before 02 breaks ascending order: a critical error, then the zero-bets notice, and the
// controls are still enabled again.
TEST_F(Importacion, ficheroMaloDaDosMensajesYNadaImportado) {
  importar("PRIMITIVA", "01,02,03,04,05,06\r\n01,03,02,04,05,06\r\n", false);
  ASSERT_EQ(plataforma.mensajes.size(), 2u);
  EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Critico);
  EXPECT_EQ(S(plataforma.mensajes[1].texto), S(kCero));
  contadores(0);
  EXPECT_EQ(bloqueos, (std::vector<bool>{true, false}));
}

// A cap of 2 on three bets gives one notice, and the two bets already read are kept rather than
// discarded.
TEST_F(Importacion, topeConservaLoLeido) {
  importar("PRIMITIVA", "01,02,03,04,05,06+1\n01,02,03,04,05,07+1\n01,02,03,04,05,08+1\n", true,
           "tope.txt", 2);
  EXPECT_EQ(textos(), std::vector<std::string>{"SOLO SE PUEDEN IMPORTAR 2 APUESTAS"});
  contadores(2);
  EXPECT_EQ(marcados(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

// Five distinct bets in each kind of file the import reads, so that a cap of
// five leaves nothing out and a cap of four leaves the fifth.
struct CasoTope {
  const char* nombre;
  const char* juego;
  const char* fichero;
  QByteArray contenido;
  // Rows as Fila prints them, number list then "+" and reintegro.
  const char* cuarta;  // the fourth and fifth bets as kept
  const char* quinta;
  // Lets gtest print a parameter by its name instead of dumping its bytes.
  friend void PrintTo(const CasoTope& c, std::ostream* os) { *os << c.nombre; }
};

// Five bets whose sixth number runs 10 to 14 with CRLF ends; septimo is appended as it stands, so
// an empty string gives six-number lines.
QByteArray CincoApuestas(const char* septimo) {
  QByteArray b;
  for (int k = 10; k < 15; ++k) b += "01,02,03,04,05," + QByteArray::number(k) + septimo + "\r\n";
  return b;
}

QByteArray CincoApuestasCifradas() {
  // A header line and a count of 5 precede the five bets, each carrying "+01".
  std::vector<QByteArray> textos = {"x", "5"};
  for (int k = 10; k < 15; ++k) textos.push_back("01,02,03,04,05," + QByteArray::number(k) + "+01");
  return FicheroCifrado(textos);
}

// Reuses the Importacion fixture so each parameter runs through the same importar path.
class ImportacionTope : public Importacion, public ::testing::WithParamInterface<CasoTope> {};

// A cap equal to the number of bets keeps all five and shows no notice.
TEST_P(ImportacionTope, enElTopeLasImportaTodasSinAviso) {
  const CasoTope& c = GetParam();
  importar(c.juego, c.contenido, true, c.fichero, 5);
  EXPECT_TRUE(textos().empty());
  contadores(5);
  EXPECT_EQ(Fila(almacen.apuestasFinales, 5), c.quinta);
}

// One bet past the cap gives a single exclamation notice and keeps the first four, the last being
// the one with 13.
TEST_P(ImportacionTope, unaMasQueElTopeAvisaYConservaLasPrimeras) {
  const CasoTope& c = GetParam();
  importar(c.juego, c.contenido, true, c.fichero, 4);
  EXPECT_EQ(textos(), std::vector<std::string>{"SOLO SE PUEDEN IMPORTAR 4 APUESTAS"});
  EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Exclamacion);
  contadores(4);
  EXPECT_EQ(Fila(almacen.apuestasFinales, 4), c.cuarta);
}

INSTANTIATE_TEST_SUITE_P(
    Lectores, ImportacionTope,
    ::testing::Values(
        CasoTope{"textoConReintegros", "PRIMITIVA", "apuestas.txt", CincoApuestas("+1"), "1 2 3 4 5 13+1",
                 "1 2 3 4 5 14+1"},
        // The box never applies to BONOLOTO: the six-number reader.
        CasoTope{"textoSinReintegros", "BONOLOTO", "apuestas.txt", CincoApuestas(""), "1 2 3 4 5 13+0",
                 "1 2 3 4 5 14+0"},
        CasoTope{"cifrado", "PRIMITIVA", "apuestas.VTX", CincoApuestasCifradas(), "1 2 3 4 5 13+1",
                 "1 2 3 4 5 14+1"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace vx
