#pragma once
#include <QObject>

class QLineEdit;

namespace vx {

// Puts the key filter of the numeric text boxes on a line edit: refused keys
// are swallowed with a beep, and the modes that type for the user do so.
// Returns the filter, owned by the line edit.
QObject* InstalarValidarTecla(QLineEdit* caja, int modo);

}  // namespace vx
