/*
 * Computes the ten statistics of the statistics window over the loaded draws that pass a query on
 * year, draw number and weekday, and checks the query boxes before running one. Every statistic
 * goes through Contar, which walks draws 1..n once and hands each passing draw's six numbers to a
 * counting lambda over a zeroed array. The statistic then turns that array into text lines joined
 * by CRLF. CalcularEstadistica picks the statistic by option index from a table, and
 * ConsultarEstadisticas validates the boxes, stores the query, runs the chosen statistic and
 * counts the passing draws.
 */
#include "tools/estadisticas_calculo.h"

#include <QStringList>

#include "core/formato.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

constexpr int kNumeroAlto = 25;   // 25..49 are high in every game
constexpr int kSumaMinima = 21;   // 1+2+3+4+5+6
constexpr int kSumaMaxima = 279;  // 44+45+46+47+48+49
// This is the widest gap six different ascending numbers in 1..49 can have: 1,2,3,4,5,49 leaves
// 49-5 = 44.
constexpr int kMaxDistancia = 44;

const QString kFinLinea = QStringLiteral("\r\n");

// The common frame: zeroed counters, one pass over the passing draws, each
// draw's six numbers in stored order handed to `contar`.
template <size_t N, typename F>
std::array<int32_t, N> Contar(const SorteosCargados& s, int32_t numSorteos,
                              const ConsultaSorteos& c, F&& contar) {
  std::array<int32_t, N> cuentas{};
  // The count is bounded by the draws loaded, so a larger numSorteos never reads past them.
  const int32_t n = std::min(numSorteos, s.n);
  for (int32_t d = 1; d <= n; ++d) {
    const auto f = static_cast<size_t>(d);
    // Draw f's six numbers start at numeros[f*6], so draw 1 sits at 6..11; a draw the query
    // rejects adds nothing.
    if (c.Contiene(s.anio[f], s.sorteo[f], s.dia[f])) contar(&s.numeros[f * 6], cuentas);
  }
  return cuentas;
}

template <size_t N>
using Cuentas = std::array<int32_t, N>;

// Counts how many of the six numbers satisfy `cumple`, per draw.
template <typename P>
Cuentas<7> ContarPorSorteo(const SorteosCargados& s, int32_t numSorteos,
                           const ConsultaSorteos& c, P&& cumple) {
  // Bucket k holds the draws with exactly k numbers meeting the test, so the seven buckets 0..6
  // together count each passing draw once.
  return Contar<7>(s, numSorteos, c, [&](const uint8_t* N, Cuentas<7>& cuentas) {
    int k = 0;
    for (int i = 0; i < 6; ++i) k += cumple(N[i]) ? 1 : 0;
    ++cuentas[static_cast<size_t>(k)];
  });
}

// Lines for the counts 6 down to 0 of the "x  y  --->  n" shape.
QString LineasDescendentes(const Cuentas<7>& cuentas, const QString& separacion) {
  QStringList lineas;
  for (int k = 6; k >= 0; --k)
    lineas << QString::number(k) + separacion + QString::number(6 - k) + QStringLiteral("  --->  ") +
                  QString::number(cuentas[static_cast<size_t>(k)]);
  return lineas.join(kFinLinea);
}

// Numbers 1..10, 19, 20, 29, 30 and 39..49 count as exterior; every other number in 1..49 is
// interior.
bool Exterior(int n) { return n <= 10 || n == 19 || n == 20 || n == 29 || n == 30 || n >= 39; }

}  // namespace

const std::array<QString, NUM_ESTADISTICAS> TITULOS_ESTADISTICAS = {
    QStringLiteral("Números"),        QStringLiteral("Bajos y Altos"),
    QStringLiteral("Decenas"),        QStringLiteral("Distancias"),
    QStringLiteral("Pares e Impares"), QStringLiteral("Seguidos"),
    QStringLiteral("Sumas"),          QStringLiteral("Terminaciones"),
    QStringLiteral("Exteriores/Interiores"), QStringLiteral("Superiores/Inferiores")};

