#pragma once
// The query of the statistics window and its ten statistics of past draws.

#include <QString>
#include <array>
#include <cstdint>

#include "tools/estadisticas_fichero.h"

namespace vx {

class Plataforma;

// A draw passes when its year and draw number lie within the bounds (the
// draw-number range applies inside every year) and `dia` is 0 or its weekday.
struct ConsultaEstadisticas {
  int16_t anioDesde = 0;
  int16_t anioHasta = 0;
  int16_t sorteoDesde = 0;
  int16_t sorteoHasta = 0;
  int16_t dia = 0;  // 0 every weekday, 1 lunes .. 7 domingo
};

inline constexpr int NUM_ESTADISTICAS = 10;
// Captions of the options and the column headers of their results.
extern const std::array<QString, NUM_ESTADISTICAS> TITULOS_ESTADISTICAS;
extern const std::array<QString, NUM_ESTADISTICAS> CABECERAS_ESTADISTICAS;

bool PasaConsulta(const SorteosCargados& s, int32_t fila, const ConsultaEstadisticas& c);

// Each counts the first `numSorteos` loaded draws that pass the query and
// returns its result lines joined by CRLF. Números and Sumas leave out the
// lines whose count is 0, so only they can return an empty text.
QString CalcularEstadisticaNUMEROS(const SorteosCargados& s, int32_t numSorteos, const ConsultaEstadisticas& c);
QString CalcularEstadisticaALTOSBAJOS(const SorteosCargados& s, int32_t numSorteos, const ConsultaEstadisticas& c);
QString CalcularEstadisticaDECENAS(const SorteosCargados& s, int32_t numSorteos, const ConsultaEstadisticas& c);
QString CalcularEstadisticaDISTANCIAS(const SorteosCargados& s, int32_t numSorteos, const ConsultaEstadisticas& c);
QString CalcularEstadisticaPARESIMPARES(const SorteosCargados& s, int32_t numSorteos, const ConsultaEstadisticas& c);
QString CalcularEstadisticaSEGUIDOS(const SorteosCargados& s, int32_t numSorteos, const ConsultaEstadisticas& c);
QString CalcularEstadisticaSUMAS(const SorteosCargados& s, int32_t numSorteos, const ConsultaEstadisticas& c);
QString CalcularEstadisticaTERMINACIONES(const SorteosCargados& s, int32_t numSorteos, const ConsultaEstadisticas& c);
QString CalcularEstadisticaEXTERIORES(const SorteosCargados& s, int32_t numSorteos, const ConsultaEstadisticas& c);
QString CalcularEstadisticaSUPERIORES(const SorteosCargados& s, int32_t numSorteos, const ConsultaEstadisticas& c);

// Statistic `indice` (0..9) of the option list.
QString CalcularEstadistica(int indice, const SorteosCargados& s, int32_t numSorteos,
                            const ConsultaEstadisticas& c);

// What the query boxes hold.
struct CajasConsulta {
  QString anioDesde, anioHasta, sorteoDesde, sorteoHasta;
  int dia = 0;          // index of the weekday list
  int estadistica = 0;  // the chosen option
};

// The query: refuses with a message when no file is loaded or a box is empty,
// not a number or out of order; otherwise stores the query in `consulta`,
// writes the statistic into `datos.datos` and the number of passing draws into
// `datos.sorteosConsultados`. False when refused.
bool ConsultarEstadisticas(DatosFicheroEstadisticas& datos, const CajasConsulta& cajas,
                           ConsultaEstadisticas& consulta, Plataforma& plataforma);

}  // namespace vx
