/*
 * Filters one typed key for a text box according to a numeric mode. ValidarTecla switches on the
 * mode and either passes the key (perhaps upper-cased), zeroes it with Rechazada so the caller
 * beeps, or zeroes it silently with Anulada. The date and time modes go through fechaHora, which
 * in some cases writes digits and separators into the CajaTexto itself and moves the caret to the
 * end. The caller must therefore pass the box's current text and selection before each key and
 * take the text back afterwards.
 */
#include "core/teclas.h"

namespace vx {
namespace {

bool esDigito(int c) { return c >= '0' && c <= '9'; }
bool esLetra(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool esControl(int c) { return c == TECLA_RETROCESO || c == TECLA_ESCAPE; }

constexpr int kEnie = 0xF1;       // ñ
constexpr int kEnieMayus = 0xD1;  // Ñ

// Both helpers zero the caller's key in place, so the caller sees it cleared as well as the
// result.
ResultadoTecla rechazar(int& k) {
  k = 0;
  return ResultadoTecla::Rechazada;
}
ResultadoTecla anular(int& k) {
  k = 0;
  return ResultadoTecla::Anulada;
}
ResultadoTecla segun(bool aceptada, int& k) {
  return aceptada ? ResultadoTecla::Aceptada : rechazar(k);
}

// Dates and times typed with their separators put in by the filter.
ResultadoTecla fechaHora(CajaTexto& caja, int& k, QChar separador, bool segundaRegla,
                         const int* largosSegunda, int numLargos, int limite,
                         bool controlSiempre) {
  const int largo = static_cast<int>(caja.texto.size());
  if (controlSiempre && esControl(k)) return ResultadoTecla::Aceptada;
  // Above the limit even Backspace and Escape are refused unless controlSiempre is set: mode 6 at
  // 10 characters takes no key at all, while mode 15 still lets them through.
  if (limite >= 0 && largo > limite) return rechazar(k);
  if (esControl(k)) return ResultadoTecla::Aceptada;
  if (!esDigito(k)) return rechazar(k);
  // At length 1 or 4 the filter types the digit and the separator itself and swallows the key. For
  // example, "1" plus '2' gives "12/", and "12/0" plus '5' gives "12/05/".
  if (largo == 1 || largo == 4) {
    caja.texto += QChar(k);
    caja.texto += separador;
    caja.selInicio = static_cast<int>(caja.texto.size());
    caja.selLongitud = 0;
    return anular(k);
  }
  // At the listed lengths only the separator is appended and the key itself is dropped.
  if (segundaRegla) {
    for (int i = 0; i < numLargos; ++i) {
      if (largo == largosSegunda[i]) {
        caja.texto += separador;
        caja.selInicio = static_cast<int>(caja.texto.size());
        caja.selLongitud = 0;
        return anular(k);
      }
    }
  }
  return ResultadoTecla::Aceptada;
}

// ASCII letters shift by 32 ('a', 97, becomes 'A', 65), ñ maps to Ñ explicitly, and any other code
// goes through Qt's toUpper.
int mayuscula(int c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c == kEnie) return kEnieMayus;
  return QChar(c).toUpper().unicode();
}

}  // namespace

ResultadoTecla ValidarTecla(CajaTexto& caja, int& k, int modo) {
  switch (modo) {
    case 1:
      return segun(esDigito(k) || esControl(k), k);
    case 2:
      return segun(!esDigito(k), k);
    case 3:
      return segun(esLetra(k) || esDigito(k) || esControl(k), k);
    case 4:
      // A second comma is refused, so the text holds at most one decimal comma; dots are not
      // limited.
      if (k == ',' && caja.texto.contains(QLatin1Char(','))) return rechazar(k);
      return segun(esDigito(k) || k == '.' || k == ',' || esControl(k), k);
    case 5:
      return segun(esLetra(k) || esDigito(k) || esControl(k) || k == TECLA_INTRO, k);
    case 6: {
      static const int largos[] = {2, 5};
      return fechaHora(caja, k, QLatin1Char('/'), true, largos, 2, 9, false);
    }
    case 7:
      return fechaHora(caja, k, QLatin1Char('/'), false, nullptr, 0, -1, false);
    case 8:
      // A sign passes only into an empty box; anywhere else it is dropped without a beep.
      if (k == '+' || k == '-') return caja.texto.isEmpty() ? ResultadoTecla::Aceptada : anular(k);
      return segun(esDigito(k) || esControl(k), k);
    case 9:
      return segun(esLetra(k) || esDigito(k) || k == ' ' || esControl(k), k);
    case 10:
      if ((k >= 'a' && k <= 'z') || k == kEnie) {
        k = mayuscula(k);
        return ResultadoTecla::Aceptada;
      }
      return segun((k >= 'A' && k <= 'Z') || k == kEnieMayus || esDigito(k) || esControl(k), k);
    case 11:
      // Any code from 32 to 254 except the apostrophe (39) passes.
      return segun((k >= 32 && k <= 254 && k != 39) || esControl(k), k);
    case 12:
      // The box is read-only apart from Backspace, and other keys are dropped silently.
      return k == TECLA_RETROCESO ? ResultadoTecla::Aceptada : anular(k);
    case 13:
      // Once the text is longer than 13 characters, a key is refused unless a selection is about
      // to be replaced.
      if (caja.texto.size() > 13 && caja.selLongitud == 0) return rechazar(k);
      if (esControl(k)) return ResultadoTecla::Aceptada;
      if (!(esLetra(k) || esDigito(k))) return rechazar(k);
      k = mayuscula(k);
      return ResultadoTecla::Aceptada;
    case 14: {
      static const QString acentuadas = QStringLiteral("áéíóúÁÉÍÓÚ");
      // Accented vowels are refused; every other key except Backspace and Escape is upper-cased.
      if (k > 0 && k < 0x10000 && acentuadas.contains(QChar(k))) return rechazar(k);
      if (!esControl(k)) k = mayuscula(k);
      return ResultadoTecla::Aceptada;
    }
    case 15: {
      static const int largos[] = {2, 5, 9};
      return fechaHora(caja, k, QLatin1Char(':'), true, largos, 3, 5, true);
    }
    case 16: {
      static const QString permitidos = QStringLiteral("dmyhn:/#0,><. %\\()-+");
      return segun((k > 0 && k < 128 && permitidos.contains(QChar(k))) || esControl(k), k);
    }
    case 17:
      return segun(esDigito(k) || esControl(k) || k == TECLA_INTRO, k);
    case 18:
      return segun(k == '1' || k == 'X' || k == 'x' || k == '2' || esControl(k), k);
    case 19:
      return segun(k == ' ' || k == '1' || k == 'X' || k == 'x' || k == '2' || k == TECLA_INTRO ||
                       esControl(k),
                   k);
    // An unknown mode drops every key silently.
    default:
      return anular(k);
  }
}

}  // namespace vx