const std::array<QString, NUM_ESTADISTICAS> CABECERAS_ESTADISTICAS = {
    QStringLiteral("Número     Apariciones"),
    QStringLiteral("Bajos  Altos          Apariciones"),
    QStringLiteral("Decena            Apariciones"),
    QStringLiteral("Distancias      Veces"),
    QStringLiteral("Pares    Impares       Apariciones"),
    QStringLiteral("Seguidos     Apariciones"),
    QStringLiteral("Sumas                 Apariciones"),
    QStringLiteral("Terminados en         Apariciones"),
    QStringLiteral("Exteriores Interiores     Apariciones"),
    QStringLiteral("Superiores Inferiores    Apariciones")};

QString CalcularEstadisticaNUMEROS(const SorteosCargados& s, int32_t numSorteos,
                                   const ConsultaSorteos& c) {
  const auto cuentas = Contar<MAX_NUMERO + 1>(s, numSorteos, c, [](const uint8_t* N, auto& k) {
    // The array is indexed by the number itself, so it has MAX_NUMERO + 1 entries and numbers in
    // 1..49 never touch entry 0.
    for (int i = 0; i < 6; ++i) ++k[N[i]];
  });
  QStringList lineas;
  // A number with no appearance gets no line, which is how this statistic can end up empty.
  for (int n = 1; n <= MAX_NUMERO; ++n)
    if (cuentas[static_cast<size_t>(n)] > 0)
      lineas << FormatoDosDigitos(n) + QStringLiteral(" ---> ") +
                    QString::number(cuentas[static_cast<size_t>(n)]);
  return lineas.join(kFinLinea);
}

QString CalcularEstadisticaALTOSBAJOS(const SorteosCargados& s, int32_t numSorteos,
                                      const ConsultaSorteos& c) {
  const auto cuentas = ContarPorSorteo(s, numSorteos, c, [](int n) { return n >= kNumeroAlto; });
  QStringList lineas;
  // h is the count of high numbers, so the lines run from 6 low and 0 high down to 0 low and 6
  // high.
  for (int h = 0; h <= 6; ++h)
    lineas << QStringLiteral("%1    %2  ---> %3").arg(6 - h).arg(h).arg(cuentas[static_cast<size_t>(h)]);
  return lineas.join(kFinLinea);
}

QString CalcularEstadisticaDECENAS(const SorteosCargados& s, int32_t numSorteos,
                                   const ConsultaSorteos& c) {
  const auto cuentas = Contar<5>(s, numSorteos, c, [](const uint8_t* N, auto& k) {
    // Integer division sorts the numbers into tens: 7 / 10 = 0 ("01-09"), 10..19 go to 1, and 49 /
    // 10 = 4 ("40-49").
    for (int i = 0; i < 6; ++i) ++k[N[i] / 10];
  });
  static const char* const kDecenas[5] = {"01-09", "10-19", "20-29", "30-39", "40-49"};
  QStringList lineas;
  for (size_t d = 0; d < 5; ++d)
    lineas << QLatin1String(kDecenas[d]) + QStringLiteral(" ---> ") + QString::number(cuentas[d]);
  return lineas.join(kFinLinea);
}

QString CalcularEstadisticaDISTANCIAS(const SorteosCargados& s, int32_t numSorteos,
                                      const ConsultaSorteos& c) {
  const auto cuentas = Contar<kMaxDistancia + 1>(s, numSorteos, c, [](const uint8_t* N, auto& k) {
    for (int i = 0; i < 5; ++i) {
      // Gaps are taken between neighbours in stored order: 3,8,... gives 8-3 = 5 for the first of
      // the five gaps.
      const int distancia = N[i + 1] - N[i];
      // A hand-written line out of order gives a gap of 0 or less: not a gap.
      if (distancia >= 1 && distancia <= kMaxDistancia) ++k[static_cast<size_t>(distancia)];
    }
  });
  QStringList lineas;
  for (int g = 1; g <= kMaxDistancia; ++g)
    lineas << QStringLiteral("%1  --->  %2").arg(g, -2).arg(cuentas[static_cast<size_t>(g)]);
  return lineas.join(kFinLinea);
}

