// Every document the user saves, on a disk that fills up during the save or
// into a place the user may not write: the save is refused with its message
// and the reason, and the file already there stays as it was, byte for byte,
// with no temporary file left beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/almacen.h"
#include "core/ficheros.h"
#include "documents/base_documento.h"
#include "documents/fichero_cifrado.h"
#include "documents/fichero_porcentajes.h"
#include "documents/base_pruebas.h"
#include "support/disco_lleno.h"
#include "support/plataforma_falsa.h"
#include "support/sin_privilegios.h"
#include "support/traduccion_qt.h"

namespace vx {
namespace {

const QByteArray kAnterior = "lo que el usuario guardó la última vez\r\n";

struct CasoGuardado {
  const char* nombre;
  const char* mensaje;  // followed by " (<reason>)"
  std::function<void(Almacen&, prueba::PlataformaFalsa&, const QString&)> guardar;
  friend void PrintTo(const CasoGuardado& c, std::ostream* os) { *os << c.nombre; }
};

std::string Mensaje(const CasoGuardado& c, const char* motivo) {
  return std::string(c.mensaje) + " (" + motivo + ")";
}

void ComprobarFicheroIntacto(const QString& carpeta, const char* nombre) {
  QFile f(QDir(carpeta).filePath(QString::fromLatin1(nombre)));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), kAnterior);
  EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList{QString::fromLatin1(nombre)});
}

class GuardarEnDiscoLleno : public ::testing::TestWithParam<CasoGuardado> {};

TEST_P(GuardarEnDiscoLleno, rechazaConSuMensajeYConservaElFichero) {
  const CasoGuardado& c = GetParam();
  prueba::PlataformaFalsa plataforma;
  const QString ruta = QDir(plataforma.carpetaPrograma()).filePath(QString::fromLatin1(c.nombre));
  ASSERT_TRUE(EscribirFicheroCompleto(ruta, kAnterior, nullptr));
  Almacen almacen;
  prueba::PrepararNueva(almacen);
  {
    prueba::DiscoLleno lleno(16);
    ASSERT_TRUE(lleno.activo());
    c.guardar(almacen, plataforma, ruta);
  }
  ASSERT_FALSE(plataforma.mensajes.empty());
  EXPECT_EQ(plataforma.ultimoMensaje().toStdString(), Mensaje(c, "el fichero supera el tamaño máximo permitido"));
  EXPECT_EQ(plataforma.mensajes.back().icono, Icono::Critico);
  ComprobarFicheroIntacto(plataforma.carpetaPrograma(), c.nombre);
}

// A folder the user may not write, and a file the user may not write in a
// folder open to all: both a matter of permission, whatever Qt calls it.
class GuardarSinPermiso : public ::testing::TestWithParam<CasoGuardado> {};

TEST_P(GuardarSinPermiso, rechazaConPermisoDenegadoYConservaElFichero) {
  const CasoGuardado& c = GetParam();
  QTemporaryDir dir;
  const QDir raiz(dir.path());
  const auto modo = [](const QString& ruta, mode_t m) {
    return chmod(QFile::encodeName(ruta).constData(), m) == 0;
  };
  const QString soloLectura = raiz.filePath(QStringLiteral("solo_lectura"));
  const QString abierta = raiz.filePath(QStringLiteral("abierta"));
  const QString nombre = QString::fromLatin1(c.nombre);
  ASSERT_TRUE(raiz.mkdir(soloLectura) && raiz.mkdir(abierta));
  ASSERT_TRUE(EscribirFicheroCompleto(QDir(soloLectura).filePath(nombre), kAnterior, nullptr));
  ASSERT_TRUE(EscribirFicheroCompleto(QDir(abierta).filePath(nombre), kAnterior, nullptr));
  ASSERT_TRUE(modo(dir.path(), 0755) && modo(soloLectura, 0555) && modo(abierta, 0777) &&
              modo(QDir(abierta).filePath(nombre), 0444));

  const std::pair<const char*, QString> lugares[] = {{"carpeta de solo lectura", soloLectura},
                                                     {"fichero de solo lectura", abierta}};
  // Qt words these failures itself, in Spanish once the program has installed
  // Qt's translations: the reason is the same either way.
  for (const bool traducido : {false, true}) {
    for (const auto& [lugar, carpeta] : lugares) {
      SCOPED_TRACE(std::string(lugar) + (traducido ? ", textos de Qt en español" : ""));
      std::optional<prueba::TraduccionQtEspanol> traduccion;
      if (traducido) {
        ASSERT_TRUE(traduccion.emplace().cargada()) << "faltan las traducciones de Qt";
      }
      prueba::PlataformaFalsa plataforma;
      Almacen almacen;
      prueba::PrepararNueva(almacen);
      {
        prueba::SinPrivilegios sin;
        // Root that may not become another user cannot meet a denied write.
        if (!sin.activo()) GTEST_SKIP() << "root sin permiso para cambiar de usuario";
        c.guardar(almacen, plataforma, QDir(carpeta).filePath(nombre));
      }
      ASSERT_FALSE(plataforma.mensajes.empty());
      EXPECT_EQ(plataforma.ultimoMensaje().toStdString(), Mensaje(c, "permiso denegado"));
      EXPECT_EQ(plataforma.mensajes.back().icono, Icono::Critico);
      ComprobarFicheroIntacto(carpeta, c.nombre);
    }
  }
  modo(soloLectura, 0755);  // lets the temporary folder go away
}

const auto kDocumentos =
    ::testing::Values(
        CasoGuardado{"base.xml", "ERROR AL GUARDAR EL FICHERO EN XML",
                     [](Almacen& a, prueba::PlataformaFalsa& p, const QString& ruta) {
                       p.dialogos.push_back({true, {ruta}, 1});
                       EXPECT_FALSE(GuardarBaseXML(a, p));
                     }},
        CasoGuardado{"apuestas.VTX", "ERROR AL GUARDAR EL FICHERO",
                     [](Almacen&, prueba::PlataformaFalsa& p, const QString& ruta) {
                       TablaApuestas t;
                       t.redimensionar(3);
                       for (int64_t i = 1; i <= 3; ++i)
                         for (int k = 0; k < 7; ++k) t.fila(i)[k] = static_cast<uint8_t>(k + i + 1);
                       EXPECT_FALSE(GuardarApuestasEncriptadas(p, ruta, QStringLiteral("010203"), t, 3));
                     }},
        CasoGuardado{"pesos.txt", "ERROR AL GUARDAR LOS PORCENTAJES",
                     [](Almacen& a, prueba::PlataformaFalsa& p, const QString& ruta) {
                       p.dialogos.push_back({true, {ruta}, 1});
                       EscribirFicheroPorcentajes(
                           a, p, [](int, QString*) -> std::optional<QString> { return QStringLiteral("5"); },
                           {QStringLiteral("ERROR AL ABRIR LOS PORCENTAJES"),
                            QStringLiteral("ERROR AL GUARDAR LOS PORCENTAJES"), true});
                     }});

std::string NombreDeCaso(const ::testing::TestParamInfo<CasoGuardado>& info) {
  return std::string(QFileInfo(QString::fromLatin1(info.param.nombre)).completeSuffix().toLatin1());
}

INSTANTIATE_TEST_SUITE_P(Documentos, GuardarEnDiscoLleno, kDocumentos, NombreDeCaso);
INSTANTIATE_TEST_SUITE_P(Documentos, GuardarSinPermiso, kDocumentos, NombreDeCaso);

}  // namespace
}  // namespace vx
