// Every save that gives the chosen name its own extension, driven from its
// window: the dialog only asked about the name it answered, so replacing the
// file of the final name is asked before anything is written.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/ficheros.h"
#include "gui/aplicacion.h"
#include "gui/filters/frmFiltroCR.h"
#include "gui/filters/frmFiltroVALORACIONES.h"
#include "gui/generadores_apoyo.h"
#include "gui/main/etiqueta_pulsable.h"
#include "gui/main/frmPrincipal.h"
#include "gui/results/frmCalculadoraPremios.h"
#include "gui/tools/frmAlgebra.h"
#include "gui/tools/frmGeneradorApuestas.h"
#include "gui/tools/frmGeneradorApuestasXPorcentaje.h"
#include "gui/tools/frmSistemasPropios.h"
#include "gui/ventanasgrupo_apoyo.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

using prueba::Clic;
using prueba::PlataformaFalsa;

const QByteArray kAnterior = "lo de la semana pasada\r\n";

// What the player does in the save dialog and at any question.
struct Guion {
  QString respuesta;          // the path the dialog answers
  std::deque<bool> sinoes;    // answers to the questions, in order
};

// What a save left behind.
struct Desenlace {
  std::vector<prueba::MensajeMostrado> mensajes;
  QString rutaFichero;  // the store's, "" as after a cancelled dialog
};

// Queues the dialog's answer and the answers to the questions that follow.
void Responder(PlataformaFalsa& p, const Guion& g) {
  p.mensajes.clear();
  p.dialogos.push_back({true, {g.respuesta}, 1});
  p.respuestas = g.sinoes;
}

Desenlace Fin(const PlataformaFalsa& p, const Almacen& a) {
  return {p.mensajes, a.rutaFichero};
}

// The whole application, seven numbers and a reintegro marked and calculated:
// seven final bets.
struct Programa {
  PlataformaFalsa* p = nullptr;
  std::unique_ptr<Aplicacion> app;
  Programa() {
    auto propia = std::make_unique<PlataformaFalsa>();
    p = propia.get();
    app = std::make_unique<Aplicacion>(std::move(propia));
    app->ventanaPrincipal().show();
    Calcular(1, 3);
  }
  // Marks seven numbers from `desde` and reintegro `reintegro` on a grid
  // with no marks, then "Cálculo de Prueba".
  void Calcular(int desde, int reintegro) {
    frmPrincipal& v = app->ventanaPrincipal();
    for (int x = desde; x < desde + 7; ++x) Clic(v.lblNumero[static_cast<size_t>(x - 1)]);
    Clic(v.lblReintegro[static_cast<size_t>(reintegro)]);
    Clic(v.lblMenu[4]);
    EXPECT_EQ(app->almacen().contadorReducidas, 7);
  }
  ~Programa() {
    // Leaving without the question about an unsaved Base.
    app->almacen().baseGuardada = true;
  }
};

// A button of the main window's menu: 6 "Cálculo Definitivo", 2 "Guardar
// fichero XML".
Desenlace EnElMenu(Programa& programa, int boton, const Guion& g) {
  Responder(*programa.p, g);
  Clic(programa.app->ventanaPrincipal().lblMenu[static_cast<size_t>(boton)]);
  return Fin(*programa.p, programa.app->almacen());
}
Desenlace DesdeElMenu(const Guion& g, int boton) {
  Programa programa;
  return EnElMenu(programa, boton, g);
}

struct CasoGuardado {
  const char* nombre;
  const char* extension;  // the one the save gives every name
  const char* otra;       // an extension the player may type instead
  std::function<Desenlace(const Guion&)> guardar;
  friend void PrintTo(const CasoGuardado& c, std::ostream* os) { *os << c.nombre; }
};

