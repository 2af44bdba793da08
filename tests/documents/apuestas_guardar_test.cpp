/*
 * Exercises GuardarCombinacion, which checks the final bets, asks where to save, writes them as an
 * encrypted .VTX file and then passes the matching .xml path to the guardarBase callback of
 * OperacionesGuardado. The fixture builds a PRIMITIVA store with six marked numbers and two final
 * bets, and installs callbacks that count reintegro validations and record every Base path. Tests
 * queue dialog answers with elegir before guardar; with nothing queued, a file dialog comes back
 * cancelled and a question comes back No. Checks read the platform's recorded messages and dialog
 * requests, the files on disk and the bools collected in bloqueos.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "documents/apuestas_ayuda.h"
#include "core/ficheros.h"
#include "documents/guardar_apuestas.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

using namespace prueba_apuestas;
using prueba::PlataformaFalsa;

class Guardado : public ::testing::Test {
 protected:
  void SetUp() override {
    // PonerJuego runs first, since the marks, the final bets and juegoApuestasFinales below are
    // all set for the game it selects.
    PonerJuego(almacen, "PRIMITIVA");
    almacen.nombreBase = "Sin guardar.xml";
    // These six marks become the packed header "031427304145" of a written bet file, two digits
    // per number in ascending order.
    for (int n : {3, 14, 27, 30, 41, 45}) almacen.numeroMarcado[n] = 1;
    ponerFinales(2);
    // Counts every call and returns whatever reintegrosValidos holds at that moment, so a test can
    // flip the answer between saves.
    operaciones.validarReintegros = [this] {
      ++validaciones;
      return reintegrosValidos;
    };
    // Records each requested path; while baseFunciona is false it reports "disco lleno", otherwise
    // it succeeds only when the path Escribir returns for the file name inside dir equals the
    // requested path.
    operaciones.guardarBase = [this](const QString& ruta, QString* error, FicheroEnUso*) {
      rutasBase.push_back(ruta);
      if (!baseFunciona) {
        *error = "disco lleno";
        return false;
      }
      return Escribir(dir, QFileInfo(ruta).fileName(), "<XML/>") == ruta;
    };
  }
  // Sizes the table to n rows but fills only the first two, so a count past the warning threshold
  // costs no writes; row i holds i+1 to i+6, giving 2..7 and 3..8.
  void ponerFinales(int64_t n) {
    almacen.apuestasFinales.redimensionar(n);
    for (int64_t i = 1; i <= std::min<int64_t>(n, 2); ++i)
      for (int c = 1; c <= 6; ++c) almacen.apuestasFinales(i, c) = static_cast<uint8_t>(i + c);
    almacen.contadorReducidas = n;
    // Marks the final bets as belonging to the current game, so a later PonerJuego needs another
    // ponerFinales to keep them valid.
    almacen.juegoApuestasFinales = almacen.tipoJuego;
  }
  // Queues one accepted answer that the next file dialog consumes; each guardar that reaches the
  // dialog takes one.
  void elegir(const QString& ruta) {
    RespuestaDialogo r;
    r.aceptado = true;
    r.rutas = {ruta};
    plataforma.dialogos.push_back(r);
  }
  void guardar() { GuardarCombinacion(almacen, plataforma, operaciones, avisos); }
  // Sorted names of the plain files in dir, used to prove that a cancelled save leaves nothing
  // behind.
  QStringList ficheros() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

  QTemporaryDir dir;
  PlataformaFalsa plataforma;
  Almacen almacen;
  OperacionesGuardado operaciones;
  int validaciones = 0;
  bool reintegrosValidos = true;
  bool baseFunciona = true;
  std::vector<QString> rutasBase;
  std::vector<bool> bloqueos;
  // Only the first callback is given; each bool it receives is appended, so {true, false} means
  // the controls were disabled for the write and enabled again.
  AvisosVentana avisos{[this](bool b) { bloqueos.push_back(b); }, {}, {}};
};

// With a count of zero the save stops at a critical message before both the dialog and the
// reintegro check.
TEST_F(Guardado, sinApuestasSoloAvisa) {
  almacen.contadorReducidas = 0;
  guardar();
  ASSERT_EQ(plataforma.mensajes.size(), 1u);
  EXPECT_EQ(S(plataforma.mensajes[0].texto), "ERROR: No se han generado apuestas");
  EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Critico);
  EXPECT_TRUE(plataforma.peticiones.empty());
  EXPECT_EQ(validaciones, 0);
}

// PRIMITIVA calls the validator, and its refusal ends the save before any dialog is shown.
TEST_F(Guardado, reintegrosNoValidosDetienen) {
  reintegrosValidos = false;
  guardar();
  EXPECT_EQ(validaciones, 1);
  EXPECT_TRUE(plataforma.peticiones.empty());

  PonerJuego(almacen, "BONOLOTO");  // nothing to check for BONOLOTO
  ponerFinales(2);                  // bets of that game
  guardar();
  // Still one: the validator was not called for BONOLOTO, so that save went on to the dialog.
  EXPECT_EQ(validaciones, 1);
  EXPECT_EQ(plataforma.peticiones.size(), 1u);
}

// One bet past the threshold triggers a Yes/No question ahead of the dialog; the No answer ends
// the save with no dialog request.
TEST_F(Guardado, preguntaPorEncimaDeTresMillones) {
  ponerFinales(UMBRAL_AVISO_APUESTAS + 1);
  guardar();  // answered No
  ASSERT_EQ(plataforma.mensajes.size(), 1u);
  EXPECT_TRUE(plataforma.mensajes[0].pregunta);
  EXPECT_EQ(S(plataforma.mensajes[0].texto),
            "Se han generado más de 3.000.000 de apuestas, ¿ Desea guardar ?");
  EXPECT_TRUE(plataforma.peticiones.empty());

  // Exactly at the threshold no question is asked, so the comparison is strictly greater than.
  almacen.contadorReducidas = UMBRAL_AVISO_APUESTAS;
  guardar();  // no question; the dialog is cancelled
  EXPECT_EQ(plataforma.mensajes.size(), 1u);
  EXPECT_EQ(plataforma.peticiones.size(), 1u);
}

// With no answer queued the dialog is cancelled: nothing is written and baseGuardada and
// rutaFichero keep their values.
TEST_F(Guardado, cancelarNoEscribeNada) {
  almacen.baseGuardada = false;
  guardar();
  ASSERT_EQ(plataforma.peticiones.size(), 1u);
  const PeticionDialogo& p = plataforma.peticiones[0];
  EXPECT_EQ(S(p.titulo), "Guardar Combinación");
  // The proposed name is nombreBase with its extension replaced, "Sin guardar.xml" becoming "Sin
  // guardar.VTX".
  EXPECT_EQ(S(p.nombrePropuesto), "Sin guardar.VTX");
  EXPECT_EQ(p.indiceFiltro, 1);
  EXPECT_EQ(p.filtros.size(), 2);
  EXPECT_TRUE(ficheros().isEmpty());
  EXPECT_FALSE(almacen.baseGuardada);
  EXPECT_TRUE(almacen.rutaFichero.isEmpty());
  EXPECT_EQ(bloqueos, std::vector<bool>{false});  // the controls end enabled
}

// Each chosen path gets its suffix replaced only when it is a short extension of the file name; a
// dot in a folder name or a six-character suffix is kept and .VTX is appended.
TEST_F(Guardado, fuerzaLasExtensiones) {
  struct Caso {
    QString elegido;
    QStringList esperados;
  };
  const std::vector<Caso> casos = {
      {"resultado.txt", {"resultado.VTX", "resultado.xml"}},
      {"resultado", {"resultado.VTX", "resultado.xml"}},
      {"tools.2/ab", {"ab.VTX", "ab.xml"}},
      {"largo.abcdef", {"largo.abcdef.VTX", "largo.abcdef.xml"}},
  };
  for (const Caso& caso : casos) {
    QTemporaryDir destino;
    const QString elegido = destino.filePath(caso.elegido);
    // Creates the "tools.2" folder so the chosen path lies in a folder that exists.
    QDir().mkpath(QFileInfo(elegido).absolutePath());
    // Replaced by a writer that creates the real file at the given path, so the .xml can be seen
    // next to the .VTX.
    operaciones.guardarBase = [](const QString& ruta, QString*, FicheroEnUso*) {
      QFile f(ruta);
      return f.open(QIODevice::WriteOnly) && f.write("<XML/>") == 6;
    };
    almacen.baseGuardada = false;
    elegir(elegido);
    guardar();
    const QString carpeta = QFileInfo(elegido).absolutePath();
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files, QDir::Name), caso.esperados) << S(caso.elegido);
    // Sorted by name the .VTX comes first, so esperados[1] is the .xml, which is the path the
    // store keeps.
    EXPECT_EQ(almacen.rutaFichero, QDir(carpeta).filePath(caso.esperados[1]));
    EXPECT_TRUE(almacen.baseGuardada);
  }
  EXPECT_TRUE(plataforma.mensajes.empty());
}

TEST_F(Guardado, escribeCabeceraYApuestasTalCual) {
  PonerJuego(almacen, "BONOLOTO");
  ponerFinales(2);
  // The same marks as in SetUp, now set for BONOLOTO, giving the header line expected below.
  for (int n : {3, 14, 27, 30, 41, 45}) almacen.numeroMarcado[n] = 1;
  elegir(dir.filePath("boleto"));
  guardar();
  // No reintegro is assigned for BONOLOTO: every bet ends "+00".
  EXPECT_EQ(Leer(dir.filePath("boleto.VTX")),
            FicheroCifrado({"031427304145", "2", "02,03,04,05,06,07+00", "03,04,05,06,07,08+00"}));
  // The Base is written once, at the chosen name with .xml forced on it.
  EXPECT_EQ(rutasBase, std::vector<QString>{dir.filePath("boleto.xml")});
  EXPECT_EQ(bloqueos, (std::vector<bool>{true, false}));
  EXPECT_EQ(S(almacen.nombreBase), "Sin guardar.xml");  // the title keeps its name
}

TEST_F(Guardado, fallosDelGuardado) {
  // The Base writer fails: reported, the bet file is still there, the Base unsaved.
  baseFunciona = false;
  almacen.baseGuardada = false;
  elegir(dir.filePath("f.VTX"));
  guardar();
  // The Base writer's error text is shown inside the parentheses of the save error.
  EXPECT_EQ(S(plataforma.ultimoMensaje()), "ERROR AL GUARDAR EL FICHERO CON LA REDUCCION (disco lleno)");
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("f.VTX")));
  EXPECT_FALSE(almacen.baseGuardada);

  // The counter runs past the final bets: refused before the dialog.
  almacen.contadorReducidas = 3;
  guardar();
  EXPECT_TRUE(plataforma.ultimoMensaje().startsWith("ERROR AL GUARDAR EL FICHERO CON LA REDUCCION ("));
  // Still one request, so this refusal came before the dialog.
  EXPECT_EQ(plataforma.peticiones.size(), 1u);

  // The bet file cannot be written: its own message, and the Base is still
  // attempted beside it.
  baseFunciona = true;
  almacen.contadorReducidas = 2;
  // Remembers how many messages exist so that the first one from this save can be picked out.
  const size_t antes = plataforma.mensajes.size();
  // The folder "no/existe" does not exist, so the bet file cannot be created.
  elegir(dir.filePath("no/existe/g"));
  guardar();
  ASSERT_GT(plataforma.mensajes.size(), antes);
  EXPECT_TRUE(plataforma.mensajes[antes].texto.startsWith("ERROR AL GUARDAR EL FICHERO ("));
  // Even though the bet file failed, the Base writer was still called with the .xml path in that
  // folder.
  EXPECT_EQ(rutasBase.back(), dir.filePath("no/existe/g.xml"));
}

// The suffix after the last dot of the last path component is dropped when it has at most five
// characters, a backslash also separates components, and a lone trailing dot is dropped as well.
TEST(RutaConExtension, quitaSoloExtensionesCortas) {
  const std::vector<std::pair<QString, QString>> casos = {
      {"C:\\apuestas\\sistema", "C:\\apuestas\\sistema.VTX"},
      {"C:\\apuestas\\sistema.txt", "C:\\apuestas\\sistema.VTX"},
      {"/a/tools.2/ab", "/a/tools.2/ab.VTX"},
      {"/a/nombre.abcdef", "/a/nombre.abcdef.VTX"},
      {"/a/nombre.abcde", "/a/nombre.VTX"},
      {"/a/nombre.", "/a/nombre.VTX"},
      // A name that begins with a dot is no extension: ".mias" and ".prem"
      // must not both become ".VTX".
      {"/a/.mias", "/a/.mias.VTX"},
      {"/a/.mias.txt", "/a/.mias.VTX"},
      {"/a/copia\\2026", "/a/copia\\2026.VTX"},
  };
  // Each pair is checked on its own, so a failure names the path whose result differs.
  for (const auto& [ruta, esperada] : casos)
    EXPECT_EQ(S(RutaConExtensionForzada(ruta, ".VTX")), S(esperada));
}

}  // namespace
}  // namespace vx
