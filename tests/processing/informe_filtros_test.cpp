/*
 * Checks the filter report, either byte for byte against fixture files or line by line against
 * expected slices. The helper escribir writes the report through a fake platform and confirms that
 * only the report's path was opened in the editor and that no message was shown. It then returns
 * the written bytes. The other tests call TextoInformeFiltros directly and split its text on CRLF,
 * so they rely on fixed line positions for the header, the numbers block and the FILTROS heading.
 * Every test starts from AlmacenInicio, so only the fields it sets differ from the start-up state.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "core/almacen.h"
#include "core/informe.h"
#include "processing/informe_filtros.h"
#include "processing/informe_apoyo.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

using prueba::AlmacenInicio;
using prueba::LeerBytes;

// Fixture names are joined to the VX_FIXTURES directory. A fixture that cannot be read comes back
// empty, so the test fails on the byte comparison instead of stopping.
QByteArray golden(const char* nombre) {
  return LeerBytes(QStringLiteral(VX_FIXTURES "/") + QLatin1String(nombre));
}

// Writes the report and returns the file's bytes.
QByteArray escribir(const Almacen& a, prueba::PlataformaFalsa& p) {
  // gtest's ASSERT macros only work in functions returning void, so this helper uses EXPECT. A
  // failed write also shows up as a byte mismatch with the golden file.
  EXPECT_TRUE(InformeFiltros(a, p));
  // Asking RutaInforme for "INFORME" on the same fake platform gives the path InformeFiltros wrote
  // to, so the bytes read back are those of the opened file.
  const QString ruta = RutaInforme(p, QStringLiteral("INFORME"));
  EXPECT_EQ(p.abiertosEnEditor, std::vector<QString>{ruta});
  EXPECT_TRUE(p.mensajes.empty());
  return LeerBytes(ruta);
}

TEST(InformeFiltros, alArrancarSinNadaMarcado) {
  prueba::PlataformaFalsa p;
  EXPECT_EQ(escribir(AlmacenInicio(), p), golden("informe_inicio.txt"));
}

// Ten marked numbers give C(10,6) = 10·9·8·7/24 = 210 combinations. That is why the initial and
// conditioned counters are 210, with no reduction done.
TEST(InformeFiltros, diezMarcadosSinCalcularMuestraLasCombinaciones) {
  Almacen a = AlmacenInicio();
  for (int x = 1; x <= 10; ++x) a.numeroMarcado[x] = 1;
  a.contadorNumeros = 10;
  a.contadorIniciales = 210;
  a.contadorCondicionadas = 210;
  a.contadorReducidas = 0;
  a.distancia16Minima = 5;
  a.distancia16Maxima = 5;
  a.paresActivos[3] = 1;
  a.filtroActivo[FILA_DISTANCIAS] = true;
  a.filtroActivo[FILA_PARESIMPARES] = true;
  prueba::PlataformaFalsa p;
  EXPECT_EQ(escribir(a, p), golden("informe_diez_marcados.txt"));
}

// Every section with settings that show each kind of line: empty lists,
// figure names, group blocks left out, a cell too wide for its column.
TEST(InformeFiltros, todasLasSecciones) {
  Almacen a = AlmacenInicio();
  a.nombreBase = QStringLiteral("mi base.xml");
  for (int x : {7, 27, 49}) a.numeroMarcado[x] = 1;
  a.reintegroMarcado[0] = a.reintegroMarcado[9] = 1;
  a.tipoReintegro = 1;
  a.tipoPronostico = 2;
  a.ficheroImportado = QStringLiteral("/tmp/apuestas.vtx");
  a.numApuestasImportadas = 12;
  // The import brought 12 bets, but the conditioned count is 7 and the reduced count is 0.
  a.contadorCondicionadas = 7;  // marks changed after the import: final counter back at 0
  a.contadorReducidas = 0;
  a.filtroActivo.fill(true);
  a.filtroActivo[FILA_REDUCCION] = true;
  a.tipoReduccion = 2;

  a.aciertos0124[0] = a.aciertos0124[2] = a.aciertos0124[3] = 1;
  a.aciertos0109[1] = 1;
  a.aciertos4049[6] = 1;
  a.figurasDecenas[1] = a.figurasDecenas[10] = 1;
  a.distancia12Minima = 1;
  a.distancia12Maxima = 3;
  a.distancia16Minima = 10;
  a.distancia16Maxima = 48;
  // Group 2 gets numbers 1, 5 and 49 and accepts 1 or 2 hits. Group 5 below has numbers but no
  // accepted count.
  for (int x : {1, 5, 49}) a.numerosGRUPOS[2][x] = 1;
  a.aciertosGRUPOS[2][1] = a.aciertosGRUPOS[2][2] = 1;
  a.numerosGRUPOS[5][3] = 1;  // numbers but no accepted count: left out
  a.aciertosGRUPOS[360][0] = 1;
  a.posicionesGRUPOS[360] = {0, 1, 0, 0, 0, 0, 1};
  a.subgruposGRURELACIONADOS[7][4] = a.subgruposGRURELACIONADOS[7][8] = 1;
  a.subgruposGRURELACIONADOS[8][12] = 1;
  a.condicionesGRURELACIONADOS[7][1] = 1;
  a.condicionesGRURELACIONADOS[9][0] = a.condicionesGRURELACIONADOS[9][2] = 1;
  a.homologosAcertados[0] = a.homologosAcertados[2] = 1;  // 0 is never listed
  a.paresActivos[0] = a.paresActivos[3] = a.paresActivos[6] = 1;
  a.numerosSeguidos[0] = a.numerosSeguidos[1] = a.numerosSeguidos[6] = 1;
  a.figurasSeguidos[11] = 1;
  a.sumaMinima[1] = 21;
  a.sumaMaxima[1] = 100;
  a.sumaMinima[10] = 150;
  a.sumaMaxima[10] = 279;
  a.terminadosEn[0][1] = 1;
  a.terminadosEn[9][0] = a.terminadosEn[9][1] = 1;
  a.figurasTerminaciones[1] = a.figurasTerminaciones[10] = 1;
  for (int x : {1, 2, 3}) a.numerosPOSICIONES[1][x] = 1;
  a.exterioresInterioresActivos[2] = 1;
  a.colindantesAcertados[0] = 1;
  a.aciertosSORTEOSANTERIORES[3][0] = a.aciertosSORTEOSANTERIORES[3][1] = 1;
  a.sorteoDesdeNumero[3] = 5;
  a.sorteoDesdeAnio[3] = 2023;
  a.sorteoHastaNumero[3] = 40;
  a.sorteoHastaAnio[3] = 2024;
  a.sorteoDIAS[3] = 4;
  a.aciertosMinimoSORTEOS[3] = 1;
  a.aciertosMaximoSORTEOS[3] = 3;
  a.sumaMinimaT1[2] = 6;
  a.sumaMaximaT1[2] = 30;
  a.sumaMinimaT2[5] = 100;
  a.sumaMaximaT2[5] = 144;
  a.valoracionMinima[1][1] = 10;
  a.valoracionMaxima[1][1] = 20;
  a.valoracionNumero[1][7] = 7;
  a.valoracionNumero[1][10] = 100;
  a.valoracionNumero[1][40] = 55;
  // Group 2 has no minimum/maximum set, so its number values must not appear in the golden file.
  a.valoracionNumero[2][1] = 50;  // valued but no interval: left out
  a.porcentajesApostados[49] = 0;
  a.porcentajesReales[1] = 7.123456;
  a.rangosCR[0] = a.rangosCR[5] = a.rangosCR[100] = 1;
  a.numerosGRUPOSENTRELIMITES[1][1] = a.numerosGRUPOSENTRELIMITES[1][2] = 1;
  a.aciertosGRUPOSENTRELIMITES[1][1] = 1;
  a.aciertosMinimoGRUPOSENTRELIMITES = 1;
  a.aciertosMaximoGRUPOSENTRELIMITES = 2;

  prueba::PlataformaFalsa p;
  EXPECT_EQ(escribir(a, p), golden("informe_todas_secciones.txt"));
}

// The report ends every line with CRLF, so the split leaves one empty element after the last
// terminator.
QStringList lineas(const QString& texto) { return texto.split(QStringLiteral("\r\n")); }

TEST(InformeFiltros, bloqueDeNumerosDeCadaJuego) {
  Almacen eurodreams = AlmacenInicio();
  eurodreams.tipoJuego = QStringLiteral("EURODREAMS");
  eurodreams.maxNumeroJuego = MAX_NUMERO_EURODREAMS;
  eurodreams.numeroMarcado[1] = eurodreams.numeroMarcado[40] = 1;
  eurodreams.numeroMarcado[45] = 1;  // a stale mark beyond the game is not shown
  eurodreams.reintegroMarcado[5] = 1;
  eurodreams.tipoReintegro = 2;
  // Skipping the first ten lines starts at the EuroDreams grid: eight rows of five covering 1..40,
  // so the stale mark on 45 has no cell. The two trailing empty strings are a blank line and the
  // text after the final CRLF.
  const QStringList e = lineas(TextoInformeFiltros(eurodreams)).mid(10);
  const QStringList esperadoE = {
      QStringLiteral(" 01  --  --  --  -- "), QStringLiteral(" --  --  --  --  -- "),
      QStringLiteral(" --  --  --  --  -- "), QStringLiteral(" --  --  --  --  -- "),
      QStringLiteral(" --  --  --  --  -- "), QStringLiteral(" --  --  --  --  -- "),
      QStringLiteral(" --  --  --  --  -- "), QStringLiteral(" --  --  --  --  40 "),
      QString(),
      QStringLiteral("SUEÑOS (Aleatorios)"), QStringLiteral(" --  --  --  --  05 "),
      QString(), QString()};
  EXPECT_EQ(e, esperadoE);

  // BONOLOTO: no reintegros and no empty line before the filters.
  Almacen bonoloto = AlmacenInicio();
  bonoloto.tipoJuego = QStringLiteral("BONOLOTO");
  bonoloto.filtroActivo[FILA_COLINDANTES] = true;
  // In the BONOLOTO case the grid's last row sits at index 19, FILTROS at 20 and the first section
  // heading at 22. The line at 21 is not checked.
  const QStringList b = lineas(TextoInformeFiltros(bonoloto));
  ASSERT_GE(b.size(), 22);
  EXPECT_EQ(b[19], QStringLiteral(" -- -- -- -- --"));
  EXPECT_EQ(b[20], QStringLiteral("FILTROS"));
  EXPECT_EQ(b.mid(22), (QStringList{QStringLiteral("Filtro COLINDANTES:"),
                                    QStringLiteral("Colindantes acertados: "), QString(),
                                    QString()}));
}

TEST(InformeFiltros, numeroDeApuestasSegunElOrigen) {
  struct Caso {
    int32_t importadas;
    int64_t condicionadas, reducidas;
    const char* linea;
  };
  const Caso casos[] = {
      {0, 210, 0, "Nº de Apuestas     : 210"},
      {0, 13983816, 1500, "Nº de Apuestas     : 1.500"},
      {0, 13983816, 0, "Nº de Apuestas     : 13.983.816"},
      {12, 7, 0, "Nº de Apuestas     : 0"},
      {12, 12, 12, "Nº de Apuestas     : 12"},
  };
  for (const Caso& c : casos) {
    Almacen a = AlmacenInicio();
    a.numApuestasImportadas = c.importadas;
    a.contadorCondicionadas = c.condicionadas;
    a.contadorReducidas = c.reducidas;
    EXPECT_EQ(lineas(TextoInformeFiltros(a))[5], QString::fromUtf8(c.linea));
  }
}

TEST(InformeFiltros, secciones) {
  // Sections whose lines depend on one setting, checked by their lines alone.
  struct Caso {
    const char* nombre;
    int fila;
    void (*preparar)(Almacen&);
    QStringList esperado;  // the section's lines after its heading
  };
  const Caso casos[] = {
      {"dias de los sorteos anteriores", FILA_SORTEOSANTERIORES,
       [](Almacen& a) {
         a.aciertosSORTEOSANTERIORES[1][6] = 1;
         a.aciertosSORTEOSANTERIORES[20][2] = 1;
         a.sorteoDIAS[20] = 7;
       },
       {"GRUPO 1", "Desde el sorteo 1 de 2025 hasta el sorteo 1 de 2025", "En los días : Todos",
        "En Mínimo 0 Sorteos y Máximo 0 Sorteos", "Se han de acertar : 6", "GRUPO 20",
        "Desde el sorteo 1 de 2025 hasta el sorteo 1 de 2025", "En los días : Domingo",
        "En Mínimo 0 Sorteos y Máximo 0 Sorteos", "Se han de acertar : 2", ""}},
      {"grupos sin condicion: solo la cabecera", FILA_GRUPOS,
       [](Almacen& a) { a.numerosGRUPOS[1][1] = 1; }, {}},
      {"grupos entre limites sin grupos: la linea de limites por defecto",
       FILA_GRUPOSENTRELIMITES, [](Almacen&) {}, {"Límites de Grupos Acertados: 0 - 360"}},
      {"un subgrupo vacio delante de otro lleno no lo esconde", FILA_GRUPOSRELACIONADOS,
       [](Almacen& a) {
         a.subgruposGRURELACIONADOS[14][20] = 1;
         a.subgruposGRURELACIONADOS[14][31] = 1;
         // Subgroup 14 has numbers 20 and 31 and condition 18 index 3 is set. The expected lines
         // show subgroup 14 even though the subgroups before it are empty.
         a.condicionesGRURELACIONADOS[18][3] = 1;
       },
       {"GRUPO 3", "Números en Subgrupo 14: 20 31 ", "Aciertos en algún Subgrupo: 3", ""}},
      {"todos los coeficientes", FILA_COEFICIENTERENTABILIDAD,
       [](Almacen& a) { a.rangosCR.fill(1); }, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Almacen a = AlmacenInicio();
    a.filtroActivo[c.fila] = true;
    c.preparar(a);
    QStringList l = lineas(TextoInformeFiltros(a));
    // A section's heading is two lines after FILTROS, and its lines start one line later. If
    // FILTROS is missing, indexOf gives -1 and cabecera 1, so the ASSERT stops that case before
    // slicing.
    const qsizetype cabecera = l.indexOf(QStringLiteral("FILTROS")) + 2;
    ASSERT_GT(cabecera, 2);
    l = l.mid(cabecera + 1);
    l.removeLast();  // the empty text after the last CRLF
    // With all 101 ranges selected, only the last line is compared. Each range v is written as
    // v/10, a comma, then v%10, e.g. 37 → "3,7" and 100 → "10,0".
    if (c.fila == FILA_COEFICIENTERENTABILIDAD) {
      QStringList cr;
      for (int v = 0; v <= 100; ++v)
        cr << QString::number(v / 10) + QLatin1Char(',') + QString::number(v % 10);
      EXPECT_EQ(l.last(), QStringLiteral("CR seleccionados : ") + cr.join(QLatin1Char(' ')));
      continue;
    }
    EXPECT_EQ(l, c.esperado);
  }
}

}  // namespace
}  // namespace vx