const CasoGuardado kCasos[] = {
    {"CalculoDefinitivo", ".VTX", ".txt", [](const Guion& g) { return DesdeElMenu(g, 6); }},
    {"GuardarBaseXML", ".xml", ".txt", [](const Guion& g) { return DesdeElMenu(g, 2); }},
    {"DocumentoDePremios", ".xml", ".dat",
     [](const Guion& g) {
       prueba::EntornoVentanas e;
       frmCalculadoraPremios v(e.almacen, e.plataforma, DatosEscrutinio{}, {});
       v.txtCalculadoraEuros[4]->setText(QStringLiteral("9"));
       Responder(e.plataforma, g);
       v.GuardarPremiosXML();
       return Fin(e.plataforma, e.almacen);
     }},
    {"PorcentajesCR", ".txt", ".csv",
     [](const Guion& g) {
       prueba::EntornoVentanas e;
       frmFiltroCR v(e.almacen, e.plataforma);
       Responder(e.plataforma, g);
       v.imgGuardarPorcentajes_Click(1);
       return Fin(e.plataforma, e.almacen);
     }},
    {"PorcentajesValoraciones", ".txt", ".csv",
     [](const Guion& g) {
       prueba::EntornoVentanas e;
       prueba::MarcarPrincipal(e.almacen, 1, 10);
       frmFiltroVALORACIONES v(e.almacen, e.plataforma);
       v.cboPorcentaje[0]->setCurrentIndex(v.cboPorcentaje[0]->findText(QStringLiteral("100")));
       Responder(e.plataforma, g);
       v.cmdGuardarPorcentajes_Click();
       return Fin(e.plataforma, e.almacen);
     }},
    {"GeneradorAleatorio", ".VTX", ".txt",
     [](const Guion& g) {
       prueba::EntornoHerramientas e;
       frmGeneradorApuestas v(e.almacen, e.plataforma);
       v.show();
       for (int x : {3, 9, 14, 22, 27, 33, 40}) Clic(v.lblNumero[static_cast<size_t>(x - 1)]);
       v.txtApuestas->setText(QStringLiteral("7"));
       Responder(e.plataforma, g);
       Clic(v.cmdGenerar);
       return Fin(e.plataforma, e.almacen);
     }},
    {"GeneradorPorcentajes", ".VTX", ".txt",
     [](const Guion& g) {
       prueba::EntornoHerramientas e;
       frmGeneradorApuestasXPorcentaje v(e.almacen, e.plataforma);
       v.show();
       for (int x : {1, 7, 14, 22, 35, 40}) v.cboPorcentaje[static_cast<size_t>(x - 1)]->setCurrentIndex(50);
       v.txtApuestas->setText(QStringLiteral("5"));
       Responder(e.plataforma, g);
       Clic(v.cmdGenerar);
       return Fin(e.plataforma, e.almacen);
     }},
    {"SistemasPropios", ".VTX", ".txt",
     [](const Guion& g) {
       prueba::EntornoHerramientas e;
       frmSistemasPropios v(e.almacen, e.plataforma);
       e.plataforma.dialogos.push_back(
           {true, {e.FicheroTexto(QStringLiteral("origen.txt"), {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 9}})}, 1});
       Clic(v.cmdDesdeFichero);
       for (int d : {10, 20, 30, 31, 40, 41, 45}) Clic(v.lblNumeroFINAL[static_cast<size_t>(d - 1)]);
       Responder(e.plataforma, g);
       Clic(v.imgCalculoDefinitivo);
       return Fin(e.plataforma, e.almacen);
     }},
    {"Algebra", ".VTX", ".txt",
     [](const Guion& g) {
       prueba::EntornoHerramientas e;
       frmAlgebra v(e.almacen, e.plataforma);
       v.CargarSistema(0, e.FicheroTexto(QStringLiteral("a.txt"), {{10, 11, 12, 13, 14, 15}}));
       v.CargarSistema(1, e.FicheroTexto(QStringLiteral("b.txt"), {{1, 2, 3, 4, 5, 6}}));
       v.optTipo[2]->click();
       v.imgCalcular_Click();
       Responder(e.plataforma, g);
       v.imgGuardar_Click();
       return Fin(e.plataforma, e.almacen);
     }},
};

// Every file of the folder, hidden ones included, with its bytes.
std::map<QString, QByteArray> Contenido(const QString& carpeta) {
  std::map<QString, QByteArray> c;
  const QDir dir(carpeta);
  for (const QString& nombre : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    QFile f(dir.filePath(nombre));
    c[nombre] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?");
  }
  return c;
}

// The questions asked, each with the question icon.
std::vector<std::string> Preguntas(const Desenlace& d) {
  std::vector<std::string> p;
  for (const auto& m : d.mensajes) {
    if (!m.pregunta) continue;
    EXPECT_EQ(m.icono, Icono::Pregunta) << m.texto.toStdString();
    p.push_back(m.texto.toStdString());
  }
  return p;
}

void SinErrores(const Desenlace& d) {
  for (const auto& m : d.mensajes)
    EXPECT_NE(m.icono, Icono::Critico) << m.texto.toStdString();
}

