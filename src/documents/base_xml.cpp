#include "documents/base_xml.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstring>

namespace vx {
namespace {

// Position just past the first `fin` at or after `desde`; the end when absent.
bool EmpiezaEn(const QByteArray& datos, qsizetype i, const char* texto) {
  const auto largo = static_cast<qsizetype>(std::strlen(texto));
  return i + largo <= datos.size() && std::memcmp(datos.constData() + i, texto, largo) == 0;
}

qsizetype Tras(const QByteArray& datos, qsizetype desde, const char* fin) {
  const qsizetype k = datos.indexOf(fin, desde);
  return k < 0 ? datos.size() : k + static_cast<qsizetype>(std::strlen(fin));
}

}  // namespace

int ProfundidadXML(const QByteArray& entrada, int tope) {
  // A UTF-16 document is counted on its UTF-8 form.
  const bool utf16 = entrada.startsWith("\xFF\xFE") || entrada.startsWith("\xFE\xFF");
  const QByteArray datos =
      utf16 ? QStringDecoder(QStringDecoder::Utf16)(entrada).operator QString().toUtf8() : entrada;
  // A lexical pass over the tags, linear in the size: comments, processing
  // instructions, CDATA and declarations are skipped, quoted attribute values
  // may hold ">". Malformed text is left to the parser.
  int profundidad = 0;
  int maxima = 0;
  const qsizetype n = datos.size();
  qsizetype i = datos.indexOf('<');
  while (i >= 0 && i < n) {
    if (EmpiezaEn(datos, i, "<!--")) {
      i = Tras(datos, i + 4, "-->");
    } else if (EmpiezaEn(datos, i, "<![CDATA[")) {
      i = Tras(datos, i + 9, "]]>");
    } else if (i + 1 < n && datos[i + 1] == '?') {
      i = Tras(datos, i + 2, "?>");
    } else if (i + 1 < n && datos[i + 1] == '!') {
      // A declaration; an internal subset in brackets may hold ">".
      int corchetes = 0;
      for (++i; i < n; ++i) {
        if (datos[i] == '[') ++corchetes;
        else if (datos[i] == ']') --corchetes;
        else if (datos[i] == '>' && corchetes <= 0) break;
      }
      ++i;
    } else if (i + 1 < n && datos[i + 1] == '/') {
      --profundidad;
      i = Tras(datos, i + 2, ">");
    } else {
      char comilla = 0;
      qsizetype k = i + 1;
      for (; k < n; ++k) {
        const char c = datos[k];
        if (comilla) {
          if (c == comilla) comilla = 0;
        } else if (c == '"' || c == '\'') {
          comilla = c;
        } else if (c == '>') {
          break;
        }
      }
      const bool vacio = k < n && datos[k - 1] == '/';  // "<e/>" opens and closes
      maxima = std::max(maxima, profundidad + 1);
      if (!vacio) ++profundidad;
      if (maxima > tope) return maxima;
      i = k + 1;
    }
    if (i < n) i = datos.indexOf('<', i);
  }
  return maxima;
}

bool CargarDocumentoXML(const QByteArray& datos, QDomDocument& documento, QString* error) {
  // The parser slows down with the square of the nesting: a document nested a
  // hundred thousand levels would hold the window for minutes.
  if (ProfundidadXML(datos, PROFUNDIDAD_MAXIMA_XML) > PROFUNDIDAD_MAXIMA_XML) {
    documento = QDomDocument();
    if (error)
      *error = QStringLiteral("el documento tiene más de %1 niveles de anidamiento")
                   .arg(PROFUNDIDAD_MAXIMA_XML);
    return false;
  }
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

namespace {

// The value with every character XML cannot hold replaced.
QString TextoAdmitidoXML(const QString& valor) {
  QString r;
  r.reserve(valor.size());
  for (qsizetype i = 0; i < valor.size(); ++i) {
    const QChar c = valor[i];
    const char16_t u = c.unicode();
    if (c.isHighSurrogate() && i + 1 < valor.size() && valor[i + 1].isLowSurrogate()) {
      r += c;
      r += valor[++i];
    } else if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || c.isSurrogate() ||
               u == 0xFFFE || u == 0xFFFF) {
      // XML cannot hold these at all, not even as references: a file name
      // may, and the document must still be written.
      r += QChar(QChar::ReplacementCharacter);
    } else {
      r += c;
    }
  }
  return r;
}

}  // namespace

QString EscaparAtributoXML(const QString& valor) {
  const QString admitido = TextoAdmitidoXML(valor);
  QString r;
  r.reserve(admitido.size());
  for (const QChar c : admitido) {
    const char16_t u = c.unicode();
    if (c == QLatin1Char('&')) {
      r += QLatin1String("&amp;");
    } else if (c == QLatin1Char('<')) {
      r += QLatin1String("&lt;");
    } else if (c == QLatin1Char('\'')) {
      r += QLatin1String("&apos;");
    } else if (u == u'\t' || u == u'\n' || u == u'\r') {
      // A reader turns these into blanks unless they come as references.
      r += QStringLiteral("&#%1;").arg(static_cast<int>(u));
    } else {
      r += c;
    }
  }
  return r;
}

QString EscaparAtributoComillasXML(const QString& valor) {
  const QString admitido = TextoAdmitidoXML(valor);
  QString r;
  r.reserve(admitido.size());
  for (qsizetype i = 0; i < admitido.size(); ++i) {
    switch (admitido[i].unicode()) {
      case u'<':
        r += QLatin1String("&lt;");
        break;
      case u'"':
        r += QLatin1String("&quot;");
        break;
      case u'&':
        r += QLatin1String("&amp;");
        break;
      case u'>':
        // The DOM writer breaks only "]]>"; any other ">" stays as it is.
        r += i >= 2 && admitido[i - 1] == QLatin1Char(']') && admitido[i - 2] == QLatin1Char(']')
                 ? QStringLiteral("&gt;")
                 : QStringLiteral(">");
        break;
      case u'\t':
        r += QLatin1String("&#x9;");
        break;
      case u'\n':
        r += QLatin1String("&#xa;");
        break;
      case u'\r':
        r += QLatin1String("&#xd;");
        break;
      default:
        r += admitido[i];
    }
  }
  return r;
}

}  // namespace vx
