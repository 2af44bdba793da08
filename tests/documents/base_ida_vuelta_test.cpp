/*
 * Round-trip tests of the Base. A store filled by LlenarTodo is written with GenerarXMLBase and
 * read back with LeerBaseXML, with LeerTexto, or through GuardarBaseXML and AbrirBaseXML on a fake
 * platform. EsperarMismosAjustes then compares every kept setting. Saving and opening go through
 * queued dialog answers, and the platform records the messages shown; the tests use these to check
 * the warning about an imported bets file. Other tests check that odd characters in that file
 * name, element names in either letter case and the golden fixture all read back without errors.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "base_pruebas.h"
#include "core/almacen.h"
#include "documents/base_documento.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

using prueba::LeerTexto;
using prueba::MomentoFijo;
using prueba::PrepararNueva;

// Every setting the Base keeps, compared member by member so that a failure
// names the member.
void EsperarMismosAjustes(const Almacen& a, const Almacen& b) {
// Each member is compared with == as a whole, so an array fails as one check, and the stringized
// name is streamed into the failure message.
#define VX_IGUAL(m) EXPECT_TRUE(a.m == b.m) << #m
  VX_IGUAL(tipoJuego);
  VX_IGUAL(maxNumeroJuego);
  VX_IGUAL(numeroMarcado);
  VX_IGUAL(reintegroMarcado);
  VX_IGUAL(tipoReintegro);
  VX_IGUAL(combinacionGanadora);
  VX_IGUAL(complementarioGanador);
  VX_IGUAL(filtroActivo);
  VX_IGUAL(tipoReduccion);
  VX_IGUAL(porcentajeReduccion);
  VX_IGUAL(numApuestasReduccion);
  VX_IGUAL(activarNumeroApuestas);
  VX_IGUAL(apuestasExactas);
  VX_IGUAL(activarCiclos);
  VX_IGUAL(reduccionAleatoria);
  VX_IGUAL(aciertos0124);
  VX_IGUAL(aciertos2549);
  VX_IGUAL(aciertos0109);
  VX_IGUAL(aciertos1019);
  VX_IGUAL(aciertos2029);
  VX_IGUAL(aciertos3039);
  VX_IGUAL(aciertos4049);
  VX_IGUAL(figurasDecenas);
  VX_IGUAL(distancia12Minima);
  VX_IGUAL(distancia12Maxima);
  VX_IGUAL(distancia23Minima);
  VX_IGUAL(distancia23Maxima);
  VX_IGUAL(distancia34Minima);
  VX_IGUAL(distancia34Maxima);
  VX_IGUAL(distancia45Minima);
  VX_IGUAL(distancia45Maxima);
  VX_IGUAL(distancia56Minima);
  VX_IGUAL(distancia56Maxima);
  VX_IGUAL(distancia16Minima);
  VX_IGUAL(distancia16Maxima);
  VX_IGUAL(numerosGRUPOS);
  VX_IGUAL(aciertosGRUPOS);
  VX_IGUAL(posicionesGRUPOS);
  VX_IGUAL(subgruposGRURELACIONADOS);
  VX_IGUAL(condicionesGRURELACIONADOS);
  VX_IGUAL(homologosAcertados);
  VX_IGUAL(paresActivos);
  VX_IGUAL(numerosSeguidos);
  VX_IGUAL(figurasSeguidos);
  VX_IGUAL(sumaMinima);
  VX_IGUAL(sumaMaxima);
  VX_IGUAL(terminadosEn);
  VX_IGUAL(sumaTerminacionesMinimo);
  VX_IGUAL(sumaTerminacionesMaximo);
  VX_IGUAL(figurasTerminaciones);
  VX_IGUAL(numerosPOSICIONES);
  VX_IGUAL(exterioresInterioresActivos);
  VX_IGUAL(superioresInferioresActivos);
  VX_IGUAL(colindantesAcertados);
  VX_IGUAL(aciertosMinimoSORTEOS);
  VX_IGUAL(aciertosMaximoSORTEOS);
  VX_IGUAL(sorteoDesdeAnio);
  VX_IGUAL(sorteoHastaAnio);
  VX_IGUAL(sorteoDesdeNumero);
  VX_IGUAL(sorteoHastaNumero);
  VX_IGUAL(sorteoDIAS);
  VX_IGUAL(aciertosSORTEOSANTERIORES);
  VX_IGUAL(sumaMinimaT1);
  VX_IGUAL(sumaMaximaT1);
  VX_IGUAL(sumaMinimaT2);
  VX_IGUAL(sumaMaximaT2);
  VX_IGUAL(valoracionMinima);
  VX_IGUAL(valoracionMaxima);
  VX_IGUAL(valoracionNumero);
  VX_IGUAL(rangosCR);
  VX_IGUAL(porcentajesApostados);
  VX_IGUAL(porcentajesReales);
  VX_IGUAL(numerosGRUPOSENTRELIMITES);
  VX_IGUAL(aciertosGRUPOSENTRELIMITES);
  VX_IGUAL(aciertosMinimoGRUPOSENTRELIMITES);
  VX_IGUAL(aciertosMaximoGRUPOSENTRELIMITES);
#undef VX_IGUAL
}

// Sets the flag at each given index to 1 and leaves the rest as they are: Marcar(b, {0, 2}) sets
// b[0] and b[2].
void Marcar(Banderas06& b, std::initializer_list<int> conteos) {
  for (int c : conteos) b[c] = 1;
}

// A store with a value other than the default in every family of settings,
// as the settings windows can leave it.
void LlenarTodo(Almacen& a) {
  PrepararNueva(a, 2);  // EURODREAMS: the game comes before the marks
  for (int n : {1, 9, 22, 38, 40}) a.numeroMarcado[n] = 1;
  a.reintegroMarcado[1] = a.reintegroMarcado[5] = 1;
  a.tipoReintegro = 2;
  a.combinacionGanadora = {0, 4, 8, 15, 16, 23, 40};
  a.complementarioGanador = 7;
  // Every even filter row is switched on: 0, 2, 4 and so on below NUM_FILTROS.
  for (int f = 0; f < NUM_FILTROS; f += 2) a.filtroActivo[f] = true;

  Marcar(a.aciertos0124, {0, 2, 3});
  Marcar(a.aciertos2549, {6});
  Marcar(a.aciertos0109, {0});
  Marcar(a.aciertos1019, {1, 2});
  Marcar(a.aciertos2029, {3});
  Marcar(a.aciertos3039, {4, 5, 6});
  Marcar(a.aciertos4049, {0, 1, 2, 3, 4, 5, 6});
  a.figurasDecenas[2] = a.figurasDecenas[10] = 1;
  a.distancia12Minima = 1;  a.distancia12Maxima = 5;
  a.distancia23Minima = 2;  a.distancia23Maxima = 6;
  a.distancia34Minima = 3;  a.distancia34Maxima = 7;
  a.distancia45Minima = 4;  a.distancia45Maxima = 8;
  a.distancia56Minima = 5;  a.distancia56Maxima = 9;
  a.distancia16Minima = 10; a.distancia16Maxima = 44;

  a.numerosGRUPOS[1][1] = a.numerosGRUPOS[1][49] = 1;
  a.aciertosGRUPOS[1][0] = 1;
  a.aciertosGRUPOS[17][3] = a.aciertosGRUPOS[17][4] = 1;  // no numbers: still in use
  // Seven entries: index 0 stays 0 and positions 2, 4 and 6 are on.
  a.posicionesGRUPOS[17] = {0, 0, 1, 0, 1, 0, 1};
  a.numerosGRUPOS[360][25] = 1;
  a.aciertosGRUPOS[360][6] = 1;

  for (int f = 1; f <= 3; ++f) a.subgruposGRURELACIONADOS[f][f * 10] = 1;
  a.condicionesGRURELACIONADOS[2][1] = a.condicionesGRURELACIONADOS[2][2] = 1;
  // Rows 355 and 356 hold subgroups with no conditions, while row 360 has a condition only; both
  // must survive.
  a.subgruposGRURELACIONADOS[355][5] = a.subgruposGRURELACIONADOS[356][6] = 1;
  a.condicionesGRURELACIONADOS[360][0] = 1;

  Marcar(a.homologosAcertados, {1, 6});
  Marcar(a.paresActivos, {0, 3});
  Marcar(a.numerosSeguidos, {2, 5});
  a.figurasSeguidos[1] = a.figurasSeguidos[11] = 1;
  a.sumaMinima[1] = 21;  a.sumaMaxima[1] = 100;
  a.sumaMinima[10] = 200; a.sumaMaxima[10] = 279;
  Marcar(a.terminadosEn[0], {0, 1});
  Marcar(a.terminadosEn[9], {2});
  a.sumaTerminacionesMinimo = 10;
  a.sumaTerminacionesMaximo = 40;
  a.figurasTerminaciones[1] = a.figurasTerminaciones[7] = 1;
  a.numerosPOSICIONES[1][1] = a.numerosPOSICIONES[1][2] = 1;
  a.numerosPOSICIONES[6][49] = 1;
  Marcar(a.exterioresInterioresActivos, {2, 3});
  Marcar(a.superioresInferioresActivos, {1});
  Marcar(a.colindantesAcertados, {0});

  for (int g : {1, 20}) {
    // Group 1 marks 0 and 3, and group 20 marks 0 and 6, so two groups far apart are both written.
    Marcar(a.aciertosSORTEOSANTERIORES[g], {0, g == 1 ? 3 : 6});
    a.sorteoDesdeAnio[g] = 2019;
    a.sorteoDesdeNumero[g] = static_cast<int16_t>(g);
    a.sorteoHastaAnio[g] = 2025;
    a.sorteoHastaNumero[g] = 104;
    a.sorteoDIAS[g] = static_cast<int16_t>(g == 1 ? 7 : 3);
    a.aciertosMinimoSORTEOS[g] = 2;
    // A maximum of 900, far above six, must also come back unchanged.
    a.aciertosMaximoSORTEOS[g] = 900;
  }

  a.sumaMinimaT1[1] = 6;   a.sumaMaximaT1[1] = 30;
  a.sumaMinimaT2[5] = 100; a.sumaMaximaT2[5] = 144;

  a.valoracionMinima[1][1] = 10; a.valoracionMaxima[1][1] = 250;
  a.valoracionMaxima[10][4] = 600;
  // Group 1 gets a value for every number, from 2 for number 1 up to 2 * MAX_NUMERO for the last.
  for (int n = 1; n <= MAX_NUMERO; ++n) a.valoracionNumero[1][n] = static_cast<int16_t>(n * 2);
  a.valoracionNumero[10][49] = 100;

  a.rangosCR[0] = a.rangosCR[55] = a.rangosCR[100] = 1;
  a.porcentajesApostados[1] = 0.001;
  a.porcentajesApostados[49] = 99.99;
  // Fourteen significant digits, within the 15 the writer keeps, so the value reads back equal.
  a.porcentajesReales[25] = 12.345678901234;

  a.numerosGRUPOSENTRELIMITES[2][3] = 1;
  a.aciertosGRUPOSENTRELIMITES[2][1] = 1;
  a.aciertosGRUPOSENTRELIMITES[300][0] = 1;
  a.aciertosMinimoGRUPOSENTRELIMITES = 2;
  a.aciertosMaximoGRUPOSENTRELIMITES = 5;

  a.tipoReduccion = 3;
  // The type and its row are set together, as the reader also switches the row on when it reads a
  // type.
  a.filtroActivo[FILA_REDUCCION] = true;
  a.porcentajeReduccion = 85;
  a.numApuestasReduccion = 123456;
  a.activarNumeroApuestas = 1;
  a.apuestasExactas = 1;
  a.activarCiclos = 0;
  a.reduccionAleatoria = 1;
}

TEST(BaseIdaVuelta, cadaAjusteSobreviveEscrituraYLectura) {
  Almacen a;
  LlenarTodo(a);
  Almacen b;
  // b starts as game 0 and is reset with CrearNuevaBase, so the game recorded by the view can only
  // come from the text.
  PrepararNueva(b, 0);
  prueba::VistaGrabadora vista;
  CrearNuevaBase(b);
  const LecturaBase r = LeerBaseXML(b, GenerarXMLBase(a, MomentoFijo()).toUtf8(), vista);
  EXPECT_EQ(r.errores, QString());
  // The reader reports the game to the view exactly once, with the value 2 taken from the text.
  EXPECT_EQ(vista.juegos, std::vector<int>{2});
  EsperarMismosAjustes(a, b);
  EXPECT_EQ(b.contadorIniciales, 0);  // five marks: C(5, 6) = 0
}

TEST(BaseIdaVuelta, guardarYAbrirDevuelvenLaMismaBaseYElAviso) {
  prueba::PlataformaFalsa plataforma;
  Almacen a;
  LlenarTodo(a);
  a.ficheroImportado = QStringLiteral("/tmp/año & 'mis' apuestas.txt");
  // Cleared so that the save setting it back to true can be seen.
  a.baseGuardada = false;
  const QString ruta = plataforma.carpetaPrograma() + QStringLiteral("/mía.backup");
  // Queues an accepted dialog answer with the path to save to; the name lacks .xml, which
  // GuardarBaseXML appends.
  plataforma.dialogos.push_back({true, {ruta}, 1});
  ASSERT_TRUE(GuardarBaseXML(a, plataforma));
  EXPECT_TRUE(a.baseGuardada);
  EXPECT_EQ(a.nombreBase, QStringLiteral("mía.backup.xml"));
  EXPECT_EQ(plataforma.peticiones.back().titulo, QStringLiteral("Guardar Fichero BASE en XML"));
  // The dialog offers NOMBRE_BASE_NUEVA as the suggested name, and a successful save shows no
  // message.
  EXPECT_EQ(plataforma.peticiones.back().nombrePropuesto, NOMBRE_BASE_NUEVA);
  EXPECT_TRUE(plataforma.mensajes.empty());

  Almacen b;
  PrepararNueva(b);
  b.baseGuardada = false;
  // The open dialog must name the file actually written, with its forced .xml extension.
  plataforma.dialogos.push_back({true, {ruta + QStringLiteral(".xml")}, 1});
  AbrirBaseXML(b, plataforma);
  EsperarMismosAjustes(a, b);
  EXPECT_TRUE(b.baseGuardada);
  EXPECT_EQ(b.nombreBase, QStringLiteral("mía.backup.xml"));
  EXPECT_EQ(b.ficheroImportado, QString());  // the bets themselves are not imported again
  // Every per-filter count is back to SIN_CUENTA after opening.
  for (int f = 0; f < NUM_FILAS_LISTA; ++f) EXPECT_EQ(b.eliminadasPorFiltro[f], SIN_CUENTA);
  ASSERT_EQ(plataforma.mensajes.size(), 1u);
  // The warning repeats the imported path literally, with its ampersand, quotes and accented
  // letter.
  EXPECT_EQ(plataforma.mensajes[0].texto,
            QStringLiteral("AVISO : La Base fue importada desde el fichero en ASCII: (/tmp/año & "
                           "'mis' apuestas.txt)\r\nDebe importarlo de nuevo con la opción 'Desde "
                           "Archivo' si quiere que su Combinación parta de dicho fichero."));
  EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Exclamacion);
}

// An imported file's name may hold any character but "/" and NUL: the Base is
// always saved, and names back what it can hold.
TEST(BaseIdaVuelta, elNombreDelFicheroImportadoNoImpideGuardar) {
  struct Caso {
    QString nombre;
    QString leido;
  };
  const QChar ilegible(QChar::ReplacementCharacter);
  // The first three names come back unchanged, with their line breaks, tab, trailing space and
  // text that looks like XML markup. Control characters, the noncharacter U+FFFE and a lone
  // surrogate each come back as one U+FFFD.
  const Caso casos[] = {
      {QStringLiteral("/tmp/mis\napuestas.txt"), QStringLiteral("/tmp/mis\napuestas.txt")},
      {QStringLiteral("/tmp/a\tb\r.txt "), QStringLiteral("/tmp/a\tb\r.txt ")},
      {QStringLiteral("/tmp/&#10;\"<>]]>.txt"), QStringLiteral("/tmp/&#10;\"<>]]>.txt")},
      {QStringLiteral("/tmp/a") + QChar(1) + QChar(0x1b) + QStringLiteral("b.txt"),
       QStringLiteral("/tmp/a") + ilegible + ilegible + QStringLiteral("b.txt")},
      {QStringLiteral("/tmp/") + QChar(0xfffe) + QChar(0xd800) + QStringLiteral(".txt"),
       QStringLiteral("/tmp/") + ilegible + ilegible + QStringLiteral(".txt")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre.toStdString());
    prueba::PlataformaFalsa plataforma;
    Almacen a;
    PrepararNueva(a);
    a.ficheroImportado = c.nombre;
    const QString ruta = plataforma.carpetaPrograma() + QStringLiteral("/base.xml");
    plataforma.dialogos.push_back({true, {ruta}, 1});
    // On failure, the last message shown is printed to explain it.
    ASSERT_TRUE(GuardarBaseXML(a, plataforma)) << plataforma.ultimoMensaje().toStdString();

    Almacen b;
    PrepararNueva(b);
    plataforma.dialogos.push_back({true, {ruta}, 1});
    AbrirBaseXML(b, plataforma);
    // Each case uses a fresh fake platform, so the single message is this open's warning.
    ASSERT_EQ(plataforma.mensajes.size(), 1u);
    EXPECT_EQ(plataforma.mensajes[0].texto,
              QStringLiteral("AVISO : La Base fue importada desde el fichero en ASCII: (") +
                  c.leido +
                  QStringLiteral(")\r\nDebe importarlo de nuevo con la opción 'Desde Archivo' si "
                                 "quiere que su Combinación parta de dicho fichero."));
  }
}

// Element names in any letter case read alike; attribute names do not.
TEST(BaseIdaVuelta, losNombresDeElementoSeLeenEnCualquierCaja) {
  Almacen a;
  LlenarTodo(a);
  const QString texto = GenerarXMLBase(a, MomentoFijo());
  // Captures an optional slash and the name after each '<', so only element names change and
  // attribute names keep their case.
  static const QRegularExpression nombre(QStringLiteral("<(/?)([A-Za-z_0-9]+)"));
  for (const bool mayusculas : {false, true}) {
    QString cambiado;
    qsizetype desde = 0;
    for (auto it = nombre.globalMatch(texto); it.hasNext();) {
      const auto m = it.next();
      cambiado += texto.mid(desde, m.capturedStart() - desde);
      cambiado += QLatin1Char('<') + m.captured(1) +
                  (mayusculas ? m.captured(2).toUpper() : m.captured(2).toLower());
      desde = m.capturedEnd();
    }
    cambiado += texto.mid(desde);
    // Guards against a pattern that matched nothing, which would let the test pass without
    // changing anything.
    ASSERT_NE(cambiado, texto);
    Almacen b;
    PrepararNueva(b);
    EXPECT_EQ(LeerTexto(b, cambiado).errores, QString()) << mayusculas;
    EsperarMismosAjustes(a, b);
  }
}

TEST(BaseIdaVuelta, elFicheroDoradoSeLeeSinErrores) {
  QFile f(QStringLiteral(VX_FIXTURES "/base_pequena.xml"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  Almacen b;
  PrepararNueva(b);
  const LecturaBase r = LeerTexto(b, QString::fromUtf8(f.readAll()));
  EXPECT_EQ(r.errores, QString());
  // The path's backslashes, ampersand, quotes and angle brackets come back as written.
  EXPECT_EQ(r.ficheroASCII, QStringLiteral("C:\\Apuestas & 'otras'\\<mías>.txt"));
  EXPECT_TRUE(b.filtroActivo[FILA_GRUPOS]);
  EXPECT_TRUE(b.filtroActivo[FILA_COLINDANTES]);
  EXPECT_TRUE(b.filtroActivo[FILA_REDUCCION]);
  EXPECT_FALSE(b.filtroActivo[FILA_ALTOSBAJOS]);
  // The golden store cleared only position 6 of group 5; positions 1 to 5 stay on as by default,
  // and index 0 stays 0.
  EXPECT_EQ(b.posicionesGRUPOS[5], (std::array<uint8_t, 7>{0, 1, 1, 1, 1, 1, 0}));
  // Like the five marks above, the three marks make no combination of six, so the count is 0.
  EXPECT_EQ(b.contadorIniciales, 0);
  EXPECT_EQ(b.numeroMarcado[49], 1);
}

}  // namespace
}  // namespace vx
