/*
 * Checks two things in the core layer. First, ValidarTecla: given a text box, a key code passed by
 * reference and a mode number, it returns Aceptada, Rechazada or Anulada and may rewrite or clear
 * the key. Second, the line helpers DetectarSeparador and LimpiarLinea. Each key case builds a
 * CajaTexto from the row's text with both numeric fields at 0, calls ValidarTecla once, and
 * compares both the result and the key left in k.
 */
#include <gtest/gtest.h>

#include "core/lineas.h"
#include "core/teclas.h"

namespace vx {
namespace {

// One-letter aliases keep each case row of the tables below on a single line.
constexpr auto A = ResultadoTecla::Aceptada;
constexpr auto R = ResultadoTecla::Rechazada;
constexpr auto N = ResultadoTecla::Anulada;

// One row of a key table: the mode, the box text before the key, the key typed and the expected
// outcome.
struct CasoTecla {
  int modo;
  const char16_t* texto;
  int tecla;
  ResultadoTecla resultado;
  int teclaFinal;  // the key code after the filter (0 when dropped)
};

// Modes 1, 17 and 4 differ mostly on Intro and separators. Mode 1 rejects Intro while 17 accepts
// it. Mode 4 takes a comma only when the text has none, yet takes a period even after "1.2.3".
TEST(ValidarTecla, modosEnUso) {
  const CasoTecla casos[] = {
      {1, u"", '5', A, '5'},
      {1, u"12", TECLA_RETROCESO, A, TECLA_RETROCESO},
      {1, u"", TECLA_ESCAPE, A, TECLA_ESCAPE},
      {1, u"", TECLA_INTRO, R, 0},
      {1, u"", 'a', R, 0},
      {1, u"", ',', R, 0},
      {1, u"", 0xF1, R, 0},  // ñ
      {17, u"", TECLA_INTRO, A, TECLA_INTRO},
      {17, u"3", '9', A, '9'},
      {17, u"", '.', R, 0},
      {17, u"", 0xF1, R, 0},
      {4, u"", ',', A, ','},
      {4, u"12,5", ',', R, 0},
      {4, u"12,5", '7', A, '7'},
      {4, u"12,5", '.', A, '.'},
      {4, u"1.2.3", '.', A, '.'},
      {4, u"", 'e', R, 0},
      {4, u"", 0xF1, R, 0},
  };
  for (const CasoTecla& c : casos) {
    // The second field is the selection start (selInicio), so the caret sits at 0 for every table
    // case.
    CajaTexto caja{QString::fromUtf16(c.texto), 0, 0};
    int k = c.tecla;
    // The mode and key are streamed so a failing row can be found among the others.
    EXPECT_EQ(ValidarTecla(caja, k, c.modo), c.resultado) << c.modo << " " << c.tecla;
    EXPECT_EQ(k, c.teclaFinal) << c.modo << " " << c.tecla;
  }
}

// Some modes change the key instead of only judging it. Modes 10, 13 and 14 turn 'a' into 'A', and
// mode 10 turns 0xF1 into 0xD1. Mode 13 refuses a key once the text already holds fourteen
// characters. Modes 0 and 20 both give Anulada with the key cleared.
TEST(ValidarTecla, modosSinUsoActual) {
  const CasoTecla casos[] = {
      {2, u"", '4', R, 0},          {2, u"", 'x', A, 'x'},
      {3, u"", 'Q', A, 'Q'},        {3, u"", ' ', R, 0},
      {5, u"", TECLA_INTRO, A, TECLA_INTRO},
      {8, u"", '-', A, '-'},        {8, u"4", '+', N, 0},
      {9, u"", ' ', A, ' '},        {10, u"", 'a', A, 'A'},
      {10, u"", 0xF1, A, 0xD1},     {10, u"", '.', R, 0},
      {11, u"", '\'', R, 0},        {11, u"", '~', A, '~'},
      {12, u"", 'a', N, 0},         {12, u"", TECLA_RETROCESO, A, TECLA_RETROCESO},
      {13, u"", 'b', A, 'B'},       {13, u"ABCDEFGHIJKLMN", 'C', R, 0},
      {14, u"", 'q', A, 'Q'},       {14, u"", 0xE1, R, 0},  // á
      {16, u"", 'd', A, 'd'},       {16, u"", 'z', R, 0},
      {18, u"", 'X', A, 'X'},       {18, u"", '3', R, 0},
      {19, u"", TECLA_INTRO, A, TECLA_INTRO},
      {0, u"", '1', N, 0},          {20, u"", '1', N, 0},
  };
  for (const CasoTecla& c : casos) {
    CajaTexto caja{QString::fromUtf16(c.texto), 0, 0};
    int k = c.tecla;
    EXPECT_EQ(ValidarTecla(caja, k, c.modo), c.resultado) << c.modo << " " << c.tecla;
    EXPECT_EQ(k, c.teclaFinal) << c.modo << " " << c.tecla;
  }
}

// Mode 6 edits the box itself: typing '2' after "1" with the caret at 1 returns Anulada with k
// cleared, yet the text becomes "12/" and the caret moves to 3.
TEST(ValidarTecla, fechaEscribeLasBarras) {
  CajaTexto caja{QStringLiteral("1"), 1, 0};
  int k = '2';
  EXPECT_EQ(ValidarTecla(caja, k, 6), N);
  EXPECT_EQ(caja.texto, QStringLiteral("12/"));
  EXPECT_EQ(caja.selInicio, 3);
  caja.texto = QStringLiteral("12/03/2026");  // longer than nine: nothing passes
  k = TECLA_RETROCESO;
  EXPECT_EQ(ValidarTecla(caja, k, 6), R);
  caja.texto = QStringLiteral("12:30");
  k = TECLA_RETROCESO;  // time boxes always let the user delete
  EXPECT_EQ(ValidarTecla(caja, k, 15), A);
}

// The two outputs must agree: 0 comes with the separator found, 1 with an empty one. A line
// holding both spaces and commas reports a space, and a dash-joined line reports a comma.
TEST(Lineas, detectarSeparador) {
  struct Caso {
    const char* linea;
    int resultado;
    const char* separador;
  } casos[] = {{"01 02 03,04 05 06", 0, " "},
               {"01-02-03-04-05-06", 0, ","},
               {"01,02,03,04,05,06", 0, ","},
               {"010203040506", 1, ""},
               {"", 1, ""}};
  for (const Caso& c : casos) {
    // Starting from "?" shows the separator is overwritten on every path, failure included.
    QString sep = QStringLiteral("?");
    EXPECT_EQ(DetectarSeparador(QString::fromLatin1(c.linea), sep), c.resultado) << c.linea;
    EXPECT_EQ(sep, QString::fromLatin1(c.separador)) << c.linea;
  }
}

// LimpiarLinea returns the stripped text and also leaves it in its argument. A null string stays
// null.
TEST(Lineas, limpiarLineaQuitaTodosLosSeparadores) {
  QString linea = QStringLiteral("01*02-03,04+05 06");
  EXPECT_EQ(LimpiarLinea(linea), QStringLiteral("010203040506"));
  EXPECT_EQ(linea, QStringLiteral("010203040506"));
  QString vacia;
  EXPECT_EQ(LimpiarLinea(vacia), QString());
}

}  // namespace
}  // namespace vx
