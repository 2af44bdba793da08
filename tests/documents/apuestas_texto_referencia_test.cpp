// The text bet readers against the plain reading of texto_referencia.h:
// random files of every layout must give the same bets and the same message.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "documents/apuestas_ayuda.h"
#include "documents/fichero_texto.h"
#include "documents/lectura_apuestas.h"
#include "documents/texto_referencia.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

using namespace prueba_apuestas;
using prueba_texto::CortarLineas;
using prueba_texto::LeerReferencia;
using prueba_texto::Resultado;

// Runs the program's reader chosen by con on the file and gathers the count, rows 1 to cuenta and
// message texts into a Resultado, so it compares directly with LeerReferencia.
Resultado LeerPrograma(const QString& ruta, bool con, const QString& juego, int64_t tope) {
  prueba::PlataformaFalsa plataforma;
  Almacen almacen;
  PonerJuego(almacen, juego);
  TablaApuestas t;
  Resultado r;
  // An empty progress callback; only the bets and messages are compared.
  r.cuenta = con ? ImportarASCIIConReintegros(almacen, plataforma, ruta, t, {}, tope)
                 : ImportarASCIISinReintegros(almacen, plataforma, ruta, t, {}, tope);
  for (int32_t i = 1; i <= r.cuenta; ++i) r.filas.push_back(Fila(t, i));
  for (const prueba::MensajeMostrado& m : plataforma.mensajes) r.mensajes.push_back(S(m.texto));
  return r;
}

// A random bet file: mostly good bets in one layout, with what users' files
// hold besides (titles, blank and short lines, stray separators, mixed line
// ends) and now and then a bad line.
class Generador {
 public:
  explicit Generador(uint32_t semilla) : g_(semilla) {}

  // Draws one layout per file plus whether bets carry a seventh value, whether that value follows
  // "+" or the separator, and whether numbers go up to 40 or 49; conSeptimo returns the second
  // choice to the caller.
  QByteArray fichero(bool& conSeptimo) {
    const int disposicion = entero(0, 3);  // blanks, commas, packed, dashes
    conSeptimo = entero(0, 3) != 0;
    const bool plusSeptimo = entero(0, 1) == 1;
    const int maximo = entero(0, 4) == 0 ? 40 : 49;
    QByteArray f;
    // About one file in ten starts with a UTF-8 byte order mark.
    if (entero(0, 9) == 0) f += "\xEF\xBB\xBF";
    if (entero(0, 5) == 0) f += entero(0, 1) ? "TITULO" : "MIS APUESTAS";  // the first line
    const int lineas = entero(0, 40);
    // The loop runs past lineas while the file is still empty, so every generated file holds at
    // least one byte.
    for (int l = 0; l < lineas || f.isEmpty(); ++l) {
      // Every line but the first of the file is preceded by a line end, which keeps a title on
      // line one.
      if (!f.isEmpty() || l > 0) f += finDeLinea();
      // Out of 30: 0 leaves a blank line, 1 an 11-character line, 2 random junk, 3 a bad bet and
      // the rest good bets.
      const int tipo = entero(0, 29);
      if (tipo == 0) continue;                     // blank line
      if (tipo == 1) { f += "1,2,3,4,5,6"; continue; }  // too short
      if (tipo == 2) { f += basura(); continue; }
      f += apuesta(disposicion, conSeptimo, plusSeptimo, maximo, tipo == 3);
    }
    if (entero(0, 1)) f += finDeLinea();
    return f;
  }

  int entero(int desde, int hasta) { return std::uniform_int_distribution<int>(desde, hasta)(g_); }

 private:
  QByteArray finDeLinea() {
    // CRLF is listed twice, so it comes up half the time.
    static const char* fines[] = {"\r\n", "\r\n", "\n", "\r"};
    return fines[entero(0, 3)];
  }
  QByteArray basura() {
    static const char alfabeto[] = "0123456789 ,-+*x\t";
    QByteArray b;
    const int largo = entero(0, 30);
    // sizeof counts the terminating NUL, so the highest usable index is sizeof minus 2.
    for (int k = 0; k < largo; ++k) b += alfabeto[entero(0, sizeof alfabeto - 2)];
    return b;
  }
  // Six distinct numbers from 1 to maximo in ascending order; a bad bet gets an out-of-range value
  // (0 or 50 to 110), a swap that breaks order, a repeated number or fewer than six numbers.
  QByteArray apuesta(int disposicion, bool conSeptimo, bool plusSeptimo, int maximo, bool mala) {
    std::vector<int> numeros(maximo);
    for (int k = 0; k < maximo; ++k) numeros[k] = k + 1;
    std::shuffle(numeros.begin(), numeros.end(), g_);
    numeros.resize(6);
    std::sort(numeros.begin(), numeros.end());
    if (mala) {
      switch (entero(0, 3)) {
        case 0: numeros[entero(0, 5)] = entero(0, 1) ? 0 : 50 + entero(0, 60); break;
        case 1: std::swap(numeros[0], numeros[5]); break;
        case 2: numeros[5] = numeros[4]; break;
        default: numeros.resize(entero(1, 5)); break;
      }
    }
    const char* sep = disposicion == 0 ? " " : disposicion == 1 ? "," : disposicion == 2 ? "" : "-";
    QByteArray b;
    if (disposicion != 2 && entero(0, 5) == 0) b += sep;  // a leading separator
    for (size_t k = 0; k < numeros.size(); ++k) {
      if (k > 0) b += sep;
      if (disposicion != 2 && entero(0, 7) == 0) b += sep;  // doubled
      // Packed bets always use two digits; other layouts pad only at random.
      if (disposicion == 2 || entero(0, 1)) b += QByteArray::number(numeros[k]).rightJustified(2, '0');
      else b += QByteArray::number(numeros[k]);
    }
    if (conSeptimo) {
      // Mostly 1 to 5, which fits both reintegros and sueños; one time in ten 0 to 12 to reach the
      // out-of-range messages.
      const int septimo = entero(0, 9) == 0 ? entero(0, 12) : entero(1, 5);
      // A packed bet has no separator, so its seventh value always follows "+".
      b += plusSeptimo || disposicion == 2 ? "+" : sep;
      b += disposicion == 2 ? QByteArray::number(septimo).rightJustified(2, '0').right(2)
                            : QByteArray::number(septimo);
    }
    if (entero(0, 9) == 0) b += "  ";
    return b;
  }

