#pragma once
// The statistics file: the past draws over which the statistics window counts.
// An empty first line, then one draw per line:
//   "03,11,24,30,41,47,09,05 2024 12 J"
// (eight two-digit values: six numbers, complementario, reintegro or sueño;
// the year; the draw number within the year; the weekday letter). The update
// from the results service is its only writer; the reader accepts hand-written
// files in the same layout.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/almacen.h"
#include "results/cliente_resultados.h"

#include "core/dias.h"

namespace vx {

class Plataforma;

inline const QString FICHERO_ESTADISTICAS_LOCAL = QStringLiteral("estadisticas_local.txt");

// Row 0 of every array holds no draw; rows 1..n the draws in file order.
struct SorteosCargados {
  std::vector<uint8_t> numeros;  // 6 per row, in file order
  std::vector<int16_t> anio;
  std::vector<int16_t> sorteo;
  std::vector<uint8_t> dia;      // 1 lunes .. 7 domingo, 0 no known letter
  int32_t n = 0;

  uint8_t numero(int32_t fila, int k) const {  // k = 1..6
    return numeros[static_cast<size_t>(fila) * 6 + static_cast<size_t>(k - 1)];
  }
  void Vaciar() { *this = SorteosCargados{}; }
};

// What the statistics window shows of its file, kept as values.
struct DatosFicheroEstadisticas {
  QString rutaFichero;  // txtFicheroASCII and its tooltip
  SorteosCargados sorteos;
  QString temporadaDesde = QStringLiteral("-");
  QString sorteoDesde = QStringLiteral("-");
  QString temporadaHasta = QStringLiteral("-");
  QString sorteoHasta = QStringLiteral("-");
  QString datos;                // the result box
  QString sorteosConsultados;   // count of the last query, "" before any
};

// Count "0", ranges "-", result box and consulted count empty. The path and
// the draws stay.
void LimpiarSorteosCargados(DatosFicheroEstadisticas& datos);

// Called with the running count every 3000 draws while a file loads.
using ProgresoCarga = std::function<void(int32_t)>;

// Loads the file at `ruta` into `datos`, replacing what was loaded. Lines
// shorter than 25 characters are skipped; any malformed line among the draws
// kept fails the whole load with a message and leaves nothing loaded.
// `limite` is the most draws kept (the number of bets the program handles): a
// file that goes on past the `limite`-th draw with another line that is not
// skipped (read or not) keeps the first `limite` and shows "SOLO SE PUEDEN
// IMPORTAR <limite> APUESTAS"; a file of exactly `limite` draws shows nothing.
void CargarFicheroEstadisticas(DatosFicheroEstadisticas& datos, const QString& ruta,
                               Plataforma& plataforma, const ProgresoCarga& progreso = {},
                               int32_t limite = TOTAL_COMBINACIONES);

// Whether the line written for a downloaded draw is one the reader takes back,
// judged by the reader's own line check. A draw the service left short or
// blank is not.
bool SorteoLegibleEnFichero(const CombinacionSorteo& sorteo);

// The file's text for the draws downloaded from the results service, in
// their order, CRLF line ends.
QByteArray TextoFicheroEstadisticas(const std::vector<CombinacionSorteo>& sorteos);
// Writes that text whole at `ruta`; false with the cause in `error`.
bool EscribirFicheroEstadisticas(const QString& ruta, const std::vector<CombinacionSorteo>& sorteos,
                                 QString* error);

}  // namespace vx
