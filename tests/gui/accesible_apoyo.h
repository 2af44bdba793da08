#pragma once
// What a screen reader hears of a control: the name its accessible interface
// gives, and for a text box also the text it holds.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QString>

namespace vx::prueba {

inline QString NombreAccesible(QObject* objeto) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(objeto);
  return i ? i->text(QAccessible::Name) : QString();
}

}  // namespace vx::prueba
