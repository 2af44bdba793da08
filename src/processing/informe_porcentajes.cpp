#include "processing/informe_porcentajes.h"

#include "core/informe.h"

namespace vx {
namespace {

constexpr int kAnchoPorcentaje = 10;

QString Celda(const CeldasPorcentajes& c, int n, bool dosCifras) {
  QString s = dosCifras ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : QString::number(n);
  const QString& texto = c.texto[static_cast<size_t>(n)];
  if (texto.isEmpty()) return s + QStringLiteral(" --") + QString(8, QLatin1Char(' '));
  return s + QLatin1Char(' ') + texto.leftJustified(kAnchoPorcentaje, QLatin1Char(' '));
}

}  // namespace

QString TextoInformePorcentajes(const QString& tipoJuego, const CeldasPorcentajes& celdas) {
  QString t = QStringLiteral("VELTRAMIX ") + celdas.titulo + QStringLiteral(":\n\n");
  if (tipoJuego == QStringLiteral("EURODREAMS")) {
    for (int q = 0; q <= 7; ++q) {
      for (int n = 5 * q + 1; n <= 5 * q + 5; ++n)
        if (celdas.visible[static_cast<size_t>(n)]) t += Celda(celdas, n, true);
      t += QLatin1Char('\n');
    }
  } else {
    t += QString(12, QLatin1Char(' '));
    for (int n = 10; n <= 40; n += 10) t += Celda(celdas, n, false);
    t += QLatin1Char('\n');
    for (int q = 0; q <= 8; ++q) {
      for (int n = q + 1; n <= q + 41; n += 10) t += Celda(celdas, n, false);
      t += QLatin1Char('\n');
    }
  }
  return t + QLatin1Char('\n');
}

bool InformePorcentajes(Plataforma& plataforma, const QString& tipoJuego,
                        const CeldasPorcentajes& celdas) {
  return InformeBlocNotas(plataforma, QStringLiteral("ANALISIS"),
                          TextoInformePorcentajes(tipoJuego, celdas));
}

}  // namespace vx
