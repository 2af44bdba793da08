#include "processing/informe_resumen.h"

#include <algorithm>
#include <array>

#include "core/almacen.h"
#include "core/formato.h"
#include "core/informe.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

const QString CRLF = QStringLiteral("\r\n");

// A row that did not run in the last calculation removed nothing.
int64_t eliminadasFila(const Almacen& a, int fila) {
  const int64_t n = a.eliminadasPorFiltro[fila];
  return n == SIN_CUENTA ? 0 : n;
}

}  // namespace

QString NombreFiltroInforme(int fila) {
  static const std::array<const char*, NUM_FILTROS> nombres = {
      "BAJOS Y ALTOS",         "DECENAS",
      "DISTANCIAS",            "GRUPOS DE NUMEROS",
      "GRUPOS RELACIONADOS",   "HOMOLOGOS",
      "PARES E IMPARES",       "SEGUIDOS",
      "SUMAS",                 "TERMINACIONES",
      "POSICIONES",            "EXTERIORES/INTERIORES",
      "SUPERIORES/INFERIORES", "COLINDANTES",
      "SORTEOS ANTERIORES",    "SUMAS POR TRIOS",
      "VALORACIONES",          "COEFICIENTE RENTABILIDAD",
      "GRUPOS ENTRE LIMITES",
  };
  if (fila < 0 || fila >= NUM_FILTROS) return {};
  return QString::fromUtf8(nombres[static_cast<size_t>(fila)]);
}

QString TextoInformeApuestasEliminadas(const Almacen& almacen) {
  // Every row's count adds to the total, also of a row switched off since the
  // calculation: the total must match what the calculation removed.
  int64_t total = 0;
  for (int fila = 0; fila < NUM_FILTROS; ++fila) total += eliminadasFila(almacen, fila);

  QString t;
  t += QStringLiteral("TOTAL Apuestas Iniciales     : ") + FormatoMiles(almacen.numApuestas) + CRLF;
  t += QStringLiteral("TOTAL Apuestas Eliminadas    : ") + FormatoMiles(total) + CRLF;
  t += QStringLiteral("TOTAL Apuestas Condicionadas : ") +
       FormatoMiles(almacen.contadorCondicionadas) + CRLF;
  t += QStringLiteral("TOTAL Apuestas Reducidas     : ") + FormatoMiles(almacen.contadorReducidas) +
       CRLF;
  t += CRLF;
  t += QStringLiteral("Eliminadas por cada Filtro Activo:") + CRLF;
  for (int fila = 0; fila < NUM_FILTROS; ++fila) {
    if (!almacen.filtroActivo[fila]) continue;
    t += NombreFiltroInforme(fila) + QStringLiteral(": ") +
         FormatoMiles(eliminadasFila(almacen, fila)) + CRLF;
  }
  return t;
}

bool InformeApuestasEliminadas(const Almacen& almacen, Plataforma& plataforma) {
  return InformeBlocNotas(plataforma, QStringLiteral("RESUMEN"),
                          TextoInformeApuestasEliminadas(almacen));
}

QByteArray TextoApuestasFinales(const Almacen& almacen, int64_t n) {
  // Up to 13,983,816 lines: ASCII bytes filled in place, with room for the
  // writer's last CRLF, so no copy of the listing is ever made.
  constexpr qsizetype kConFin = 14;
  if (n <= 0) return {};
  QByteArray t;
  t.reserve(static_cast<qsizetype>(n) * kConFin);
  t.resize(static_cast<qsizetype>(n) * kConFin - 2);
  char* escribir = t.data();
  for (int64_t b = 1; b <= n; ++b) {
    const uint8_t* apuesta = almacen.apuestasFinales.fila(b);
    for (int c = 0; c < 6; ++c) {
      const int v = apuesta[c] % 100;
      *escribir++ = static_cast<char>('0' + v / 10);
      *escribir++ = static_cast<char>('0' + v % 10);
    }
    if (b < n) {
      *escribir++ = '\r';
      *escribir++ = '\n';
    }
  }
  return t;
}

bool MostrarApuestasBlocNotas(const Almacen& almacen, Plataforma& plataforma) {
  // The counter is the record of how many final bets there are; never read a
  // row the table does not hold, whatever the counter says.
  const int64_t n = std::min<int64_t>(ApuestasFinalesDelJuego(almacen), almacen.apuestasFinales.filas());
  if (n <= 0) {
    plataforma.mostrarMensaje(QStringLiteral("ERROR: No hay apuestas generadas"), Icono::Critico);
    return false;
  }
  if (n > UMBRAL_AVISO_APUESTAS &&
      !plataforma.preguntarSiNo(
          QStringLiteral("Se han generado más de 3.000.000 de apuestas, ¿ desea continuar ?"),
          Icono::Pregunta))
    return false;
  return InformeBlocNotasCodificado(plataforma, QStringLiteral("TEMP"),
                                    TextoApuestasFinales(almacen, n));
}

}  // namespace vx
