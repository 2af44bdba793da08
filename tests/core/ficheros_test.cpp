// Saves that meet a full disk, bounded whole-file reads and the Spanish
// descriptions of file errors.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>

#include "core/ficheros.h"
#include "support/disco_lleno.h"
#include "support/traduccion_qt.h"

namespace vx {
namespace {

// What each save test writes first and must find again after a failed save.
const QByteArray kAnterior = "el fichero que el usuario ya tenía\r\n";

// Returns an empty path unless the whole file was written, which the callers assert against.
QString Escribir(const QTemporaryDir& dir, const QString& nombre, const QByteArray& datos) {
  const QString ruta = dir.filePath(nombre);
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size()) return {};
  return ruta;
}

QByteArray Contenido(const QString& ruta) {
  QFile f(ruta);
  // A file that will not open reads as a marker that can never equal real content, so a missing
  // file fails the comparison.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no se abre>");
}

// Below Qt's write buffer (16 KB) the failure shows only at flush; above it,
// at write.
class DiscoLlenoAlGuardar : public ::testing::TestWithParam<int> {};

TEST_P(DiscoLlenoAlGuardar, rechazaYDejaElFicheroAnteriorIntacto) {
  QTemporaryDir dir;
  const QString ruta = Escribir(dir, QStringLiteral("datos.txt"), kAnterior);
  ASSERT_FALSE(ruta.isEmpty());
  QString error;
  bool bien = true;
  {
    // The DiscoLleno guard lasts only while the save runs. Its scope closes before the file is
    // read back, so the checks are not limited.
    prueba::DiscoLleno lleno(8);
    ASSERT_TRUE(lleno.activo());
    bien = EscribirFicheroCompleto(ruta, QByteArray(GetParam(), 'x'), &error);
  }
  EXPECT_FALSE(bien);
  // A refused save must report exactly this text.
  EXPECT_EQ(error.toStdString(), "el fichero supera el tamaño máximo permitido");
  EXPECT_EQ(Contenido(ruta), kAnterior);
  // Only datos.txt is left, hidden files included, so the failed save leaves no temporary file
  // behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("datos.txt")});
}

// The sizes fall on both sides of the 16 KB buffer named above. A failure found at flush must be
// refused the same way as one found at write.
INSTANTIATE_TEST_SUITE_P(Tamanos, DiscoLlenoAlGuardar, ::testing::Values(20, 4000, 200000));

TEST(Ficheros, guardadoPorPartesTambienCompruebaElVolcado) {
  QTemporaryDir dir;
  const QString ruta = Escribir(dir, QStringLiteral("datos.txt"), kAnterior);
  prueba::DiscoLleno lleno(8);
  QSaveFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write("0123456789abcdef"), 16);  // buffered: no error yet
  QString error;
  // TerminarGuardado must catch the failure that buffering hid and must not commit, so the old
  // file stays and no other file appears.
  EXPECT_FALSE(TerminarGuardado(f, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(Contenido(ruta), kAnterior);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(Ficheros, lecturaCompletaAcotada) {
  QTemporaryDir dir;
  const QString justo = Escribir(dir, QStringLiteral("justo"), QByteArray(100, 'a'));
  const QString largo = Escribir(dir, QStringLiteral("largo"), QByteArray(101, 'a'));
  QByteArray datos;
  QString error;
  // The limit is inclusive: 100 bytes pass at a limit of 100. At 101 the read is refused and the
  // output buffer is left as it was.
  EXPECT_TRUE(LeerFicheroCompleto(justo, &datos, &error, 100));
  EXPECT_EQ(datos, QByteArray(100, 'a'));
  datos = "sin tocar";
  EXPECT_FALSE(LeerFicheroCompleto(largo, &datos, &error, 100));
  EXPECT_EQ(error, QStringLiteral("el fichero es demasiado grande"));
  EXPECT_EQ(datos, QByteArray("sin tocar"));
}

TEST(Ficheros, unFicheroMayorQueLaMemoriaSeRechazaSinLeerlo) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("enorme"));
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Sparse: takes no room on disk, but reading it whole would need 1 TB.
    if (!f.resize(qint64{1} << 40)) GTEST_SKIP() << "el sistema de ficheros no admite el tamaño";
  }
  QByteArray datos;
  QString error;
  // The limit is 64 MB against a 1 TB file, so the refusal must come from the size alone, before
  // any read.
  EXPECT_FALSE(LeerFicheroCompleto(ruta, &datos, &error, qint64{64} << 20));
  EXPECT_EQ(error, QStringLiteral("el fichero es demasiado grande"));
}

