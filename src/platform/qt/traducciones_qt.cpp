/*
 * Creates a translator owned by the application object, loads Qt's Spanish catalogue from Qt's
 * translation folder and installs it, deleting the translator again if either step fails.
 */
#include "platform/qt/traducciones_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vx {

QTranslator* InstalarTraduccionesQt() {
  auto* traductor = new QTranslator(QCoreApplication::instance());
  if (!traductor->load(QStringLiteral("qtbase_es"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(traductor)) {
    delete traductor;
    return nullptr;
  }
  return traductor;
}

}  // namespace vx
