// Qt's own dialogs and buttons speak Spanish whatever the machine's locale.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include "platform/qt/traducciones_qt.h"

namespace vx {
namespace {

// The translator returned is the installed one; the test removes and deletes it at the end so
// later tests run without it.
TEST(TraduccionesQt, losBotonesYDialogosDeQtHablanEspanol) {
  QTranslator* traductor = InstalarTraduccionesQt();
  ASSERT_NE(traductor, nullptr);
  struct Caso {
    const char* contexto;
    const char* ingles;
    const char* espanol;
  };
  const Caso casos[] = {
      {"QPlatformTheme", "Cancel", "Cancelar"},
      {"QFileDialog", "File &name:", "&Nombre de fichero:"},
  };
  // Each English source text, looked up in its Qt context, must come back as the Spanish text; a
  // failure names the English one.
  for (const Caso& c : casos)
    EXPECT_EQ(QCoreApplication::translate(c.contexto, c.ingles).toStdString(),
              QString::fromUtf8(c.espanol).toStdString())
        << c.ingles;

  QMessageBox caja(QMessageBox::Critical, QStringLiteral("VELTRAMIX"), QStringLiteral("x"),
                   QMessageBox::Ok);
  // The ampersand marks a keyboard mnemonic, so it is removed before comparing the Ok button's
  // text.
  EXPECT_EQ(caja.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')),
            QStringLiteral("Aceptar"));

  QCoreApplication::removeTranslator(traductor);
  delete traductor;
}

}  // namespace
}  // namespace vx
