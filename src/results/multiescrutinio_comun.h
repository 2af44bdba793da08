#pragma once
// What the two multi-scrutiny runs and the prize calculator share: the fetch
// of the results service, the window a run drives, and bets as 64-bit masks,
// so a bet's hits on a combination are one AND and one population count.

#include <QString>
#include <functional>
#include <cstdint>
#include <vector>

#include "core/tabla_apuestas.h"
#include "results/cliente_resultados.h"
#include "results/escrutinio.h"

namespace vx {

// Fetches and walks the results service's reply. The windows take it as a
// hook so that tests hand them a canned reply.
using DescargaResultados = std::function<ResultadosDescargados(const PeticionResultados&)>;

// Full width of the progress bar of both windows.
inline constexpr int ANCHO_BARRA_MULTIESCRUTINIO = 4785;

// The window a run drives. Every call may be ignored (tests, benchmarks).
class ControlMultiEscrutinio {
 public:
  virtual ~ControlMultiEscrutinio() = default;
  // The stop button sets it; the run looks at it at its stated points.
  bool procesoDetenido = false;
  virtual void mostrarBarra(int /*ancho*/) {}
  virtual void mostrarProgreso(bool /*visible*/, const QString& /*titulo*/) {}
  virtual void mostrarEstado(const QString& /*estado*/) {}
  virtual void mostrarImportando(const QString& /*apuestas*/) {}
  virtual void mostrarInforme(const QString& /*texto*/) {}
};

// Masks of rows 1..n (numbers in columns 1..6), at index 0..n-1.
inline std::vector<uint64_t> MascarasApuestas(const TablaApuestas& apuestas, int64_t n) {
  std::vector<uint64_t> r(static_cast<size_t>(n));
  for (int64_t b = 1; b <= n; ++b) r[static_cast<size_t>(b - 1)] = MascaraApuesta(apuestas.fila(b));
  return r;
}

// The step of the stop checks: n / 10, at least 1.
inline int64_t PasoComprobacion(int64_t n) { return n / 10 > 0 ? n / 10 : 1; }

}  // namespace vx
