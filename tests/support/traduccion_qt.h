#pragma once
// Qt's own texts in Spanish while an instance lives, as the program shows them
// once it has installed Qt's translations: error texts Qt words itself ("No
// space left on device", "Permission denied", ...) then reach the program in
// Spanish.

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vx::prueba {

class TraduccionQtEspanol {
 public:
  TraduccionQtEspanol() {
    cargada_ = traductor_.load(QStringLiteral("qtbase_es"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
               QCoreApplication::installTranslator(&traductor_);
  }
  ~TraduccionQtEspanol() {
    if (cargada_) QCoreApplication::removeTranslator(&traductor_);
  }
  TraduccionQtEspanol(const TraduccionQtEspanol&) = delete;
  TraduccionQtEspanol& operator=(const TraduccionQtEspanol&) = delete;
  // False when Qt's translations are not installed on this system.
  bool cargada() const { return cargada_; }

 private:
  QTranslator traductor_;
  bool cargada_ = false;
};

}  // namespace vx::prueba
