#pragma once
// Weekdays of the draws: the letters L M X J V S D stand for 1 (Monday) .. 7
// (Sunday) in the service's replies, the statistics file and the reports.

#include <QString>
#include <cstdint>

namespace vx {

inline const QString LETRAS_DIA = QStringLiteral("LMXJVSD");

// 1..7 for one of the letters, in either case; 0 for anything else.
inline uint8_t DiaDeLetra(const QString& letra) {
  if (letra.size() != 1) return 0;
  const qsizetype i = LETRAS_DIA.indexOf(letra.at(0).toUpper());
  return i < 0 ? 0 : static_cast<uint8_t>(i + 1);
}

// The letter of a weekday 1..7, or "-" for any other value.
inline QChar LetraDeDia(int dia) {
  return dia >= 1 && dia <= 7 ? LETRAS_DIA.at(dia - 1) : QLatin1Char('-');
}

}  // namespace vx
