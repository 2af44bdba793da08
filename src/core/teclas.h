#pragma once
// The key filter of every text box into which the user types a number.
// Pure logic over the box's text: the window layer turns a key press into a
// code, calls it, and beeps or drops the key as told.

#include <QString>

namespace vx {

inline constexpr int MODO_TECLA_DIGITOS = 1;
inline constexpr int MODO_TECLA_DECIMAL = 4;
inline constexpr int MODO_TECLA_DIGITOS_INTRO = 17;

inline constexpr int TECLA_RETROCESO = 8;
inline constexpr int TECLA_INTRO = 13;
inline constexpr int TECLA_ESCAPE = 27;

// The part of a text box the filter reads, and in some modes writes.
struct CajaTexto {
  QString texto;
  int selInicio = 0;
  int selLongitud = 0;
};

enum class ResultadoTecla {
  Aceptada,   // keyAscii passes (perhaps upper-cased)
  Rechazada,  // keyAscii = 0 with the beep
  Anulada,    // keyAscii = 0 silently (also when the filter typed the text itself)
};

ResultadoTecla ValidarTecla(CajaTexto& caja, int& keyAscii, int modo);

}  // namespace vx
