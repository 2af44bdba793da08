/*
 * Tests the percentages file. Saving writes a column of 49 values as one space-separated line
 * ended by CRLF, after a save dialog. Loading reads that line back into the column. The tests also
 * cover the rule that forces a .txt extension, the messages shown when a load or save fails, and
 * the parsing of one value with comma or point decimals under any locale. A fake platform stands
 * in for dialogs and message boxes: each test queues the dialog answers it needs with responder,
 * then inspects the requests and messages it recorded. Columna plays the window's controls,
 * handing out its texts for saving and taking them back on load.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <array>

#include "core/almacen.h"
#include "documents/fichero_porcentajes.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

using prueba::PlataformaFalsa;

// The shared error texts. The final true adds the reason in brackets after the save error; the
// failed-save test turns it off to get the bare text.
const MensajesPorcentajes kTextos{QStringLiteral("ERROR AL ABRIR LOS PORCENTAJES"),
                                  QStringLiteral("ERROR AL GUARDAR LOS PORCENTAJES"), true};

// A column of 49 controls as plain texts, "0" for unset.
struct Columna {
  // Indexed 1 to 49 like the file's items; slot 0 is not read by these tests.
  std::array<QString, 50> texto;
  // Every slot starts as "0", so after a load a slot still holding "0" marks an item that was
  // never applied.
  Columna() { texto.fill(QStringLiteral("0")); }
  ValorNumero valor() {
    // The returned function keeps a pointer to this column, so the column must outlive every save
    // that calls it.
    return [this](int i, QString*) -> std::optional<QString> { return texto[i]; };
  }
  // Refuses item rechazar by returning false, as a window does for a value it cannot take; the
  // default 0 refuses nothing, since items start at 1.
  PonerValorNumero poner(int rechazar = 0) {
    return [this, rechazar](int i, const QString& t) {
      if (i == rechazar) return false;
      texto[i] = t;
      return true;
    };
  }
};

class FicheroPorcentajes : public ::testing::Test {
 protected:
  QString ruta(const QString& nombre) const { return QDir(dir.path()).filePath(nombre); }
  // Each queued answer serves one dialog, in order: an accepted answer holding path r.
  void responder(const QString& r) { plataforma.dialogos.push_back({true, {r}, 1}); }
  QByteArray leer(const QString& r) const {
    QFile f(r);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << r.toStdString();
    return f.readAll();
  }
  void escribir(const QString& r, const QByteArray& datos) const {
    QFile f(r);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
  }

  QTemporaryDir dir;
  Almacen almacen;
  PlataformaFalsa plataforma;
};

TEST_F(FicheroPorcentajes, idaYVueltaConLaReglaDeExtensionYElDialogo) {
  Columna origen;
  origen.texto[1] = QStringLiteral("12,6");
  origen.texto[7] = QStringLiteral("15.73");  // typed with a point: saved as typed
  origen.texto[49] = QStringLiteral("100");
  responder(ruta(QStringLiteral("pesos.dat")));
  EscribirFicheroPorcentajes(almacen, plataforma, origen.valor(), kTextos);
  EXPECT_TRUE(plataforma.mensajes.empty());
  ASSERT_EQ(plataforma.peticiones.size(), 1u);
  EXPECT_EQ(plataforma.peticiones[0].titulo, QStringLiteral("Guardar Porcentajes"));
  EXPECT_TRUE(plataforma.peticiones[0].nombrePropuesto.isEmpty());
  // The store keeps the path actually written, after the extension rule, not the name given in the
  // dialog.
  EXPECT_EQ(almacen.rutaFichero, ruta(QStringLiteral("pesos.txt")));

  const QByteArray datos = leer(ruta(QStringLiteral("pesos.txt")));
  EXPECT_TRUE(datos.endsWith("100\r\n"));
  // Item texts go out unchanged, whether they use a comma or a point, with "0" for each unset
  // item.
  EXPECT_TRUE(datos.startsWith("12,6 0 0 0 0 0 15.73 0 "));
  // 49 items need 48 separators and no trailing space.
  EXPECT_EQ(datos.count(' '), 48);
  EXPECT_FALSE(QFile::exists(ruta(QStringLiteral("pesos.dat"))));

  Columna destino;
  destino.texto[2] = QStringLiteral("9");  // a 0 item leaves its number as it was
  responder(ruta(QStringLiteral("pesos.txt")));
  LeerFicheroPorcentajes(almacen, plataforma, destino.poner(), kTextos);
  EXPECT_TRUE(plataforma.mensajes.empty());
  EXPECT_EQ(plataforma.peticiones.back().titulo, QStringLiteral("Cargar Porcentajes"));
  EXPECT_EQ(destino.texto[1], QStringLiteral("12,6"));
  EXPECT_EQ(destino.texto[2], QStringLiteral("9"));
  EXPECT_EQ(destino.texto[7], QStringLiteral("15.73"));
  EXPECT_EQ(destino.texto[49], QStringLiteral("100"));
}

// Worked numbers: 49 one-character zeros and 48 spaces make 97 characters, and CR LF adds 2. A
// name with no extension gets ".txt".
TEST_F(FicheroPorcentajes, cuarentaYNueveCerosSon97CaracteresYFinDeLinea) {
  Columna vacia;
  responder(ruta(QStringLiteral("ceros")));
  EscribirFicheroPorcentajes(almacen, plataforma, vacia.valor(), kTextos);
  const QByteArray datos = leer(ruta(QStringLiteral("ceros.txt")));
  EXPECT_EQ(datos.size(), 97 + 2);
  EXPECT_TRUE(datos.endsWith("0 0\r\n"));
}

// By these cases, a short extension such as TXT, xlsx or c is replaced, while backup is kept and
// .txt appended. A dot in a folder name, behind either separator, is never taken as an extension.
TEST(RutaPorcentajes, cambiaLasExtensionesCortasYNuncaLaCarpeta) {
  const std::pair<const char*, const char*> casos[] = {
      {"/d/pesos", "/d/pesos.txt"},           {"/d/pesos.TXT", "/d/pesos.txt"},
      {"/d/pesos.xlsx", "/d/pesos.txt"},      {"/d/pesos.backup", "/d/pesos.backup.txt"},
      {"/d/a.b.c", "/d/a.b.txt"},             {"/d/datos.old/ab", "/d/datos.old/ab.txt"},
      {"C:\\datos.old\\ab", "C:\\datos.old\\ab.txt"}};
  for (const auto& [entrada, salida] : casos)
    EXPECT_EQ(RutaPorcentajes(QString::fromUtf8(entrada)), QString::fromUtf8(salida)) << entrada;
}

// Nothing is queued, so both dialogs end without a path, as a cancel does.
TEST_F(FicheroPorcentajes, cancelarNoHaceNadaNiMuestraNada) {
  Columna c;
  EscribirFicheroPorcentajes(almacen, plataforma, c.valor(), kTextos);
  LeerFicheroPorcentajes(almacen, plataforma, c.poner(), kTextos);
  EXPECT_TRUE(plataforma.mensajes.empty());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// Bad files: the load stops at the failing item with the window's text; the
// items before it stay applied, the rest keep their values.
TEST_F(FicheroPorcentajes, ficherosMalosSeRechazanConElMensajeYSinRomperNada) {
  QByteArray largo;  // 50 items and a second line: the rest is ignored
  for (int i = 1; i <= 50; ++i) largo += QByteArray::number(i) + ' ';
  largo += "\r\nbasura\r\n";
  QByteArray con48;
  for (int i = 1; i <= 48; ++i) con48 += QByteArray::number(i) + (i < 48 ? " " : "");
  // The double space makes an empty third item, so the load stops there with items 1 and 2
  // applied.
  QByteArray dobleEspacio = "1 2  3";
  for (int i = 4; i <= 49; ++i) dobleEspacio += ' ' + QByteArray::number(i);
  QByteArray letras = "1 2 x";
  for (int i = 4; i <= 49; ++i) letras += ' ' + QByteArray::number(i);
  QByteArray finConEspacio;
  for (int i = 1; i <= 49; ++i) finConEspacio += QByteArray::number(i) + ' ';
  // A lone CR ends the line as LF and CR LF do: read as part of item 49 it
  // would reach the control and split the line when saved again.
  QByteArray crSuelto = con48 + " \r49\r\n";
  // The CR after the last item's space ends the line, so the text after it is ignored as a second
  // line, as in largo.
  QByteArray crComoFin = finConEspacio + "\rbasura";
  // Far more than one line of 49 items can take: refused unread.
  QByteArray enorme = finConEspacio + "\r\n" + QByteArray(TAM_MAXIMO_PORCENTAJES, ' ');

  // bien says whether the load ends without any message.
  struct Caso {
    const char* nombre;
    QByteArray datos;
    bool bien;
    int aplicados;  // items applied (1..aplicados hold their number)
  };
  const Caso casos[] = {
      {"largo", largo, true, 49},
      {"espacio final", finConEspacio, true, 49},
      {"48 items", con48, false, 48},
      {"doble espacio", dobleEspacio, false, 2},
      {"letras", letras, false, 2},
      {"vacio", QByteArray(), false, 0},
      {"binario", QByteArray("\xff\xfe\x00\x01\x02", 5), false, 0},
      {"CR suelto", crSuelto, false, 48},
      {"CR como fin", crComoFin, true, 49},
      {"enorme", enorme, false, 0},
  };
  // Each case rewrites the same file and starts with a fresh column and an empty message list, so
  // no case can lend values to the next.
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const QString r = ruta(QStringLiteral("malo.txt"));
    escribir(r, caso.datos);
    plataforma.mensajes.clear();
    Columna c;
    responder(r);
    LeerFicheroPorcentajes(almacen, plataforma, c.poner(), kTextos);
    if (caso.bien) {
      EXPECT_TRUE(plataforma.mensajes.empty());
    } else {
      ASSERT_EQ(plataforma.mensajes.size(), 1u);
      EXPECT_EQ(plataforma.mensajes[0].texto, kTextos.errorCargar);
      EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Critico);
    }
    // Worked example: for letras, aplicados is 2, so items 1 and 2 hold "1" and "2" while items 3
    // to 49 stay "0".
    for (int i = 1; i <= 49; ++i)
      EXPECT_EQ(c.texto[i], i <= caso.aplicados ? QString::number(i) : QStringLiteral("0")) << i;
  }

  // A file that is gone by the time it is read.
  Columna c;
  plataforma.mensajes.clear();
  // The path is queued, but the file is never written.
  responder(ruta(QStringLiteral("no_existe.txt")));
  LeerFicheroPorcentajes(almacen, plataforma, c.poner(), kTextos);
  EXPECT_EQ(plataforma.ultimoMensaje(), kTextos.errorCargar);
}

TEST_F(FicheroPorcentajes, unValorQueLaVentanaRechazaParaLaCarga) {
  QByteArray linea;
  for (int i = 1; i <= 49; ++i) linea += QByteArray::number(i) + (i < 49 ? " " : "\r\n");
  escribir(ruta(QStringLiteral("v.txt")), linea);
  Columna c;
  responder(ruta(QStringLiteral("v.txt")));
  // Item 5 is refused, so items 1 to 4 are applied, the load stops with its error, and item 6
  // onwards stays "0".
  LeerFicheroPorcentajes(almacen, plataforma, c.poner(/*rechazar=*/5), kTextos);
  EXPECT_EQ(plataforma.ultimoMensaje(), kTextos.errorCargar);
  EXPECT_EQ(c.texto[4], QStringLiteral("4"));
  EXPECT_EQ(c.texto[6], QStringLiteral("0"));
}

