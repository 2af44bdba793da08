#pragma once
// Statistical multi-draw scrutiny: one set of bets against every downloaded
// draw of a range of seasons, draw numbers and weekday, with the money the
// bets would have won with each draw's real prizes.

#include <QString>
#include <cstdint>

#include "core/consulta_sorteos.h"
#include "core/tabla_apuestas.h"
#include "results/multiescrutinio_comun.h"
#include "results/recuento_aciertos.h"

namespace vx {

class Plataforma;

// The checks before a run, in their order; the message of the first that
// fails (empty when the run may go) and, when it may, the query read.
QString ComprobarConsulta(int64_t apuestas, int64_t sorteos, const QString& desdeAnio,
                          const QString& hastaAnio, const QString& desdeSorteo,
                          const QString& hastaSorteo, int dia, ConsultaSorteos& consulta);

struct ResultadoEscrutinioHistorico {
  QString texto;
  bool detenido = false;  // the text then holds the draw lines so far, no summary
};

// Draw d (1..n) is combinaciones[d-1] with the prizes of sorteos[d-1]; a
// draw missing from one list counts with zeros there. Rows 1..m of `apuestas`.
// Both ways of counting give the same text; by default the sizes choose.
ResultadoEscrutinioHistorico EscrutarSorteosHistoricos(Plataforma& plataforma,
                                                       ControlMultiEscrutinio& control,
                                                       const ResultadosDescargados& sorteos, int64_t n,
                                                       const TablaApuestas& apuestas, int64_t m,
                                                       const ConsultaSorteos& consulta,
                                                       MetodoRecuento metodo = MetodoRecuento::Automatico);

// The most the result box shows, and the note that replaces the rest.
inline constexpr qsizetype MAX_TEXTO_ESCRUTINIO = 65118;
QString TextoParaMostrar(const QString& texto);

inline const QString INFORME_ESCRUTINIO = QStringLiteral("ESCRUTINIO");

}  // namespace vx
