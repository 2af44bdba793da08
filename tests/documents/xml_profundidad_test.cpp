// Documents nested deeper than any the program writes are refused before the
// parser sees them: its time grows with the square of the depth.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>

#include "core/almacen.h"
#include "core/ficheros.h"
#include "documents/base_documento.h"
#include "documents/base_pruebas.h"
#include "documents/base_xml.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

// Wraps dentro in niveles nested elements, e.g. Anidado(2) is "<n a='1'><n a='1'></n></n>".
QByteArray Anidado(int niveles, const QByteArray& dentro = {}) {
  QByteArray t;
  for (int i = 0; i < niveles; ++i) t += "<n a='1'>";
  t += dentro;
  for (int i = 0; i < niveles; ++i) t += "</n>";
  return t;
}

TEST(ProfundidadXML, seCuentaSinConfundirseConLoQueNoSonElementos) {
  const struct {
    const char* nombre;
    QByteArray texto;
    int profundidad;
  } casos[] = {
      {"hermanos", "<a><b/><b></b><b x='1'/></a>", 2},
      {"comentario", "<a><!-- <b><c><d> --></a>", 1},
      {"cdata", "<a><![CDATA[<b><c><d>]]></a>", 1},
      {"instruccion", "<?xml version='1.0'?><a><?pi <b><c>?></a>", 1},
      {"declaracion", "<!DOCTYPE a [<!ELEMENT a ANY>]><a/>", 1},
      {"atributos con >", "<a t='x>y' u=\"/>\"><b/></a>", 2},
      {"base real", [] {
         QFile f(QStringLiteral(VX_FIXTURES "/base_pequena.xml"));
         return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
       }(), 7},
      {"anidado", Anidado(70), 70},
  };
  // Only element levels count: comments, CDATA, processing instructions, DOCTYPE and a '>' inside
  // attribute values add nothing.
  for (const auto& c : casos) EXPECT_EQ(ProfundidadXML(c.texto, 1000), c.profundidad) << c.nombre;
  // Counting stops one level past the limit, so 100000 levels checked against 64 report 65.
  EXPECT_EQ(ProfundidadXML(Anidado(100000), 64), 65);  // stops once past the limit
}

TEST(ProfundidadXML, elLimiteSeAplicaAntesDeAnalizar) {
  QDomDocument d;
  QString error;
  // PROFUNDIDAD_MAXIMA_XML levels load and one more is refused, and the message shows that limit
  // to be 64.
  EXPECT_TRUE(CargarDocumentoXML(Anidado(PROFUNDIDAD_MAXIMA_XML), d, &error)) << error.toStdString();
  EXPECT_FALSE(CargarDocumentoXML(Anidado(PROFUNDIDAD_MAXIMA_XML + 1), d, &error));
  // The refused load leaves the document empty.
  EXPECT_TRUE(d.isNull() || !d.hasChildNodes());
  EXPECT_EQ(error, QStringLiteral("el documento tiene más de 64 niveles de anidamiento"));
  // A UTF-16 document is counted on its text, not its bytes.
  const QString texto = QString::fromLatin1(Anidado(3));
  // FF FE is the UTF-16 little-endian byte order mark, and the text's 16-bit units follow it.
  QByteArray utf16("\xFF\xFE", 2);
  utf16.append(reinterpret_cast<const char*>(texto.utf16()), texto.size() * 2);
  EXPECT_EQ(ProfundidadXML(utf16, 64), 3);
}

TEST(ProfundidadXML, unaBaseAnidadaSinFinSeRechazaConElMensajeDeAbrir) {
  prueba::PlataformaFalsa plataforma;
  const QString ruta = plataforma.carpetaPrograma() + QStringLiteral("/anidada.xml");
  ASSERT_TRUE(EscribirFicheroCompleto(
      ruta, "<XML><BASE>" + Anidado(100000, "<Complementario valor='7' />") + "</BASE></XML>", nullptr));
  Almacen a;
  prueba::PrepararNueva(a);
  plataforma.dialogos.push_back({true, {ruta}, 1});
  AbrirBaseXML(a, plataforma);
  // One message only: the opening error, not one per level.
  ASSERT_EQ(plataforma.mensajes.size(), 1u);
  EXPECT_EQ(plataforma.mensajes[0].texto,
            QStringLiteral("ERRORES detectados al abrir la BASE:\r\n\r\n"
                           "FICHERO : ERROR AL ABRIR EL FICHERO\r\n"));
}

}  // namespace
}  // namespace vx
