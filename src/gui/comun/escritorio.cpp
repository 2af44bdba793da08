#include "gui/comun/escritorio.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

namespace vx {

void IdentificarEnEscritorio() {
  QGuiApplication::setDesktopFileName(QStringLiteral(VX_ID_ESCRITORIO));
  // One file per size drawn for it; each file's own size is read from it.
  const QDir iconos(QStringLiteral(":/iconos"));
  QIcon icono;
  for (const QString& fichero : iconos.entryList({QStringLiteral("*.png")}, QDir::Files))
    icono.addFile(iconos.filePath(fichero));
  QApplication::setWindowIcon(icono);
}

}  // namespace vx
