/*
 * Tests the XML writer of the Base. GenerarXMLBase turns a filled Almacen and a fixed moment into
 * text. That text is compared byte for byte with a golden fixture, compared with a second write
 * made at another moment, parsed with CargarDocumentoXML to check the order of the filter
 * elements, and read back under a Spanish default locale. LlenarAlmacenDorado is the only source
 * of the golden store, so it and the fixture base_pequena.xml must change together.
 */
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>

#include "base_pruebas.h"
#include "core/almacen.h"
#include "documents/base_documento.h"
#include "documents/base_xml.h"

namespace vx {
namespace {

using prueba::MomentoFijo;
using prueba::PrepararNueva;

// The store of the golden file: a few marks, an imported path that needs
// entities, one simple and one group filter, a reduction level.
void LlenarAlmacenDorado(Almacen& a) {
  // Prepares a fresh store first; each assignment below only overrides a default, so the golden
  // text also records every default left in place.
  PrepararNueva(a);
  a.numeroMarcado[3] = a.numeroMarcado[17] = a.numeroMarcado[49] = 1;
  a.reintegroMarcado[5] = 1;
  a.tipoReintegro = 1;
  a.ficheroImportado = QStringLiteral("C:\\Apuestas & 'otras'\\<mías>.txt");
  a.filtroActivo[FILA_COLINDANTES] = true;
  a.colindantesAcertados[0] = a.colindantesAcertados[1] = 1;
  a.filtroActivo[FILA_GRUPOS] = true;
  a.numerosGRUPOS[5][1] = a.numerosGRUPOS[5][2] = 1;
  a.aciertosGRUPOS[5][2] = 1;
  a.posicionesGRUPOS[5][6] = 0;
  a.subgruposGRURELACIONADOS[7][10] = a.subgruposGRURELACIONADOS[7][20] = 1;
  a.subgruposGRURELACIONADOS[8][30] = 1;
  a.condicionesGRURELACIONADOS[7][1] = 1;
  a.condicionesGRURELACIONADOS[9][0] = a.condicionesGRURELACIONADOS[9][6] = 1;
  a.aciertosSORTEOSANTERIORES[3][0] = a.aciertosSORTEOSANTERIORES[3][2] = 1;
  a.sorteoDesdeAnio[3] = 2024;
  a.sorteoDesdeNumero[3] = 12;
  a.sorteoHastaAnio[3] = 2025;
  a.sorteoHastaNumero[3] = 104;
  a.sorteoDIAS[3] = 4;
  a.aciertosMinimoSORTEOS[3] = 1;
  a.aciertosMaximoSORTEOS[3] = 15;
  a.valoracionMinima[2][3] = 40;
  a.valoracionMaxima[2][3] = 90;
  a.valoracionNumero[2][1] = 100;
  a.valoracionNumero[2][49] = 7;
  a.rangosCR[0] = a.rangosCR[99] = 1;
  a.porcentajesApostados[2] = 0.1;
  a.numerosGRUPOSENTRELIMITES[360][40] = 1;
  a.aciertosGRUPOSENTRELIMITES[360][6] = 1;
  // A negative minimum, so the fixture also pins down how a value below zero is written.
  a.aciertosMinimoGRUPOSENTRELIMITES = -1;
  a.tipoReduccion = 2;
  a.filtroActivo[FILA_REDUCCION] = true;
}

TEST(BaseEscritor, coincideConElFicheroDorado) {
  Almacen a;
  LlenarAlmacenDorado(a);
  QFile f(QStringLiteral(VX_FIXTURES "/base_pequena.xml"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray esperado = f.readAll();
  // MomentoFijo keeps the date and time line stable so the comparison can be exact; the text is
  // encoded as UTF-8 because the fixture is read as raw bytes.
  const QByteArray escrito = GenerarXMLBase(a, MomentoFijo()).toUtf8();
  EXPECT_EQ(escrito.toStdString(), esperado.toStdString());
}

TEST(BaseEscritor, dosEscriturasSoloDifierenEnFechaYHora) {
  Almacen a;
  LlenarAlmacenDorado(a);
  const QString uno = GenerarXMLBase(a, MomentoFijo());
  // Forty days and 3700 seconds later changes both the date and the time of day.
  const QString dos = GenerarXMLBase(a, MomentoFijo().addDays(40).addSecs(3700));
  const QStringList l1 = uno.split(QStringLiteral("\r\n"));
  const QStringList l2 = dos.split(QStringLiteral("\r\n"));
  ASSERT_EQ(l1.size(), l2.size());
  // Index 2 is the third CRLF-separated line, the only one the moment of writing may change; every
  // other line must match.
  for (int i = 0; i < l1.size(); ++i)
    if (i != 2) { EXPECT_EQ(l1[i], l2[i]) << "línea " << i; }
  EXPECT_NE(l1[2], l2[2]);
}

TEST(BaseEscritor, escribeLosDiecinueveFiltrosEnOrdenYCadaLineaTerminaEnCRLF) {
  Almacen a;
  PrepararNueva(a, 2);
  const QString texto = GenerarXMLBase(a, MomentoFijo());
  ASSERT_TRUE(texto.endsWith(QStringLiteral("</XML>\r\n")));
  // Matches any LF not preceded by CR, so every line break must be CRLF.
  EXPECT_FALSE(texto.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
  EXPECT_TRUE(texto.contains(QStringLiteral("IDtipojuego='2' tipojuego='EURODREAMS'")));

  QDomDocument d;
  ASSERT_TRUE(CargarDocumentoXML(texto.toUtf8(), d, nullptr));
  const QDomNodeList filtros = d.elementsByTagName(QStringLiteral("Filtro"));
  const char* orden[] = {"ALTOSBAJOS", "DECENAS", "DISTANCIAS", "GRUPOS", "GRUPOSRELACIONADOS",
                         "HOMOLOGOS", "PARESIMPARES", "SEGUIDOS", "SUMAS", "TERMINACIONES",
                         "POSICIONES", "EXTERIORESINTERIORES", "SUPERIORESINFERIORES",
                         "COLINDANTES", "SORTEOSANTERIORES", "SUMASPORTRIOS", "VALORACIONES",
                         "COEFICIENTERENTABILIDAD", "GRUPOSENTRELIMITES"};
  // The Filtro elements must be exactly these 19 names in this order, each written inactive on a
  // fresh store.
  ASSERT_EQ(filtros.size(), 19);
  for (int i = 0; i < 19; ++i) {
    const QDomElement e = filtros.at(i).toElement();
    EXPECT_EQ(e.attribute(QStringLiteral("nombre")), QLatin1String(orden[i]));
    EXPECT_EQ(e.attribute(QStringLiteral("activado")), QStringLiteral("0"));
  }
  // Defaults: no group written, the percentages and an empty RangosCR.
  EXPECT_TRUE(texto.contains(QStringLiteral(
      "<Filtro nombre='SORTEOSANTERIORES' activado='0'>\r\n</Filtro>\r\n")));
  EXPECT_TRUE(texto.contains(QStringLiteral("<PorcentajesApostados valores='12.6,11.87,14.59,")));
  // Percentages are written without trailing zeros: a whole value appears as 11, not 11.0 or
  // 11.00.
  EXPECT_TRUE(texto.contains(QStringLiteral(",11.53,11,11.34,")));
  EXPECT_TRUE(texto.contains(QStringLiteral("<RangosCR valores='' />")));
  EXPECT_TRUE(texto.contains(QStringLiteral("<CombinacionGanadora valor='0,0,0,0,0,0' />")));
  EXPECT_TRUE(texto.contains(QStringLiteral("<Tipo descripcion='-' valor='0' />")));
}

TEST(BaseEscritor, losDecimalesNoDependenDelIdiomaDelSistema) {
  // Keeps the default locale before switching to Spanish, whose decimal separator is a comma; it
  // is restored before the checks so later tests see the old default.
  const QLocale anterior;
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  Almacen a;
  PrepararNueva(a);
  a.porcentajesReales[1] = 1.0 / 3.0;
  const QString texto = GenerarXMLBase(a, MomentoFijo());
  Almacen b;
  PrepararNueva(b);
  const LecturaBase r = prueba::LeerTexto(b, texto);
  QLocale::setDefault(anterior);
  // One third is written with a dot and 15 significant digits whatever the locale.
  EXPECT_TRUE(texto.contains(QStringLiteral("<PorcentajesReales valores='0.333333333333333,12.25,")));
  EXPECT_EQ(r.errores, QString());
  // The value read back is the 15-digit number, not exactly one third, so it is compared with the
  // written digits.
  EXPECT_DOUBLE_EQ(b.porcentajesReales[1], 0.333333333333333);
  EXPECT_EQ(b.porcentajesApostados, a.porcentajesApostados);
}

}  // namespace
}  // namespace vx
