/*
 * Reads a text file of bets into a Resultado the slow, plain way: a count, one row per bet and any
 * messages. CortarLineas splits the bytes into lines, and LeerReferencia drops a UTF-8 byte order
 * mark and cuts each line to 1024 bytes. It then picks one separator from the first line and walks
 * every line, skipping short ones, checking six ascending numbers and, with con, a seventh, and
 * stopping once tope bets are kept. The first bad bet replaces the whole result with a single
 * error message, so a failed read keeps no earlier rows.
 */
#pragma once
// The text bet files read the plain way, as a reference for the fast reader:
// the file cut into lines as text, each line split or cleaned with string
// operations and checked in the stated order. Used by the tests and the fuzz
// target of the text readers.

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

#include "documents/apuestas_ayuda.h"

namespace vx::prueba_texto {

using prueba_apuestas::S;

// Outcome of one read, compared whole with == by the callers; after a failure filas is empty,
// cuenta is 0 and mensajes holds only the error.
struct Resultado {
  // Bets accepted so far, copied from the running bet number after each accepted bet.
  int32_t cuenta = 0;
  std::vector<std::string> filas;  // "n1 n2 n3 n4 n5 n6+r"
  std::vector<std::string> mensajes;
  bool operator==(const Resultado&) const = default;
};

// Prints the count and the messages but not the rows.
inline std::ostream& operator<<(std::ostream& os, const Resultado& r) {
  os << r.cuenta << " apuestas;";
  for (const std::string& m : r.mensajes) os << " [" << m << "]";
  return os;
}

inline const QString kError = QStringLiteral("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO");

// Each CR, LF or CR LF pair ends a line, so "a\r\nb" gives two lines while "a\r\rb" gives three
// with an empty middle one; empty input gives no lines.
inline QList<QByteArray> CortarLineas(const QByteArray& contenido) {
  QList<QByteArray> lineas;
  QByteArray actual;
  bool hay = false;
  for (qsizetype k = 0; k < contenido.size(); ++k) {
    const char c = contenido[k];
    if (c == '\r' || c == '\n') {
      lineas.append(actual);
      actual.clear();
      hay = false;
      // Swallows the LF of a CR LF pair so that it does not close a second, empty line.
      if (c == '\r' && k + 1 < contenido.size() && contenido[k + 1] == '\n') ++k;
    } else {
      actual.append(c);
      hay = true;
    }
  }
  // hay is set only when bytes follow the last terminator, so "a\n" yields just "a" and no
  // trailing empty line.
  if (hay) lineas.append(actual);
  return lineas;
}

// Accepts one to nine decimal digits with optional spaces on either side, so " 07 " gives 7; a
// sign, a tab, any other character or ten digits fail and leave v untouched.
inline bool NumeroReferencia(const QString& item, int& v) {
  static const QRegularExpression decimal(QStringLiteral("^ *([0-9]{1,9}) *$"));
  const QRegularExpressionMatch m = decimal.match(item);
  if (!m.hasMatch()) return false;
  v = m.captured(1).toInt();
  return true;
}

// With con the seventh number (reintegro for PRIMITIVA, sueño otherwise) is read and checked, and
// without it every row ends in +0; tope caps the bets kept.
inline Resultado LeerReferencia(const QByteArray& contenido, bool con, const QString& juego,
                         int64_t tope) {
  Resultado r;
  // Clears r, stores one message and returns r, so each check can return it directly; an empty
  // part still leaves its space, e.g. "(el fichero está vacío )" or "( Apuestas con…)".
  auto fallo = [&](const QString& descripcion, const QString& detalle) {
    r = {};
    r.mensajes.push_back(S(kError + " (" + descripcion + " " + detalle + ")"));
    return r;
  };
  // Refusing empty input here also guarantees lineas[0] below, since every byte of non-empty input
  // either ends a line or sets hay.
  if (contenido.isEmpty()) return fallo(QStringLiteral("el fichero está vacío"), {});
  QList<QByteArray> lineas = CortarLineas(contenido);
  // Only the first line can carry the byte order mark.
  if (lineas[0].startsWith("\xEF\xBB\xBF")) lineas[0].remove(0, 3);
  // Lines longer than any bet are read on their first 1024 characters.
  for (QByteArray& l : lineas) l.truncate(1024);

  // The first line alone, trimmed, picks the separator used for every line.
  const QString primera = QString::fromLatin1(lineas[0]).trimmed();
  // A space wins over a comma or a dash, and a comma or a dash both select ","; none of them
  // selects the fixed-width mode read in two-character pieces.
  const QString separador = primera.contains(' ') ? QStringLiteral(" ")
                            : (primera.contains(',') || primera.contains('-')) ? QStringLiteral(",")
                                                                               : QString();
  const bool primitiva = juego == QLatin1String("PRIMITIVA");
  // 40 applies only to EURODREAMS with con set; in every other case the numbers may go up to 49.
  const int maximo = con ? (juego == QLatin1String("EURODREAMS") ? 40 : 49) : 49;
  int64_t n = 0;
  for (const QByteArray& bytes : lineas) {
    QString linea = QString::fromLatin1(bytes);
    QStringList items;
    if (separador.isEmpty()) {
      // Fixed-width mode: every separator-like character is removed, so "01-02" would become
      // "0102" before it is cut into pieces.
      for (const char* quitar : {"*", "-", ",", "+", " "}) linea.remove(QLatin1String(quitar));
      // Lines under 12 characters after cleaning, blank ones included, are skipped and do not
      // count as bets.
      if (linea.size() < 12) continue;
      // Takes at most seven pieces, and the last one may be a single character: "0102030405067"
      // gives "01" … "06" and "7".
      for (int k = 0; k < 7 && 2 * k < linea.size(); ++k) items.append(linea.mid(2 * k, 2));
    } else {
      // '+' becomes the separator so that the seventh number is split like the others, and with
      // "," a dash is treated the same way.
      linea.replace('+', separador);
      if (separador == QLatin1String(",")) linea.replace('-', separador);
      // The length is checked before splitting, so "1 2 3 4 5 6" (11 characters) is skipped while
      // "1 2 3 4 5 16" is read.
      if (linea.size() < 12) continue;
      // Empty pieces are dropped so that repeated separators act as one; under the space separator
      // "1,2,3,4,5,6" stays a single item and fails as non-numeric.
      items = linea.split(separador, Qt::SkipEmptyParts);
    }
    // A line that is not skipped after the last bet kept is one left out.
    if (n == tope) {
      // This message sits beside the rows already kept, because hitting the cap is not a failure.
      r.mensajes.push_back("SOLO SE PUEDEN IMPORTAR " + std::to_string(tope) + " APUESTAS");
      break;
    }
    ++n;
    // Bets are numbered from 1 and count only the lines that are not skipped.
    const QString apuesta = QStringLiteral(" (Apuesta %1)").arg(n);
    const QString noNumerico = QStringLiteral("valor no numérico en la apuesta %1").arg(n);
    std::string fila;
    int anterior = 0;
    for (int k = 0; k < 6; ++k) {
      int v = 0;
      // Fewer than six items is reported as missing numbers before any value is checked.
      if (k >= items.size()) return fallo(QStringLiteral("faltan números en la apuesta %1").arg(n), {});
      if (!NumeroReferencia(items[k], v)) return fallo(noNumerico, {});
      if (v < 1 || v > maximo)
        return fallo({}, QStringLiteral("Apuestas con números fuera del intervalo 1-%1").arg(maximo) + apuesta);
      // Numbers must strictly ascend, so a repeat fails; starting anterior at 0 lets any valid
      // first number pass.
      if (v <= anterior) return fallo({}, "Apuestas con números no en orden ascendente" + apuesta);
      anterior = v;
      // Builds "n1 n2 n3 n4 n5 n6" with spaces only between the numbers.
      fila += std::to_string(v) + (k < 5 ? " " : "");
    }
    // Stays 0 when con is false, which is where the "+0" on every row comes from.
    int septimo = 0;
    if (con) {
      if (items.size() < 7) {
        // In fixed-width mode a missing seventh number is reported as non-numeric rather than as a
        // missing reintegro or sueño.
        if (separador.isEmpty()) return fallo(noNumerico, {});
        return fallo({}, primitiva ? "Ha elegido la opción de Cargar Reintegros y el fichero no "
                                     "tiene reintegros en sus apuestas" + apuesta
                                   : "Ha elegido la opción de Cargar Sueños y el fichero no tiene "
                                     "sueños en sus apuestas" + apuesta);
      }
      if (!NumeroReferencia(items[6], septimo)) return fallo(noNumerico, {});
      // The pattern admits no sign, so a reintegro only needs checking against 9.
      if (primitiva && septimo > 9)
        return fallo({}, "Apuestas con reintegros fuera del intervalo 0-9" + apuesta);
      if (!primitiva && (septimo < 1 || septimo > 5))
        return fallo({}, "Apuestas con sueños fuera del intervalo 1-5" + apuesta);
    }
    r.filas.push_back(fila + "+" + std::to_string(septimo));
    // Only reached for a fully accepted bet.
    r.cuenta = static_cast<int32_t>(n);
  }
  return r;
}

}  // namespace vx::prueba_texto
