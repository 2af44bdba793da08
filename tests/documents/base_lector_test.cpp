/*
 * Reader tests for the Base. Each fragment is wrapped by Documento and Filtro into a minimal
 * document and read with LeerTexto into a freshly prepared store; LineasLog splits the log into
 * lines. The table of bad cases checks that wrong values are skipped, that each section logs at
 * most one line starting with its name, and what the store holds afterwards. Further tests cover
 * reopening a related group that holds an empty subgroup, hostile attribute values across the
 * golden fixture, the open and save dialogs on a fake platform, CrearNuevaBase and the forced .xml
 * extension.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "base_pruebas.h"
#include "core/almacen.h"
#include "core/ficheros.h"
#include "documents/base_documento.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

using prueba::LeerTexto;
using prueba::LineasLog;
using prueba::PrepararNueva;

// Wraps sections in the XML and BASE elements with CRLF line breaks, the same outer lines the
// writer produces.
QString Documento(const QString& secciones) {
  return QStringLiteral("<XML>\r\n<BASE>\r\n") + secciones + QStringLiteral("\r\n</BASE>\r\n</XML>\r\n");
}

// Puts one filter, always inactive, inside a Filtros element; the name is inserted as Latin-1.
QString Filtro(const char* nombre, const QString& cuerpo) {
  return QStringLiteral("<Filtros><Filtro nombre='%1' activado='0'>").arg(QLatin1String(nombre)) +
         cuerpo + QStringLiteral("</Filtro></Filtros>");
}

// One bad-content case: its label, the sections to read, the section expected in the single log
// line, and a check run on the store after the read.
struct CasoMalo {
  const char* caso;
  QString secciones;
  const char* seccion;  // the one section expected in the log; nullptr: no line
  std::function<void(const Almacen&)> comprobar;
};

// Comma-separated integers from desde to hasta inclusive: Lista(1, 3) gives "1,2,3", and desde >
// hasta gives an empty string.
QString Lista(int desde, int hasta) {
  QStringList l;
  for (int i = desde; i <= hasta; ++i) l << QString::number(i);
  return l.join(QLatin1Char(','));
}

// Each kind of bad content is passed over, logged once under its section,
// and changes nothing but what the good parts say.
TEST(BaseLector, elContenidoMaloSeSaltaYSeAnotaUnaVezPorSeccion) {
  // Cases with a null section must log nothing, even though part of their content is ignored: an
  // unknown game id, a homologo of 0 (only 3 is marked), and an unknown filter name.
  const std::vector<CasoMalo> casos = {
      {"juego no numérico", QStringLiteral("<Programa IDtipojuego='x' />"), "TIPOJUEGO",
       [](const Almacen& a) { EXPECT_EQ(a.tipoJuego, QStringLiteral("PRIMITIVA")); }},
      {"juego fuera de la lista", QStringLiteral("<Programa IDtipojuego='3' />"), nullptr,
       [](const Almacen& a) { EXPECT_EQ(a.tipoJuego, QStringLiteral("PRIMITIVA")); }},
      {"número 50", QStringLiteral("<Combinacion><Base_Numeros numeros='3,50,0' /></Combinacion>"),
       "NUMEROS-REINTEGROS",
       [](const Almacen& a) {
         // 3 is marked, 50 is out of range, and 0 marks nothing, so exactly one number is set.
         EXPECT_EQ(a.numeroMarcado[3], 1);
         EXPECT_EQ(std::count(a.numeroMarcado.begin(), a.numeroMarcado.end(), 1), 1);
       }},
      {"reintegros sin numeros",
       QStringLiteral("<Combinacion><Base_Reintegros tipo='1' /></Combinacion>"),
       "NUMEROS-REINTEGROS",
       [](const Almacen& a) {
         // The type is still read although no reintegro list is given.
         EXPECT_EQ(a.tipoReintegro, 1);
         EXPECT_EQ(std::count(a.reintegroMarcado.begin(), a.reintegroMarcado.end(), 1), 0);
       }},
      {"reintegro 10 y tipo 3",
       QStringLiteral("<Combinacion><Base_Reintegros numeros='10,4' tipo='3' /></Combinacion>"),
       "NUMEROS-REINTEGROS",
       [](const Almacen& a) {
         // Type 3 is refused and left at 0; reintegro 10 is dropped while 4 is kept.
         EXPECT_EQ(a.tipoReintegro, 0);
         EXPECT_EQ(a.reintegroMarcado[4], 1);
       }},
      {"ganadora de siete", QStringLiteral("<CombinacionGanadora valor='1,2,3,4,5,6,7' />"),
       "COMBINACION GANADORA",
       [](const Almacen& a) {
         // Desde1 leaves index 0 unused: the first six values are kept and the seventh is dropped.
         EXPECT_EQ(a.combinacionGanadora, (Desde1<uint8_t, 6>{0, 1, 2, 3, 4, 5, 6}));
       }},
      {"ganadora con 300 y 50", QStringLiteral("<CombinacionGanadora valor='1,300,50' />"),
       "COMBINACION GANADORA",
       [](const Almacen& a) {
         // Out-of-range values become 0 in their own place; the kept 1 does not move forward.
         EXPECT_EQ(a.combinacionGanadora, (Desde1<uint8_t, 6>{0, 1, 0, 0, 0, 0, 0}));
       }},
      {"ganadora de EURODREAMS con 45",
       QStringLiteral("<Programa IDtipojuego='2' /><CombinacionGanadora valor='4,45,40' />"),
       "COMBINACION GANADORA",
       [](const Almacen& a) {
         // Under EURODREAMS, set by the Programa element read first, 45 is refused but 40 is kept.
         EXPECT_EQ(a.combinacionGanadora, (Desde1<uint8_t, 6>{0, 4, 0, 40, 0, 0, 0}));
       }},
      {"ganadora sin valor", QStringLiteral("<CombinacionGanadora />"), "COMBINACION GANADORA",
       [](const Almacen& a) { EXPECT_EQ(a.combinacionGanadora[1], 0); }},
      {"complementario 300", QStringLiteral("<Complementario valor='300' />"), "COMPLEMENTARIO",
       [](const Almacen& a) { EXPECT_EQ(a.complementarioGanador, 0); }},
      {"tipo de reducción 9", QStringLiteral("<Reduccion><Tipo valor='9' /></Reduccion>"),
       "REDUCCION",
       [](const Almacen& a) {
         // A refused type leaves the type at 0 and the reduction row off.
         EXPECT_EQ(a.tipoReduccion, 0);
         EXPECT_FALSE(a.filtroActivo[FILA_REDUCCION]);
       }},
      {"bajos con una letra y un 7", Filtro("ALTOSBAJOS", QStringLiteral("<Bajos valores='2,x,4,7' />")),
       "BAJOS Y ALTOS",
       [](const Almacen& a) {
         // 2 and 4 are kept, the letter and the 7 are dropped, and aciertos2549 stays empty.
         EXPECT_EQ(a.aciertos0124, (Banderas06{0, 0, 1, 0, 1, 0, 0}));
         EXPECT_EQ(a.aciertos2549, Banderas06{});
       }},
      {"atributo en otra caja", Filtro("ALTOSBAJOS", QStringLiteral("<Bajos Valores='1' />")),
       "BAJOS Y ALTOS", [](const Almacen& a) { EXPECT_EQ(a.aciertos0124, Banderas06{}); }},
      {"homólogos con 0", Filtro("HOMOLOGOS", QStringLiteral("<HomologosAcertados valores='0,3' />")),
       nullptr,
       [](const Almacen& a) { EXPECT_EQ(a.homologosAcertados, (Banderas06{0, 0, 0, 1, 0, 0, 0})); }},
      {"once figuras de decenas",
       Filtro("DECENAS", QStringLiteral("<FigurasDecenas valores='1,0,1,0,0,0,0,0,0,0,1'/>")),
       "DECENAS",
       [](const Almacen& a) {
         // Values one to ten fill indexes 1 to 10; the eleventh, a 1, is dropped.
         EXPECT_EQ(a.figurasDecenas, (Desde1<uint8_t, 10>{0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
       }},
      {"figuras en blanco", Filtro("DECENAS", QStringLiteral("<FigurasDecenas valores='  '/>")),
       "DECENAS", [](const Almacen&) {}},
      {"intervalo 11 y suma sin guion",
       Filtro("SUMAS", QStringLiteral("<intervalos><intervalo numero='11' suma='1-2'/>"
                                      "<intervalo numero='1' suma='150'/></intervalos>")),
       "SUMAS",
       [](const Almacen& a) {
         // Interval 11 is refused and the second interval's sum has no dash, so both arrays stay
         // all zero.
         EXPECT_EQ(a.sumaMinima, (Desde1<int16_t, INTERVALOS_SUMAS>{}));
         EXPECT_EQ(a.sumaMaxima, (Desde1<int16_t, INTERVALOS_SUMAS>{}));
       }},
      {"suma 150-x",
       Filtro("SUMAS", QStringLiteral("<Intervalos><INTERVALO numero='2' suma='150-x'/></Intervalos>")),
       "SUMAS",
       [](const Almacen& a) {
         // Element names in other letter cases still match; the minimum before the dash is kept
         // and the bad maximum stays 0.
         EXPECT_EQ(a.sumaMinima[2], 150);
         EXPECT_EQ(a.sumaMaxima[2], 0);
       }},
      {"terminación 10", Filtro("TERMINACIONES", QStringLiteral("<TerminadosEn id='10' valores='1' />")),
       "TERMINACIONES",
       [](const Almacen& a) {
         // Ending 10 is refused, so no row of terminadosEn is touched.
         for (const auto& t : a.terminadosEn) EXPECT_EQ(t, Banderas06{});
       }},
      {"suma de terminaciones 1-300",
       Filtro("TERMINACIONES", QStringLiteral("<SumaTerminaciones suma='1-300'/>")),
       "TERMINACIONES",
       [](const Almacen& a) {
         EXPECT_EQ(a.sumaTerminacionesMinimo, 1);
         // The upper bound of 300 is stored as 53, and the change is logged.
         EXPECT_EQ(a.sumaTerminacionesMaximo, 53);
       }},
      {"seguidos 0 y 7", Filtro("SEGUIDOS", QStringLiteral("<NumerosSeguidos valores='0,2,7' />")),
       "SEGUIDOS",
       [](const Almacen& a) { EXPECT_EQ(a.numerosSeguidos, (Banderas06{0, 0, 1, 0, 0, 0, 0})); }},
      {"distancia que no cabe",
       Filtro("DISTANCIAS", QStringLiteral("<Distancia23Maxima valor='40000' />")), "DISTANCIAS",
       [](const Almacen& a) { EXPECT_EQ(a.distancia23Maxima, 0); }},
      {"grupo 361",
       Filtro("GRUPOS", QStringLiteral("<grupo numero='361'><aciertos valores='1' /></grupo>")),
       "GRUPOS DE NUMEROS",
       [](const Almacen& a) {
         // Group 361 is above MAX_GRUPOS, so no group gets hits.
         for (int g = 1; g <= MAX_GRUPOS; ++g) EXPECT_EQ(a.aciertosGRUPOS[g], Banderas06{});
       }},
      {"números con hueco y posiciones de más",
       Filtro("GRUPOS", QStringLiteral("<grupo numero='5'><numeros valores='3,,17,50' />"
                                       "<posiciones valores='0,1,0,1,0,1,0' /></grupo>")),
       "GRUPOS DE NUMEROS",
       [](const Almacen& a) {
         // The empty slot and the 50 are skipped, and only 3 and 17 are marked.
         EXPECT_EQ(a.numerosGRUPOS[5][3], 1);
         EXPECT_EQ(a.numerosGRUPOS[5][17], 1);
         EXPECT_EQ(std::count(a.numerosGRUPOS[5].begin(), a.numerosGRUPOS[5].end(), 1), 2);
         // Positions fill indexes 1 to 6 from the first six values and the seventh is dropped, so
         // 0,1,0,1,0,1,0 becomes 0,0,1,0,1,0,1.
         EXPECT_EQ(a.posicionesGRUPOS[5], (std::array<uint8_t, 7>{0, 0, 1, 0, 1, 0, 1}));
         // Group 6 is not in the text and keeps the default positions.
         EXPECT_EQ(a.posicionesGRUPOS[6], (std::array<uint8_t, 7>{0, 1, 1, 1, 1, 1, 1}));
       }},
      {"siete subgrupos",
       Filtro("GRUPOSRELACIONADOS",
              QStringLiteral("<grupo numero='2'><subgrupos>") +
                  QStringLiteral("<subgrupo numero='1' numeros='4' />").repeated(7) +
                  QStringLiteral("</subgrupos></grupo>")),
       "GRUPOSRELACIONADOS",
       [](const Almacen& a) {
         // Group 2 owns rows 7 to 12: the subgroups fill them in document order, whatever their
         // numero, and the seventh is dropped.
         for (int f = 7; f <= 12; ++f) EXPECT_EQ(a.subgruposGRURELACIONADOS[f][4], 1) << f;
         // Row 13 belongs to the next group and stays empty; the bloque 7 case likewise leaves
         // condition row 13 empty.
         EXPECT_EQ(a.subgruposGRURELACIONADOS[13][4], 0);
       }},
      {"comentario entre subgrupos",
       Filtro("GRUPOSRELACIONADOS",
              QStringLiteral("<grupo numero='2'><subgrupos><!-- nota -->"
                             "<subgrupo numero='9' numeros='4' /></subgrupos></grupo>")),
       "GRUPOSRELACIONADOS",
       [](const Almacen& a) {
         // The one filled subgroup, numbered 9, lands in the group's first row, 7.
         EXPECT_EQ(a.subgruposGRURELACIONADOS[7][4], 1);
         EXPECT_EQ(a.subgruposGRURELACIONADOS[8][4], 0);
       }},
      {"bloque 7",
       Filtro("GRUPOSRELACIONADOS",
              QStringLiteral("<grupo numero='2'><condiciones><aciertos bloque='7' valores='1' />"
                             "</condiciones></grupo>")),
       "GRUPOSRELACIONADOS",
       [](const Almacen& a) { EXPECT_EQ(a.condicionesGRURELACIONADOS[13], Banderas06{}); }},
      {"bola 7", Filtro("POSICIONES", QStringLiteral("<Bola id='7' valores='1' />")), "POSICIONES",
       [](const Almacen&) {}},
      {"límite no numérico",
       Filtro("GRUPOSENTRELIMITES", QStringLiteral("<aciertosMinimoGRUPOSENTRELIMITES valor='x' />")),
       "GRUPOS ENTRE LIMITES",
       [](const Almacen& a) { EXPECT_EQ(a.aciertosMinimoGRUPOSENTRELIMITES, 0); }},
      {"grupo de sorteos 21",
       Filtro("SORTEOSANTERIORES", QStringLiteral("<grupo numero='21'><acertarEN valores='1' /></grupo>")),
       "SORTEOS ANTERIORES", [](const Almacen&) {}},
      {"acierto 7 y sorteo no numérico",
       Filtro("SORTEOSANTERIORES",
              QStringLiteral("<grupo numero='1'><acertarEN valores='1,7' />"
                             "<sorteodesde numero='x' anio='2020'/></grupo>")),
       "SORTEOS ANTERIORES",
       [](const Almacen& a) {
         // Hit 7 is dropped and 1 is kept.
         EXPECT_EQ(a.aciertosSORTEOSANTERIORES[1], (Banderas06{0, 1, 0, 0, 0, 0, 0}));
         // The non-numeric draw number leaves the value at 1, while the year beside it is still
         // read.
         EXPECT_EQ(a.sorteoDesdeNumero[1], 1);
         EXPECT_EQ(a.sorteoDesdeAnio[1], 2020);
       }},
      {"valoraciones: grupo 11",
       Filtro("VALORACIONES", QStringLiteral("<grupo numero='11'><intervalos/></grupo>")),
       "VALORACIONES", [](const Almacen&) {}},
      {"valoraciones: intervalo 5, límite negativo y 50 valores",
       Filtro("VALORACIONES",
              QStringLiteral("<grupo numero='1'><intervalos><intervalo numero='5' valores='1-2'/>"
                             "<intervalo numero='1' valores='-5-10'/></intervalos>"
                             "<valoraciones valores='%1'/></grupo>")
                  .arg(Lista(1, 50))),
       "VALORACIONES",
       [](const Almacen& a) {
         // The negative lower limit is refused, so interval 1 keeps its minimum of 0.
         EXPECT_EQ(a.valoracionMinima[1][1], 0);
         // Only 49 values are taken: number 49 gets 49 and the fiftieth value is dropped.
         EXPECT_EQ(a.valoracionNumero[1][49], 49);
         // The extra value does not spill into group 2.
         EXPECT_EQ(a.valoracionNumero[2][0], 0);
       }},
      {"porcentaje vacío",
       Filtro("COEFICIENTERENTABILIDAD", QStringLiteral("<PorcentajesApostados valores='10.5,,9'/>")),
       "COEFICIENTERENTABILIDAD",
       [](const Almacen& a) {
         EXPECT_EQ(a.porcentajesApostados[1], 10.5);
         // The empty slot keeps its default, and the values on either side are still read in
         // place.
         EXPECT_EQ(a.porcentajesApostados[2], PORCENTAJES_APOSTADOS_DEFECTO[2]);
         EXPECT_EQ(a.porcentajesApostados[3], 9.0);
       }},
      {"rango 101",
       Filtro("COEFICIENTERENTABILIDAD", QStringLiteral("<RangosCR valores='100,101' />")),
       "COEFICIENTERENTABILIDAD", [](const Almacen& a) { EXPECT_EQ(a.rangosCR[100], 1); }},
      {"filtro sin activado",
       QStringLiteral("<Filtros><Filtro nombre='PARESIMPARES'><ParesActivos valores='1' />"
                      "</Filtro></Filtros>"),
       "PARES E IMPARES",
       [](const Almacen& a) {
         // Without activado the row stays off, yet the filter's content is read and one line is
         // logged.
         EXPECT_FALSE(a.filtroActivo[FILA_PARESIMPARES]);
         EXPECT_EQ(a.paresActivos[1], 1);
       }},
      {"filtro desconocido",
       QStringLiteral("<Filtros><Filtro nombre='OTRO' activado='x'/></Filtros>"), nullptr,
       [](const Almacen&) {}},
  };
  for (const CasoMalo& c : casos) {
    SCOPED_TRACE(c.caso);
    Almacen a;
    PrepararNueva(a);
    // Each case reads into its own freshly prepared store, so its check sees only this case's
    // effects.
    const QStringList lineas = LineasLog(LeerTexto(a, Documento(c.secciones)).errores);
    // Expects one line made of the section name, " : " and then a message.
    if (c.seccion) {
      ASSERT_EQ(lineas.size(), 1) << lineas.join(QLatin1Char('|')).toStdString();
      EXPECT_TRUE(lineas[0].startsWith(QLatin1String(c.seccion) + QStringLiteral(" : ")))
          << lineas[0].toStdString();
      // Longer than the prefix, so the message after " : " is not empty.
      EXPECT_GT(lineas[0].size(), static_cast<qsizetype>(strlen(c.seccion) + 3));
    } else {
      EXPECT_TRUE(lineas.isEmpty()) << lineas.join(QLatin1Char('|')).toStdString();
    }
    c.comprobar(a);
  }
}

// A related group whose saved subgroups hold an empty one (written by hand or
// by another program) opens to the same settings after a save and a reopen:
// the filled subgroups stand first from the first opening on, and the
// conditions keep their rows.
TEST(BaseLector, unSubgrupoVacioNoCambiaElFiltroAlGuardarYAbrir) {
  const QString condiciones = QStringLiteral(
      "<condiciones><aciertos bloque='2' valores='1,2' /><aciertos bloque='3' valores='0' />"
      "</condiciones></grupo>");
  // Three forms of an empty first slot: a subgroup with empty numbers, a comment, and a subgroup
  // with no numbers attribute.
  const QString huecos[] = {
      QStringLiteral("<subgrupo numero='7' numeros='' />"),
      QStringLiteral("<!-- sin números -->"),
      QStringLiteral("<subgrupo numero='7' />"),
  };
  for (const QString& hueco : huecos) {
    SCOPED_TRACE(hueco.toStdString());
    // A temporary folder for each form keeps the written file and its copy apart.
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("relacionados.xml"));
    {
      QFile f(ruta);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(Documento(Filtro("GRUPOSRELACIONADOS",
                               QStringLiteral("<grupo numero='2'><subgrupos>") + hueco +
                                   QStringLiteral("<subgrupo numero='8' numeros='1,2,3' />"
                                                  "<subgrupo numero='9' numeros='4,5,6' /></subgrupos>") +
                                   condiciones))
                  .toUtf8());
    }
    prueba::PlataformaFalsa plataforma;
    Almacen abierta;
    PrepararNueva(abierta);
    plataforma.dialogos.push_back({true, {ruta}, 1});
    AbrirBaseXML(abierta, plataforma);
    // The filled subgroups move up: 1,2,3 lands in row 7 and 4,5,6 in row 8, leaving row 9 empty.
    EXPECT_EQ(abierta.subgruposGRURELACIONADOS[7][1], 1);
    EXPECT_EQ(abierta.subgruposGRURELACIONADOS[8][4], 1);
    EXPECT_EQ(abierta.subgruposGRURELACIONADOS[9][4], 0);

    const QString copia = dir.filePath(QStringLiteral("copia.xml"));
    plataforma.dialogos.push_back({true, {copia}, 1});
    // Saving the opened store and opening the copy must give the same rows.
    ASSERT_TRUE(GuardarBaseXML(abierta, plataforma));
    Almacen reabierta;
    PrepararNueva(reabierta);
    plataforma.dialogos.push_back({true, {copia}, 1});
    AbrirBaseXML(reabierta, plataforma);
    EXPECT_TRUE(reabierta.subgruposGRURELACIONADOS == abierta.subgruposGRURELACIONADOS);
    EXPECT_TRUE(reabierta.condicionesGRURELACIONADOS == abierta.condicionesGRURELACIONADOS);
    // Block 2 of group 2 is row 8, with hits 1 and 2 kept.
    EXPECT_EQ(reabierta.condicionesGRURELACIONADOS[8], (Banderas06{0, 1, 1, 0, 0, 0, 0}));
  }
}

// Every attribute of a full document replaced in turn by hostile values:
// the read never fails hard, and each section logs at most one line (the
// reduction one per child).
TEST(BaseLector, valoresHostilesEnCadaAtributoNoRompenLaLectura) {
  QFile f(QStringLiteral(VX_FIXTURES "/base_pequena.xml"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString original = QString::fromUtf8(f.readAll());
  // Captures each single-quoted attribute value.
  static const QRegularExpression atributo(QStringLiteral("='([^']*)'"));
  // Empty, negative, too large, only commas, two dashes, a list of 401 numbers, and a letter.
  const QString hostiles[] = {QString(), QStringLiteral("-1"), QStringLiteral("99999999999"),
                              QStringLiteral(",,,"), QStringLiteral("1-2-3"),
                              QStringLiteral("0,") + Lista(1, 400), QStringLiteral("x")};
  int lecturas = 0;
  for (auto it = atributo.globalMatch(original); it.hasNext();) {
    const auto m = it.next();
    for (const QString& h : hostiles) {
      QString texto = original;
      // Replaces only this one value, so each read tests one attribute with one hostile value.
      texto.replace(m.capturedStart(1), m.capturedLength(1), h);
      Almacen a;
      PrepararNueva(a);
      const QStringList lineas = LineasLog(LeerTexto(a, texto).errores);
      ++lecturas;
      QStringList secciones;
      for (const QString& l : lineas) {
        const QString s = l.section(QStringLiteral(" : "), 0, 0);
        // REDUCCION logs one line per child element, so only it may repeat.
        if (s != QStringLiteral("REDUCCION")) {
          EXPECT_FALSE(secciones.contains(s)) << l.toStdString();
        }
        secciones << s;
      }
    }
  }
  // Guards against the pattern finding too few attributes: with 7 values each, more than 1000
  // reads needs at least 143 attributes.
  EXPECT_GT(lecturas, 1000);
}

TEST(BaseLector, laReduccionAnotaCadaHijoPorSeparado) {
  Almacen a;
  PrepararNueva(a);
  const QStringList lineas = LineasLog(
      LeerTexto(a, Documento(QStringLiteral("<Reduccion><Tipo valor='2' /><Porcentaje valor='x' />"
                                            "<NuApuestas valor='70000' /><Aleatorio/></Reduccion>")))
          .errores);
  // The non-numeric Porcentaje and the valueless Aleatorio each log a line; NuApuestas 70000 is
  // accepted without one.
  ASSERT_EQ(lineas.size(), 2);
  EXPECT_TRUE(lineas[0].startsWith(QStringLiteral("REDUCCION : ")));
  EXPECT_TRUE(lineas[1].startsWith(QStringLiteral("REDUCCION : ")));
  // Tipo 2 both sets the type and switches the reduction row on, while the bad percentage leaves
  // the default of 100.
  EXPECT_EQ(a.tipoReduccion, 2);
  EXPECT_TRUE(a.filtroActivo[FILA_REDUCCION]);
  EXPECT_EQ(a.porcentajeReduccion, 100);
  EXPECT_EQ(a.numApuestasReduccion, 70000);
}

TEST(BaseLector, lasFilasDeGrupoSeEnciendenDespuesDeLeerYLasSimplesAntes) {
  Almacen a;
  PrepararNueva(a);
  // A second element of a group filter rebuilds its row: it ends off.
  const QString texto = Documento(QStringLiteral(
      "<Filtros><Filtro nombre='grupos' activado='1'><grupo numero='5'><aciertos valores='1'/>"
      "</grupo></Filtro><Filtro nombre='GRUPOS' activado='0'/>"
      "<Filtro nombre='sumas' activado=' 1 '/><Filtro nombre='SUMAS' activado='0'/></Filtros>"));
  // Element names match in any letter case ('grupos', 'sumas'), and ' 1 ' with spaces reads as on,
  // all without a log line.
  EXPECT_EQ(LeerTexto(a, texto).errores, QString());
  // The second GRUPOS element leaves the group row off.
  EXPECT_FALSE(a.filtroActivo[FILA_GRUPOS]);
  // The hit read from the first grupos element is kept although the row ends off.
  EXPECT_EQ(a.aciertosGRUPOS[5][1], 1);
  // The later SUMAS element with activado='0' does not switch the row back off.
  EXPECT_TRUE(a.filtroActivo[FILA_SUMAS]);
}

TEST(BaseLector, unFicheroQueNoEsXMLDejaUnaBaseNuevaConSuNombre) {
  prueba::PlataformaFalsa plataforma;
  const QString ruta = plataforma.carpetaPrograma() + QStringLiteral("/roto.xml");
  // Writes bytes that are not XML; the second pass opens a path that does not exist.
  ASSERT_TRUE(EscribirFicheroCompleto(ruta, QByteArray("esto no es XML <BASE>"), nullptr));
  for (const QString& abierta : {ruta, ruta + QStringLiteral(".no-existe")}) {
    Almacen a;
    PrepararNueva(a);
    a.numeroMarcado[7] = 1;
    a.aciertos0124[1] = 1;
    a.baseGuardada = false;
    plataforma.mensajes.clear();
    plataforma.dialogos.push_back({true, {abierta}, 1});
    prueba::VistaGrabadora vista;
    // Both paths end the same way: one critical message, a fresh Base named after the chosen file,
    // the saved flag set, earlier marks cleared and the view refreshed.
    AbrirBaseXML(a, plataforma, &vista);
    ASSERT_EQ(plataforma.mensajes.size(), 1u);
    EXPECT_EQ(plataforma.mensajes[0].texto,
              QStringLiteral("ERRORES detectados al abrir la BASE:\r\n\r\n"
                             "FICHERO : ERROR AL ABRIR EL FICHERO\r\n"));
    EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Critico);
    EXPECT_EQ(a.nombreBase, NombreSinCarpeta(abierta));
    EXPECT_TRUE(a.baseGuardada);
    EXPECT_EQ(a.numeroMarcado[7], 0);
    EXPECT_EQ(a.aciertos0124[1], 0);
    EXPECT_GE(vista.refrescos, 1);
  }
}

TEST(BaseLector, cancelarElDialogoNoCambiaNada) {
  prueba::PlataformaFalsa plataforma;
  Almacen a;
  PrepararNueva(a);
  a.numeroMarcado[7] = 1;
  a.baseGuardada = false;
  a.nombreBase = QStringLiteral("mia.xml");
  // No dialog answer is queued for either call; the test expects both to leave the store as it was
  // and show no message.
  AbrirBaseXML(a, plataforma);
  EXPECT_FALSE(GuardarBaseXML(a, plataforma));
  EXPECT_EQ(a.numeroMarcado[7], 1);
  EXPECT_FALSE(a.baseGuardada);
  EXPECT_EQ(a.nombreBase, QStringLiteral("mia.xml"));
  EXPECT_TRUE(plataforma.mensajes.empty());
  // Both dialogs were still requested, the open one with two file filters.
  ASSERT_EQ(plataforma.peticiones.size(), 2u);
  EXPECT_EQ(plataforma.peticiones[0].titulo, QStringLiteral("Abrir Fichero BASE en XML"));
  ASSERT_EQ(plataforma.peticiones[0].filtros.size(), 2);
  EXPECT_TRUE(plataforma.peticiones[0].filtros[0].startsWith(
      QStringLiteral("Fichero BASE de VELTRAMIX (*.XML")));
}

TEST(BaseLector, conApuestasImportadasSeConservanLasMarcasYNoSeAvisa) {
  Almacen a;
  PrepararNueva(a);
  // With tipoPronostico 2 and an imported file, the read keeps the existing marks, the imported
  // file and the initial count.
  a.tipoPronostico = 2;
  a.numeroMarcado[7] = 1;
  a.ficheroImportado = QStringLiteral("/tmp/apuestas.txt");
  a.contadorIniciales = 99;
  const LecturaBase r = LeerTexto(
      a, Documento(QStringLiteral("<Programa IDtipojuego='0' />"
                                  "<Combinacion><Base_Numeros numeros='1,2' /></Combinacion>"
                                  "<BaseASCII valor='/otro.txt' /><Complementario valor='9' />")));
  EXPECT_EQ(r.errores, QString());
  // BaseASCII is not reported here, so no warning follows.
  EXPECT_EQ(r.ficheroASCII, QString());
  EXPECT_EQ(a.numeroMarcado[7], 1);
  EXPECT_EQ(a.numeroMarcado[1], 0);
  EXPECT_EQ(a.ficheroImportado, QStringLiteral("/tmp/apuestas.txt"));
  EXPECT_EQ(a.contadorIniciales, 99);
  // Settings outside the marks, such as the complementary number, are still read.
  EXPECT_EQ(a.complementarioGanador, 9);
}

TEST(BaseNueva, vuelveAlEstadoInicial) {
  Almacen a;
  PrepararNueva(a);
  a.numeroMarcado[7] = a.reintegroMarcado[3] = 1;
  a.tipoReintegro = 2;
  a.ficheroImportado = QStringLiteral("/x.txt");
  a.filtroActivo.fill(true);
  a.eliminadasPorFiltro.fill(12);
  a.combinacionGanadora[1] = 5;
  a.complementarioGanador = 6;
  a.aciertosMaximoGRUPOSENTRELIMITES = 7;
  a.tipoReduccion = 2;
  a.nombreBase = QStringLiteral("vieja.xml");
  a.baseGuardada = false;
  prueba::VistaGrabadora vista;
  // CrearNuevaBase resets the marks, filter rows and counts, the winning numbers and the reduction
  // type, names the store NOMBRE_BASE_NUEVA, and refreshes the view once.
  CrearNuevaBase(a, &vista);
  EXPECT_EQ(a.numeroMarcado[7], 0);
  EXPECT_EQ(a.reintegroMarcado[3], 0);
  EXPECT_EQ(a.tipoReintegro, 0);
  EXPECT_EQ(a.ficheroImportado, QString());
  for (int f = 0; f < NUM_FILAS_LISTA; ++f) {
    EXPECT_FALSE(a.filtroActivo[f]);
    EXPECT_EQ(a.eliminadasPorFiltro[f], SIN_CUENTA);
  }
  EXPECT_EQ(a.combinacionGanadora[1], 0);
  EXPECT_EQ(a.complementarioGanador, 0);
  // The upper limit returns to 360, not 0.
  EXPECT_EQ(a.aciertosMaximoGRUPOSENTRELIMITES, 360);
  EXPECT_EQ(a.tipoReduccion, 0);
  // The store takes the new-Base name, which the title shows as Sin guardar.xml.
  EXPECT_EQ(a.nombreBase, NOMBRE_BASE_NUEVA);
  EXPECT_EQ(TituloPrincipal(a), QStringLiteral("VELTRAMIX 11.2 - Fichero : Sin guardar.xml"));
  EXPECT_TRUE(a.baseGuardada);
  EXPECT_EQ(vista.refrescos, 1);
  EXPECT_EQ(a.tipoJuego, QStringLiteral("PRIMITIVA"));
}

TEST(BaseGuardar, fuerzaLaExtensionXml) {
  const struct {
    const char* tecleado;
    const char* guardado;
  } casos[] = {
      {"/d/base", "/d/base.xml"},
      {"/d/base.txt", "/d/base.xml"},
      {"/d/base.XML", "/d/base.xml"},
      {"/d/base.backup", "/d/base.backup.xml"},
      {"/d/tools.2/ab", "/d/tools.2/ab.xml"},
      {"C:\\tools.2\\ab", "C:\\tools.2\\ab.xml"},
      {"/d/base.", "/d/base.xml"},
      {"/d/.perfil", "/d/.perfil.xml"},
  };
  // base.txt and base.XML become base.xml, while base.backup gets .xml appended; dots in folder
  // names are ignored with either separator, a trailing dot is dropped, and a name starting with a
  // dot keeps it.
  for (const auto& c : casos)
    EXPECT_EQ(RutaConExtensionForzada(QString::fromUtf8(c.tecleado), QStringLiteral(".xml")),
              QString::fromUtf8(c.guardado))
        << c.tecleado;
}

TEST(BaseGuardar, unaCarpetaQueNoExisteDaElErrorYNoCambiaElEstado) {
  prueba::PlataformaFalsa plataforma;
  Almacen a;
  PrepararNueva(a);
  a.baseGuardada = false;
  plataforma.dialogos.push_back(
      {true, {plataforma.carpetaPrograma() + QStringLiteral("/no/existe/base")}, 1});
  // A folder that does not exist fails the save with one critical message and leaves the saved
  // flag and the name unchanged.
  EXPECT_FALSE(GuardarBaseXML(a, plataforma));
  ASSERT_EQ(plataforma.mensajes.size(), 1u);
  EXPECT_EQ(plataforma.mensajes[0].texto,
            QStringLiteral("ERROR AL GUARDAR EL FICHERO EN XML (la carpeta no existe)"));
  EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Critico);
  EXPECT_FALSE(a.baseGuardada);
  EXPECT_EQ(a.nombreBase, NOMBRE_BASE_NUEVA);
}

TEST(BaseGuardar, reemplazaUnFicheroExistenteEntero) {
  prueba::PlataformaFalsa plataforma;
  const QString ruta = plataforma.carpetaPrograma() + QStringLiteral("/base.xml");
  // A 100000-byte file is written first, so any leftover tail would show after the new document.
  ASSERT_TRUE(EscribirFicheroCompleto(ruta, QByteArray(100000, 'x'), nullptr));
  Almacen a;
  PrepararNueva(a);
  plataforma.dialogos.push_back({true, {ruta}, 1});
  ASSERT_TRUE(GuardarBaseXML(a, plataforma));
  QByteArray datos;
  ASSERT_TRUE(LeerFicheroCompleto(ruta, &datos, nullptr));
  Almacen b;
  PrepararNueva(b);
  EXPECT_EQ(LeerTexto(b, QString::fromUtf8(datos)).errores, QString());
  // The file holds only the new document, from its first bytes to its closing line.
  EXPECT_TRUE(datos.startsWith("<XML>\r\n<BASE>\r\n"));
  EXPECT_TRUE(datos.endsWith("</XML>\r\n"));
}

}  // namespace
}  // namespace vx