TEST_F(FicheroPorcentajes, unFalloAlGuardarNoDejaFicheroYDaLaCausa) {
  Columna c;
  // Item 30 fails with a reason, which the save shows in brackets after its error; no file is
  // left, not even a partial one.
  ValorNumero conFallo = [&c](int i, QString* error) -> std::optional<QString> {
    if (i == 30) {
      *error = QStringLiteral("casilla en blanco");
      return std::nullopt;
    }
    return c.texto[i];
  };
  responder(ruta(QStringLiteral("mal.txt")));
  EscribirFicheroPorcentajes(almacen, plataforma, conFallo, kTextos);
  EXPECT_EQ(plataforma.ultimoMensaje(),
            QStringLiteral("ERROR AL GUARDAR LOS PORCENTAJES (casilla en blanco)"));
  EXPECT_FALSE(QFile::exists(ruta(QStringLiteral("mal.txt"))));

  // A folder that does not exist; without the description for the valuations.
  MensajesPorcentajes sinCausa = kTextos;
  sinCausa.conDescripcion = false;
  // The folder is missing, so the write itself fails, and with the reason turned off the message
  // is the bare text.
  responder(ruta(QStringLiteral("no/hay/carpeta/x.txt")));
  EscribirFicheroPorcentajes(almacen, plataforma, c.valor(), sinCausa);
  EXPECT_EQ(plataforma.ultimoMensaje(), QStringLiteral("ERROR AL GUARDAR LOS PORCENTAJES"));
  EXPECT_EQ(plataforma.mensajes.back().icono, Icono::Critico);
}

