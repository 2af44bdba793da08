/*
 * Drives the prize calculator, the multi-file scrutiny and the statistical scrutiny dialogs
 * through their public handlers, as a user would. They run on a fake desktop platform that records
 * messages, file-dialog answers, yes/no replies and files opened in an editor. Each test builds an
 * Entorno holding the store and that platform, writes its input files into the platform's program
 * folder, queues the answers the window will consume, then calls handlers in user order and checks
 * box texts, messages and reports. Downloads stay in the process: Respuesta turns a fixed XML
 * reply into the download callback the windows take. PlataformaConBombeo lets a test act from
 * inside a long run each time the window pumps events.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QFrame>
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <functional>
#include <QFile>

#include "core/almacen.h"
#include "core/ficheros.h"
#include "gui/results/frmCalculadoraPremios.h"
#include "gui/results/frmMultiEscrutinioEstadistico.h"
#include "gui/main/frmPrincipal.h"
#include "gui/results/frmMultiEscrutinioMenu.h"
#include "gui/results/frmMultiEscrutinioMultiFichero.h"
#include "gui/accesible_apoyo.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

// Two draws with their combinations. The second draw's CAT6 prize and winners are empty and its
// amounts use a decimal comma, so the tests also see how blanks and Spanish decimals are read. The
// statistical listing prints the first seven numbers of each combination.
const QByteArray kRespuesta = R"(<?xml version="1.0"?>
<RESULTADOS><PRIMITIVA>
<COMBINACIONES>
<COMBINACION numeros="1,2,3,4,5,6,9,0" anio="2023" sorteo="1" dia="L"/>
<COMBINACION numeros="10,20,30,40,45,49,1,3" anio="2023" sorteo="2" dia="J"/>
</COMBINACIONES>
<SORTEOS>
<SORTEO anio="2023" sorteo="1" dia="L" fecha="02/01/2023" recaudacion="1000,5" bote="0">
<ESCRUTINIO><CAT6 premio="100000" acertantes="1"/><CAT5C premio="5000" acertantes="2"/>
<CAT5 premio="1000" acertantes="3"/><CAT4 premio="50" acertantes="40"/><CAT3 premio="8" acertantes="500"/></ESCRUTINIO>
</SORTEO>
<SORTEO anio="2023" sorteo="2" dia="J" fecha="05/01/2023" recaudacion="2000" bote="3,5">
<ESCRUTINIO><CAT6 premio="" acertantes=""/><CAT5C premio="6000" acertantes="1"/>
<CAT5 premio="1100" acertantes="4"/><CAT4 premio="55,5" acertantes="41"/><CAT3 premio="9" acertantes="501"/></ESCRUTINIO>
</SORTEO>
</SORTEOS></PRIMITIVA></RESULTADOS>)";

// Parses xml for whatever request the window makes. When pedido is given, every call overwrites it
// with the address that request would have used, so tests can check its query string, for example
// the combinaciones=0 part.
DescargaResultados Respuesta(QByteArray xml, QString* pedido = nullptr) {
  // xml is copied into the lambda but pedido is kept as a pointer, so the string it points to must
  // outlive every window given this callback.
  return [xml, pedido](const PeticionResultados& p) {
    if (pedido) *pedido = DireccionResultados(QStringLiteral("https://x"), p.juego, p.sinCombinaciones);
    return LeerRespuestaResultados(xml, p);
  };
}

// Per-test setup: a store set to the PRIMITIVA game, and a fake platform whose program folder
// receives the test's files and whose queues answer the windows' dialogs and questions.
struct Entorno {
  Almacen almacen;
  prueba::PlataformaFalsa plataforma;
  Entorno() {
    almacen.tipoJuego = QStringLiteral("PRIMITIVA");
    almacen.maxNumeroJuego = MAX_NUMERO;
  }
  // Returns the full path under the fake program folder. A failed write is recorded as a non-fatal
  // failure and the path is still returned, so the test goes on and fails later on the missing
  // file.
  QString Fichero(const QString& nombre, const QByteArray& datos) {
    const QString ruta = QDir(plataforma.carpetaPrograma()).filePath(nombre);
    QString error;
    EXPECT_TRUE(EscribirFicheroCompleto(ruta, datos, &error));
    return ruta;
  }
  // Queues an accepted file-dialog answer that selects ruta alone, for the next handler that asks
  // for a file.
  void Elegir(const QString& ruta) { plataforma.dialogos.push_back({true, {ruta}, 1}); }
  // Reads a report back as the editor would show it. A read failure is non-fatal and yields an
  // empty array.
  QByteArray Leer(const QString& ruta) {
    QByteArray d;
    QString error;
    EXPECT_TRUE(LeerFicheroCompleto(ruta, &d, &error));
    return d;
  }
};

// Scrutiny handed to the calculator: 10 bets, winners 1 to 6 with complementary 9, and a count of
// 4 in the fifth slot, which the calculator shows as the bets with 3 hits. With 9 euros per 3-hit
// prize this gives the 36,00 totals checked below.
DatosEscrutinio Escrutinio() {
  DatosEscrutinio d;
  d.cuentas = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
               QStringLiteral("4")};
  d.apuestasATratar = 10;
  d.numerosGanadores = {1, 2, 3, 4, 5, 6};
  d.complementario = 9;
  return d;
}

// A screen reader names every box by the caption beside it, in Spanish.
TEST(VentanaCalculadoraPremios, lasCajasSeOyenPorSuRotulo) {
  Entorno e;
  frmCalculadoraPremios v(e.almacen, e.plataforma, Escrutinio(), Respuesta(kRespuesta));
  // Every line edit, not only the ones spot-checked below, must get a non-empty spoken name that
  // is not its txt-prefixed object name.
  for (QLineEdit* caja : v.findChildren<QLineEdit*>()) {
    const QString oido = prueba::NombreAccesible(caja);
    EXPECT_FALSE(oido.isEmpty()) << caja->objectName().toStdString();
    EXPECT_FALSE(oido.startsWith(QStringLiteral("txt"))) << oido.toStdString();
  }
  // Array boxes run by category: index 0 is 6 hits, 1 is 5+C, 3 is 4 hits and 4 is 3 hits.
  const std::pair<QLineEdit*, const char*> casos[] = {
      {v.txtCalculadoraPremios[0], "Aciertos de 6"},
      {v.txtCalculadoraEuros[4], "Premios de 3"},
      {v.txtSorteoAciertos[1], "Acertantes de 5+C"},
      {v.txtSorteoPremios[3], "Premios del sorteo de 4"},
      {v.txtPremiosTOTAL, "Total de premios"},
      {v.txtAnio, "Año del sorteo"},
      {v.txtRecaudacion, "Recaudación"},
      {v.txtBote, "Fondo de Bote"},
  };
  for (const auto& [caja, nombre] : casos)
    EXPECT_EQ(prueba::NombreAccesible(caja).toStdString(), nombre);
}

// Same rule for the statistical window, whose boxes have no list of expected names here.
TEST(VentanaMultiEscrutinioEstadistico, lasCajasSeOyenPorSuRotulo) {
  Entorno e;
  frmMultiEscrutinioEstadistico v(e.almacen, e.plataforma, Respuesta(kRespuesta));
  for (QLineEdit* caja : v.findChildren<QLineEdit*>()) {
    const QString oido = prueba::NombreAccesible(caja);
    EXPECT_FALSE(oido.isEmpty()) << caja->objectName().toStdString();
    EXPECT_FALSE(oido.startsWith(QStringLiteral("txt"))) << oido.toStdString();
  }
}

// On opening, the calculator takes the scrutiny's 4 into the 3-hit box, the current year and a
// two-digit day, and shows zero totals.
TEST(VentanaCalculadoraPremios, totalesAlSalirDeLasCajasYReinicio) {
  Entorno e;
  frmCalculadoraPremios v(e.almacen, e.plataforma, Escrutinio(), Respuesta(kRespuesta));
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Calculadora de Premios : PRIMITIVA"));
  EXPECT_EQ(v.txtCalculadoraPremios[4]->text(), QStringLiteral("4"));
  EXPECT_EQ(v.txtAnio->text(), QDate::currentDate().toString(QStringLiteral("yyyy")));
  EXPECT_EQ(v.txtDia->text().size(), 2);
  EXPECT_EQ(v.txtPremiosTOTAL->text(), QStringLiteral("0,00"));
  EXPECT_EQ(v.txtPorcentajeTOTAL->text(), QStringLiteral("0%"));

  v.txtCalculadoraEuros[4]->setText(QStringLiteral("2,5"));
  EXPECT_EQ(v.txtPremiosTOTAL->text(), QStringLiteral("0,00"));  // typing alone does not recompute
  // Emitting editingFinished is what leaving the box does. The recompute multiplies the 4 bets
  // with 3 hits by 2,5 into 10,00, which against the 10 bets reads 100%, shown in green (0,128,0).
  emit v.txtCalculadoraEuros[4]->editingFinished();
  EXPECT_EQ(v.txtPremiosTOTAL->text(), QStringLiteral("10,00"));
  EXPECT_EQ(v.txtPorcentajeTOTAL->text(), QStringLiteral("100%"));
  EXPECT_TRUE(v.porcentajeVerde());
  EXPECT_EQ(v.txtPorcentajeTOTAL->palette().color(QPalette::Text), QColor(0, 128, 0));

  v.txtNumeroSorteo->setText(QStringLiteral("77"));
  // Reset clears the calculator counts and the green mark, but keeps the draw number the user
  // typed.
  v.cmdIniCalculadoraPremios_Click();
  EXPECT_EQ(v.txtCalculadoraPremios[4]->text(), QStringLiteral("0"));
  EXPECT_EQ(v.txtNumeroSorteo->text(), QStringLiteral("77"));
  EXPECT_FALSE(v.porcentajeVerde());

  v.show();
  EXPECT_FALSE(v.close());  // the close box is refused
  // Volver is the way out that hides the window.
  v.imgVolver_Click();
  EXPECT_FALSE(v.isVisible());
}

// The date typed picks the second draw of the reply. The request asks for draws without
// combinations.
TEST(VentanaCalculadoraPremios, consultaPorFecha) {
  Entorno e;
  QString pedido;
  frmCalculadoraPremios v(e.almacen, e.plataforma, Escrutinio(), Respuesta(kRespuesta, &pedido));
  v.txtDia->setText(QStringLiteral("05"));
  v.txtMes->setText(QStringLiteral("01"));
  v.txtAnio->setText(QStringLiteral("2023"));
  v.cmdConsultarSorteo_Click();
  EXPECT_TRUE(e.plataforma.mensajes.empty()) << e.plataforma.ultimoMensaje().toStdString();
  EXPECT_TRUE(pedido.endsWith(QStringLiteral("&combinaciones=0&juego=PRIMITIVA")));
  EXPECT_EQ(v.txtNumeroSorteo->text(), QStringLiteral("2"));
  EXPECT_EQ(v.cboDia->currentText(), QStringLiteral("J"));
  EXPECT_EQ(v.txtBote->text(), QStringLiteral("3,5"));
  // The empty CAT6 prize shows as 0. The draw's 9-euro prize for 3 hits is also copied into the
  // calculator's euros box.
  EXPECT_EQ(v.txtSorteoPremios[0]->text(), QStringLiteral("0"));
  EXPECT_EQ(v.txtSorteoAciertos[3]->text(), QStringLiteral("41"));
  EXPECT_EQ(v.txtCalculadoraEuros[4]->text(), QStringLiteral("9"));
  // The scrutiny's counts stay: 4 bets of 3 at 9 euros.
  EXPECT_EQ(v.txtPremiosTOTAL->text(), QStringLiteral("36,00"));
  // The window and the button are enabled again once the query ends.
  EXPECT_TRUE(v.isEnabled() && v.cmdConsultarSorteo->isEnabled());

  // Not found: the boxes keep what they show.
  v.txtDia->setText(QStringLiteral("5"));
  // A one-digit day matches no draw date in the reply, so the error is raised and the previous
  // draw stays on screen.
  v.cmdConsultarSorteo_Click();
  EXPECT_EQ(e.plataforma.ultimoMensaje(), QStringLiteral("ERROR: SORTEO NO ENCONTRADO"));
  EXPECT_EQ(v.txtNumeroSorteo->text(), QStringLiteral("2"));

  // An impossible date resets the downloaded draw.
  v.txtDia->setText(QStringLiteral("31"));
  v.txtMes->setText(QStringLiteral("02"));
  v.cmdConsultarSorteo_Click();
  EXPECT_EQ(e.plataforma.ultimoMensaje(), QStringLiteral("ERROR: FECHA DE SORTEO INCORRECTA"));
  // The draw number drops to 0, while the euros already copied and the two downloaded draws
  // remain.
  EXPECT_EQ(v.txtNumeroSorteo->text(), QStringLiteral("0"));
  EXPECT_EQ(v.txtCalculadoraEuros[4]->text(), QStringLiteral("9"));
  EXPECT_EQ(v.sorteos().size(), 2u);

  // A reply that does not parse: one message; the draw list stays.
  frmCalculadoraPremios roto(e.almacen, e.plataforma, Escrutinio(), Respuesta("<html><body>error"));
  const size_t antes = e.plataforma.mensajes.size();
  roto.cmdConsultarSorteo_Click();
  ASSERT_EQ(e.plataforma.mensajes.size(), antes + 1);
  EXPECT_TRUE(e.plataforma.ultimoMensaje().startsWith(QStringLiteral("ERROR AL CARGAR EL FICHERO DE SORTEOS - ")));
  // A failed parse must not leave the query button disabled.
  EXPECT_TRUE(roto.cmdConsultarSorteo->isEnabled());
}

// Every amount of the reply reaches the boxes with its Spanish value:
// "." groups thousands unless the text cannot be a grouped number.
TEST(VentanaCalculadoraPremios, consultaLeeLosImportesALaEspanola) {
  // Reply amount and expected box text. A dot followed by exactly three digits groups thousands
  // (1.000.000 becomes 1000000), while 1234.56, 12.5 and 0.05 cannot be grouped, so their dot
  // becomes the decimal comma.
  const std::pair<const char*, const char*> casos[] = {
      {"1.000.000", "1000000"}, {"2.500", "2500"},       {"12.500", "12500"},
      {"1.234.567,5", "1234567,5"}, {"1000,25", "1000,25"}, {"50", "50"},
      {"1234.56", "1234,56"},   {"12.5", "12,5"},        {"0.05", "0,05"},
  };
  for (const auto& [importe, caja] : casos) {
    SCOPED_TRACE(importe);
    const QByteArray v(importe);
    QByteArray categorias;
    // The same amount goes into all six category tags and into recaudacion and bote, so one check
    // per box covers every amount.
    for (const char* cat : {"CAT6R", "CAT6", "CAT5C", "CAT5", "CAT4", "CAT3"})
      categorias += QByteArray("<") + cat + " premio=\"" + v + "\" acertantes=\"1\"/>";
    const QByteArray xml = "<RESULTADOS><PRIMITIVA><SORTEOS><SORTEO anio=\"2024\" sorteo=\"7\" dia=\"S\""
                           " fecha=\"10/02/2024\" recaudacion=\"" + v + "\" bote=\"" + v + "\"><ESCRUTINIO>" +
                           categorias + "</ESCRUTINIO></SORTEO></SORTEOS></PRIMITIVA></RESULTADOS>";
    // A fresh Entorno per case keeps one case's messages from failing the next.
    Entorno e;
    frmCalculadoraPremios w(e.almacen, e.plataforma, Escrutinio(), Respuesta(xml));
    w.txtDia->setText(QStringLiteral("10"));
    w.txtMes->setText(QStringLiteral("02"));
    w.txtAnio->setText(QStringLiteral("2024"));
    w.cmdConsultarSorteo_Click();
    EXPECT_TRUE(e.plataforma.mensajes.empty()) << e.plataforma.ultimoMensaje().toStdString();
    const QString esperado = QString::fromUtf8(caja);
    EXPECT_EQ(w.txtRecaudacion->text().toStdString(), esperado.toStdString());
    EXPECT_EQ(w.txtBote->text().toStdString(), esperado.toStdString());
    // Each category's prize must land both in the draw's prize box and in the calculator's euros
    // box.
    for (size_t k = 0; k < CATEGORIAS_CALCULADORA; ++k) {
      EXPECT_EQ(w.txtSorteoPremios[k]->text().toStdString(), esperado.toStdString()) << k;
      EXPECT_EQ(w.txtCalculadoraEuros[k]->text().toStdString(), esperado.toStdString()) << k;
    }
  }
}

// The service's sample reply loads whole; both of its draws are found.
TEST(VentanaCalculadoraPremios, consultaDeLaRespuestaDeMuestraDelServicio) {
  // VX_FIXTURES must expand to a string literal so that it joins the file name at compile time.
  QFile f(QStringLiteral(VX_FIXTURES "/respuesta_servicio_pequena.xml"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray muestra = f.readAll();
  // Expected values for the sample's two draws, picked by the day typed; premios follows the box
  // order 6, 5+C, 5, 4, 3.
  const struct {
    const char* dia;
    const char* numero;
    const char* recaudacion;
    const char* bote;
    std::array<const char*, CATEGORIAS_CALCULADORA> premios;
  } casos[] = {
      {"08", "12", "1234567,5", "1000,25", {"2000000", "50000,5", "2500", "60,5", "8"}},
      {"10", "13", "1000000", "0", {"0", "40000", "2000", "50", "8"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dia);
    Entorno e;
    frmCalculadoraPremios w(e.almacen, e.plataforma, Escrutinio(), Respuesta(muestra));
    w.txtDia->setText(QString::fromUtf8(c.dia));
    w.txtMes->setText(QStringLiteral("02"));
    w.txtAnio->setText(QStringLiteral("2024"));
    w.cmdConsultarSorteo_Click();
    EXPECT_TRUE(e.plataforma.mensajes.empty()) << e.plataforma.ultimoMensaje().toStdString();
    // The whole sample loads whatever day is asked, so both draws are held after each query.
    EXPECT_EQ(w.sorteos().size(), 2u);
    EXPECT_EQ(w.txtNumeroSorteo->text().toStdString(), std::string(c.numero));
    EXPECT_EQ(w.txtRecaudacion->text().toStdString(), std::string(c.recaudacion));
    EXPECT_EQ(w.txtBote->text().toStdString(), std::string(c.bote));
    for (size_t k = 0; k < CATEGORIAS_CALCULADORA; ++k)
      EXPECT_EQ(w.txtSorteoPremios[k]->text().toStdString(), std::string(c.premios[k])) << k;
  }
}

TEST(VentanaCalculadoraPremios, informeResumen) {
  Entorno e;
  // nombreBase is printed as the scrutinised combination in the report header.
  e.almacen.nombreBase = QStringLiteral("Sin guardar.xml");
  frmCalculadoraPremios v(e.almacen, e.plataforma, Escrutinio(), Respuesta(kRespuesta));
  // With an empty draw number the report is refused with a message, and nothing is opened.
  v.txtNumeroSorteo->setText(QString());
  v.cmdVerInformePremios_Click();
  EXPECT_EQ(e.plataforma.ultimoMensaje(), QStringLiteral("ERROR: ALGUN CAMPO ESTA VACIO"));
  EXPECT_TRUE(e.plataforma.abiertosEnEditor.empty());

  v.txtNumeroSorteo->setText(QStringLiteral("2"));
  v.cmdVerInformePremios_Click();
  ASSERT_EQ(e.plataforma.abiertosEnEditor.size(), 1u);
  // The report is written to a temporary text file and handed to the editor. Lines end in CRLF,
  // and the report closes with an empty line after the recovered percentage, 0% here since no
  // euros were entered.
  EXPECT_TRUE(e.plataforma.abiertosEnEditor[0].endsWith(QStringLiteral("VELTRAMIX_TEMP.txt")));
  const QString texto = QString::fromUtf8(e.Leer(e.plataforma.abiertosEnEditor[0]));
  EXPECT_TRUE(texto.contains(QStringLiteral("Combinación Escrutada    : Sin guardar.xml\r\n")));
  EXPECT_TRUE(texto.contains(QStringLiteral("Números Ganadores        : 1,2,3,4,5,6\r\n")));
  EXPECT_TRUE(texto.contains(QStringLiteral("Nº Complementario        : 9\r\n")));
  EXPECT_TRUE(texto.endsWith(QStringLiteral("Porcentaje Recuperado : 0%\r\n\r\n")));
}

TEST(VentanaMultiEscrutinioMultiFichero, resumenDeVariosFicheros) {
  Entorno e;
  // The first draw has seven numbers and the second six. Bets in uno are two-digit numbers without
  // separators; bets in dos are separated by blanks.
  const QString sorteos = e.Fichero(QStringLiteral("sorteos.txt"), "01 02 03 04 05 06 07\r\n10 20 30 40 45 49\r\n");
  const QString uno = e.Fichero(QStringLiteral("uno.txt"), "010203040506\r\n070809111213\r\n");
  const QString dos = e.Fichero(QStringLiteral("dos.txt"), "01 02 03 10 20 30\r\n");
  frmMultiEscrutinioMultiFichero v(e.almacen, e.plataforma);
  EXPECT_EQ(v.windowTitle(), QStringLiteral("MultiEscrutinio MultiFichero (TIPO DE JUEGO SELECCIONADO: PRIMITIVA)"));

  // Scrutiny before any draws file is loaded is refused.
  v.imgEscrutar_Click();
  EXPECT_EQ(e.plataforma.ultimoMensaje(), QStringLiteral("ERROR: No hay Fichero de SORTEOS cargado para escrutar"));

  e.Elegir(sorteos);
  v.cmdDesdeFicheroSORTEOS_Click();
  EXPECT_EQ(v.lblApuCargadas->text(), QStringLiteral("2"));
  EXPECT_EQ(v.txtFicheroASCIISORTEOS->text(), QStringLiteral("sorteos.txt"));
  // Both files come from one accepted dialog. The fake keeps the request, which must have asked
  // for multiple selection.
  e.plataforma.dialogos.push_back({true, {uno, dos}, 2});
  v.cmdADD_Click();
  EXPECT_TRUE(e.plataforma.peticiones.back().multiSeleccion);
  ASSERT_EQ(v.lstFicheros->count(), 2);
  EXPECT_EQ(v.lstFicheros->item(1)->text(), dos);

  v.imgEscrutar_Click();
  const QStringList filas = v.informe().split(QStringLiteral("\r\n"));
  ASSERT_EQ(filas.size(), 4);
  // The seven totals count bet-draw pairs by hits, 0 to 6. dos's bet hits 1,2,3 in the first draw
  // and 10,20,30 in the second, giving 2 at index 3. uno's first bet hits all six of the first
  // draw (index 6), and its other three pairings hit none (3 at index 0).
  EXPECT_EQ(filas[1].toStdString(), (InicioFilaResumen(uno, 2) + TotalesFilaResumen({3, 0, 0, 0, 0, 0, 1})).toStdString());
  EXPECT_EQ(filas[2].toStdString(), (InicioFilaResumen(dos, 1) + TotalesFilaResumen({0, 0, 0, 2, 0, 0, 0})).toStdString());
  // After the run the button is enabled again, the wait box is hidden and the status line is back
  // to its dash.
  EXPECT_TRUE(v.imgEscrutar->isEnabled());
  EXPECT_FALSE(v.picVentanaEspera->isVisible());
  EXPECT_EQ(v.lblEstado->text(), QStringLiteral("Ventana de estado : -"));

  v.imgVerInformeResumenPremios_Click();
  ASSERT_EQ(e.plataforma.abiertosEnEditor.size(), 1u);
  // The editor's file holds the report plus one final CRLF.
  EXPECT_EQ(e.Leer(e.plataforma.abiertosEnEditor[0]), (v.informe() + QStringLiteral("\r\n")).toUtf8());

  // Emptying the list asks first; No keeps it.
  v.cmdDELALL_Click();
  EXPECT_EQ(v.lstFicheros->count(), 2);
  // Queues a Yes for the next question.
  e.plataforma.respuestas.push_back(true);
  v.cmdDELALL_Click();
  EXPECT_EQ(v.lstFicheros->count(), 0);
  EXPECT_TRUE(v.informe().isEmpty());
  v.imgVerInformeResumenPremios_Click();
  EXPECT_EQ(e.plataforma.ultimoMensaje(), QStringLiteral("NO SE HA GENERADO TODAVIA NINGUN INFORME"));

  // Delete with no selected row only warns.
  v.cmdDEL_Click();
  EXPECT_EQ(e.plataforma.ultimoMensaje(), QStringLiteral("DEBE SELECCIONAR UN FICHERO DE LA LISTA PARA ELIMINARLO"));
  v.show();
  EXPECT_FALSE(v.close());
  v.imgVolver_Click();  // answered No
  EXPECT_TRUE(v.isVisible());
  // A queued Yes confirms leaving, so the window hides.
  e.plataforma.respuestas.push_back(true);
  v.imgVolver_Click();
  EXPECT_FALSE(v.isVisible());
}

// Linux lets a name hold ";", blanks, accents, "%1" and "\": every chosen file
// must reach the list and the scrutiny exactly as chosen.
TEST(VentanaMultiEscrutinioMultiFichero, ficherosConCualquierNombre) {
  Entorno e;
  const QString sorteos = e.Fichero(QStringLiteral("sorteos.txt"), "01 02 03 04 05 06 07\r\n");
  const QString solo = e.Fichero(QStringLiteral("mis;apuestas.txt"), "010203040506\r\n");
  // Creates a folder whose name holds an accent and a semicolon, so the paths below cross it.
  ASSERT_TRUE(QDir(e.plataforma.carpetaPrograma()).mkpath(QStringLiteral("año;2026")));
  const QString uno =
      e.Fichero(QStringLiteral("año;2026/ uno;%1 ñ.txt"), "01 02 03 10 20 30\r\n");
  const QString dos =
      e.Fichero(QStringLiteral("año;2026/dos\\tres;.txt "), "01 02 10 20 30 40\r\n");
  frmMultiEscrutinioMultiFichero v(e.almacen, e.plataforma);
  e.Elegir(sorteos);
  v.cmdDesdeFicheroSORTEOS_Click();

  e.plataforma.dialogos.push_back({true, {solo}, 2});
  v.cmdADD_Click();
  e.plataforma.dialogos.push_back({true, {uno, dos}, 2});
  v.cmdADD_Click();
  ASSERT_EQ(v.lstFicheros->count(), 3);
  EXPECT_EQ(v.lstFicheros->item(0)->text(), solo);
  EXPECT_EQ(v.lstFicheros->item(1)->text(), uno);
  EXPECT_EQ(v.lstFicheros->item(2)->text(), dos);

  // No new message during the scrutiny means every file was opened under its exact name.
  const size_t avisos = e.plataforma.mensajes.size();
  v.imgEscrutar_Click();
  EXPECT_EQ(e.plataforma.mensajes.size(), avisos) << e.plataforma.ultimoMensaje().toStdString();
  const QStringList filas = v.informe().split(QStringLiteral("\r\n"));
  ASSERT_EQ(filas.size(), 5) << v.informe().toStdString();
  // Totals by hits: solo's bet hits all six (index 6), uno's bet hits 1,2,3 (index 3), and dos's
  // bet hits 1,2 (index 2).
  EXPECT_EQ(filas[1], InicioFilaResumen(solo, 1) + TotalesFilaResumen({0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(filas[2], InicioFilaResumen(uno, 1) + TotalesFilaResumen({0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(filas[3], InicioFilaResumen(dos, 1) + TotalesFilaResumen({0, 0, 1, 0, 0, 0, 0}));
  EXPECT_FALSE(v.informe().contains(ERROR_LEER_FICHERO));

  // The limit counts the files chosen in one go, whatever their names hold.
  QStringList mil;
  // arg fills the %1 with the counter, giving 1000 paths that do not exist and still hold
  // semicolons.
  for (int i = 0; i < 1000; ++i) mil << QStringLiteral("/a;b/f;%1.txt").arg(i);
  e.plataforma.dialogos.push_back({true, mil, 2});
  // 1000 files in one go are accepted on top of the 3 already listed, giving 1003.
  v.cmdADD_Click();
  ASSERT_EQ(v.lstFicheros->count(), 1003);
  EXPECT_EQ(v.lstFicheros->item(1002)->text(), QStringLiteral("/a;b/f;999.txt"));
  mil << QStringLiteral("/a;b/f;1000.txt");
  e.plataforma.dialogos.push_back({true, mil, 2});
  // 1001 in one go are refused as a whole, and the list keeps its 1003.
  v.cmdADD_Click();
  EXPECT_EQ(v.lstFicheros->count(), 1003);
  EXPECT_EQ(e.plataforma.ultimoMensaje(),
            QStringLiteral("SOLO SE PERMITEN CARGAR 1000 FICHEROS PARA ESCRUTAR"));
}

TEST(VentanaMultiEscrutinioEstadistico, descargaApuestasYEscrutinio) {
  Entorno e;
  // The title shows the store's game, while the game combo starts on PRIMITIVA, which the download
  // then asks for.
  e.almacen.tipoJuego = QStringLiteral("EURODREAMS");
  QString pedido;
  frmMultiEscrutinioEstadistico v(e.almacen, e.plataforma, Respuesta(kRespuesta, &pedido));
  EXPECT_EQ(v.windowTitle(), QStringLiteral("MultiEscrutinio Estadístico (TIPO DE JUEGO SELECCIONADO: EURODREAMS)"));
  EXPECT_EQ(v.cboTipoJuego->currentText(), QStringLiteral("PRIMITIVA"));
  EXPECT_EQ(v.txtTemporadaHASTA->text(), QString::number(QDate::currentDate().year()));

  v.cmdCargar_Click();
  // This window's download asks for combinations, so combinaciones=0 is absent.
  EXPECT_TRUE(pedido.endsWith(QStringLiteral("&juego=PRIMITIVA")));
  EXPECT_FALSE(pedido.contains(QStringLiteral("combinaciones=0")));
  // Both draws of the reply are counted; the range labels show the last draw number and the first
  // year.
  EXPECT_EQ(v.lblSorteosCargados->text(), QStringLiteral("2"));
  EXPECT_EQ(v.lblSorteoHASTA->text(), QStringLiteral("2"));
  EXPECT_EQ(v.lblTemporadaDESDE->text(), QStringLiteral("2023"));

  v.cmdEscrutar_Click();
  // Scrutiny without a bets file is refused.
  EXPECT_EQ(e.plataforma.ultimoMensaje(), QStringLiteral("ERROR: No hay ningún fichero cargado para escrutar"));
  e.Elegir(e.Fichero(QStringLiteral("apuestas.txt"), "01 02 03 04 05 09\r\n01 02 03 10 20 30\r\n"));
  v.cmdDesdeFichero_Click();
  EXPECT_EQ(v.lblApuCargadas->text(), QStringLiteral("2"));
  EXPECT_EQ(v.txtFicheroASCII->text(), QStringLiteral("apuestas.txt"));

  v.cmdEscrutar_Click();
  const QStringList l = v.textoMostrado().split(QStringLiteral("\r\n"));
  ASSERT_GT(l.size(), 2);
  // Bet 1 is 5+C in draw 1 (5000) and bet 2 has 3 hits (8), giving 5.008,00 with a dot grouping
  // thousands. Hit counts run 6, 5+C, 5, 4, 3.
  EXPECT_EQ(l[0].toStdString(), "000001. 2023  001  L   01,02,03,04,05,06,09 * 0-1-0-0-1 * 5.008,00");
  // In draw 2 the complementary is 01, so bet 2 has 3 hits (10,20,30) and earns 9, while bet 1
  // earns nothing.
  EXPECT_EQ(l[1].toStdString(), "000002. 2023  002  J   10,20,30,40,45,49,01 * 0-0-0-0-1 * 9,00");
  EXPECT_TRUE(v.cmdEscrutar->isEnabled());

  // Opening the report writes it to a file for the editor and clears the text shown.
  v.imgVerInforme_Click();
  ASSERT_EQ(e.plataforma.abiertosEnEditor.size(), 1u);
  EXPECT_TRUE(e.plataforma.abiertosEnEditor[0].endsWith(QStringLiteral("VELTRAMIX_ESCRUTINIO.txt")));
  EXPECT_TRUE(v.textoMostrado().isEmpty());

  // The other game: no draws until the next download.
  v.cboTipoJuego->setCurrentIndex(1);
  EXPECT_EQ(v.lblSorteosCargados->text(), QStringLiteral("0"));
  EXPECT_EQ(v.lblSorteoDESDE->text(), QStringLiteral("-"));
  v.cmdEscrutar_Click();
  EXPECT_EQ(e.plataforma.ultimoMensaje(), QStringLiteral("ERROR: No hay ningún fichero de sorteos cargado"));

  // A download that fails leaves "0" and "-".
  frmMultiEscrutinioEstadistico mal(e.almacen, e.plataforma,
                                    Respuesta("<R><PRIMITIVA><SORTEOS><SORTEO anio='x'/></SORTEOS></PRIMITIVA></R>"));
  mal.cmdCargar_Click();
  EXPECT_TRUE(e.plataforma.ultimoMensaje().startsWith(QStringLiteral("ERROR AL CARGAR EL FICHERO DE SORTEOS (")));
  EXPECT_EQ(mal.lblSorteosCargados->text(), QStringLiteral("0"));
  // The load button is enabled again after the failure.
  EXPECT_TRUE(mal.cmdCargar->isEnabled());
}

// A desktop whose event pump runs what a test asks, as the user would act
// while a long loop hands control to the window system.
struct PlataformaConBombeo : prueba::PlataformaFalsa {
  std::function<void()> alBombear;
  // The base pump runs first, so the hook sees widgets as they are after pending events.
  void bombearEventos() override {
    PlataformaFalsa::bombearEventos();
    if (alBombear) alBombear();
  }
};

// Two draws loaded, and two files of one bet each to scrutinise; the path
// of the second.
QString DosSorteosYDosFicheros(Entorno& e, prueba::PlataformaFalsa& plataforma,
                               frmMultiEscrutinioMultiFichero& v) {
  // a's bet hits 6 in the first draw and none in the second; b's bet hits 5 in the first and 1
  // (07) in the second.
  const QString sorteos =
      e.Fichero(QStringLiteral("s.txt"), "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n");
  const QString a = e.Fichero(QStringLiteral("a.txt"), "01 02 03 04 05 06\r\n");
  const QString b = e.Fichero(QStringLiteral("b.txt"), "01 02 03 04 05 07\r\n");
  plataforma.dialogos.push_back({true, {sorteos}, 1});
  v.cmdDesdeFicheroSORTEOS_Click();
  plataforma.dialogos.push_back({true, {a, b}, 2});
  v.cmdADD_Click();
  return b;
}

TEST(VentanaMultiEscrutinioMultiFichero, detenerUnFicheroSigueConElSiguiente) {
  Entorno e;
  PlataformaConBombeo plataforma;
  frmMultiEscrutinioMultiFichero v(e.almacen, plataforma);
  DosSorteosYDosFicheros(e, plataforma, v);
  // With the prize listing checked, a detail file is opened for each file scrutinised to the end;
  // the stopped first file opens none, so one file is expected.
  v.chkTipoListadoPremios->setChecked(true);
  // Stop the first file while its progress box is up; the stop button is the
  // one control that still acts.
  plataforma.alBombear = [&] {
    // The hook runs on every pump, so it acts only mid-run, while the first file's progress title
    // shows and Escrutar is disabled.
    if (v.lbltituloProgress->text() == QStringLiteral("Escrutando Fichero 1 (1 Apu.)") && v.cmdStop->isEnabled() &&
        !v.imgEscrutar->isEnabled())
      v.cmdStop->click();
  };
  v.show();
  v.imgEscrutar_Click();
  // The stopped file keeps its header rows with a note, and the second file is still scrutinised.
  EXPECT_EQ(v.informe().toStdString(),
            "Fichero 1: a.txt\r\nApuestas Fichero 1: 1\r\n(proceso detenido, fichero no escrutado)\r\n"
            "Fichero 2: b.txt\r\nApuestas Fichero 2: 1\r\n");
  ASSERT_EQ(plataforma.abiertosEnEditor.size(), 1u);
  EXPECT_TRUE(plataforma.abiertosEnEditor[0].endsWith(QStringLiteral("VELTRAMIX_DETALLEPREMIOS_FICHERO2.txt")));
  EXPECT_FALSE(v.picVentanaEspera->isVisible());
  EXPECT_TRUE(v.imgEscrutar->isEnabled());
}

// "Detener" clicked with the mouse takes the focus, and the progress box goes
// after each file. No key may reach the stop button hidden, nor may the
// program close the window under its run; afterwards the focus is back on the
// button the run was started from.
TEST(VentanaMultiEscrutinioMultiFichero, trasDetenerConElRatonNingunaTeclaLlegaAlBotonOculto) {
  Entorno e;
  PlataformaConBombeo plataforma;
  frmMultiEscrutinioMultiFichero v(e.almacen, plataforma);
  const QString segundo = DosSorteosYDosFicheros(e, plataforma, v);
  v.show();
  v.activateWindow();
  // Keyboard focus needs an active window, so the test waits for activation before it starts.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
  bool detenido = false;
  int teclas = 0;
  plataforma.alBombear = [&] {
    if (!detenido && v.picVentanaEspera->isVisible()) {
      detenido = true;
      // A real mouse click moves focus to the stop button, which then hides with the progress box.
      QTest::mouseClick(v.cmdStop, Qt::LeftButton);
      return;
    }
    // The second file is read with the box away.
    if (!detenido || v.picVentanaEspera->isVisible() || teclas > 0) return;
    ++teclas;
    // Focus must not rest on a hidden or disabled widget while the second file runs.
    QWidget* foco = QApplication::focusWidget();
    EXPECT_TRUE(!foco || (foco->isVisible() && foco->isEnabled()))
        << foco->objectName().toStdString();
    // Space and Return go to whatever holds focus, or to the window when nothing does.
    for (Qt::Key tecla : {Qt::Key_Space, Qt::Key_Return})
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &v, tecla);
    // Closing through the QDialog base with done, accept and reject, then close and a confirmed
    // Volver, must all leave the window open while the run goes on.
    QDialog& dialogo = v;
    dialogo.done(QDialog::Rejected);
    dialogo.accept();
    dialogo.reject();
    EXPECT_FALSE(v.close());
    plataforma.respuestas = {true};
    v.imgVolver_Click();
    EXPECT_TRUE(v.isVisible());
  };
  QTest::mouseClick(v.imgEscrutar, Qt::LeftButton);
  // The key and close checks ran exactly once, between the two files.
  ASSERT_EQ(teclas, 1);
  EXPECT_TRUE(v.isVisible());
  // The stop applied to the first file only.
  const QStringList filas = v.informe().split(QStringLiteral("\r\n"));
  ASSERT_EQ(filas.size(), 4) << v.informe().toStdString();
  EXPECT_TRUE(filas[1].contains(PROCESO_DETENIDO)) << filas[1].toStdString();
  EXPECT_EQ(filas[2], InicioFilaResumen(segundo, 1) + TotalesFilaResumen({0, 1, 0, 0, 0, 1, 0}));
  EXPECT_FALSE(v.cmdStop->isVisible());
  // Focus returns to Escrutar once the run ends.
  EXPECT_EQ(QApplication::focusWidget(), v.imgEscrutar);
}

TEST(VentanaMultiEscrutinioEstadistico, detenerNoEscribeInforme) {
  Entorno e;
  PlataformaConBombeo plataforma;
  frmMultiEscrutinioEstadistico v(e.almacen, plataforma, Respuesta(kRespuesta));
  v.cmdCargar_Click();
  plataforma.dialogos.push_back({true, {e.Fichero(QStringLiteral("x.txt"), "01 02 03 04 05 09\r\n")}, 2});
  v.cmdDesdeFichero_Click();
  int informeActivo = -1;  // whether the report button could start another run
  plataforma.alBombear = [&] {
    if (!v.picVentanaEspera->isVisible()) return;
    // The bool becomes 0 or 1, so -1 remains only if the wait box was never seen.
    informeActivo = v.imgVerInforme->isEnabled();
    v.cmdStop->click();
  };
  v.show();
  // The report button starts a run of its own; the hook stops it, so no report reaches the editor.
  v.imgVerInforme_Click();
  EXPECT_EQ(informeActivo, 0);
  EXPECT_TRUE(v.imgVerInforme->isEnabled());
  EXPECT_TRUE(plataforma.abiertosEnEditor.empty());
  EXPECT_FALSE(v.picVentanaEspera->isVisible());
  EXPECT_TRUE(v.cmdEscrutar->isEnabled());
  v.cmdEscrutar_Click();
  // The hook is still armed, so this run is stopped too and its text lacks the TOTALES line.
  EXPECT_FALSE(v.textoMostrado().contains(QStringLiteral("TOTALES")));
}

// The same with the one run of this window: the box goes with the run, the
// stop button with it, and the focus comes back to "Escrutar", which Space
// then presses.
TEST(VentanaMultiEscrutinioEstadistico, trasDetenerConElRatonElFocoVuelveAEscrutar) {
  Entorno e;
  PlataformaConBombeo plataforma;
  frmMultiEscrutinioEstadistico v(e.almacen, plataforma, Respuesta(kRespuesta));
  v.cmdCargar_Click();
  const QString apuestas = e.Fichero(QStringLiteral("x.txt"), "01 02 03 04 05 09\r\n");
  plataforma.dialogos.push_back({true, {apuestas}, 2});
  v.cmdDesdeFichero_Click();
  v.show();
  v.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
  bool detenido = false;
  plataforma.alBombear = [&] {
    // Acts once, at the first pump that shows the wait box.
    if (detenido || !v.picVentanaEspera->isVisible()) return;
    detenido = true;
    QTest::mouseClick(v.cmdStop, Qt::LeftButton);
    // done and accept through the QDialog base, close, and Volver with no queued Yes must all
    // leave the window open mid-run.
    QDialog& dialogo = v;
    dialogo.done(QDialog::Rejected);
    dialogo.accept();
    EXPECT_FALSE(v.close());
    v.imgVolver->click();
    EXPECT_TRUE(v.isVisible());
  };
  QTest::mouseClick(v.cmdEscrutar, Qt::LeftButton);
  ASSERT_TRUE(detenido);
  EXPECT_TRUE(v.isVisible());
  EXPECT_FALSE(v.textoMostrado().contains(QStringLiteral("TOTALES")));
  // The stop button is disabled once the run is over.
  EXPECT_FALSE(v.cmdStop->isEnabled());
  ASSERT_EQ(QApplication::focusWidget(), v.cmdEscrutar);
  // The hook has already fired, so Space on the focused button runs a full scrutiny that reaches
  // TOTALES.
  QTest::keyClick(v.cmdEscrutar, Qt::Key_Space);
  EXPECT_TRUE(v.textoMostrado().contains(QStringLiteral("TOTALES")));
}

TEST(VentanaCalculadoraPremios, documentoDePremiosIdaYVuelta) {
  Entorno e;
  frmCalculadoraPremios v(e.almacen, e.plataforma, Escrutinio(), Respuesta(kRespuesta));
  v.txtAnio->setText(QStringLiteral("2023"));
  v.txtNumeroSorteo->setText(QStringLiteral("2"));
  // Whatever entry index 3 is, the reload must show J.
  v.cboDia->setCurrentIndex(3);
  v.txtCalculadoraEuros[4]->setText(QStringLiteral("9"));
  // The path has no extension, and the saved file appears with .xml added.
  const QString ruta = QDir(e.plataforma.carpetaPrograma()).filePath(QStringLiteral("premios"));
  e.Elegir(ruta);
  v.GuardarPremiosXML();
  ASSERT_TRUE(QFile::exists(ruta + QStringLiteral(".xml")));

  // A second window with an empty scrutiny, so every value checked below must come from the file.
  frmCalculadoraPremios otra(e.almacen, e.plataforma, DatosEscrutinio{}, Respuesta(kRespuesta));
  // The loaded document must not overwrite the day typed here.
  otra.txtDia->setText(QStringLiteral("09"));
  e.Elegir(ruta + QStringLiteral(".xml"));
  otra.AbrirPremiosXML();
  EXPECT_TRUE(e.plataforma.mensajes.empty()) << e.plataforma.ultimoMensaje().toStdString();
  EXPECT_EQ(otra.txtNumeroSorteo->text(), QStringLiteral("2"));
  EXPECT_EQ(otra.cboDia->currentText(), QStringLiteral("J"));
  // The 3-hit count of 4 comes back from the file, not from this window's empty scrutiny.
  EXPECT_EQ(otra.txtCalculadoraPremios[4]->text(), QStringLiteral("4"));
  EXPECT_EQ(otra.txtDia->text(), QStringLiteral("09"));
  // No bets scrutinized in this window: the total only.
  EXPECT_EQ(otra.txtPremiosTOTAL->text(), QStringLiteral("36,00"));
  // The percentage stays at 0% because this window has no bets to measure against.
  EXPECT_EQ(otra.txtPorcentajeTOTAL->text(), QStringLiteral("0%"));
}

TEST(MenuPremios, losDosMultiEscrutiniosSeAbrenDesdeElMenu) {
  Entorno e;
  frmPrincipal principal(e.almacen, e.plataforma);
  // ConectarPremios fills the menu callbacks that are checked just below.
  ConectarPremios(principal, e.almacen, e.plataforma);
  ASSERT_TRUE(principal.ventanasMenu.multiEscrutinioMultiFichero);
  ASSERT_TRUE(principal.ventanasMenu.multiEscrutinioEstadistico);
  QStringList abiertas;
  // Both windows open modally, so the call blocks. A zero-delay timer fires inside the modal loop,
  // records the active dialog's name and parent, then rejects it so that the call returns.
  auto cerrar = [&abiertas] {
    QTimer::singleShot(0, [&abiertas] {
      auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!w) return;
      abiertas << w->objectName() + (w->parentWidget() ? QStringLiteral(" sobre ") + w->parentWidget()->objectName() : QString());
      w->done(QDialog::Rejected);
    });
  };
  // Each singleShot fires once, so a new one is armed before each menu call.
  cerrar();
  principal.ventanasMenu.multiEscrutinioMultiFichero();
  cerrar();
  principal.ventanasMenu.multiEscrutinioEstadistico();
  EXPECT_EQ(abiertas, (QStringList{QStringLiteral("frmMultiEscrutinioMultiFichero sobre ") + principal.objectName(),
                                   QStringLiteral("frmMultiEscrutinioEstadistico sobre ") + principal.objectName()}));
}

}  // namespace
}  // namespace vx