TEST(Ficheros, descripcionEnEspanolDeLosErroresComunes) {
  struct Caso {
    int codigo;
    const char* ingles;
    const char* espanol;
  };
  const Caso casos[] = {
      {ENOSPC, "No space left on device", "no queda espacio en el disco"},
      {EACCES, "Permission denied", "permiso denegado"},
      {ENOENT, "No such file or directory", "el fichero no existe"},
      {EROFS, "Read-only file system", "el sistema de ficheros es de solo lectura"},
      {ENAMETOOLONG, "File name too long", "la ruta es demasiado larga"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ingles);
    // Each error is described from its English text and also from strerror for the same code in
    // the current locale.
    EXPECT_EQ(DescripcionErrorSistema(QString::fromLatin1(c.ingles)), QString::fromUtf8(c.espanol));
    EXPECT_EQ(DescripcionErrorSistema(QString::fromLocal8Bit(std::strerror(c.codigo))),
              QString::fromUtf8(c.espanol));
  }
  // "Unknown error" gets its own Spanish text. Text that is not recognized gives an empty string.
  EXPECT_EQ(DescripcionErrorSistema(QStringLiteral("Unknown error")), QStringLiteral("error desconocido"));
  // Qt's words for a file that may not be written, with a path in them.
  for (const char* qt : {"Existing file /home/ana/apuestas.VTX is not writable",
                         "/home/ana/base.xml: Permission denied"})
    EXPECT_EQ(DescripcionErrorSistema(QString::fromLatin1(qt)), QStringLiteral("permiso denegado")) << qt;
  EXPECT_TRUE(DescripcionErrorSistema(QStringLiteral("otra cosa")).isEmpty());
}

// The same failures whether Qt words them in English or, with its translations
// installed as the program installs them, in Spanish.
TEST(Ficheros, losFallosRealesSeDescribenEnEspanol) {
  // Runs once with Qt's English texts and once with its Spanish translations loaded. Every case
  // must give the same Spanish description both times.
  for (const bool traducido : {false, true}) {
    SCOPED_TRACE(traducido ? "textos de Qt en español" : "textos de Qt en inglés");
    std::optional<prueba::TraduccionQtEspanol> traduccion;
    if (traducido) {
      // When the translations cannot be loaded, the test fails rather than skips.
      ASSERT_TRUE(traduccion.emplace().cargada()) << "faltan las traducciones de Qt";
    }
    QTemporaryDir dir;
    QString error;
    QByteArray datos;
    EXPECT_FALSE(LeerFicheroCompleto(dir.filePath(QStringLiteral("falta.txt")), &datos, &error, 10));
    EXPECT_EQ(error.toStdString(), "el fichero no existe");
    EXPECT_FALSE(EscribirFicheroCompleto(dir.filePath(QStringLiteral("no/hay/carpeta.txt")), "x", &error));
    EXPECT_EQ(error.toStdString(), "la carpeta no existe");
    // A single 300-character name goes past the usual 255-byte limit for one path component.
    EXPECT_FALSE(EscribirFicheroCompleto(dir.filePath(QString(300, QLatin1Char('n'))), "x", &error));
    EXPECT_EQ(error.toStdString(), "la ruta es demasiado larga");
    EXPECT_FALSE(EscribirFicheroCompleto(dir.path(), "x", &error));  // over a folder
    EXPECT_EQ(error.toStdString(), "la ruta es una carpeta");
    // The words Qt itself translates, as they reach the program.
    for (const char* ingles : {"No space left on device", "Permission denied"}) {
      // Qt's own wording in the QIODevice context differs from the English exactly when the
      // translation is loaded, and the description must be the same for both.
      const QString texto = QCoreApplication::translate("QIODevice", ingles);
      EXPECT_EQ(traducido, texto != QLatin1String(ingles)) << ingles;
      EXPECT_EQ(DescripcionErrorSistema(texto).toStdString(),
                DescripcionErrorSistema(QString::fromLatin1(ingles)).toStdString())
          << texto.toStdString();
    }
  }
}

TEST(Ficheros, excepcionesDescritasParaLosMensajes) {
  EXPECT_EQ(DescripcionExcepcion(std::bad_alloc()), QStringLiteral("memoria insuficiente"));
  // A length_error raised by a container growing is also described as a lack of memory. Any other
  // exception passes its what() text through unchanged.
  EXPECT_EQ(DescripcionExcepcion(std::length_error("vector::_M_default_append")),
            QStringLiteral("memoria insuficiente"));
  EXPECT_EQ(DescripcionExcepcion(std::runtime_error("línea 7 ilegible")),
            QStringLiteral("línea 7 ilegible"));
}

// The name shown for a chosen file, and proposed again when it is saved: every
// character but "/" belongs to it.
TEST(Ficheros, nombreSinCarpeta) {
  // Only "/" splits: backslashes, semicolons and spaces at either end stay part of the name.
  const std::pair<QString, QString> casos[] = {
      {QStringLiteral("/home/u/base.xml"), QStringLiteral("base.xml")},
      {QStringLiteral("/home/u/copia\\2026.xml"), QStringLiteral("copia\\2026.xml")},
      {QStringLiteral("/home/año;1/ mis;apuestas .txt"), QStringLiteral(" mis;apuestas .txt")},
      {QStringLiteral("base.xml"), QStringLiteral("base.xml")},
  };
  for (const auto& [ruta, nombre] : casos) EXPECT_EQ(NombreSinCarpeta(ruta), nombre);
}

}  // namespace
}  // namespace vx
