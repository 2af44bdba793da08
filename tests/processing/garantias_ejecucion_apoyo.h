#pragma once
// A small marked system for the guarantee run tests: numbers 1..n marked, a
// few hand-made final bets, and conditioned bets in index form, with the
// main window's counters set to match.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <functional>
#include <vector>

#include "core/almacen.h"
#include "platform/api/plataforma.h"
#include "support/plataforma_falsa.h"

namespace vx::prueba {

inline void PrepararSistemaGarantias(Almacen& a, int n,
                                     const std::vector<std::array<uint8_t, 6>>& finales,
                                     const std::vector<std::array<uint8_t, 6>>& condicionadas) {
  a.numerosSeleccionados.assign(static_cast<size_t>(n) + 1, 0);
  for (int i = 1; i <= n; ++i) a.numerosSeleccionados[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  a.numNumerosSeleccionados = static_cast<int16_t>(n);
  a.apuestasFinales.redimensionar(static_cast<int64_t>(finales.size()));
  for (size_t b = 0; b < finales.size(); ++b)
    for (int c = 0; c < 6; ++c) a.apuestasFinales(static_cast<int64_t>(b) + 1, c + 1) = finales[b][c];
  // Numbers 1..n are their own positions, so the index form is the same.
  a.apuestasCondicionadas.redimensionar(static_cast<int64_t>(condicionadas.size()));
  for (size_t b = 0; b < condicionadas.size(); ++b)
    for (int c = 0; c < 6; ++c)
      a.apuestasCondicionadas(static_cast<int64_t>(b) + 1, c + 1) = condicionadas[b][c];
  a.contadorReducidas = static_cast<int64_t>(finales.size());
  a.contadorCondicionadas = static_cast<int64_t>(condicionadas.size());
}

inline const std::vector<std::array<uint8_t, 6>> FINALES_DIEZ = {
    {1, 2, 3, 4, 5, 6}, {5, 6, 7, 8, 9, 10}, {1, 3, 5, 7, 9, 10}, {2, 4, 6, 8, 9, 10}};
inline const std::vector<std::array<uint8_t, 6>> CONDICIONADAS_DIEZ = {
    {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {2, 3, 5, 7, 8, 10}, {1, 4, 6, 7, 8, 9},
    {3, 4, 5, 6, 7, 8}};

// A desktop whose event pump runs a hook: what the user does while a long
// loop lets events through (the Stop button).
class PlataformaConBombeo : public PlataformaFalsa {
 public:
  void bombearEventos() override {
    PlataformaFalsa::bombearEventos();
    if (alBombear) alBombear();
  }
  std::function<void()> alBombear;
};

inline QString RutaInformeGarantias(Plataforma& p, int k) {
  return QDir(p.carpetaPrograma()).filePath(QStringLiteral("VELTRAMIX_GARANTIAS_si%1.txt").arg(k));
}

inline QByteArray LeerFichero(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void EscribirFichero(const QString& ruta, const QByteArray& datos) {
  QDir().mkpath(QFileInfo(ruta).path());
  QFile f(ruta);
  if (f.open(QIODevice::WriteOnly)) f.write(datos);
}

}  // namespace vx::prueba
