/*
 * Scrutinizes one set of bets against each downloaded draw that the query accepts, pricing the
 * hits with that draw's own prizes. ComprobarConsulta turns the window's four boxes and weekday
 * into a ConsultaSorteos. EscrutarSorteosHistoricos first counts the matching draws so that
 * RecuentoAciertos is prepared for that many. It then counts hits per matching draw, appends one
 * line per draw and adds to the totals of the closing summary. TextoParaMostrar cuts the result
 * down for the window's box.
 */
#include "results/multiescrutinio_estadistico.h"

#include "core/dias.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/formato.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

const QString kFin = QStringLiteral("\r\n");

// Count, amount and average columns. The count is padded to 16 characters and the amount to 19,
// and a wider value pushes the next column right. The average is amount over count, for example
// 100 over 4 gives 25, or "0,00" when the count is below 1.
QString FilaResumen(const QString& etiqueta, int64_t cantidad, double importe) {
  const QString c = QString::number(cantidad);
  const QString a = FormatoDecimal(importe, 2, true);
  const QString media = cantidad < 1 ? QStringLiteral("0,00")
                                     : FormatoDecimal(importe / static_cast<double>(cantidad), 2, true);
  return etiqueta + c + QString(std::max<qsizetype>(0, 16 - c.size()), QLatin1Char(' ')) + a +
         QString(std::max<qsizetype>(0, 19 - a.size()), QLatin1Char(' ')) + media + kFin;
}

}  // namespace

QString ComprobarConsulta(int64_t apuestas, int64_t sorteos, const QString& desdeAnio,
                          const QString& hastaAnio, const QString& desdeSorteo,
                          const QString& hastaSorteo, int dia, ConsultaSorteos& consulta) {
  if (apuestas == 0) return QStringLiteral("ERROR: No hay ningún fichero cargado para escrutar");
  if (sorteos < 1) return QStringLiteral("ERROR: No hay ningún fichero de sorteos cargado");
  const std::array<const QString*, 4> cajas = {&desdeAnio, &hastaAnio, &desdeSorteo, &hastaSorteo};
  std::array<int16_t, 4> valores{};
  // Every box is checked for emptiness before any is parsed, so an empty fourth box reports
  // "vacío" even when the first one is not a number.
  for (size_t i = 0; i < cajas.size(); ++i)
    if (cajas[i]->trimmed().isEmpty()) return QStringLiteral("ERROR: Algún campo de la consulta esta vacío");
  for (size_t i = 0; i < cajas.size(); ++i) {
    bool ok = false;
    // toShort fails outside the int16 range, so "40000" gives the "no es un número válido"
    // message.
    valores[i] = cajas[i]->trimmed().toShort(&ok);
    if (!ok) return QStringLiteral("ERROR: Algún campo de la consulta no es un número válido");
  }
  // The query is written before the range checks, so on their two errors it already holds the
  // values read.
  consulta = {valores[0], valores[1], valores[2], valores[3], static_cast<int16_t>(dia)};
  if (consulta.hastaAnio < consulta.desdeAnio) return QStringLiteral("ERROR: Año mínimo mayor que año máximo");
  if (consulta.hastaSorteo < consulta.desdeSorteo)
    return QStringLiteral("ERROR: Número de sorteo mínimo mayor que número de sorteo máximo");
  return {};
}

