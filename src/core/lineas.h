#pragma once
// Helpers of the text bet-file readers: which separator a file uses, and a
// packed line stripped of every separator.

#include <QString>

namespace vx {

// 0 and `separador` " " or "," when the line's numbers are separated;
// 1 and an empty `separador` when they are packed ("010203040506").
int DetectarSeparador(const QString& linea, QString& separador);

// Removes every "*", "-", ",", "+" and space; returns the result and leaves it
// in `linea`.
QString LimpiarLinea(QString& linea);

}  // namespace vx
