#include "core/ficheros.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>

namespace vx {

namespace {

// The texts Qt gives for the errors a user meets when saving or opening, in
// English and as the C library words them, with the Spanish shown instead.
// Qt words the first few itself (context "QIODevice") and, once its Spanish
// translations are installed, as the program does, shows them in Spanish.
struct ErrorSistema {
  int codigo;
  const char* ingles;
  const char* espanol;
};
constexpr char kPermisoDenegado[] = "permiso denegado";
constexpr ErrorSistema kErroresSistema[] = {
    {ENOSPC, "No space left on device", "no queda espacio en el disco"},
    {EACCES, "Permission denied", kPermisoDenegado},
    {ENOENT, "No such file or directory", "el fichero no existe"},
    {EMFILE, "Too many open files", "hay demasiados ficheros abiertos"},
    {EDQUOT, "Disk quota exceeded", "se ha superado la cuota de disco"},
    {EFBIG, "File too large", "el fichero supera el tamaño máximo permitido"},
    {EPERM, "Operation not permitted", "operación no permitida"},
    {EROFS, "Read-only file system", "el sistema de ficheros es de solo lectura"},
    {ENAMETOOLONG, "File name too long", "la ruta es demasiado larga"},
    {EISDIR, "Is a directory", "la ruta es una carpeta"},
    {ENOTDIR, "Not a directory", "una parte de la ruta no es una carpeta"},
    {EIO, "Input/output error", "error de entrada/salida del disco"},
};

// What a save refuses before the system is asked, in Qt's words; "%1" stands
// for the path.
struct ErrorQt {
  const char* contexto;
  const char* ingles;
  const char* espanol;
};
constexpr ErrorQt kErroresQt[] = {
    {"QSaveFile", "Existing file %1 is not writable", kPermisoDenegado},
    {"QSaveFile", "Filename refers to a directory", "la ruta es una carpeta"},
};

// `texto` is `plantilla` with any text in place of its "%1".
bool SigueLaPlantilla(const QString& texto, const QString& plantilla) {
  const qsizetype marca = plantilla.indexOf(QLatin1String("%1"));
  if (marca < 0) return texto.compare(plantilla, Qt::CaseInsensitive) == 0;
  const QString antes = plantilla.left(marca);
  const QString despues = plantilla.mid(marca + 2);
  return texto.size() > antes.size() + despues.size() &&
         texto.startsWith(antes, Qt::CaseInsensitive) && texto.endsWith(despues, Qt::CaseInsensitive);
}

// `texto` in any of the words a user's system may show: Qt's English, Qt's
// translation or the C library's.
bool EsElError(const QString& texto, const char* contexto, const char* ingles, int codigo) {
  return texto.compare(QLatin1String(ingles), Qt::CaseInsensitive) == 0 ||
         texto.compare(QCoreApplication::translate(contexto, ingles), Qt::CaseInsensitive) == 0 ||
         (codigo != 0 && texto == QString::fromLocal8Bit(std::strerror(codigo)));
}

}  // namespace

QString DescripcionErrorSistema(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return {};
  for (const ErrorSistema& e : kErroresSistema)
    if (EsElError(t, "QIODevice", e.ingles, e.codigo)) return QString::fromUtf8(e.espanol);
  for (const ErrorQt& e : kErroresQt)
    if (SigueLaPlantilla(t, QLatin1String(e.ingles)) ||
        SigueLaPlantilla(t, QCoreApplication::translate(e.contexto, e.ingles)))
      return QString::fromUtf8(e.espanol);
  if (t == QLatin1String("Unknown error")) return QStringLiteral("error desconocido");
  // Some texts put the path or the call before the system's words: a
  // permission all the same.
  if (t.endsWith(QLatin1String(": permission denied"), Qt::CaseInsensitive) ||
      t.endsWith(QLatin1String(": ") + QCoreApplication::translate("QIODevice", "Permission denied"),
                 Qt::CaseInsensitive))
    return QString::fromUtf8(kPermisoDenegado);
  return {};
}

QString DescripcionFallo(const QFileDevice& fichero) {
  // Qt words an error it has no system text for as "Unknown error": the kind
  // of failure says more.
  const bool sinTexto = fichero.errorString() == QLatin1String("Unknown error");
  const QString sistema = sinTexto ? QString() : DescripcionErrorSistema(fichero.errorString());
  const QString noExiste = QStringLiteral("el fichero no existe");
  if (!sistema.isEmpty()) {
    // A save into a folder that is gone fails as a missing file.
    if (sistema == noExiste && qobject_cast<const QSaveFile*>(&fichero) &&
        !QFileInfo(fichero.fileName()).absoluteDir().exists())
      return QStringLiteral("la carpeta no existe");
    return sistema;
  }
  switch (fichero.error()) {
    case QFileDevice::OpenError:
      return QFileInfo::exists(fichero.fileName()) ? QStringLiteral("no se puede abrir el fichero")
                                                   : noExiste;
    case QFileDevice::ReadError:
      return QStringLiteral("error de lectura");
    case QFileDevice::WriteError:
      return QStringLiteral("error de escritura");
    case QFileDevice::ResourceError:
      return QStringLiteral("no queda espacio o recursos para escribir");
    case QFileDevice::PermissionsError:
      return QStringLiteral("permiso denegado");
    case QFileDevice::RenameError:
      return QStringLiteral("no se puede reemplazar el fichero");
    default:
      return fichero.errorString();
  }
}

bool EscribirBytes(QFileDevice& fichero, const char* datos, qint64 largo) {
  // A short write is followed by another: the system tells why it stopped
  // (no space, a quota) only on the call that writes nothing.
  while (largo > 0) {
    const qint64 n = fichero.write(datos, largo);
    if (n <= 0) return false;
    datos += n;
    largo -= n;
  }
  return fichero.error() == QFileDevice::NoError;
}

namespace {

// Gives up a save: the cause goes to `error` before the temporary file is
// discarded (discarding is a failure of its own), and the target stays as it was.
void DescartarGuardado(QSaveFile& fichero, QString* error) {
  if (error) *error = DescripcionFallo(fichero);
  fichero.cancelWriting();
  fichero.commit();  // discards the temporary file; the target is untouched
}

}  // namespace

bool TerminarGuardado(QSaveFile& fichero, QString* error) {
  // Qt buffers small writes and only meets a full disk when it flushes; a
  // failed flush inside commit() is not reported by it, and the empty
  // temporary file would replace the user's. Flush here and look.
  if (!fichero.flush() || fichero.error() != QFileDevice::NoError) {
    DescartarGuardado(fichero, error);
    return false;
  }
  if (!fichero.commit()) {
    if (error) *error = DescripcionFallo(fichero);
    return false;
  }
  return true;
}

bool GuardarFichero(const QString& ruta, const std::function<bool(QFileDevice&)>& escribir,
                    QString* error) {
  QSaveFile fichero(ruta);
  if (!fichero.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    if (error) *error = DescripcionFallo(fichero);
    return false;
  }
  if (!escribir(fichero)) {
    DescartarGuardado(fichero, error);
    return false;
  }
  return TerminarGuardado(fichero, error);
}

bool EscribirFicheroCompleto(const QString& ruta, const QByteArray& datos, QString* error) {
  return GuardarFichero(
      ruta,
      [&datos](QFileDevice& fichero) { return EscribirBytes(fichero, datos.constData(), datos.size()); },
      error);
}

bool LeerFicheroCompleto(const QString& ruta, QByteArray* datos, QString* error,
                         qint64 tamMaximo) {
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) {
    if (error) *error = DescripcionFallo(fichero);
    return false;
  }
  // Read one byte past the limit: the size reported by the file system is not
  // trusted (special files report 0), what arrives is.
  const qint64 tam = fichero.size();
  if (tam > tamMaximo) {
    if (error) *error = QStringLiteral("el fichero es demasiado grande");
    return false;
  }
  try {
    QByteArray leidos;
    leidos.resize(std::min<qint64>(tam, tamMaximo) + 1);
    qint64 total = 0;
    for (;;) {
      if (total == leidos.size()) {
        if (total > tamMaximo) break;
        leidos.resize(std::min<qint64>(total * 2 + 4096, tamMaximo + 1));
      }
      const qint64 n = fichero.read(leidos.data() + total, leidos.size() - total);
      if (n < 0) {
        if (error) *error = DescripcionFallo(fichero);
        return false;
      }
      if (n == 0) break;
      total += n;
    }
    if (total > tamMaximo) {
      if (error) *error = QStringLiteral("el fichero es demasiado grande");
      return false;
    }
    leidos.truncate(total);
    *datos = std::move(leidos);
  } catch (const std::bad_alloc&) {
    if (error) *error = QStringLiteral("memoria insuficiente");
    return false;
  }
  return true;
}

