// Every document the user saves, on a disk that fills up during the save: the
// save is refused with its message and the file already there stays as it was,
// byte for byte, with no temporary file left beside it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "core/almacen.h"
#include "core/ficheros.h"
#include "documents/base_documento.h"
#include "documents/fichero_cifrado.h"
#include "documents/fichero_porcentajes.h"
#include "documents/base_pruebas.h"
#include "support/disco_lleno.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

// The earlier contents written at the target path before each save. The test compares the file
// against it byte for byte afterwards, so any partial write made while the disk was full would
// show up.
const QByteArray kAnterior = "lo que el usuario guardó la última vez\r\n";

// One saved document: the file name created in the program folder, the exact text the last message
// must carry, and the call that performs the save against that path.
struct CasoGuardado {
  const char* nombre;
  const char* mensaje;
  std::function<void(Almacen&, prueba::PlataformaFalsa&, const QString&)> guardar;
  // Lets gtest print a failing case by its file name.
  friend void PrintTo(const CasoGuardado& c, std::ostream* os) { *os << c.nombre; }
};

class GuardarEnDiscoLleno : public ::testing::TestWithParam<CasoGuardado> {};

TEST_P(GuardarEnDiscoLleno, rechazaConSuMensajeYConservaElFichero) {
  const CasoGuardado& c = GetParam();
  prueba::PlataformaFalsa plataforma;
  // The target sits in the fake platform's program folder, which the test lists at the end to find
  // anything left beside the file.
  const QString ruta = QDir(plataforma.carpetaPrograma()).filePath(QString::fromLatin1(c.nombre));
  // The earlier file must exist before the disk fills, or there would be nothing whose survival
  // could be checked.
  ASSERT_TRUE(EscribirFicheroCompleto(ruta, kAnterior, nullptr));
  Almacen almacen;
  prueba::PrepararNueva(almacen);
  {
    // The full disk lasts only for this block, so the checks below read and list the folder
    // normally.
    prueba::DiscoLleno lleno(16);
    // If the full disk could not be set up, the case stops here rather than passing on a save that
    // simply succeeded.
    ASSERT_TRUE(lleno.activo());
    c.guardar(almacen, plataforma, ruta);
  }
  ASSERT_FALSE(plataforma.mensajes.empty());
  EXPECT_EQ(plataforma.ultimoMensaje(), QString::fromUtf8(c.mensaje));
  EXPECT_EQ(plataforma.mensajes.back().icono, Icono::Critico);
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), kAnterior);
  // Hidden files are listed too, so a temporary file left beside the target would make the list
  // longer than the one expected name.
  EXPECT_EQ(QDir(plataforma.carpetaPrograma()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QString::fromLatin1(c.nombre)});
}

// Each instance is named after the part of its file name following the first dot: xml, VTX and
// txt.
INSTANTIATE_TEST_SUITE_P(
    Documentos, GuardarEnDiscoLleno,
    ::testing::Values(
        CasoGuardado{"base.xml", "ERROR AL GUARDAR EL FICHERO EN XML",
                     [](Almacen& a, prueba::PlataformaFalsa& p, const QString& ruta) {
                       // Queues one accepted dialog answer holding the target path, so the save
                       // that asks the user for a path gets this one.
                       p.dialogos.push_back({true, {ruta}, 1});
                       EXPECT_FALSE(GuardarBaseXML(a, p));
                     }},
        CasoGuardado{"apuestas.VTX",
                     "ERROR AL GUARDAR EL FICHERO (el fichero supera el tamaño máximo permitido)",
                     [](Almacen&, prueba::PlataformaFalsa& p, const QString& ruta) {
                       // Three rows of seven bytes, with row i, column k holding k+i+1; for
                       // example, row 1 reads 2 to 8.
                       TablaApuestas t;
                       t.redimensionar(3);
                       for (int64_t i = 1; i <= 3; ++i)
                         for (int k = 0; k < 7; ++k) t.fila(i)[k] = static_cast<uint8_t>(k + i + 1);
                       // Unlike the other two documents, this save takes its path directly, with
                       // no dialog.
                       EXPECT_FALSE(GuardarApuestasEncriptadas(p, ruta, QStringLiteral("010203"), t, 3));
                     }},
        CasoGuardado{"pesos.txt",
                     "ERROR AL GUARDAR LOS PORCENTAJES (el fichero supera el tamaño máximo permitido)",
                     [](Almacen& a, prueba::PlataformaFalsa& p, const QString& ruta) {
                       p.dialogos.push_back({true, {ruta}, 1});
                       // Every value the save asks for is "5". The final true asks for the reason
                       // in brackets after the error, which the expected message carries.
                       EscribirFicheroPorcentajes(
                           a, p, [](int, QString*) -> std::optional<QString> { return QStringLiteral("5"); },
                           {QStringLiteral("ERROR AL ABRIR LOS PORCENTAJES"),
                            QStringLiteral("ERROR AL GUARDAR LOS PORCENTAJES"), true});
                     }}),
    [](const auto& info) { return std::string(QFileInfo(QString::fromLatin1(info.param.nombre)).completeSuffix().toLatin1()); });

}  // namespace
}  // namespace vx
