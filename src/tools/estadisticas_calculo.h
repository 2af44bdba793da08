#pragma once
// The query of the statistics window and its ten statistics of past draws.

#include <QString>
#include <array>
#include <cstdint>

#include "core/consulta_sorteos.h"
#include "tools/estadisticas_fichero.h"

namespace vx {

class Plataforma;

inline constexpr int NUM_ESTADISTICAS = 10;
// Captions of the options and the column headers of their results.
extern const std::array<QString, NUM_ESTADISTICAS> TITULOS_ESTADISTICAS;
extern const std::array<QString, NUM_ESTADISTICAS> CABECERAS_ESTADISTICAS;

// Each counts the first `numSorteos` loaded draws that pass the query and
// returns its result lines joined by CRLF. Números and Sumas leave out the
// lines whose count is 0, so only they can return an empty text.
QString CalcularEstadisticaNUMEROS(const SorteosCargados& s, int32_t numSorteos, const ConsultaSorteos& c);
QString CalcularEstadisticaALTOSBAJOS(const SorteosCargados& s, int32_t numSorteos, const ConsultaSorteos& c);
QString CalcularEstadisticaDECENAS(const SorteosCargados& s, int32_t numSorteos, const ConsultaSorteos& c);
QString CalcularEstadisticaDISTANCIAS(const SorteosCargados& s, int32_t numSorteos, const ConsultaSorteos& c);
QString CalcularEstadisticaPARESIMPARES(const SorteosCargados& s, int32_t numSorteos, const ConsultaSorteos& c);
QString CalcularEstadisticaSEGUIDOS(const SorteosCargados& s, int32_t numSorteos, const ConsultaSorteos& c);
QString CalcularEstadisticaSUMAS(const SorteosCargados& s, int32_t numSorteos, const ConsultaSorteos& c);
QString CalcularEstadisticaTERMINACIONES(const SorteosCargados& s, int32_t numSorteos, const ConsultaSorteos& c);
QString CalcularEstadisticaEXTERIORES(const SorteosCargados& s, int32_t numSorteos, const ConsultaSorteos& c);
QString CalcularEstadisticaSUPERIORES(const SorteosCargados& s, int32_t numSorteos, const ConsultaSorteos& c);

// Statistic `indice` (0..9) of the option list.
QString CalcularEstadistica(int indice, const SorteosCargados& s, int32_t numSorteos,
                            const ConsultaSorteos& c);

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
                           ConsultaSorteos& consulta, Plataforma& plataforma);

}  // namespace vx