QString DescripcionExcepcion(const std::exception& e) {
  if (dynamic_cast<const std::bad_alloc*>(&e) || dynamic_cast<const std::length_error*>(&e))
    return QStringLiteral("memoria insuficiente");
  return QString::fromUtf8(e.what());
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

QString NombreSinCarpeta(const QString& ruta) {
  return ruta.mid(ruta.lastIndexOf(QLatin1Char('/')) + 1);
}

QString RutaConExtensionForzada(const QString& ruta, const QString& extension) {
  constexpr qsizetype kLargoMaximoExtension = 5;
  const qsizetype inicioNombre =
      std::max(ruta.lastIndexOf(QLatin1Char('/')), ruta.lastIndexOf(QLatin1Char('\\'))) + 1;
  const qsizetype punto = ruta.lastIndexOf(QLatin1Char('.'));
  if (punto > inicioNombre && ruta.size() - punto - 1 <= kLargoMaximoExtension)
    return ruta.left(punto) + extension;
  return ruta + extension;
}

bool MismoFichero(const QString& a, const QString& b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  const QFileInfo ia(a);
  const QFileInfo ib(b);
  if (ia.exists() && ib.exists()) return ia.canonicalFilePath() == ib.canonicalFilePath();
  return QDir::cleanPath(ia.absoluteFilePath()) == QDir::cleanPath(ib.absoluteFilePath());
}

FicheroEnUso RecordarFichero(const QString& ruta, const QByteArray& bytes) {
  return {ruta, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
}

bool EsElFicheroEnUso(const QString& ruta, const FicheroEnUso& enUso) {
  if (enUso.huella.isEmpty() || !MismoFichero(ruta, enUso.ruta) || !QFileInfo(ruta).isFile())
    return false;
  // Hashed as it is read, so no file is too large to compare.
  QFile fichero(ruta);
  QCryptographicHash huella(QCryptographicHash::Sha256);
  return fichero.open(QIODevice::ReadOnly) && huella.addData(&fichero) &&
         huella.result() == enUso.huella;
}

}  // namespace vx