// With each locale set as the default in turn, either a comma or a point is read as the decimal
// mark. A point before a comma is read as a thousands separator (1.234,5 gives 1234.5), while the
// mixed order 1.2,3.4 is refused.
TEST(LeerValorPorcentaje, decimalesConComaOPuntoSinDependerDelLocale) {
  for (const char* nombre : {"C", "es_ES", "de_DE", "en_US"}) {
    QLocale::setDefault(QLocale(QString::fromLatin1(nombre)));
    EXPECT_EQ(LeerValorPorcentaje(QStringLiteral("12,6")), 12.6) << nombre;
    EXPECT_EQ(LeerValorPorcentaje(QStringLiteral("12.6")), 12.6) << nombre;
    EXPECT_EQ(LeerValorPorcentaje(QStringLiteral("1.234,5")), 1234.5) << nombre;
    EXPECT_EQ(LeerValorPorcentaje(QStringLiteral("0,0")), 0.0) << nombre;
    EXPECT_FALSE(LeerValorPorcentaje(QStringLiteral(""))) << nombre;
    EXPECT_FALSE(LeerValorPorcentaje(QStringLiteral("1.2,3.4"))) << nombre;
    EXPECT_FALSE(LeerValorPorcentaje(QStringLiteral("abc"))) << nombre;
  }
  // Restores the C locale so later tests in the same process do not inherit en_US.
  QLocale::setDefault(QLocale::c());
}

}  // namespace
}  // namespace vx
