/*
 * Checks the Spanish number formats and their readers, text decoding and CRLF encoding, and that a
 * failed write keeps the earlier file. It also checks reports written to the program folder and
 * opened in the text editor, and the file dialogs. The dialog tests cover filter conversion,
 * multi-selection, the save dialog's forced extension and its replace question, and the companion
 * file written beside the chosen one. PlataformaFalsa records messages, editor openings and dialog
 * requests. It answers dialogs from its p.dialogos queue and yes/no questions from p.respuestas.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <deque>
#include <string>

#include "core/dialogos.h"
#include "core/ficheros.h"
#include "core/formato.h"
#include "core/informe.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

TEST(Formato, numerosALaEspanola) {
  // Whatever the machine says, the program writes the Spanish way.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(FormatoMiles(13983816), QStringLiteral("13.983.816"));
  EXPECT_EQ(FormatoMiles(0), QStringLiteral("0"));
  EXPECT_EQ(FormatoMiles(999), QStringLiteral("999"));
  EXPECT_EQ(FormatoMiles(1000), QStringLiteral("1.000"));
  EXPECT_EQ(FormatoMiles(-1234), QStringLiteral("-1.234"));
  EXPECT_EQ(FormatoDosDigitos(7), QStringLiteral("07"));
  EXPECT_EQ(FormatoDosDigitos(49), QStringLiteral("49"));
  EXPECT_EQ(FormatoCeros(5, 3), QStringLiteral("005"));
  EXPECT_EQ(FormatoDecimal(12.25, 2), QStringLiteral("12,25"));
  // Halves round away from zero. That holds even for 2.675, whose double lies just below the half,
  // and for -0.5 at 0 decimals, which gives -1.
  EXPECT_EQ(FormatoDecimal(2.675, 2), QStringLiteral("2,68"));
  EXPECT_EQ(FormatoDecimal(0.05, 1), QStringLiteral("0,1"));
  EXPECT_EQ(FormatoDecimal(1234567.891, 2, true), QStringLiteral("1.234.567,89"));
  EXPECT_EQ(FormatoDecimal(-0.5, 0), QStringLiteral("-1"));
  // Trailing zeros are kept up to the requested number of decimals.
  EXPECT_EQ(FormatoDecimal(100, 2), QStringLiteral("100,00"));
  QLocale::setDefault(QLocale::c());
}

TEST(Formato, importesQueNoCabenEnUnEnteroDe64Bits) {
  struct Caso {
    double valor;
    int decimales;
    bool miles;
    const char* texto;
  };
  // Values beyond the 64-bit integer range print every integer digit of the double. 1e25 shows its
  // exact binary value, 10000000000000000905969664, not 1 followed by 25 zeros. 0.004 rounds to
  // 0,00.
  const Caso casos[] = {
      {2e19, 2, false, "20000000000000000000,00"},
      {2e19, 2, true, "20.000.000.000.000.000.000,00"},
      {-3e20, 0, true, "-300.000.000.000.000.000.000"},
      {1.8446744073709552e19, 2, false, "18446744073709551616,00"},
      {1e25, 0, false, "10000000000000000905969664"},
      {0.004, 2, false, "0,00"},
      {7.5, 3, false, "7,500"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(FormatoDecimal(c.valor, c.decimales, c.miles), QString::fromLatin1(c.texto)) << c.valor;
}

TEST(Formato, lecturaYDocumentos) {
  // The readers take "." as the thousands separator and "," as the decimal mark. Unreadable or
  // empty text gives no value.
  EXPECT_EQ(LeerDecimal(QStringLiteral("1.234,5")), 1234.5);
  EXPECT_EQ(LeerDecimal(QStringLiteral("12,25")), 12.25);
  EXPECT_FALSE(LeerDecimal(QStringLiteral("abc")));
  EXPECT_EQ(LeerEnteroMiles(QStringLiteral("13.983.816")), 13983816);
  EXPECT_FALSE(LeerEnteroMiles(QStringLiteral("")));
  // DecimalDocumento writes no ",". Reading its text back must return the same double exactly, 0.1
  // and 1e-3 included.
  for (double v : {12.25, 0.1, 600.01, 1e-3, 13983816.0}) {
    EXPECT_EQ(LeerDecimalDocumento(DecimalDocumento(v)), v);
    EXPECT_FALSE(DecimalDocumento(v).contains(QLatin1Char(',')));
  }
}

TEST(Ficheros, textoUtf8OWindows1252) {
  // Valid UTF-8 is read as UTF-8. Bytes that are not valid UTF-8 are read as Windows-1252, as the
  // second case shows.
  EXPECT_EQ(DecodificarTexto(QByteArray("Sorteo n\xC2\xBA 1")), QStringLiteral("Sorteo nº 1"));
  EXPECT_EQ(DecodificarTexto(QByteArray("A\xF1o \x80")), QStringLiteral("Año €"));
  EXPECT_EQ(CodificarTextoCRLF(QStringLiteral("a\nb\r\nc")), QByteArray("a\r\nb\r\nc"));
  // A lone CR, a lone LF and a CRLF each become one CRLF, so CR followed by LF is one break, not
  // two. The trailing CR also becomes CRLF.
  EXPECT_EQ(CodificarTextoCRLF(QStringLiteral("\r\r\n\n\rx\r")),
            QByteArray("\r\n\r\n\r\n\r\nx\r\n"));
  EXPECT_EQ(CodificarTextoCRLF(QString()), QByteArray());
}

TEST(Ficheros, escrituraFallidaConservaElFicheroAnterior) {
  prueba::PlataformaFalsa p;
  const QString ruta = QDir(p.carpetaPrograma()).filePath(QStringLiteral("datos.txt"));
  QString error;
  // The first write must succeed so there is earlier content to keep. The second aims into folders
  // that do not exist.
  ASSERT_TRUE(EscribirFicheroCompleto(ruta, "antes", &error));
  const QString imposible = QDir(p.carpetaPrograma()).filePath(QStringLiteral("no/existe/x.txt"));
  EXPECT_FALSE(EscribirFicheroCompleto(imposible, "x", &error));
  EXPECT_FALSE(error.isEmpty());
  QByteArray leido;
  ASSERT_TRUE(LeerFicheroCompleto(ruta, &leido, &error));
  EXPECT_EQ(leido, QByteArray("antes"));
}

TEST(Informe, escribeConUnCRLFFinalYLoAbre) {
  prueba::PlataformaFalsa p;
  // The report's name becomes part of a file in the program folder. The text gains a final CRLF,
  // the file is opened once in the editor, and no message is shown.
  ASSERT_TRUE(InformeBlocNotas(p, QStringLiteral("RESUMEN"), QStringLiteral("uno\r\ndos")));
  const QString ruta = QDir(p.carpetaPrograma()).filePath(QStringLiteral("VELTRAMIX_RESUMEN.txt"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("uno\r\ndos\r\n"));
  ASSERT_EQ(p.abiertosEnEditor.size(), 1u);
  EXPECT_EQ(p.abiertosEnEditor[0], ruta);
  EXPECT_TRUE(p.mensajes.empty());
}

TEST(Informe, unFalloSeAvisaConSuDescripcionOSinElla) {
  prueba::PlataformaFalsa p;
  QFile bloqueo(QDir(p.carpetaPrograma()).filePath(QStringLiteral("fichero")));
  ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
  bloqueo.close();
  p.setCarpetaPrograma(bloqueo.fileName());  // a file where a folder should be
  // With a file where the folder should be, the write fails. One critical message opens with the
  // fixed prefix, and its description follows in parentheses.
  EXPECT_FALSE(InformeBlocNotas(p, QStringLiteral("INFORME"), QStringLiteral("x")));
  ASSERT_EQ(p.mensajes.size(), 1u);
  EXPECT_TRUE(p.mensajes[0].texto.startsWith(
      QStringLiteral("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (")));
  EXPECT_EQ(p.mensajes[0].icono, Icono::Critico);
  // MensajeFallo::SinDescripcion leaves only the prefix. Neither failed write opens the editor.
  EXPECT_FALSE(InformeBlocNotas(p, QStringLiteral("GARANTIAS_si1"), QStringLiteral("x"),
                                AbrirInforme::No, MensajeFallo::SinDescripcion));
  EXPECT_EQ(p.ultimoMensaje(), QStringLiteral("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS"));
  EXPECT_TRUE(p.abiertosEnEditor.empty());
}

// Without a text editor the report is still on disk: the message says where.
TEST(Informe, sinEditorDiceDondeQuedoElFichero) {
  prueba::PlataformaFalsa p;
  p.editorFunciona = false;
  // When the editor fails, the call returns false even though the file is on disk with its final
  // CRLF. The message names the native path and says the file was saved.
  EXPECT_FALSE(InformeBlocNotas(p, QStringLiteral("RESUMEN"), QStringLiteral("uno")));
  const QString ruta = RutaInforme(p, QStringLiteral("RESUMEN"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("uno\r\n"));
  ASSERT_EQ(p.mensajes.size(), 1u);
  const QString aviso = p.mensajes[0].texto;
  EXPECT_TRUE(aviso.startsWith(QStringLiteral("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (")))
      << aviso.toStdString();
  EXPECT_TRUE(aviso.endsWith(QLatin1Char(')'))) << aviso.toStdString();
  EXPECT_TRUE(aviso.contains(QDir::toNativeSeparators(ruta))) << aviso.toStdString();
  EXPECT_TRUE(aviso.contains(QStringLiteral("se ha guardado"))) << aviso.toStdString();
  EXPECT_TRUE(aviso.contains(QStringLiteral("no se pudo abrir el editor de textos")));
}

TEST(Dialogos, filtrosYRespuestas) {
  // The filter text is a list of description|pattern pairs ending in "|". Each pair becomes one Qt
  // filter, and an uppercase pattern gets its lowercase form added.
  EXPECT_EQ(ConvertirFiltro(QStringLiteral("Ficheros de Apuestas (*.TXT)|*.TXT|Todos|*.*|")),
            (QStringList{QStringLiteral("Ficheros de Apuestas (*.TXT *.txt)"),
                         QStringLiteral("Todos (*.*)")}));

  prueba::PlataformaFalsa p;
  TDialogoFichero d;
  d.filtro = QStringLiteral("Base (*.XML)|*.XML|");
  d.titulo = QStringLiteral("Abrir Fichero");
  int32_t resultado = 7;
  // An empty p.dialogos queue reads as a cancel: no path, and resultado drops from 7 to 0.
  EXPECT_EQ(MostrarDialogoAbrir(p, d, resultado), QString());  // cancelled
  EXPECT_EQ(resultado, 0);

  d.multiSeleccion = true;
  const QStringList tres{QStringLiteral("/a/b;c/uno.txt"), QStringLiteral("/a/b;c/d;os.txt"),
                         QStringLiteral("/a/b;c/tres.txt")};
  p.dialogos.push_back({true, tres, 1});
  // Several files are joined as the folder followed by each file name, all separated by ";".
  // rutasElegidas keeps the full paths.
  EXPECT_EQ(MostrarDialogoAbrir(p, d, resultado), QStringLiteral("/a/b;c;uno.txt;d;os.txt;tres.txt"));
  EXPECT_EQ(d.rutasElegidas, tres);  // the joined text can no longer tell them apart
  EXPECT_TRUE(p.peticiones.back().multiSeleccion);
  EXPECT_FALSE(d.multiSeleccion);  // the next dialog allows one file only
  // With the queue empty again this is a cancel, which also clears rutasElegidas.
  EXPECT_EQ(MostrarDialogoAbrir(p, d, resultado), QString());
  EXPECT_TRUE(d.rutasElegidas.isEmpty());

  p.dialogos.push_back({true, {QStringLiteral("/a/b/base.xml")}, 1});
  d.nombreFichero = QStringLiteral("Sin guardar.xml");
  // The save dialog proposes nombreFichero, is given the extension without its dot, and sets
  // tituloFichero to the chosen name without its folder.
  EXPECT_EQ(MostrarDialogoGuardar(p, d, resultado, QStringLiteral(".xml")), QStringLiteral("/a/b/base.xml"));
  EXPECT_EQ(p.peticiones.back().nombrePropuesto, QStringLiteral("Sin guardar.xml"));
  EXPECT_EQ(p.peticiones.back().extensionDefecto, QStringLiteral("xml"));
  EXPECT_FALSE(p.peticiones.back().multiSeleccion);
  EXPECT_EQ(d.tituloFichero, QStringLiteral("base.xml"));
  EXPECT_EQ(resultado, 1);

  EXPECT_EQ(CortarEnNulo(QStringLiteral("abc")), QStringLiteral("abc"));
  // A NUL cuts the text there, so a leading NUL leaves it empty.
  EXPECT_EQ(CortarEnNulo(QString(QChar(u'\0')) + QStringLiteral("abc")), QString());
}

// The save dialog answers one name and the file is written under another when
// the extension is forced: replacing an existing file of that other name is
// asked first, and declining leaves the record as a cancel does.
TEST(Dialogos, guardarPreguntaAntesDeReemplazarElNombreConSuExtension) {
  // Each case types one name, queues the yes/no replies and asks for a ".VTX" save. semana.VTX
  // exists as a file and carpeta.VTX as a folder.
  QTemporaryDir dir;
  const QDir carpeta(dir.path());
  ASSERT_TRUE(EscribirFicheroCompleto(carpeta.filePath(QStringLiteral("semana.VTX")), "x", nullptr));
  ASSERT_TRUE(carpeta.mkdir(QStringLiteral("carpeta.VTX")));
  struct Caso {
    const char* tecleado;
    std::deque<bool> sinoes;
    const char* devuelto;  // "" for a cancel
    bool pregunta;
  };
  const Caso casos[] = {
      {"semana", {false}, "", true},
      {"semana.txt", {false}, "", true},
      {"semana.vtx", {true}, "semana.VTX", true},  // another name on this file system
      {"semana", {true}, "semana.VTX", true},
      {"semana.VTX", {}, "semana.VTX", false},  // the dialog asked about this one
      {"nueva", {}, "nueva.VTX", false},
      {"carpeta", {}, "carpeta.VTX", false},  // left to the save's own message
      {"   ", {}, "", false},                 // a blank answer names no file
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    prueba::PlataformaFalsa p;
    TDialogoFichero d;
    d.tituloFichero = QStringLiteral("antes");
    d.indiceFiltro = 2;
    const QString tecleado = QString::fromUtf8(c.tecleado);
    // A blank answer is passed as typed rather than joined to the folder, so it reaches the dialog
    // still blank.
    const QString elegida = tecleado.trimmed().isEmpty() ? tecleado : carpeta.filePath(tecleado);
    p.dialogos.push_back({true, {elegida}, 1});
    p.respuestas = c.sinoes;
    int32_t resultado = 7;
    const QString ruta = MostrarDialogoGuardar(p, d, resultado, QStringLiteral(".VTX"));
    // Exactly one replace question comes when the forced name differs from the answered one and
    // exists. None comes when the dialog's answer already is that name, or when nothing of that
    // name exists as a file.
    ASSERT_EQ(p.mensajes.size(), c.pregunta ? 1u : 0u);
    if (c.pregunta) {
      EXPECT_TRUE(p.mensajes[0].pregunta);
      EXPECT_EQ(p.mensajes[0].icono, Icono::Pregunta);
      // Even when the reply is no, the question names semana.VTX, the file that would be replaced.
      EXPECT_EQ(p.mensajes[0].texto.toStdString(),
                "El fichero " + std::string(c.devuelto[0] ? c.devuelto : "semana.VTX") +
                    " ya existe. ¿Desea reemplazarlo?");
    }
    // An empty devuelto means the call must return no path.
    if (c.devuelto[0] == '\0') {
      EXPECT_TRUE(ruta.isEmpty()) << ruta.toStdString();
      if (c.pregunta) {
        // As after a cancelled dialog.
        EXPECT_EQ(resultado, 0);
        EXPECT_TRUE(d.nombreFichero.isEmpty());
        EXPECT_TRUE(d.rutasElegidas.isEmpty());
        EXPECT_EQ(d.tituloFichero, QStringLiteral("antes"));
        EXPECT_EQ(d.indiceFiltro, 2);
      }
    } else {
      // The returned path carries the forced extension, while resultado is 1.
      EXPECT_EQ(ruta, carpeta.filePath(QString::fromUtf8(c.devuelto)));
      EXPECT_EQ(resultado, 1);
      EXPECT_EQ(d.nombreFichero, elegida);  // the dialog's own answer
    }
  }
}

// A file written beside the chosen one is asked about too, once, unless it is
// the player's own file in use, still as the program last read or wrote it, or
// the name the dialog answered.
TEST(Dialogos, guardarPreguntaPorElFicheroAcompananteSalvoElEnUso) {
  QTemporaryDir dir;
  // otra is a second folder, so an in-use file can share the name x.xml while being a different
  // file.
  QTemporaryDir otra;
  const QDir carpeta(dir.path());
  for (const char* nombre : {"x.xml", "v.VTX", "v.xml"})
    ASSERT_TRUE(EscribirFicheroCompleto(carpeta.filePath(QString::fromLatin1(nombre)), "x", nullptr));
  // enlace.xml is a symbolic link to x.xml: one file under two names.
  ASSERT_TRUE(QFile::link(carpeta.filePath(QStringLiteral("x.xml")),
                          carpeta.filePath(QStringLiteral("enlace.xml"))));
  ASSERT_TRUE(carpeta.mkdir(QStringLiteral("carpeta.xml")));
  const QString x = carpeta.filePath(QStringLiteral("x.xml"));
  // Read or written holding `bytes`; every file of the folder holds "x".
  const auto enUso = [](const QString& ruta, const QByteArray& bytes = "x") {
    return RecordarFichero(ruta, bytes);
  };
  struct Caso {
    const char* tecleado;
    FicheroEnUso enUso;
    std::deque<bool> sinoes;
    std::vector<const char*> preguntas;  // the files asked about, in order
    bool escribe;
  };
  // The companion is the chosen name with ".xml". It is asked about unless it is the file in use,
  // which means the same file, reached through "sub/.." or the link, and content matching what was
  // recorded. {x, {}} records no content at all.
  const Caso casos[] = {
      {"x", {}, {false}, {"x.xml"}, false},
      {"x", {}, {true}, {"x.xml"}, true},
      {"x", enUso(x), {}, {}, true},                                // the Base in use
      {"x", enUso(carpeta.filePath(QStringLiteral("sub/../x.xml"))), {}, {}, true},
      {"x", enUso(QDir(otra.path()).filePath(QStringLiteral("x.xml"))), {false}, {"x.xml"}, false},
      {"x", enUso(x, "y"), {false}, {"x.xml"}, false},              // rewritten since
      {"x", {x, {}}, {false}, {"x.xml"}, false},                    // never read whole
      {"enlace", enUso(x), {}, {}, true},                           // one file, two names
      {"x.xml", {}, {}, {}, true},                                  // the dialog asked
      {"v.txt", {}, {true, false}, {"v.VTX", "v.xml"}, false},
      {"v.txt", {}, {false}, {"v.VTX"}, false},                     // No ends it there
      {"v.xml", {}, {true}, {"v.VTX"}, true},
      {"nueva", {}, {}, {}, true},
      {"carpeta", {}, {}, {}, true},  // left to the save's own message
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tecleado) + " en uso: " + c.enUso.ruta.toStdString() + " " +
                 c.enUso.huella.toHex().toStdString());
    prueba::PlataformaFalsa p;
    TDialogoFichero d;
    d.tituloFichero = QStringLiteral("antes");
    const QString elegida = carpeta.filePath(QString::fromUtf8(c.tecleado));
    p.dialogos.push_back({true, {elegida}, 1});
    p.respuestas = c.sinoes;
    int32_t resultado = 7;
    // FicheroAcompanante pairs the companion's extension with the file in use.
    const FicheroAcompanante base{QStringLiteral(".xml"), c.enUso};
    const QString ruta = MostrarDialogoGuardar(p, d, resultado, QStringLiteral(".VTX"), &base);
    std::vector<std::string> preguntas, esperadas;
    for (const auto& m : p.mensajes) {
      EXPECT_EQ(m.icono, Icono::Pregunta);
      preguntas.push_back(m.texto.toStdString());
    }
    for (const char* f : c.preguntas)
      esperadas.push_back("El fichero " + std::string(f) + " ya existe. ¿Desea reemplazarlo?");
    EXPECT_EQ(preguntas, esperadas);
    // Every queued reply must be used up, so one question too many or too few fails here or in the
    // comparison above.
    EXPECT_TRUE(p.respuestas.empty());
    if (c.escribe) {
      // On a write the returned path is the chosen one with ".VTX" forced, and resultado is 1.
      EXPECT_EQ(ruta, RutaConExtensionForzada(elegida, QStringLiteral(".VTX")));
      EXPECT_EQ(resultado, 1);
    } else {
      // A no to either question cancels the whole save, leaving the record as a cancel does, with
      // "antes" still the title.
      EXPECT_TRUE(ruta.isEmpty()) << ruta.toStdString();
      EXPECT_EQ(resultado, 0);
      EXPECT_TRUE(d.nombreFichero.isEmpty());
      EXPECT_EQ(d.tituloFichero, QStringLiteral("antes"));
    }
  }
}

}  // namespace
}  // namespace vx
