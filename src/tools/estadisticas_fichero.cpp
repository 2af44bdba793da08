#include "tools/estadisticas_fichero.h"

#include <QFileInfo>
#include <QStringList>
#include <limits>

#include "core/ficheros.h"
#include "core/formato.h"
#include "documents/lectura_apuestas.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

constexpr qsizetype kLongitudMinimaLinea = 25;
// Every accepted line but the last takes at least this many bytes with its
// CRLF, which sizes the arrays before reading.
constexpr qsizetype kBytesMinimosLinea = 27;
constexpr int32_t kPasoProgreso = 3000;
// Millions of draws: far beyond any real file, short of exhausting memory.
constexpr qint64 kTamMaximoFichero = qint64{64} << 20;

const QString kErrorImportar = QStringLiteral("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO");

// A malformed line: its description ends up between the message's brackets.
struct LineaErronea {
  QString descripcion;
};

QString Cita(QStringView texto) { return QLatin1Char('\'') + texto.toString() + QLatin1Char('\''); }

int64_t LeerEntero(QStringView texto, int numLinea, const QString& que) {
  bool ok = false;
  const qlonglong valor = texto.trimmed().toLongLong(&ok);
  if (!ok)
    throw LineaErronea{QStringLiteral("línea %1: %2 %3 no es un número entero")
                           .arg(numLinea)
                           .arg(que, Cita(texto))};
  return valor;
}

int64_t LeerEnIntervalo(QStringView texto, int numLinea, const QString& que, int64_t minimo,
                        int64_t maximo) {
  const int64_t valor = LeerEntero(texto, numLinea, que);
  if (valor < minimo || valor > maximo)
    throw LineaErronea{QStringLiteral("línea %1: %2 %3 está fuera del intervalo %4-%5")
                           .arg(numLinea)
                           .arg(que, Cita(texto))
                           .arg(minimo)
                           .arg(maximo)};
  return valor;
}

// Splits at every occurrence of `separador`, empty pieces kept, as the
// format's single separators demand; `maximo` pieces at most are looked at.
int Trocear(QStringView texto, QChar separador, QStringView* piezas, int maximo) {
  int cuenta = 0;
  qsizetype inicio = 0;
  while (cuenta < maximo) {
    const qsizetype fin = texto.indexOf(separador, inicio);
    piezas[cuenta++] = texto.mid(inicio, fin < 0 ? texto.size() - inicio : fin - inicio);
    if (fin < 0) break;
    inicio = fin + 1;
  }
  return cuenta;
}

// One draw line as the reader takes it.
struct LineaSorteo {
  QStringView anio, sorteo;  // the fields as written, for the ranges shown
  uint8_t numeros[6];
  int16_t anioValor;
  int16_t sorteoValor;
  uint8_t dia;
};