  std::mt19937 g_;
};

// 400 random files, each compared with the literal reading for the reader, game and cap drawn for
// it.
TEST(FicheroTextoReferencia, igualQueLaLecturaLiteralEnFicherosAleatorios) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("aleatorio.txt");
  Generador generador(20261212);
  int conApuestas = 0;
  int conMensaje = 0;
  for (int caso = 0; caso < 400; ++caso) {
    bool conSeptimo = false;
    const QByteArray contenido = generador.fichero(conSeptimo);
    {
      QFile f(ruta);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(contenido);
    }
    // Files with a seventh value are mostly read with reintegros, and files without one only
    // sometimes, which reaches the missing-reintegro error.
    const bool con = conSeptimo ? generador.entero(0, 3) != 0 : generador.entero(0, 5) == 0;
    static const char* juegos[] = {"PRIMITIVA", "BONOLOTO", "EURODREAMS"};
    const QString juego = juegos[generador.entero(0, 2)];
    // One case in ten gets a cap of 1 to 8, small enough for the cap notice to appear.
    const int64_t tope = generador.entero(0, 9) == 0 ? generador.entero(1, 8) : TOTAL_COMBINACIONES;
    const Resultado esperado = LeerReferencia(contenido, con, juego, tope);
    // On failure the message includes the file content, so the case can be rebuilt.
    ASSERT_EQ(LeerPrograma(ruta, con, juego, tope), esperado)
        << "caso " << caso << (con ? " con" : " sin") << " séptimo, " << S(juego) << ", fichero:\n"
        << contenido.toStdString();
    conApuestas += esperado.cuenta > 0;
    conMensaje += !esperado.mensajes.empty();
  }
  // The generator reaches both outcomes often enough to mean something.
  EXPECT_GT(conApuestas, 80);
  EXPECT_GT(conMensaje, 80);
}

TEST(FicheroTextoReferencia, lineasLargasYFinesPartidosEntreBloques) {
  // Lines longer than the 1024 characters read of them, and line ends split
  // over the reader's buffer, in every block size from 1 byte up.
  std::mt19937 g(99);
  for (int caso = 0; caso < 300; ++caso) {
    QByteArray contenido;
    const int lineas = std::uniform_int_distribution<int>(0, 6)(g);
    for (int l = 0; l < lineas; ++l) {
      const int largo = std::uniform_int_distribution<int>(0, 3)(g) == 0
                            ? std::uniform_int_distribution<int>(1000, 3000)(g)
                            : std::uniform_int_distribution<int>(0, 20)(g);
      for (int k = 0; k < largo; ++k) contenido += static_cast<char>('a' + g() % 26);
      // "\r\r" and "\n\r" are in the list to test how consecutive end characters are split into
      // lines.
      contenido += std::vector<const char*>{"\r\n", "\n", "\r", "\r\r", "\n\r"}[g() % 5];
    }
    // Half the files end with a line that has no line end.
    if (g() % 2) contenido += "resto";
    QTemporaryDir dir;
    const QString ruta = Escribir(dir, "lineas.txt", contenido);
    QList<QByteArray> esperadas = CortarLineas(contenido);
    // The reader keeps at most 1024 characters of a line, so the expected lines are cut the same
    // way.
    for (QByteArray& l : esperadas) l.truncate(1024);
    const size_t bloque = 1 + g() % 64;
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    LectorBloques lector(f, bloque);
    QList<QByteArray> leidas;
    // The callback returns true to keep reading every line; the call must report success.
    ASSERT_TRUE(lector.recorrerLineas([&](const char* p, size_t n) {
      leidas.append(QByteArray(p, static_cast<qsizetype>(n)));
      return true;
    }));
    ASSERT_EQ(leidas, esperadas) << "caso " << caso << ", bloque " << bloque;
  }
}

}  // namespace
}  // namespace vx
