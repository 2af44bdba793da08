/*
 * Checks ActualizarFicheroEstadisticas. It asks the fake platform's HTTP for one game's draws as
 * XML and confirms with a question. It then writes the draws either to the loaded file or to
 * 'estadisticas_local.txt' in the program folder, and reloads that file into datos. The
 * Actualizacion fixture points the program folder at a temporary directory and queues the reply;
 * through CargarFichero it can also start from a loaded one-draw file. Each test then inspects the
 * recorded messages and requested addresses, the bytes on disk and the loaded rows, and a failing
 * reply must leave both the file and the loaded draws as they were.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "tools/estadisticas_actualizacion.h"
#include "tools/estadisticas_apoyo.h"

namespace vx {
namespace {

using prueba::Filas;
using prueba::PlataformaFalsa;
using Lista = std::vector<std::string>;

// Prefix of the error when the service cannot be reached, when the reply is not XML, when a draw's
// attributes cannot be converted or when the file cannot be written; the tests match it followed
// by " (" or " - ".
const QString kErrorAbrir = QStringLiteral("ERROR AL ABRIR EL FICHERO DE ACTUALIZACION");
// Error given after the question has been answered, when the reply holds no usable draw for the
// game or holds a draw whose line the file reader would refuse.
const QString kSinSorteos = QStringLiteral("ERROR AL TRATAR EL FICHERO DE ACTUALIZACION DESDE INTERNET");

// A reply as the service gives it: the game element holds COMBINACIONES and SORTEOS.
QString Respuesta(const QString& juego, const QString& combinaciones) {
  // Builds a reply with one SORTEO and the given COMBINACION elements under an element named after
  // the game; the tests pass that name in varying case, and a name other than the requested game
  // makes the reply unusable.
  return QStringLiteral(
             "<?xml version=\"1.0\"?><resultados><%1><SORTEOS><SORTEO numero=\"1\"/></SORTEOS>"
             "<COMBINACIONES>%2</COMBINACIONES></%1></resultados>")
      .arg(juego, combinaciones);
}

// Three draws covering the conversions the first test checks: eight values kept as they are; seven
// values, whose missing eighth is written as 00; and a stray space plus an empty value, both
// normalised to two digits. The empty day is written as "-" and loaded as weekday 0.
const QString kTresSorteos = QStringLiteral(
    "<COMBINACION numeros=\"3,11,24,30,41,47,9,5\" anio=\"2024\" sorteo=\"12\" dia=\"J\"/>"
    "<COMBINACION numeros=\"1,2,3,4,5,6,7\" anio=\"2024\" sorteo=\"13\" dia=\"s\"/>"
    "<COMBINACION numeros=\"10, 20,30,31,39,40,,2\" anio=\"2024\" sorteo=\"14\" dia=\"\"/>");

struct Actualizacion {
  QTemporaryDir carpeta;
  PlataformaFalsa plataforma;
  DatosFicheroEstadisticas datos;
  QString rutaLocal;

  Actualizacion() {
    // Pointing the program folder at the temporary directory is what places the local file at
    // rutaLocal, so a test starts with no local file unless it writes one itself.
    plataforma.setCarpetaPrograma(carpeta.path());
    rutaLocal = QDir(carpeta.path()).filePath(QStringLiteral("estadisticas_local.txt"));
  }
  // With no reply queued the service cannot be reached.
  void Ejecutar(const QString& juego = QStringLiteral("PRIMITIVA")) {
    ActualizarFicheroEstadisticas(datos, juego, plataforma);
  }
  // Queues the reply bytes on the fake HTTP; a test that never calls this gets the
  // unreachable-service error.
  void Responder(const QString& xml) { plataforma.http.responder(xml.toUtf8()); }
  // A loaded file of one draw, as the window holds it after opening it.
  QString CargarFichero() {
    const QString ruta = prueba::EscribirTexto(carpeta, QStringLiteral("mio.txt"),
                                               "\r\n01,02,03,04,05,06,00,00 1999 1 L\r\n");
    CargarFicheroEstadisticas(datos, ruta, plataforma);
    plataforma.mensajes.clear();
    // Clearing the messages lets a test count only those of the update, and the non-empty datos
    // shows whether the update cleared the previous result.
    datos.datos = QStringLiteral("resultado anterior");
    return ruta;
  }
};

TEST(ActualizacionEstadisticas, creaElFicheroLocalConPermisoYLoCarga) {
  Actualizacion a;
  a.Responder(Respuesta(QStringLiteral("Primitiva"), kTresSorteos));
  a.datos.datos = QStringLiteral("resultado anterior");
  // One yes is queued for the question about creating a new local file.
  a.plataforma.respuestas = {true};
  a.Ejecutar();

  // Two messages: the question, then the success message counting three draws.
  ASSERT_EQ(a.plataforma.mensajes.size(), 2u);
  EXPECT_TRUE(a.plataforma.mensajes[0].pregunta);
  EXPECT_EQ(a.plataforma.mensajes[0].texto,
            QStringLiteral("No hay ningún fichero de sorteos cargado, se va a proceder a crear uno "
                           "nuevo llamado 'estadisticas_local.txt'\nEn la ruta: '%1', ¿ Desea continuar ?")
                .arg(a.carpeta.path()));
  EXPECT_EQ(a.plataforma.mensajes[1].texto,
            "SE HAN ACTUALIZADO 3 COMBINACIONES EN EL FICHERO: " + a.rutaLocal);
  // The written file starts with an empty line, pads each value to two digits, upper-cases the day
  // letter and ends each line with CRLF.
  EXPECT_EQ(prueba::LeerBytes(a.rutaLocal),
            QByteArray("\r\n"
                       "03,11,24,30,41,47,09,05 2024 12 J\r\n"
                       "01,02,03,04,05,06,07,00 2024 13 S\r\n"
                       "10,20,30,31,39,40,00,02 2024 14 -\r\n"));
  ASSERT_EQ(a.plataforma.http.pedidas.size(), 1u);
  EXPECT_EQ(a.plataforma.http.pedidas[0],
            DireccionServicioConfigurada() + "/servicios/v1/xml2/eurodreams?temporada=todas&juego=PRIMITIVA");
  // Loaded rows keep the first six numbers; the days J, S and empty load as weekdays 4, 6 and 0.
  EXPECT_EQ(Filas(a.datos.sorteos), (Lista{"3 11 24 30 41 47 / 2024 12 4", "1 2 3 4 5 6 / 2024 13 6",
                                           "10 20 30 31 39 40 / 2024 14 0"}));
  EXPECT_EQ(a.datos.rutaFichero, a.rutaLocal);
  // A successful update clears the previous result text.
  EXPECT_TRUE(a.datos.datos.isEmpty());
}

TEST(ActualizacionEstadisticas, reemplazaElFicheroCargadoSinMezclar) {
  Actualizacion a;
  const QString ruta = a.CargarFichero();
  a.Responder(Respuesta(QStringLiteral("BONOLOTO"),
                          QStringLiteral("<COMBINACION numeros=\"5,6,7,8,9,10,11\" anio=\"2025\" "
                                         "sorteo=\"2\" dia=\"M\"/>"
                                         "<COMBINACION numeros=\"1,2,3,4,5,49,0,0\" anio=\"2025\" "
                                         "sorteo=\"310\" dia=\"X\"/>")));
  a.plataforma.respuestas = {true};
  // The game is passed in lower case; the address carries it upper-cased and the reply element
  // BONOLOTO still matches.
  a.Ejecutar(QStringLiteral("bonoloto"));

  ASSERT_EQ(a.plataforma.http.pedidas.size(), 1u);
  EXPECT_TRUE(a.plataforma.http.pedidas[0].endsWith("/servicios/v1/xml2/eurodreams?temporada=todas&juego=BONOLOTO"));
  ASSERT_EQ(a.plataforma.mensajes.size(), 2u);
  EXPECT_EQ(a.plataforma.mensajes[0].texto,
            QStringLiteral("Se van actualizar los datos del fichero '%1' con los del fichero de "
                           "INTERNET del juego BONOLOTO\n¿ Desea continuar ?")
                .arg(ruta));
  // BONOLOTO years run past draw 255.
  EXPECT_EQ(Filas(a.datos.sorteos), (Lista{"5 6 7 8 9 10 / 2025 2 2", "1 2 3 4 5 49 / 2025 310 3"}));
  // The bounds come from the new file: year 2025 from its first line and draw 310 from its last.
  EXPECT_EQ(a.datos.temporadaDesde, "2025");
  EXPECT_EQ(a.datos.sorteoHasta, "310");
  EXPECT_TRUE(a.datos.datos.isEmpty());
  // The 1999 draw is gone, so the loaded file was overwritten with the reply's draws and not
  // merged.
  EXPECT_TRUE(prueba::LeerBytes(ruta).endsWith("01,02,03,04,05,49,00,00 2025 310 X\r\n"));
}

TEST(ActualizacionEstadisticas, elFicheroLocalExistenteSeCargaYSeReescribeSinPreguntar) {
  Actualizacion a;
  prueba::EscribirTexto(a.carpeta, QStringLiteral("estadisticas_local.txt"),
                        "\r\n01,02,03,04,05,06,00,00 1999 1 L\r\n");
  a.Responder(Respuesta(QStringLiteral("EURODREAMS"),
                          QStringLiteral("<COMBINACION numeros=\"1,2,3,4,5,40,,3\" anio=\"2024\" "
                                         "sorteo=\"7\" dia=\"L\"/>")));
  // An existing local file with no file loaded is overwritten without a question, so no answer is
  // queued and the single message is not a question.
  a.Ejecutar(QStringLiteral("EURODREAMS"));
  ASSERT_EQ(a.plataforma.mensajes.size(), 1u);
  EXPECT_FALSE(a.plataforma.mensajes[0].pregunta);
  // The 1999 draw already in the local file is not kept.
  EXPECT_EQ(Filas(a.datos.sorteos), Lista{"1 2 3 4 5 40 / 2024 7 1"});
  EXPECT_EQ(a.datos.rutaFichero, a.rutaLocal);
}

TEST(ActualizacionEstadisticas, unNoNoTocaNada) {
  {
    Actualizacion a;
    a.Responder(Respuesta(QStringLiteral("PRIMITIVA"), kTresSorteos));
    a.datos.datos = QStringLiteral("resultado anterior");
    // No answer is queued, so the question is not accepted: the local file is not created and the
    // previous result stays.
    a.Ejecutar();
    EXPECT_FALSE(QFileInfo::exists(a.rutaLocal));
    EXPECT_EQ(a.datos.datos, "resultado anterior");
  }
  {
    Actualizacion a;
    const QString ruta = a.CargarFichero();
    const QByteArray antes = prueba::LeerBytes(ruta);
    a.Responder(Respuesta(QStringLiteral("PRIMITIVA"), kTresSorteos));
    // With a loaded file the refusal leaves its bytes, its one draw and the previous result.
    a.Ejecutar();
    EXPECT_EQ(prueba::LeerBytes(ruta), antes);
    EXPECT_EQ(Filas(a.datos.sorteos), Lista{"1 2 3 4 5 6 / 1999 1 1"});
    EXPECT_EQ(a.datos.datos, "resultado anterior");
  }
}

TEST(ActualizacionEstadisticas, respuestasQueNoSirvenDejanElFichero) {
  struct Caso {
    std::optional<QString> respuesta;  // none: the service cannot be reached
    QString mensaje;                   // the beginning of the last message
    // True when the reply was read far enough to ask the question; the previous result is then
    // cleared before the error.
    bool vaciaDatos;
  };
  auto combinacion = [](const char* atributos) {
    return Respuesta(QStringLiteral("PRIMITIVA"),
                     QStringLiteral("<COMBINACION %1/>").arg(QString::fromLatin1(atributos)));
  };
  // A good draw, then one whose line the file's reader would refuse: the
  // update must not write a file it cannot load again.
  auto trasUnoBueno = [](const char* numeros) {
    return Respuesta(QStringLiteral("PRIMITIVA"),
                     QStringLiteral("<COMBINACION numeros=\"1,2,3,4,5,6\" anio=\"2024\" sorteo=\"1\" "
                                    "dia=\"L\"/><COMBINACION numeros=\"%1\" anio=\"2024\" "
                                    "sorteo=\"2\" dia=\"M\"/>")
                         .arg(QString::fromLatin1(numeros)));
  };
  // An unreachable service, a reply that is not XML and draws that cannot be converted (missing
  // year, draw 40000, number 300, non-numeric year, nine numbers) fail before the question. XML
  // without the game element, without COMBINACIONES or for another game fails after it. So does a
  // draw the file reader would refuse: a 0 or 00, an empty value, 50 or 99 among the six, or fewer
  // than six numbers.
  const Caso casos[] = {
      {std::nullopt, kErrorAbrir + " (", false},
      {QStringLiteral("<html><body>roto"), kErrorAbrir + " - ", false},
      {QStringLiteral("<html><body><p>503 Service Unavailable</p></body></html>"), kSinSorteos, true},
      {QStringLiteral("<r><PRIMITIVA><SORTEOS><SORTEO/></SORTEOS></PRIMITIVA></r>"), kSinSorteos, true},
      {Respuesta(QStringLiteral("BONOLOTO"), kTresSorteos), kSinSorteos, true},
      {combinacion("numeros=\"1,2,3,4,5,6\" sorteo=\"1\" dia=\"L\""), kErrorAbrir + " (", false},
      {combinacion("numeros=\"1,2,3,4,5,6\" anio=\"2024\" sorteo=\"40000\" dia=\"L\""), kErrorAbrir + " (", false},
      {combinacion("numeros=\"1,2,300,4,5,6\" anio=\"2024\" sorteo=\"2\" dia=\"L\""), kErrorAbrir + " (", false},
      {combinacion("numeros=\"1,2,3,4,5,6\" anio=\"dos mil\" sorteo=\"2\" dia=\"L\""), kErrorAbrir + " (", false},
      {combinacion("numeros=\"1,2,3,4,5,6,7,8,9\" anio=\"2024\" sorteo=\"2\" dia=\"L\""), kErrorAbrir + " (", false},
      {trasUnoBueno(""), kSinSorteos, true},
      {trasUnoBueno("1,2,3,4,5"), kSinSorteos, true},
      {trasUnoBueno("1,2,,4,5,6,7,8"), kSinSorteos, true},
      {trasUnoBueno("1,2,3,4,5,99,7,8"), kSinSorteos, true},
      {trasUnoBueno("0,2,3,4,5,6"), kSinSorteos, true},
      // A lone draw the file cannot hold is refused the same way.
      {combinacion("numeros=\"00,2,3,4,5,6\" anio=\"2024\" sorteo=\"2\" dia=\"L\""), kSinSorteos, true},
      {combinacion("numeros=\"1,,3,4,5,6\" anio=\"2024\" sorteo=\"2\" dia=\"L\""), kSinSorteos, true},
      {combinacion("numeros=\"1,2,3,4,5,50\" anio=\"2024\" sorteo=\"2\" dia=\"L\""), kSinSorteos, true},
      {combinacion("numeros=\"1,2,3\" anio=\"2024\" sorteo=\"2\" dia=\"L\""), kSinSorteos, true},
  };
  for (const Caso& c : casos) {
    Actualizacion a;
    const QString ruta = a.CargarFichero();
    const QByteArray antes = prueba::LeerBytes(ruta);
    if (c.respuesta) a.Responder(*c.respuesta);
    a.plataforma.respuestas = {true};
    a.Ejecutar();
    SCOPED_TRACE(c.respuesta.value_or("sin red").toStdString());
    ASSERT_EQ(a.plataforma.mensajes.size(), c.vaciaDatos ? 2u : 1u);  // a question first when read
    const QString m = a.plataforma.ultimoMensaje();
    EXPECT_TRUE(m.startsWith(c.mensaje)) << m.toStdString();
    EXPECT_EQ(a.plataforma.mensajes.back().icono, Icono::Critico);
    // In every case the loaded file's bytes and its single draw stay as they were.
    EXPECT_EQ(prueba::LeerBytes(ruta), antes);
    EXPECT_EQ(a.datos.sorteos.n, 1);
    EXPECT_EQ(a.datos.datos.isEmpty(), c.vaciaDatos);
  }
}

TEST(ActualizacionEstadisticas, unaEscrituraImposibleSeNotificaYNadaCambia) {
  Actualizacion a;
  a.CargarFichero();
  // A folder that does not exist makes the write fail, while the draw loaded from the real file
  // stays in memory.
  a.datos.rutaFichero = QStringLiteral("/no/existe/sorteos.txt");
  a.Responder(Respuesta(QStringLiteral("PRIMITIVA"), kTresSorteos));
  a.plataforma.respuestas = {true};
  a.Ejecutar();
  EXPECT_TRUE(a.plataforma.ultimoMensaje().startsWith(kErrorAbrir + " (")) << a.plataforma.ultimoMensaje().toStdString();
  EXPECT_EQ(a.datos.sorteos.n, 1);
  // The write failure leaves the previous result text in place.
  EXPECT_EQ(a.datos.datos, "resultado anterior");
}

}  // namespace
}  // namespace vx
