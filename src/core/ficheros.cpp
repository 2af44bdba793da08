#include "core/ficheros.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace vx {

bool EscribirFicheroCompleto(const QString& ruta, const QByteArray& datos, QString* error) {
  QSaveFile fichero(ruta);
  if (!fichero.open(QIODevice::WriteOnly)) {
    if (error) *error = fichero.errorString();
    return false;
  }
  if (fichero.write(datos) != datos.size()) {
    if (error) *error = fichero.errorString();
    fichero.cancelWriting();
    return false;
  }
  if (!fichero.commit()) {
    if (error) *error = fichero.errorString();
    return false;
  }
  return true;
}

bool LeerFicheroCompleto(const QString& ruta, QByteArray* datos, QString* error) {
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) {
    if (error) *error = fichero.errorString();
    return false;
  }
  *datos = fichero.readAll();
  if (fichero.error() != QFileDevice::NoError) {
    if (error) *error = fichero.errorString();
    return false;
  }
  return true;
}

QString DecodificarTexto(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString texto = utf8(bytes);
  if (!utf8.hasError()) {
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    return texto;
  }
  // Windows-1252: Latin-1 except for 0x80..0x9F.
  static const char16_t k80[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  QString r;
  r.resize(bytes.size());
  QChar* d = r.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    d[i] = (b >= 0x80 && b <= 0x9F) ? QChar(k80[b - 0x80]) : QChar(b);
  }
  return r;
}

QByteArray CodificarTextoCRLF(const QString& texto) {
  // One pass into a buffer sized for the worst case (only a line end grows,
  // by one character at most): a report may hold millions of lines, and
  // replacing line ends in place moves the rest of the text at every one.
  QString t(texto.size() + texto.count(QLatin1Char('\n')) + texto.count(QLatin1Char('\r')),
            Qt::Uninitialized);
  QChar* escribir = t.data();
  const QChar* c = texto.constData();
  const QChar* const fin = c + texto.size();
  for (; c != fin; ++c) {
    if (*c == QLatin1Char('\r')) {
      if (c + 1 != fin && c[1] == QLatin1Char('\n')) ++c;
    } else if (*c != QLatin1Char('\n')) {
      *escribir++ = *c;
      continue;
    }
    *escribir++ = QLatin1Char('\r');
    *escribir++ = QLatin1Char('\n');
  }
  t.truncate(escribir - t.constData());
  return t.toUtf8();
}

}  // namespace vx
