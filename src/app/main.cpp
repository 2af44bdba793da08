#include <QApplication>

#include "gui/aplicacion.h"
#include "gui/main/frmPrincipal.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("veltramix"));
  QApplication::setOrganizationName(QStringLiteral("veltramix"));
  vx::Aplicacion aplicacion;
  aplicacion.ventanaPrincipal().show();
  return app.exec();
}
