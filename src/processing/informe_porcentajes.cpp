/*
 * Builds the ticket-shaped percentages report from the window's cells and hands it to the report
 * writer as "ANALISIS". TextoInformePorcentajes passes a lambda to LineasInformeBoleto, which
 * walks the numbers in ticket order and asks it for each entry; EntradaInformeBoleto pads every
 * entry so the columns line up.
 */
#include "processing/informe_porcentajes.h"

#include "core/formato.h"
#include "core/informe.h"

namespace vx {
namespace {

constexpr int kAnchoValor = 10;

}  // namespace

QString EntradaInformeBoleto(const QString& etiqueta, const QString& valor) {
  // " --" plus 8 blanks is 11 characters, the same as one blank and a 10-wide value, so empty
  // cells keep the column width.
  if (valor.isEmpty()) return etiqueta + QStringLiteral(" --") + QString(8, QLatin1Char(' '));
  // leftJustified pads but does not cut, so a value longer than 10 widens its column.
  return etiqueta + QLatin1Char(' ') + valor.leftJustified(kAnchoValor, QLatin1Char(' '));
}

QString LineasInformeBoleto(bool eurodreams, const std::function<QString(int)>& entrada) {
  QString t;
  if (eurodreams) {
    for (int q = 0; q <= 7; ++q) {
      for (int n = 5 * q + 1; n <= 5 * q + 5; ++n) t += entrada(n);
      t += QLatin1Char('\n');
    }
    return t;
  }
  t += QString(12, QLatin1Char(' '));
  for (int n = 10; n <= 40; n += 10) t += entrada(n);
  t += QLatin1Char('\n');
  for (int q = 0; q <= 8; ++q) {
    // Line q holds q+1, q+11, ..., q+41: q = 0 gives 1 11 21 31 41, q = 8 gives 9 19 29 39 49.
    for (int n = q + 1; n <= q + 41; n += 10) t += entrada(n);
    t += QLatin1Char('\n');
  }
  return t;
}

QString TextoInformePorcentajes(const QString& tipoJuego, const CeldasPorcentajes& celdas) {
  const bool eurodreams = tipoJuego == QStringLiteral("EURODREAMS");
  QString t = QStringLiteral("VELTRAMIX ") + celdas.titulo + QStringLiteral(":\n\n");
  t += LineasInformeBoleto(eurodreams, [&](int n) {
    // EURODREAMS shows its numbers with two digits, and only the visible ones.
    if (eurodreams && !celdas.visible[static_cast<size_t>(n)]) return QString();
    return EntradaInformeBoleto(eurodreams ? FormatoDosDigitos(n) : QString::number(n),
                                celdas.texto[static_cast<size_t>(n)]);
  });
  return t + QLatin1Char('\n');
}

bool InformePorcentajes(Plataforma& plataforma, const QString& tipoJuego,
                        const CeldasPorcentajes& celdas) {
  return InformeBlocNotas(plataforma, QStringLiteral("ANALISIS"),
                          TextoInformePorcentajes(tipoJuego, celdas));
}

}  // namespace vx
