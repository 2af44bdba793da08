/*
 * Turns the prize calculator's box texts into a total, a recovered percentage and a green flag. It
 * also finds a downloaded draw by its typed date, turns that draw into the texts of the query
 * boxes, and builds the plain-text summary report. ActualizarTotales formats the total first and
 * then reads that text back, so the percentage follows the two-decimal amount the user sees. The
 * functions share no state; the only static data is the report's label table.
 */
#include "results/calculadora_premios.h"

#include <QDate>
#include <QStringList>
#include <cmath>
#include <limits>

#include "core/almacen.h"
#include "core/ficheros.h"
#include "core/formato.h"

namespace vx {

double CalcularTotalPremios(const TextosCategorias& cuentas, const TextosCategorias& euros) {
  double total = 0;
  // A row whose count or amount does not convert, or whose count falls outside the int32 range,
  // makes the whole sum 0 rather than being skipped. For example, counts "2","0","0","0","0" with
  // euros "10,50" in the first row give 21.
  for (int k = 0; k < CATEGORIAS_CALCULADORA; ++k) {
    const auto cuenta = LeerEnteroMiles(cuentas[static_cast<size_t>(k)]);
    const auto importe = LeerDecimal(euros[static_cast<size_t>(k)]);
    if (!cuenta || !importe || *cuenta < std::numeric_limits<int32_t>::min() ||
        *cuenta > std::numeric_limits<int32_t>::max())
      return 0;
    total += static_cast<double>(*cuenta) * *importe;
  }
  // Overflow to infinity, or a NaN such as infinity times zero, is reported as 0 instead of
  // reaching the formatted text.
  return std::isfinite(total) ? total : 0;
}

QString DecimalCorto(double valor) {
  QString t = DecimalDocumento(valor);
  // Exponent notation is replaced by fixed two decimals, so very large or very small values never
  // show an "e" in a box.
  if (t.contains(QLatin1Char('e'))) t = QString::number(valor, 'f', 2);
  t.replace(QLatin1Char('.'), QLatin1Char(','));
  return t;
}

Totales ActualizarTotales(const TextosCategorias& cuentas, const TextosCategorias& euros,
                          int64_t apuestasATratar) {
  Totales t;
  t.total = FormatoDecimal(CalcularTotalPremios(cuentas, euros), 2);
  double p = 0;
  // With zero or negative bets the percentage is "0%" and never green, which avoids dividing by
  // zero.
  if (apuestasATratar >= 1) {
    // From the two-decimal total shown, rounded half to even.
    const double bruto = LeerDecimal(t.total).value_or(0) * 100.0 / static_cast<double>(apuestasATratar);
    // Worked example: a total of "10,00" over 11 bets gives 1000/11 = 90.909…; times 100 that is
    // 9090.9…, which rounds to 9091, so p is 90.91 and the text is "90,91%".
    p = std::nearbyint(bruto * 100.0) / 100.0;
    t.porcentaje = DecimalCorto(p);
  } else {
    t.porcentaje = QStringLiteral("0");
  }
  // Uses the rounded value, so a raw 99.996 that rounds to 100.00 already turns green.
  t.verde = p >= 100.0;
  t.porcentaje += QLatin1Char('%');
  return t;
}

QString FechaConsulta(const QString& dia, const QString& mes, const QString& anio) {
  // Parts are not zero-padded, so "1/2/2024" matches only a draw whose date text is exactly that,
  // not "01/02/2024".
  return dia.trimmed() + QLatin1Char('/') + mes.trimmed() + QLatin1Char('/') + anio.trimmed();
}

bool FechaConsultaValida(const QString& dia, const QString& mes, const QString& anio) {
  bool okD = false, okM = false, okA = false;
  const int d = dia.trimmed().toInt(&okD);
  const int m = mes.trimmed().toInt(&okM);
  const int a = anio.trimmed().toInt(&okA);
  // QDate rejects impossible days such as 31/02, and a part that is not an integer fails before
  // that check.
  return okD && okM && okA && QDate(a, m, d).isValid();
}

int BuscarSorteoPorFecha(const std::vector<DatosSorteo>& sorteos, const QString& fecha) {
  for (size_t i = 0; i < sorteos.size(); ++i)
    if (sorteos[i].fecha.trimmed() == fecha) return static_cast<int>(i);
  return -1;
}

CajasSorteo CajasDeSorteo(const DatosSorteo& s) {
  CajasSorteo c;
  c.recaudacion = DecimalCorto(s.recaudacion);
  c.bote = DecimalCorto(s.bote);
  c.numeroSorteo = QString::number(s.sorteo);
  c.dia = s.dia;
  // Row k reads reply category CATEGORIA_DE_FILA[k], so CAT6R is never shown and row 0 takes CAT6.
  for (int k = 0; k < CATEGORIAS_CALCULADORA; ++k) {
    const auto cat = static_cast<size_t>(CATEGORIA_DE_FILA[static_cast<size_t>(k)]);
    c.premios[static_cast<size_t>(k)] = DecimalCorto(s.categorias[cat].premio);
    c.acertantes[static_cast<size_t>(k)] = QString::number(s.categorias[cat].acertantes);
  }
  return c;
}

QString ListaNumeros(const std::vector<int>& numeros) {
  QStringList partes;
  for (int n : numeros) partes << QString::number(n);
  return partes.join(QLatin1Char(','));
}

QString TextoComplementario(int complementario) {
  // Zero or negative means no complementario.
  return complementario > 0 ? QString::number(complementario) : QStringLiteral("--");
}

QString CombinacionEscrutada(const Almacen& almacen) {
  // Forecast type 2 shows the imported file's name without its folder; every other type shows the
  // Base name.
  if (almacen.tipoPronostico == 2) return NombreSinCarpeta(almacen.ficheroImportado);
  return almacen.nombreBase;
}

QString TextoInformePremios(const DatosInformePremios& d) {
  static const std::array<QString, CATEGORIAS_CALCULADORA> kEtiquetas = {
      QStringLiteral("6         "), QStringLiteral("5+C       "), QStringLiteral("5         "),
      QStringLiteral("4         "), QStringLiteral("3         ")};
  // Rounds up to whole tickets of eight bets: 17 bets give (17+7)/8 = 3 tickets.
  const int64_t boletos = (d.apuestas + 7) / 8;
  // The report uses CRLF line ends throughout.
  const QString fin = QStringLiteral("\r\n");
  QString t;
  t += QStringLiteral("Tipo de Juego            : ") + d.tipoJuego + fin;
  t += QStringLiteral("Fecha Sorteo             : ") + d.dia + QLatin1Char('/') + d.mes +
       QLatin1Char('/') + d.anio + fin;
  t += QStringLiteral("Número Sorteo            : ") + d.numeroSorteo + fin;
  t += QStringLiteral("Día                      : ") + d.textoDia + fin;
  t += QStringLiteral("Combinación Escrutada    : ") + d.combinacionEscrutada + fin;
  t += QStringLiteral("Total Apuestas           : ") + FormatoMiles(d.apuestas) + fin;
  t += QStringLiteral("Total Boletos(de 8 apu.) : ") + FormatoMiles(boletos) + fin;
  t += QStringLiteral("Números Ganadores        : ") + ListaNumeros(d.numerosGanadores) + fin;
  t += QStringLiteral("Nº Complementario        : ") + d.textoComplementario + fin;
  t += fin;
  t += QStringLiteral("Resultados") + fin;
  t += QStringLiteral("----------") + fin;
  t += QStringLiteral("Categoría NºPremios Euros") + fin;
  for (size_t k = 0; k < CATEGORIAS_CALCULADORA; ++k)
    t += kEtiquetas[k] + d.cuentas[k].leftJustified(10) + d.euros[k] + fin;
  t += fin;
  // Each bet counts as one euro of stake, so the number of bets is printed as an amount with two
  // decimals.
  t += QStringLiteral("Invertido             : ") + FormatoDecimal(static_cast<double>(d.apuestas), 2) +
       QStringLiteral(" Euros") + fin;
  t += QStringLiteral("Total Cobrado         : ") + d.total + QStringLiteral(" Euros") + fin;
  t += QStringLiteral("Porcentaje Recuperado : ") + d.porcentaje + fin;
  return t;
}

}  // namespace vx
