/*
 * Exercises the prize document in XML. DocumentoPremiosXML writes values with a generation
 * timestamp. LeerDocumentoPremios restores what it reads into a ValoresPremios and answers Bien,
 * Fallo or NoParsea with a reason. GuardarPremiosXML and AbrirPremiosXML wrap both behind the file
 * dialogs of a fake platform and report problems as messages. Dialog answers must be queued on the
 * fake platform before the call that shows the dialog. The later tests bound what is accepted:
 * oversized or deeply nested files, a save that meets a full disk, and a results response nested
 * without end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHashSeed>

#include "core/almacen.h"
#include "core/ficheros.h"
#include "results/documento_premios.h"
#include "results/cliente_resultados.h"
#include "support/disco_lleno.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

// Sample values whose five counts and euros run in category order 6, 5+C, 5, 4, 3, matching the
// Premios_De rows written out. Euro texts such as 1.234,56 are kept as typed.
ValoresPremios Ejemplo() {
  ValoresPremios v;
  v.anio = QStringLiteral("2023");
  v.numero = QStringLiteral("45");
  v.dia = QStringLiteral("S");
  v.numerosGanadores = {1, 7, 19, 33, 40, 49};
  v.complementario = 12;
  v.cuentas = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("30"),
               QStringLiteral("400")};
  v.euros = {QStringLiteral("0"), QStringLiteral("1.234,56"), QStringLiteral("2000"),
             QStringLiteral("60,5"), QStringLiteral("8")};
  return v;
}

// Reads `datos` and checks what the document restores against `esperado`.
void ComprobarLectura(const QByteArray& datos, const ValoresPremios& esperado) {
  // Starts from empty values, so every compared field must come from the document.
  ValoresPremios leido;
  QString motivo;
  // An ASSERT in a void helper only leaves the helper; the calling test is still marked failed.
  ASSERT_EQ(LeerDocumentoPremios(datos, leido, motivo), LecturaPremios::Bien) << motivo.toStdString();
  EXPECT_EQ(leido.anio, esperado.anio);
  EXPECT_EQ(leido.numero, esperado.numero);
  EXPECT_EQ(leido.dia, esperado.dia);
  EXPECT_EQ(leido.cuentas, esperado.cuentas);
  EXPECT_EQ(leido.euros, esperado.euros);
  // Winning numbers and complementario are written, not read back.
  EXPECT_TRUE(leido.numerosGanadores.empty());
}

TEST(DocumentoPremios, idaYVueltaRestauraLoQueSeLee) {
  const ValoresPremios v = Ejemplo();
  // A fixed time makes the generation date known; day/month/year gives 09/03/2024.
  const QByteArray datos = DocumentoPremiosXML(v, QDateTime(QDate(2024, 3, 9), QTime(18, 5, 0)));
  EXPECT_TRUE(datos.contains("fecha=\"09/03/2024\""));
  EXPECT_TRUE(datos.contains("<NumerosGanadores valor=\"1,7,19,33,40,49\"/>"));
  EXPECT_TRUE(datos.contains("<Complementario valor=\"12\"/>"));
  ComprobarLectura(datos, v);
}

// Qt's DOM writer orders attributes by a hash seeded per process; the
// document has one order whatever the seed, so two saves of the same values
// differ only in date and time.
class SemillaHash {
 public:
  // Records whether the global seed was the fixed one (zero), so the destructor restores the same
  // kind of seed for the tests that follow.
  SemillaHash() : deterministica_(QHashSeed::globalSeed() == 0) {}
  ~SemillaHash() {
    if (deterministica_)
      QHashSeed::setDeterministicGlobalSeed();
    else
      QHashSeed::resetRandomGlobalSeed();
  }
  // Qt 6 takes no forced seed but the fixed one; the others are random.
  static void Vuelta(int vuelta) {
    // Round 0 uses the fixed seed, every later round a fresh random one.
    if (vuelta == 0)
      QHashSeed::setDeterministicGlobalSeed();
    else
      QHashSeed::resetRandomGlobalSeed();
  }

 private:
  bool deterministica_;
};

TEST(DocumentoPremios, atributosEnSuOrdenSeaCualSeaLaSemilla) {
  const QByteArray esperado =
      "<XML>\n"
      " <BASE>\n"
      "  <DatosGeneracionFicheroXML fecha=\"09/03/2024\" hora=\"18:05:00\"/>\n"
      "  <Programa nombre=\"VELTRAMIX\" version=\"" + VERSION_PROGRAMA.toUtf8() + "\"/>\n"
      "  <Sorteos>\n"
      "   <Sorteo anio=\"2023\" numero=\"45\" dia=\"S\">\n"
      "    <NumerosGanadores valor=\"1,7,19,33,40,49\"/>\n"
      "    <Complementario valor=\"12\"/>\n"
      "    <Premios_De6 numeroPremios=\"0\" euros=\"0\"/>\n"
      "    <Premios_De5C numeroPremios=\"1\" euros=\"1.234,56\"/>\n"
      "    <Premios_De5 numeroPremios=\"2\" euros=\"2000\"/>\n"
      "    <Premios_De4 numeroPremios=\"30\" euros=\"60,5\"/>\n"
      "    <Premios_De3 numeroPremios=\"400\" euros=\"8\"/>\n"
      "   </Sorteo>\n"
      "  </Sorteos>\n"
      " </BASE>\n"
      "</XML>\n";
  SemillaHash semilla;
  // Eight rounds under different seeds must all give the exact bytes, attribute order and
  // indentation included.
  for (int vuelta = 0; vuelta < 8; ++vuelta) {
    SemillaHash::Vuelta(vuelta);
    EXPECT_EQ(DocumentoPremiosXML(Ejemplo(), QDateTime(QDate(2024, 3, 9), QTime(18, 5, 0))).toStdString(),
              esperado.toStdString())
        << "vuelta " << vuelta;
  }
}

// Values holding what XML escapes read back as they were; a character XML
// cannot hold at all is written as U+FFFD.
TEST(DocumentoPremios, valoresConCaracteresEspecialesVuelvenIguales) {
  ValoresPremios v = Ejemplo();
  v.anio = QStringLiteral("<a & b>");
  v.numero = QStringLiteral("\"45\" '46'");
  v.dia.clear();
  // Counts carry tab, CR, LF, CR LF and edge spaces. Euros carry markup-like texts, non-BMP text
  // and the control character 1.
  v.cuentas = {QStringLiteral("1\t2"), QStringLiteral("3\r\n4"), QStringLiteral("5\r6"),
               QStringLiteral("7\n8"), QStringLiteral(" 9 ")};
  v.euros = {QStringLiteral("]]>"), QStringLiteral("&amp;"), QStringLiteral("año 1€ \U0001F600"),
             QStringLiteral("&#9;"), QStringLiteral("x") + QChar(1) + QStringLiteral("y")};
  const QByteArray datos = DocumentoPremiosXML(v, QDateTime(QDate(2024, 3, 9), QTime(18, 5, 0)));
  // In attributes <, & and " are escaped, while > and ' are written as they are.
  EXPECT_TRUE(datos.contains("<Sorteo anio=\"&lt;a &amp; b>\" numero=\"&quot;45&quot; '46'\" dia=\"\">"))
      << datos.constData();
  // Whitespace characters go out as character references so that attribute normalization on
  // reading cannot turn them into spaces. ]]> becomes ]]&gt;.
  EXPECT_TRUE(datos.contains("<Premios_De6 numeroPremios=\"1&#x9;2\" euros=\"]]&gt;\"/>")) << datos.constData();
  EXPECT_TRUE(datos.contains("<Premios_De5C numeroPremios=\"3&#xd;&#xa;4\" euros=\"&amp;amp;\"/>"))
      << datos.constData();
  ValoresPremios esperado = v;
  // Only the control character changes on the way back: it reads as U+FFFD.
  esperado.euros[4] = QStringLiteral("x") + QChar(QChar::ReplacementCharacter) + QStringLiteral("y");
  ComprobarLectura(datos, esperado);
}

TEST(DocumentoPremios, lecturasIncompletasOErroneas) {
  ValoresPremios v = Ejemplo();
  QString motivo;
  // No SORTEOS: nothing changes.
  EXPECT_EQ(LeerDocumentoPremios("<XML><BASE><Otro a='1'/></BASE></XML>", v, motivo), LecturaPremios::Bien);
  // With no draws element nothing is read, so anio keeps the sample's value.
  EXPECT_EQ(v.anio, QStringLiteral("2023"));
  // A missing euros attribute: what was read before it stays, the rest keeps its value.
  const QByteArray falta =
      "<XML><BASE><SORTEOS><SORTEO anio='2020' numero='7' dia='L'>"
      "<PREMIOS_DE6 numeroPremios='9' euros='1'/><Premios_De5C numeroPremios='3'/>"
      "</SORTEO></SORTEOS></BASE></XML>";
  // Element names match regardless of case: SORTEOS, PREMIOS_DE6 and Premios_De5C are all read.
  EXPECT_EQ(LeerDocumentoPremios(falta, v, motivo), LecturaPremios::Fallo);
  EXPECT_EQ(v.anio, QStringLiteral("2020"));
  EXPECT_EQ(v.cuentas[0], QStringLiteral("9"));
  // The 5+C count is stored before its missing euros is noticed, while its euros keep the old
  // 1.234,56.
  EXPECT_EQ(v.cuentas[1], QStringLiteral("3"));
  EXPECT_EQ(v.euros[1], QStringLiteral("1.234,56"));
  // The reason names the missing attribute.
  EXPECT_TRUE(motivo.contains(QStringLiteral("euros")));
  // A weekday that is none of the selector's letters fails.
  EXPECT_EQ(LeerDocumentoPremios("<XML><BASE><Sorteos><Sorteo anio='1' numero='1' dia='Q'/>"
                                 "</Sorteos></BASE></XML>", v, motivo),
            LecturaPremios::Fallo);
  // An unclosed document does not parse at all, a result kept apart from Fallo.
  EXPECT_EQ(LeerDocumentoPremios("<XML><BASE>", v, motivo), LecturaPremios::NoParsea);
}

TEST(DocumentoPremios, extensionDelNombreElegido) {
  // The chosen name gets .xml. .txt and .XML are replaced and a bare name gets .xml appended. A
  // dot in a folder name is not an extension, and .backup1 is kept with .xml added after it.
  const std::vector<std::pair<QString, QString>> casos = {
      {QStringLiteral("/tmp/premios.txt"), QStringLiteral("/tmp/premios.xml")},
      {QStringLiteral("/tmp/premios.XML"), QStringLiteral("/tmp/premios.xml")},
      {QStringLiteral("/tmp/premios"), QStringLiteral("/tmp/premios.xml")},
      {QStringLiteral("/tmp/v1.2/premios"), QStringLiteral("/tmp/v1.2/premios.xml")},
      {QStringLiteral("/tmp/premios.backup1"), QStringLiteral("/tmp/premios.backup1.xml")},
  };
  for (const auto& [entrada, salida] : casos) EXPECT_EQ(RutaConExtensionForzada(entrada, QStringLiteral(".xml")), salida) << entrada.toStdString();
}

TEST(DocumentoPremios, guardarYAbrirPorLosDialogos) {
  Almacen almacen;
  prueba::PlataformaFalsa plataforma;
  const QString ruta = QDir(plataforma.carpetaPrograma()).filePath(QStringLiteral("premios.txt"));
  // A queued answer: accepted, choosing ruta. The typed .txt name is saved as .xml, and that path
  // becomes the store's current file.
  plataforma.dialogos.push_back({true, {ruta}, 1});
  ASSERT_TRUE(GuardarPremiosXML(almacen, plataforma, Ejemplo()));
  const QString guardado = QDir(plataforma.carpetaPrograma()).filePath(QStringLiteral("premios.xml"));
  EXPECT_EQ(almacen.rutaFichero, guardado);
  EXPECT_TRUE(QFile::exists(guardado));
  // With nothing saved yet, the dialog proposes Sin guardar.xml.
  EXPECT_EQ(plataforma.peticiones.back().nombrePropuesto, QStringLiteral("Sin guardar.xml"));

  ValoresPremios v;
  plataforma.dialogos.push_back({true, {guardado}, 1});
  EXPECT_TRUE(AbrirPremiosXML(almacen, plataforma, v));
  EXPECT_EQ(v.numero, QStringLiteral("45"));
  EXPECT_TRUE(plataforma.mensajes.empty());

  // A file that does not parse: the message carries the parser's reason and
  // the caller still recomputes.
  const QString roto = QDir(plataforma.carpetaPrograma()).filePath(QStringLiteral("roto.xml"));
  QString error;
  ASSERT_TRUE(EscribirFicheroCompleto(roto, "<XML><BASE>", &error));
  plataforma.dialogos.push_back({true, {roto}, 1});
  // Opening returns true even when parsing fails. The message puts the parser's reason inside the
  // parentheses, and v keeps its earlier values.
  EXPECT_TRUE(AbrirPremiosXML(almacen, plataforma, v));
  ASSERT_EQ(plataforma.mensajes.size(), 1u);
  EXPECT_TRUE(plataforma.ultimoMensaje().startsWith(QStringLiteral("ERROR AL ABRIR EL GRUPO EN XML (")));
  EXPECT_GT(plataforma.ultimoMensaje().size(), QStringLiteral("ERROR AL ABRIR EL GRUPO EN XML ()").size());
  EXPECT_EQ(v.numero, QStringLiteral("45"));

  // Cancel: nothing.
  EXPECT_FALSE(AbrirPremiosXML(almacen, plataforma, v));
  // With no queued answer, opening returns false and adds no message.
  EXPECT_EQ(plataforma.mensajes.size(), 1u);
}

// A document is bounded before it is trusted: size, nesting, and a save that
// meets a full disk.
QByteArray Anidado(int niveles) {
  // n opening tags then n closing ones, giving a well-formed document nested n deep.
  return QByteArray("<a>").repeated(niveles) + QByteArray("</a>").repeated(niveles);
}

struct Entorno {
  Almacen almacen;
  prueba::PlataformaFalsa plataforma;
  // Writes a file into the fake program folder and returns its path; a failed write fails the
  // test.
  QString Fichero(const QString& nombre, const QByteArray& datos) {
    const QString ruta = QDir(plataforma.carpetaPrograma()).filePath(nombre);
    EXPECT_TRUE(EscribirFicheroCompleto(ruta, datos, nullptr));
    return ruta;
  }
  // Queues an accepted dialog answer that picks ruta.
  void Elegir(const QString& ruta) { plataforma.dialogos.push_back({true, {ruta}, 1}); }
};

TEST(DocumentoPremiosAcotado, unDocumentoDemasiadoGrandeOAnidadoSeRechaza) {
  const QByteArray bueno = DocumentoPremiosXML(Ejemplo(), QDateTime(QDate(2024, 3, 9), QTime(18, 5)));
  // devuelve is what AbrirPremiosXML returns. It is false for the padded file (2 << 20 extra
  // spaces), refused as a file. It is true for 65 levels, rejected as a group, like the parse
  // failure above.
  const struct {
    const char* nombre;
    QByteArray datos;
    const char* mensaje;
    bool devuelve;
  } casos[] = {
      // Valid, but padded past what a prize document can hold.
      {"grande", bueno + QByteArray(2 << 20, ' '),
       "ERROR AL ABRIR EL FICHERO EN XML (el fichero es demasiado grande)", false},
      {"anidado", Anidado(65), "ERROR AL ABRIR EL GRUPO EN XML (el documento tiene más de 64 niveles de anidamiento)",
       true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A fresh environment per case, so the last message is that case's own.
    Entorno e;
    e.Elegir(e.Fichero(QStringLiteral("premios.xml"), c.datos));
    ValoresPremios v;
    EXPECT_EQ(AbrirPremiosXML(e.almacen, e.plataforma, v), c.devuelve);
    EXPECT_EQ(e.plataforma.ultimoMensaje(), QString::fromUtf8(c.mensaje));
    // In both cases nothing reaches v.
    EXPECT_TRUE(v.anio.isEmpty());
  }
}

TEST(DocumentoPremiosAcotado, guardarEnDiscoLlenoConservaElDocumentoAnterior) {
  Entorno e;
  const QByteArray anterior = DocumentoPremiosXML(Ejemplo(), QDateTime(QDate(2020, 1, 1), QTime(1, 1)));
  const QString ruta = e.Fichero(QStringLiteral("premios.xml"), anterior);
  e.Elegir(ruta);
  bool guardado = true;
  {
    // The full disk lasts only for this block, so the checks after it can read the folder
    // normally.
    prueba::DiscoLleno lleno(16);
    // If the full-disk condition could not be set up, the save would not meet it and the test
    // would prove nothing.
    ASSERT_TRUE(lleno.activo());
    guardado = GuardarPremiosXML(e.almacen, e.plataforma, Ejemplo());
  }
  EXPECT_FALSE(guardado);
  EXPECT_EQ(e.plataforma.ultimoMensaje(),
            QStringLiteral("ERROR AL GUARDAR EL FICHERO EN XML (el fichero supera el tamaño máximo permitido)"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The earlier document survives byte for byte.
  EXPECT_EQ(f.readAll(), anterior);
  // Counting hidden entries too, only one file is left, so the failed save leaves no partial or
  // temporary file behind.
  EXPECT_EQ(QDir(e.plataforma.carpetaPrograma()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(RespuestaResultadosAcotada, unaRespuestaAnidadaSinFinNoSeAnaliza) {
  PeticionResultados p;
  p.juego = QStringLiteral("BONOLOTO");
  const ResultadosDescargados r =
      LeerRespuestaResultados("<RESULTADOS><BONOLOTO>" + Anidado(100000) + "</BONOLOTO></RESULTADOS>", p);
  EXPECT_EQ(r.fallo, FalloResultados::Analisis);
  EXPECT_EQ(r.descripcion, QStringLiteral("el documento tiene más de 64 niveles de anidamiento"));
}

}  // namespace
}  // namespace vx
