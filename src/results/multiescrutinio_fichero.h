#pragma once
// Multi-file scrutiny: many bet files, one after the other, against one file
// of drawn combinations; per file the bets with 6..0 hits summed over every
// combination (a summary row), or one detail report per file with a line per
// combination.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "core/tabla_apuestas.h"
#include "results/multiescrutinio_comun.h"
#include "results/recuento_aciertos.h"

namespace vx {

struct Almacen;
class Plataforma;

inline constexpr int64_t MAX_COMBINACIONES_MULTIESCRUTINIO = 999999;
inline constexpr int MAX_FICHEROS_POR_SELECCION = 1000;

// Bets with 6, 5, ..., 0 hits: index h holds the bets with h hits.
using TotalesAciertos = CuentasAciertos;

inline const QString CABECERA_RESUMEN_PREMIOS = QStringLiteral(
    "FICHERO                    APUESTAS   DE6       DE5       DE4       DE3       DE2       DE1       DE0");
inline const QString ERROR_LEER_FICHERO = QStringLiteral("(error al leer el fichero)");
inline const QString PROCESO_DETENIDO = QStringLiteral("(proceso detenido, fichero no escrutado)");

// The first two columns of a summary row: name cut and padded to 26 and a
// blank, the bets grouped and padded to 10 and a blank.
QString InicioFilaResumen(const QString& ruta, int64_t apuestas);
// The seven totals (6 down to 0), each padded to 9 and followed by a blank.
QString TotalesFilaResumen(const TotalesAciertos& totales);
// "000001. 03,11,19,27,35,42 = " and the seven counts, each padded to 7 and
// followed by three blanks; CR LF at the end.
void LineaDetalle(QByteArray& destino, int64_t ordinal, const uint8_t* numeros,
                  const TotalesAciertos& cuentas);

enum class FinEscrutinio { Completo, Detenido };

// Scrutinizes rows 1..n of `apuestas` against rows 1..c of `combinaciones`.
// The event pump runs once per combination and every n/10 bets, where the
// stop request is looked at first. Completo leaves the sums in `totales`
// and, when `detalle` is given, the detail lines in it. Both ways of counting
// give the same sums and lines; by default the sizes choose.
FinEscrutinio EscrutarFicheroContraSorteos(Plataforma& plataforma, ControlMultiEscrutinio& control,
                                           const TablaApuestas& apuestas, int64_t n,
                                           const TablaApuestas& combinaciones, int64_t c,
                                           TotalesAciertos& totales, QByteArray* detalle,
                                           MetodoRecuento metodo = MetodoRecuento::Automatico);

// The checks before a run, with their messages; false when the run is refused.
bool ComprobarMultiEscrutinio(Plataforma& plataforma, int64_t combinaciones, size_t ficheros);

// The whole run over `rutas`: imports each file (rutaFichero takes its path),
// scrutinizes it and builds the text the window shows (summary table or notes
// per file); with `detallado` writes "VELTRAMIX_DETALLEPREMIOS_FICHERO<i>.txt"
// for every file scrutinized to its end.
QString EjecutarMultiEscrutinio(Almacen& almacen, Plataforma& plataforma,
                                ControlMultiEscrutinio& control, const std::vector<QString>& rutas,
                                const TablaApuestas& combinaciones, int64_t c, bool detallado);

// The files a multi-select dialog chose (`TDialogoFichero::rutasElegidas`),
// in the order chosen. More than 1000 add nothing and warn "SOLO SE PERMITEN
// CARGAR 1000 FICHEROS PARA ESCRUTAR".
std::vector<QString> RutasSeleccionadas(Plataforma& plataforma, const QStringList& elegidas);

inline const QString INFORME_RESUMEN_PREMIOS = QStringLiteral("RESUMENPREMIOS");
inline QString InformeDetallePremios(int fichero) {
  return QStringLiteral("DETALLEPREMIOS_FICHERO") + QString::number(fichero);
}

}  // namespace vx