// Reads a line of at least kLongitudMinimaLinea characters; a malformed one
// throws LineaErronea naming line `numLinea`.
LineaSorteo LeerLineaSorteo(QStringView linea, int numLinea) {
  QStringView campos[4];
  if (Trocear(linea, QLatin1Char(' '), campos, 4) < 4)
    throw LineaErronea{QStringLiteral("línea %1: faltan campos; el formato es "
                                      "01,02,03,04,05,06 2007 1 J")
                           .arg(numLinea)};
  QStringView valores[6];
  if (Trocear(campos[0], QLatin1Char(','), valores, 6) < 6)
    throw LineaErronea{QStringLiteral("línea %1: hay menos de seis números").arg(numLinea)};

  LineaSorteo l;
  l.anio = campos[1];
  l.sorteo = campos[2];
  for (int k = 0; k < 6; ++k) {
    const int64_t numero = LeerEntero(valores[k], numLinea, QStringLiteral("el número"));
    // A number outside 1..49 fails the load with nothing in the brackets.
    if (numero < 1 || numero > MAX_NUMERO) throw LineaErronea{};
    l.numeros[k] = static_cast<uint8_t>(numero);
  }
  l.anioValor = static_cast<int16_t>(
      LeerEnIntervalo(campos[1], numLinea, QStringLiteral("el año"),
                      std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
  l.sorteoValor = static_cast<int16_t>(LeerEnIntervalo(
      campos[2], numLinea, QStringLiteral("el número de sorteo"), 0, std::numeric_limits<int16_t>::max()));
  l.dia = DiaDeLetra(campos[3].toString());
  return l;
}

// Appends the line written for a downloaded draw, without its line end.
void AnadirLineaSorteo(QString& linea, const CombinacionSorteo& c) {
  for (size_t k = 1; k <= 8; ++k) {
    if (k > 1) linea += QLatin1Char(',');
    linea += FormatoDosDigitos(c.numeros[k]);
  }
  // A draw without a known weekday keeps its line; "-" reads back as no day.
  linea += QStringLiteral(" %1 %2 ").arg(c.anio).arg(c.sorteo);
  linea += LetraDeDia(c.dia);
}

}  // namespace

void LimpiarSorteosCargados(DatosFicheroEstadisticas& datos) {
  datos.sorteos.n = 0;
  datos.temporadaDesde = datos.temporadaHasta = QStringLiteral("-");
  datos.sorteoDesde = datos.sorteoHasta = QStringLiteral("-");
  datos.datos.clear();
  datos.sorteosConsultados.clear();
}

void CargarFicheroEstadisticas(DatosFicheroEstadisticas& datos, const QString& ruta,
                               Plataforma& plataforma, const ProgresoCarga& progreso,
                               int32_t limite) {
  LimpiarSorteosCargados(datos);
  datos.rutaFichero = ruta;
  SorteosCargados& s = datos.sorteos;
  s.Vaciar();

  auto fallar = [&](const QString& descripcion) {
    plataforma.mostrarMensaje(kErrorImportar + QStringLiteral(" (") + descripcion + QLatin1Char(')'),
                              Icono::Critico);
    LimpiarSorteosCargados(datos);
    s.Vaciar();
  };

  QByteArray bytes;
  QString error;
  // The path as chosen: a name may begin or end with a blank.
  if (!LeerFicheroCompleto(ruta, &bytes, &error, kTamMaximoFichero)) {
    fallar(QStringLiteral("no se puede leer %1: %2").arg(Cita(ruta), error));
    return;
  }
  const QString texto = DecodificarTexto(bytes);

  const size_t capacidad = static_cast<size_t>(
      std::min<qsizetype>(bytes.size() / kBytesMinimosLinea + 2, limite) + 1);
  s.numeros.reserve(capacidad * 6);
  s.anio.reserve(capacidad);
  s.sorteo.reserve(capacidad);
  s.dia.reserve(capacidad);
  s.numeros.assign(6, 0);
  s.anio.assign(1, 0);
  s.sorteo.assign(1, 0);
  s.dia.assign(1, 0);

  int32_t i = 0;  // draws loaded
  QStringView ultimoAnio, ultimoSorteo;
  try {
    const QChar* const inicioTexto = texto.constData();
    const qsizetype largo = texto.size();
    qsizetype pos = 0;
    int numLinea = 0;
    while (pos < largo) {
      // A line ends at CR LF, LF or a lone CR.
      qsizetype fin = pos;
      while (fin < largo && inicioTexto[fin] != QLatin1Char('\n') && inicioTexto[fin] != QLatin1Char('\r'))
        ++fin;
      const QStringView linea(inicioTexto + pos, fin - pos);
      if (fin < largo && inicioTexto[fin] == QLatin1Char('\r') && fin + 1 < largo &&
          inicioTexto[fin + 1] == QLatin1Char('\n'))
        ++fin;
      pos = fin + 1;
      ++numLinea;
      if (linea.size() < kLongitudMinimaLinea) continue;
      // Only a further line long enough to be a draw means draws were left
      // out; it is not read, so a bad one does not refuse the draws kept.
      if (i == limite) {
        AvisarTopeApuestas(plataforma, limite);
        break;
      }

      const LineaSorteo l = LeerLineaSorteo(linea, numLinea);
      ++i;
      if (i == 1) {
        datos.temporadaDesde = l.anio.toString();
        datos.sorteoDesde = l.sorteo.toString();
      }
      s.numeros.insert(s.numeros.end(), std::begin(l.numeros), std::end(l.numeros));
      s.anio.push_back(l.anioValor);
      s.sorteo.push_back(l.sorteoValor);
      s.dia.push_back(l.dia);
      ultimoAnio = l.anio;
      ultimoSorteo = l.sorteo;

      if (i % kPasoProgreso == 0) {
        s.n = i;
        if (progreso) progreso(i);
        plataforma.bombearEventos();
      }
    }
  } catch (const LineaErronea& e) {
    fallar(e.descripcion);
    return;
  }

  s.n = i;
  if (i > 0) {
    datos.temporadaHasta = ultimoAnio.toString();
    datos.sorteoHasta = ultimoSorteo.toString();
  } else {
    plataforma.mostrarMensaje(
        QStringLiteral("AVISO: Se han importado 0 apuestas.\n"
                       "El fichero ha de estar en formato: 01,02,03,04,05,06 2007 1 J"),
        Icono::Exclamacion);
  }
}

bool SorteoLegibleEnFichero(const CombinacionSorteo& sorteo) {
  QString linea;
  AnadirLineaSorteo(linea, sorteo);
  if (linea.size() < kLongitudMinimaLinea) return false;
  try {
    LeerLineaSorteo(linea, 1);
    return true;
  } catch (const LineaErronea&) {
    return false;
  }
}

QByteArray TextoFicheroEstadisticas(const std::vector<CombinacionSorteo>& sorteos) {
  QString texto;
  texto.reserve(static_cast<qsizetype>(sorteos.size() + 1) * 36);
  texto += QLatin1Char('\n');
  for (const CombinacionSorteo& c : sorteos) {
    AnadirLineaSorteo(texto, c);
    texto += QLatin1Char('\n');
  }
  return CodificarTextoCRLF(texto);
}

bool EscribirFicheroEstadisticas(const QString& ruta, const std::vector<CombinacionSorteo>& sorteos,
                                 QString* error) {
  return EscribirFicheroCompleto(ruta, TextoFicheroEstadisticas(sorteos), error);
}

}  // namespace vx
