/*
 * Starts the Qt application: it names the application and organization, installs Qt translations,
 * shows the main window and runs the event loop.
 */
#include <QApplication>

#include "gui/aplicacion.h"
#include "gui/main/frmPrincipal.h"
#include "platform/qt/traducciones_qt.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("veltramix"));
  QApplication::setOrganizationName(QStringLiteral("veltramix"));
  vx::InstalarTraduccionesQt();
  vx::Aplicacion aplicacion;
  aplicacion.ventanaPrincipal().show();
  return app.exec();
}
