#include "documents/base_xml.h"

namespace vx {

bool CargarDocumentoXML(const QByteArray& datos, QDomDocument& documento, QString* error) {
  QString mensaje;
  int linea = 0;
  int columna = 0;
  QDomDocument d;
  if (!d.setContent(datos, &mensaje, &linea, &columna)) {
    documento = QDomDocument();
    if (error) *error = QStringLiteral("%1 (línea %2, columna %3)").arg(mensaje).arg(linea).arg(columna);
    return false;
  }
  documento = d;
  return true;
}

QString EscaparAtributoXML(const QString& valor) {
  QString r;
  r.reserve(valor.size());
  for (const QChar c : valor) {
    if (c == QLatin1Char('&'))
      r += QLatin1String("&amp;");
    else if (c == QLatin1Char('<'))
      r += QLatin1String("&lt;");
    else if (c == QLatin1Char('\''))
      r += QLatin1String("&apos;");
    else
      r += c;
  }
  return r;
}

}  // namespace vx