// A folder of the test's own, with the files a save may replace.
class EnCarpeta : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString ruta(const QString& nombre) const { return QDir(dir.path()).filePath(nombre); }
  void dejar(const QString& nombre) {
    ASSERT_TRUE(EscribirFicheroCompleto(ruta(nombre), kAnterior, nullptr));
  }
  QByteArray leer(const QString& nombre) const {
    QFile f(ruta(nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir dir;
};

class ReemplazarAlGuardar : public EnCarpeta, public ::testing::WithParamInterface<CasoGuardado> {
 protected:
  void SetUp() override {
    EnCarpeta::SetUp();
    nombreFinal = QStringLiteral("semana") + QString::fromLatin1(GetParam().extension);
  }
  Guion guion(const QString& tecleado, std::deque<bool> sinoes = {}) const {
    return {ruta(tecleado), std::move(sinoes)};
  }

  QString nombreFinal;
};

// A name typed without the extension, or with another one, in a folder that
// already holds the final name: the question names that file; No writes
// nothing and ends as a cancelled dialog; Yes replaces it.
TEST_P(ReemplazarAlGuardar, preguntaAntesDeReemplazarElFicheroDelNombreFinal) {
  const CasoGuardado& c = GetParam();
  const std::string pregunta =
      "El fichero " + nombreFinal.toStdString() + " ya existe. ¿Desea reemplazarlo?";
  const QString otra = QStringLiteral("semana") + QString::fromLatin1(c.otra);
  for (const QString& tecleado : {QStringLiteral("semana"), otra}) {
    SCOPED_TRACE(tecleado.toStdString());
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    dejar(nombreFinal);
    if (tecleado != QStringLiteral("semana")) dejar(tecleado);  // never touched either way
    const auto antes = Contenido(dir.path());

    const Desenlace no = c.guardar(guion(tecleado, {false}));
    EXPECT_EQ(Preguntas(no), std::vector<std::string>{pregunta});
    SinErrores(no);
    EXPECT_EQ(Contenido(dir.path()), antes);
    EXPECT_TRUE(no.rutaFichero.isEmpty()) << no.rutaFichero.toStdString();

    const Desenlace si = c.guardar(guion(tecleado, {true}));
    EXPECT_EQ(Preguntas(si), std::vector<std::string>{pregunta});
    SinErrores(si);
    EXPECT_FALSE(leer(nombreFinal).isEmpty());
    EXPECT_NE(leer(nombreFinal), kAnterior);
    if (tecleado != QStringLiteral("semana")) {
      EXPECT_EQ(leer(tecleado), kAnterior);
    }
  }
}

// The dialog answered the final name itself, so it has already asked; a new
// name replaces nothing. Neither asks.
TEST_P(ReemplazarAlGuardar, elNombreConfirmadoYUnNombreNuevoNoPreguntan) {
  const CasoGuardado& c = GetParam();
  dejar(nombreFinal);
  const Desenlace confirmado = c.guardar(guion(nombreFinal));
  EXPECT_TRUE(Preguntas(confirmado).empty());
  SinErrores(confirmado);
  EXPECT_NE(leer(nombreFinal), kAnterior);

  const QString nuevo = QStringLiteral("otra") + QString::fromLatin1(c.extension);
  const Desenlace sinFichero = c.guardar(guion(QStringLiteral("otra")));
  EXPECT_TRUE(Preguntas(sinFichero).empty());
  SinErrores(sinFichero);
  EXPECT_FALSE(leer(nuevo).isEmpty());
}

// "Cálculo Definitivo" writes the Base beside the bets under the same name
// with ".xml". That file is the player's own only when it is the Base he
// works on, the one last opened from or saved to that path.
class BaseJuntoALasApuestas : public EnCarpeta {
 protected:
  void SetUp() override {
    EnCarpeta::SetUp();
    ASSERT_TRUE(otraCarpeta.isValid());
  }
  static Desenlace CalculoDefinitivo(Programa& programa, const QString& respuesta,
                                     std::deque<bool> sinoes = {}) {
    return EnElMenu(programa, 6, {respuesta, std::move(sinoes)});
  }
  static QByteArray Fixture(const char* nombre) {
    QFile f(QStringLiteral(VX_FIXTURES "/") + QString::fromLatin1(nombre));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
    return f.readAll();
  }
  // x.xml holding `bytes`, opened with "ABRIR" over the bets just calculated,
  // then new bets calculated: the open started a new Base under its name.
  void AbrirYCalcular(Programa& programa, const QByteArray& bytes) {
    ASSERT_TRUE(EscribirFicheroCompleto(ruta(QStringLiteral("x.xml")), bytes, nullptr));
    EnElMenu(programa, 1, {ruta(QStringLiteral("x.xml")), {true}});
    ASSERT_EQ(programa.app->almacen().nombreBase, QStringLiteral("x.xml"));
    programa.Calcular(20, 7);
  }
  // Another program writes other bytes of the same length, and the file keeps
  // its modification time: only its bytes tell it changed.
  static void ReescribirConSuLargoYSuHora(const QString& fichero) {
    QFile f(fichero);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QDateTime hora = f.fileTime(QFileDevice::FileModificationTime);
    QByteArray bytes = f.readAll();
    const qsizetype i = bytes.indexOf("numeros='");
    ASSERT_GE(i, 0);
    bytes[i + 9] = bytes[i + 9] == '9' ? '8' : '9';
    ASSERT_TRUE(f.seek(0));
    ASSERT_EQ(f.write(bytes), bytes.size());
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(hora, QFileDevice::FileModificationTime));
  }

  QTemporaryDir otraCarpeta;
};

// Another file of the Base's name is asked about before anything is
// written: one left in the folder, a Base of that name in another folder
// (the one in use), the Base saved there before NUEVO started another, a file
// "ABRIR" could not read whole or found no Base in, and the Base in use that
// another program rewrote. The Base written on "Sí" is the one in use then.
TEST_F(BaseJuntoALasApuestas, otroFicheroDelNombreDeLaBasePreguntaAntes) {
  const std::vector<std::string> pregunta = {"El fichero x.xml ya existe. ¿Desea reemplazarlo?"};
  const std::vector<std::pair<const char*, std::function<void(Programa&)>>> casos = {
      {"dejado en la carpeta", [this](Programa&) { dejar(QStringLiteral("x.xml")); }},
      {"la Base en uso en otra carpeta",
       [this](Programa& programa) {
         dejar(QStringLiteral("x.xml"));
         const Desenlace d =
             EnElMenu(programa, 2, {QDir(otraCarpeta.path()).filePath(QStringLiteral("x.xml")), {}});
         EXPECT_TRUE(Preguntas(d).empty());
       }},
      {"la Base guardada antes de NUEVO",
       [this](Programa& programa) {
         EXPECT_TRUE(Preguntas(EnElMenu(programa, 2, {ruta(QStringLiteral("x.xml")), {}})).empty());
         Clic(programa.app->ventanaPrincipal().lblMenu[0]);  // NUEVO: another week's numbers
         programa.Calcular(10, 5);
       }},
      // A file the open could not read whole, or that holds no Base, is no
      // Base in use, though the program shows its name.
      {"una Base cortada abierta",
       [this](Programa& programa) { AbrirYCalcular(programa, Fixture("base_pequena.xml").left(2000)); }},
      {"una Base con un valor malo abierta",
       [this](Programa& programa) {
         AbrirYCalcular(programa, "<XML><BASE><Complementario valor='x' /></BASE></XML>");
       }},
      {"unos bytes que no son XML abiertos",
       [this](Programa& programa) { AbrirYCalcular(programa, Fixture("apuestas_pequeno.VTX")); }},
      {"un documento de premios abierto",
       [this](Programa& programa) { AbrirYCalcular(programa, Fixture("premios_pequeno.xml")); }},
      {"la Base en uso reescrita por otro programa con su largo y su hora",
       [this](Programa& programa) {
         EXPECT_TRUE(Preguntas(EnElMenu(programa, 2, {ruta(QStringLiteral("x.xml")), {}})).empty());
         SinErrores(EnElMenu(programa, 1, {ruta(QStringLiteral("x.xml")), {}}));
         Clic(programa.app->ventanaPrincipal().lblMenu[4]);
         ASSERT_EQ(programa.app->almacen().contadorReducidas, 7);
         ReescribirConSuLargoYSuHora(ruta(QStringLiteral("x.xml")));
       }},
  };
  for (const auto& [nombre, preparar] : casos) {
    SCOPED_TRACE(nombre);
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    Programa programa;
    preparar(programa);
    std::map<QString, QByteArray> antes = Contenido(dir.path());

    const Desenlace no = CalculoDefinitivo(programa, ruta(QStringLiteral("x")), {false});
    EXPECT_EQ(Preguntas(no), pregunta);
    SinErrores(no);
    EXPECT_EQ(Contenido(dir.path()), antes);
    EXPECT_TRUE(no.rutaFichero.isEmpty()) << no.rutaFichero.toStdString();
    EXPECT_EQ(programa.app->almacen().resultadoDialogo, 0);

    const Desenlace si = CalculoDefinitivo(programa, ruta(QStringLiteral("x")), {true});
    EXPECT_EQ(Preguntas(si), pregunta);
    SinErrores(si);
    EXPECT_FALSE(leer(QStringLiteral("x.VTX")).isEmpty());
    EXPECT_TRUE(leer(QStringLiteral("x.xml")).startsWith("<XML>"));

    // The Base just written there is the one in use now.
    const Desenlace otraVez = CalculoDefinitivo(programa, ruta(QStringLiteral("x.VTX")));
    EXPECT_TRUE(Preguntas(otraVez).empty());
    SinErrores(otraVez);
  }
}

// The Base in use, saved to or opened from x.xml, or written beside the bets
// before, is the player's own: it is replaced without a question.
TEST_F(BaseJuntoALasApuestas, laBaseEnUsoSeReemplazaSinPreguntar) {
  {
    Programa programa;
    EXPECT_TRUE(Preguntas(EnElMenu(programa, 2, {ruta(QStringLiteral("x.xml")), {}})).empty());
    const Desenlace d = CalculoDefinitivo(programa, ruta(QStringLiteral("x")));
    EXPECT_TRUE(Preguntas(d).empty());
    SinErrores(d);
    EXPECT_FALSE(leer(QStringLiteral("x.VTX")).isEmpty());
  }
  {
    Programa programa;
    // Yes to going on without saving the bets just calculated.
    const Desenlace abierta = EnElMenu(programa, 1, {ruta(QStringLiteral("x.xml")), {true}});
    SinErrores(abierta);
    ASSERT_EQ(programa.app->almacen().nombreBase, QStringLiteral("x.xml"));
    Clic(programa.app->ventanaPrincipal().lblMenu[4]);
    ASSERT_EQ(programa.app->almacen().contadorReducidas, 7);
    const Desenlace d = CalculoDefinitivo(programa, ruta(QStringLiteral("x.VTX")));
    EXPECT_TRUE(Preguntas(d).empty());
    SinErrores(d);
  }
  {
    Programa programa;
    EXPECT_TRUE(Preguntas(CalculoDefinitivo(programa, ruta(QStringLiteral("y")))).empty());
    ASSERT_TRUE(leer(QStringLiteral("y.xml")).startsWith("<XML>"));
    // The dialog asked about y.VTX; y.xml is the Base written the first time.
    const Desenlace d = CalculoDefinitivo(programa, ruta(QStringLiteral("y.VTX")));
    EXPECT_TRUE(Preguntas(d).empty());
    SinErrores(d);
  }
}

// Each file is asked about once: after the bets file's question, the Base's;
// and a Base file the dialog confirmed itself is not asked about again.
TEST_F(BaseJuntoALasApuestas, unaPreguntaPorFichero) {
  dejar(QStringLiteral("x.VTX"));
  dejar(QStringLiteral("x.xml"));
  const auto antes = Contenido(dir.path());
  Programa programa;
  const Desenlace dos = CalculoDefinitivo(programa, ruta(QStringLiteral("x.txt")), {true, false});
  EXPECT_EQ(Preguntas(dos), (std::vector<std::string>{
                                "El fichero x.VTX ya existe. ¿Desea reemplazarlo?",
                                "El fichero x.xml ya existe. ¿Desea reemplazarlo?"}));
  EXPECT_EQ(Contenido(dir.path()), antes);

  const Desenlace confirmada = CalculoDefinitivo(programa, ruta(QStringLiteral("x.xml")), {true});
  EXPECT_EQ(Preguntas(confirmada),
            std::vector<std::string>{"El fichero x.VTX ya existe. ¿Desea reemplazarlo?"});
  SinErrores(confirmada);
  EXPECT_NE(leer(QStringLiteral("x.VTX")), kAnterior);
  EXPECT_TRUE(leer(QStringLiteral("x.xml")).startsWith("<XML>"));
}

INSTANTIATE_TEST_SUITE_P(Guardados, ReemplazarAlGuardar, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoGuardado>& i) {
                           return std::string(i.param.nombre);
                         });

}  // namespace
}  // namespace vx