QString CalcularEstadisticaPARESIMPARES(const SorteosCargados& s, int32_t numSorteos,
                                        const ConsultaSorteos& c) {
  return LineasDescendentes(ContarPorSorteo(s, numSorteos, c, [](int n) { return n % 2 == 0; }),
                            QStringLiteral("     "));
}

QString CalcularEstadisticaSEGUIDOS(const SorteosCargados& s, int32_t numSorteos,
                                    const ConsultaSorteos& c) {
  const auto cuentas = Contar<7>(s, numSorteos, c, [](const uint8_t* N, auto& k) {
    // racha is the current run of consecutive numbers and mayor the longest run already closed;
    // the last run is only closed by the max below. For 3,4,5,10,11,30 the runs are 3, 2 and 1, so
    // the draw is counted under 3.
    int racha = 1;
    int mayor = 1;
    for (int i = 1; i < 6; ++i) {
      if (N[i] == N[i - 1] + 1) {
        ++racha;
      } else {
        mayor = std::max(mayor, racha);
        racha = 1;
      }
    }
    ++k[static_cast<size_t>(std::max(mayor, racha))];
  });
  QStringList lineas;
  // A draw always has a run of at least 1, so entry 0 is never counted and is not shown.
  for (int r = 1; r <= 6; ++r)
    lineas << QStringLiteral("%1  --->  %2").arg(r).arg(cuentas[static_cast<size_t>(r)]);
  return lineas.join(kFinLinea);
}

QString CalcularEstadisticaSUMAS(const SorteosCargados& s, int32_t numSorteos,
                                 const ConsultaSorteos& c) {
  const auto cuentas = Contar<kSumaMaxima + 1>(s, numSorteos, c, [](const uint8_t* N, auto& k) {
    int suma = 0;
    for (int i = 0; i < 6; ++i) suma += N[i];
    // Repeated numbers in a hand-written line can fall outside the table.
    if (suma >= kSumaMinima && suma <= kSumaMaxima) ++k[static_cast<size_t>(suma)];
  });
  QStringList lineas;
  // Windows of eleven sums every ten: a sum ending in 1 counts in two windows.
  for (int a = kSumaMinima; a <= 271; a += 10) {
    int64_t total = 0;
    // The last window, starting at 271, adds only the sums up to kSumaMaxima, the top of the
    // table.
    for (int suma = a; suma <= std::min(a + 10, kSumaMaxima); ++suma)
      total += cuentas[static_cast<size_t>(suma)];
    // Windows with no draws are left out, so a query whose passing draws all have sums outside
    // 21..279 gives an empty text.
    if (total > 0)
      lineas << FormatoCeros(a, 3) + QLatin1Char('-') + FormatoCeros(a + 10, 3) +
                    QStringLiteral(" ---> ") + QString::number(total);
  }
  return lineas.join(kFinLinea);
}

QString CalcularEstadisticaTERMINACIONES(const SorteosCargados& s, int32_t numSorteos,
                                         const ConsultaSorteos& c) {
  const auto cuentas = Contar<10>(s, numSorteos, c, [](const uint8_t* N, auto& k) {
    // Numbers are bucketed by last digit: 7, 17, 27, 37 and 47 all go to 7, and 10, 20, 30 and 40
    // go to 0.
    for (int i = 0; i < 6; ++i) ++k[N[i] % 10];
  });
  QStringList lineas;
  for (int d = 0; d <= 9; ++d)
    lineas << QStringLiteral("   %1    --->   %2").arg(d).arg(cuentas[static_cast<size_t>(d)]);
  return lineas.join(kFinLinea);
}

QString CalcularEstadisticaEXTERIORES(const SorteosCargados& s, int32_t numSorteos,
                                      const ConsultaSorteos& c) {
  return LineasDescendentes(ContarPorSorteo(s, numSorteos, c, Exterior), QStringLiteral("       "));
}

QString CalcularEstadisticaSUPERIORES(const SorteosCargados& s, int32_t numSorteos,
                                      const ConsultaSorteos& c) {
  // Superiores are the numbers whose last digit is 0..4, such as 14 or 40; inferiores are those
  // ending in 5..9.
  return LineasDescendentes(ContarPorSorteo(s, numSorteos, c, [](int n) { return n % 10 <= 4; }),
                            QStringLiteral("       "));
}