ResultadoEscrutinioHistorico EscrutarSorteosHistoricos(Plataforma& plataforma,
                                                       ControlMultiEscrutinio& control,
                                                       const ResultadosDescargados& sorteos, int64_t n,
                                                       const TablaApuestas& apuestas, int64_t m,
                                                       const ConsultaSorteos& consulta, MetodoRecuento metodo) {
  control.procesoDetenido = false;
  ResultadoEscrutinioHistorico r;
  QString pendiente;
  std::array<int64_t, 7> H{};
  int64_t C = 0, k = 0;
  std::array<double, 5> A{};  // 6, 5+C, 5, 4, 3
  double T = 0;
  static const CombinacionSorteo kSinCombinacion{};
  static const DatosSorteo kSinPremios{};
  // A draw index past the combination list yields a default-built combination, which still goes
  // through the query test.
  auto combinacion = [&sorteos](int64_t d) -> const CombinacionSorteo& {
    const size_t i = static_cast<size_t>(d - 1);
    return i < sorteos.combinaciones.size() ? sorteos.combinaciones[i] : kSinCombinacion;
  };
  int64_t tomados = 0;
  // This first pass uses the same Contiene test as the main loop, so the count given to
  // RecuentoAciertos matches the draws actually counted.
  for (int64_t d = 1; d <= n; ++d) {
    const CombinacionSorteo& comb = combinacion(d);
    tomados += consulta.Contiene(comb.anio, comb.sorteo, comb.dia) ? 1 : 0;
  }
  RecuentoAciertos recuento(apuestas, m, tomados, metodo);
  // A stop during preparation returns empty text with detenido set.
  if (recuento.preparar(plataforma, control) == FinRecuento::Detenido) {
    r.detenido = true;
    return r;
  }

  for (int64_t d = 1; d <= n; ++d) {
    const size_t i = static_cast<size_t>(d - 1);
    const CombinacionSorteo& comb = combinacion(d);
    const DatosSorteo& premios = i < sorteos.sorteos.size() ? sorteos.sorteos[i] : kSinPremios;
    if (!consulta.Contiene(comb.anio, comb.sorteo, comb.dia)) continue;

    std::array<int64_t, 7> h{};
    int64_t c = 0;
    ++k;
    // The bar follows the position among all n draws, not among the matching ones only.
    control.mostrarBarra(static_cast<int>(static_cast<double>(d) / static_cast<double>(n) *
                                          ANCHO_BARRA_MULTIESCRUTINIO));
    plataforma.bombearEventos();
    // Positions 1..6 of the draw hold its winning numbers and position 7 the complementario, which
    // contar uses to fill c.
    const uint64_t numeros = MascaraNumeros(&comb.numeros[1], 6);
    if (recuento.contar(plataforma, control, numeros, comb.numeros[7], h, c) == FinRecuento::Detenido) {
      // The buffered lines are flushed first, so the text keeps every finished draw line but no
      // summary.
      r.texto += pendiente;
      r.detenido = true;
      return r;
    }
    auto p = [&premios](int cat) { return premios.categorias[static_cast<size_t>(cat)].premio; };
    // h[5] - c is the plain 5 class. Each count is multiplied by that draw's prize: ten 3-hit bets
    // at a prize of 8 give 80.
    const std::array<double, 5> importes = {
        static_cast<double>(h[6]) * p(CAT6), static_cast<double>(c) * p(CAT5C),
        static_cast<double>(h[5] - c) * p(CAT5), static_cast<double>(h[4]) * p(CAT4),
        static_cast<double>(h[3]) * p(CAT3)};
    const double importe = importes[0] + importes[1] + importes[2] + importes[3] + importes[4];

    QString linea = FormatoCeros(k, 6) + QStringLiteral(". ") + QString::number(comb.anio) +
                    QStringLiteral("  ") + FormatoCeros(comb.sorteo, 3) + QStringLiteral("  ");
    // A weekday the service wrote as no known letter is shown as "-".
    linea += QString(LetraDeDia(comb.dia)) +
             QStringLiteral("   ");
    for (int j = 1; j <= 7; ++j) {
      if (j > 1) linea += QLatin1Char(',');
      linea += FormatoDosDigitos(comb.numeros[static_cast<size_t>(j)]);
    }
    linea += QStringLiteral(" * %1-%2-%3-%4-%5").arg(h[6]).arg(c).arg(h[5] - c).arg(h[4]).arg(h[3]);
    linea += QStringLiteral(" * ") + FormatoDecimal(importe, 2, true) + kFin;
    pendiente += linea;
    // Lines gather in a small buffer and go into the result in blocks of more than 3000
    // characters.
    if (pendiente.size() > 3000) {
      r.texto += pendiente;
      pendiente.clear();
    }
    C += c;
    for (size_t j = 0; j <= 6; ++j) H[j] += h[j];
    for (size_t j = 0; j < 5; ++j) A[j] += importes[j];
    T += importe;
  }
  r.texto += pendiente;

  // Reintegro estimate as 10% of the bets per scrutinized draw: m = 1000 and k = 52 give 1000 × 10
  // / 100 × 52 = 5200.
  const double R = static_cast<double>(m) * 10.0 / 100.0 * static_cast<double>(k);
  QString& t = r.texto;
  t += kFin;
  t += QStringLiteral("DETALLE DE PREMIOS/IMPORTES TOTALES (6-5C-5-4-3)") + kFin;
  t += QString(48, QLatin1Char('-')) + kFin;
  t += QStringLiteral("PREMIO     CANTIDAD        IMPORTES           MEDIA") + kFin;
  t += FilaResumen(QStringLiteral("6          "), H[6], A[0]);
  t += FilaResumen(QStringLiteral("5+C        "), C, A[1]);
  t += FilaResumen(QStringLiteral("5          "), H[5] - C, A[2]);
  t += FilaResumen(QStringLiteral("4          "), H[4], A[3]);
  t += FilaResumen(QStringLiteral("3          "), H[3], A[4]);
  t += kFin;
  t += QStringLiteral("TOTALES") + kFin;
  t += QStringLiteral("-------") + kFin;
  t += QStringLiteral("Sorteos Escrutados    : ") + QString::number(k) + kFin;
  t += QStringLiteral("Importe total         : ") + FormatoDecimal(T, 2, true) + QStringLiteral(" euros") + kFin;
  t += QStringLiteral("Estimación reintegros : ") + FormatoDecimal(R, 0, true) + QStringLiteral(" euros") + kFin;
  // The estimate is rounded to a whole value before it is added, the same value the estimate line
  // shows with 0 decimals.
  t += QStringLiteral("IMPORTE FINAL         : ") + FormatoDecimal(T + std::nearbyint(R), 2, true) +
       QStringLiteral(" euros") + kFin;
  return r;
}

QString TextoParaMostrar(const QString& texto) {
  // Past the cap it keeps the first 65118 characters, which may cut a line, and appends the note.
  if (texto.size() <= MAX_TEXTO_ESCRUTINIO) return texto;
  return texto.left(MAX_TEXTO_ESCRUTINIO) + QStringLiteral("\r\n\r\n") +
         QStringLiteral("(El informe es demasiado grande para ser mostrado, pulse el botón 'Ver Informe "
                        "en Bloc de Notas' para visualizarlo entero)");
}

}  // namespace vx
