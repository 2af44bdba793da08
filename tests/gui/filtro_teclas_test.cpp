/*
 * Types keys into a QLineEdit that has InstalarValidarTecla installed and checks what each mode
 * lets through, and that Backspace still edits in digit mode.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "core/teclas.h"
#include "gui/comun/filtro_teclas.h"

namespace vx {
namespace {

// In the decimal mode dots pass but the second comma and the letter are dropped, so 1.234,5,6x
// becomes 1.234,56.
TEST(FiltroTeclas, laCajaSoloRecibeLoQueSuModoAdmite) {
  struct Caso {
    int modo;
    const char* tecleado;
    const char* queda;
  } casos[] = {
      {MODO_TECLA_DIGITOS, "1a2,3", "123"},
      {MODO_TECLA_DECIMAL, "1.234,5,6x", "1.234,56"},
      {MODO_TECLA_DIGITOS_INTRO, "4z2", "42"},
      {10, "ab1", "AB1"},  // upper-cased as typed
  };
  for (const Caso& c : casos) {
    QLineEdit caja;
    InstalarValidarTecla(&caja, c.modo);
    caja.show();
    QTest::keyClicks(&caja, QString::fromLatin1(c.tecleado));
    EXPECT_EQ(caja.text(), QString::fromLatin1(c.queda)) << c.modo;
  }
}

TEST(FiltroTeclas, retrocesoPasaEnModoDigitos) {
  QLineEdit caja;
  InstalarValidarTecla(&caja, MODO_TECLA_DIGITOS);
  caja.show();
  QTest::keyClicks(&caja, QStringLiteral("123"));
  QTest::keyClick(&caja, Qt::Key_Backspace);
  EXPECT_EQ(caja.text(), QStringLiteral("12"));
}

}  // namespace
}  // namespace vx