QString CalcularEstadistica(int indice, const SorteosCargados& s, int32_t numSorteos,
                            const ConsultaSorteos& c) {
  using Estadistica = QString (*)(const SorteosCargados&, int32_t, const ConsultaSorteos&);
  // The table follows the order of the option list, as TITULOS_ESTADISTICAS and
  // CABECERAS_ESTADISTICAS do; index i must name the same statistic in all three.
  static constexpr Estadistica kEstadisticas[NUM_ESTADISTICAS] = {
      CalcularEstadisticaNUMEROS,      CalcularEstadisticaALTOSBAJOS,
      CalcularEstadisticaDECENAS,      CalcularEstadisticaDISTANCIAS,
      CalcularEstadisticaPARESIMPARES, CalcularEstadisticaSEGUIDOS,
      CalcularEstadisticaSUMAS,        CalcularEstadisticaTERMINACIONES,
      CalcularEstadisticaEXTERIORES,   CalcularEstadisticaSUPERIORES};
  // An index outside 0..9 falls back to Números rather than reading past the table.
  if (indice < 0 || indice >= NUM_ESTADISTICAS) indice = 0;
  return kEstadisticas[indice](s, numSorteos, c);
}

bool ConsultarEstadisticas(DatosFicheroEstadisticas& datos, const CajasConsulta& cajas,
                           ConsultaSorteos& consulta, Plataforma& plataforma) {
  const int32_t numSorteos = datos.sorteos.n;
  if (numSorteos < 1) {
    plataforma.mostrarMensaje(QStringLiteral("No hay ningún fichero de sorteos cargado"),
                              Icono::Exclamacion);
    return false;
  }
  const QString* const textos[4] = {&cajas.anioDesde, &cajas.anioHasta, &cajas.sorteoDesde,
                                    &cajas.sorteoHasta};
  for (const QString* t : textos) {
    if (t->trimmed().isEmpty()) {
      plataforma.mostrarMensaje(QStringLiteral("ERROR: Algún campo de la consulta esta vacío"),
                                Icono::Critico);
      return false;
    }
  }
  // The key filter lets only digits be typed, but pasted text reaches the boxes too.
  int16_t valores[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    const int valor = textos[i]->trimmed().toInt(&ok);
    // toInt rejects text that is not an integer and values that overflow; the 0..9999 bound also
    // refuses a negative sign and keeps each value inside int16_t for the cast below.
    if (!ok || valor < 0 || valor > 9999) {
      plataforma.mostrarMensaje(
          QStringLiteral("ERROR: Algún campo de la consulta no es un número entero"), Icono::Critico);
      return false;
    }
    valores[i] = static_cast<int16_t>(valor);
  }
  // valores holds the boxes in the order of textos: year from, year to, draw from, draw to. Equal
  // bounds are allowed.
  if (valores[1] < valores[0]) {
    plataforma.mostrarMensaje(QStringLiteral("ERROR: Año mínimo mayor que año máximo"), Icono::Critico);
    return false;
  }
  if (valores[3] < valores[2]) {
    plataforma.mostrarMensaje(
        QStringLiteral("ERROR: Número de sorteo mínimo mayor que número de sorteo máximo"),
        Icono::Critico);
    return false;
  }
  // The query is stored before the statistic runs, so the caller keeps it even when nothing
  // matches.
  consulta = {valores[0], valores[1], valores[2], valores[3], static_cast<int16_t>(cajas.dia)};

  datos.datos = CalcularEstadistica(cajas.estadistica, datos.sorteos, numSorteos, consulta);
  // Only Números and Sumas can come back empty. The other statistics always produce lines, so for
  // them no message shows even when no draw passes and the count below is 0.
  if (datos.datos.isEmpty())
    plataforma.mostrarMensaje(QStringLiteral("Ningún dato coincide con la consulta realizada"),
                              Icono::Exclamacion);
  const auto consultados =
      Contar<1>(datos.sorteos, numSorteos, consulta, [](const uint8_t*, Cuentas<1>& k) { ++k[0]; });
  datos.sorteosConsultados = QString::number(consultados[0]);
  return true;
}

}  // namespace vx
