/*
 * Builds the "k de N" detail shown for the group-type filters. ResumirCondicionesFiltro picks a
 * test by the exact filter name and passes it to Resumen, which counts how many of groups 1..N
 * pass; group 0 is never consulted. The range helpers scan desde..hasta with both ends included,
 * so each row must hold at least hasta+1 entries.
 */
#include "filters/resumen_grupos.h"

#include <algorithm>

#include "core/almacen.h"

namespace vx {

namespace {

template <class Fila>
bool AlgunoDistintoDeCero(const Fila& fila, int desde, int hasta) {
  return std::any_of(fila.begin() + desde, fila.begin() + hasta + 1,
                     [](auto v) { return v != 0; });
}

template <class Fila>
bool AlgunoUno(const Fila& fila, int desde, int hasta) {
  return std::any_of(fila.begin() + desde, fila.begin() + hasta + 1,
                     [](auto v) { return v == 1; });
}

// For example, if groups 2, 5 and 7 of 10 pass, the text is "3 de 10".
template <class EnUso>
QString Resumen(int numGrupos, EnUso enUso) {
  int k = 0;
  for (int g = 1; g <= numGrupos; ++g)
    if (enUso(g)) ++k;
  return QString::number(k) + QStringLiteral(" de ") + QString::number(numGrupos);
}

}  // namespace

QString ResumirCondicionesFiltro(const Almacen& a, const QString& nombre) {
  // The number-group filters count groups that accept some hit count,
  // whatever numbers they hold; related groups count those holding a number.
  if (nombre == QStringLiteral("GRUPOS DE NUMEROS"))
    return Resumen(MAX_GRUPOS, [&](int g) { return AlgunoUno(a.aciertosGRUPOS[g], 0, 6); });
  if (nombre == QStringLiteral("GRUPOS RELACIONADOS"))
    return Resumen(MAX_GRUPOS_RELACIONADOS, [&](int g) {
      // Subgroups are stored flat: group g owns entries SUBGRUPOS_POR_GRUPO*(g-1)+1 through
      // SUBGRUPOS_POR_GRUPO*g, and one non-zero number in any of them marks the group in use.
      for (int j = 1; j <= SUBGRUPOS_POR_GRUPO; ++j)
        if (AlgunoDistintoDeCero(a.subgruposGRURELACIONADOS[SUBGRUPOS_POR_GRUPO * (g - 1) + j], 1,
                                 MAX_NUMERO))
          return true;
      return false;
    });
  if (nombre == QStringLiteral("SORTEOS ANTERIORES"))
    return Resumen(MAX_GRUPOS_SORTEOSANTERIORES,
                   [&](int g) { return AlgunoUno(a.aciertosSORTEOSANTERIORES[g], 0, 6); });
  if (nombre == QStringLiteral("VALORACIONES"))
    return Resumen(MAX_GRUPOS_VALORACIONES, [&](int g) {
      return AlgunoDistintoDeCero(a.valoracionMinima[g], 1, INTERVALOS_VALORACIONES) ||
             AlgunoDistintoDeCero(a.valoracionMaxima[g], 1, INTERVALOS_VALORACIONES);
    });
  if (nombre == QStringLiteral("GRUPOS ENTRE LIMITES"))
    return Resumen(MAX_GRUPOS,
                   [&](int g) { return AlgunoUno(a.aciertosGRUPOSENTRELIMITES[g], 0, 6); });
  return QString();
}

}  // namespace vx
