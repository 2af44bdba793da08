// Exact-count adjustment: trims the final bets to the number asked for, or
// completes them with conditioned bets that are not final yet, drawn in a
// random order of every six-of-49 rank. The new set is built aside and
// replaces the final bets only when it is whole.

#include <QString>
#include <sys/mman.h>

#include <memory>
#include <new>
#include <numeric>

#include "core/combinatoria.h"
#include "platform/api/plataforma.h"
#include "processing/reduccion.h"

namespace vx {
namespace {

constexpr int32_t kPasoBombeoBarajar = 52000;
constexpr int32_t kPasoBombeoRecorrer = 15000;

int PorcentajeDe(int32_t j) {
  return static_cast<int>(static_cast<double>(j) / TOTAL_COMBINACIONES * 100.0);
}

// The order of every rank is shuffled by random swaps over 56 MB: large pages
// spare a page-table walk on nearly every swap.
std::unique_ptr<int32_t[]> OrdenDeTodosLosRangos() {
  const size_t n = static_cast<size_t>(TOTAL_COMBINACIONES) + 1;
  std::unique_ptr<int32_t[]> orden(new int32_t[n]);
  constexpr uintptr_t kPagina = uintptr_t{2} << 20;
  const auto inicio = (reinterpret_cast<uintptr_t>(orden.get()) + kPagina - 1) & ~(kPagina - 1);
  const auto fin = reinterpret_cast<uintptr_t>(orden.get() + n) & ~(kPagina - 1);
  if (fin > inicio) madvise(reinterpret_cast<void*>(inicio), fin - inicio, MADV_HUGEPAGE);
  std::iota(orden.get(), orden.get() + n, 0);
  return orden;
}

}  // namespace

void MotorReduccion::AjustarApuestas() {
  Almacen& a = almacen_;
  const int64_t actuales = a.apuestasFinales.filas();
  const int64_t pedidas = a.numApuestasReduccion;
  if (actuales == pedidas || pedidas < 1) return;
  Aleatorio& azar = plataforma_.aleatorio();

  try {
    TablaApuestas ajustadas;
    ajustadas.redimensionar(pedidas);

    if (actuales > pedidas) {
      std::vector<int32_t> orden(static_cast<size_t>(actuales + 1));
      std::iota(orden.begin(), orden.end(), 0);
      if (a.reduccionAleatoria != 0) {
        azar.reiniciar();
        azar.sembrarDesdeReloj();
        const auto n = static_cast<int32_t>(actuales);
        for (int32_t i = 1; i <= n; ++i) std::swap(orden[i], orden[azar.enteroEntre1Y(n)]);
      }
      for (int64_t i = 1; i <= pedidas; ++i)
        for (int c = 1; c <= 6; ++c) ajustadas(i, c) = a.apuestasFinales(orden[i], c);
    } else {
      for (int64_t i = 1; i <= actuales; ++i)
        for (int c = 1; c <= 6; ++c) ajustadas(i, c) = a.apuestasFinales(i, c);

      std::vector<uint8_t> excluida(static_cast<size_t>(TOTAL_COMBINACIONES) + 1, 1);
      const std::unique_ptr<int32_t[]> orden = OrdenDeTodosLosRangos();

      const int64_t condicionadas =
          std::min<int64_t>(progreso_.apuestasCondicionadas, a.apuestasCondicionadas.filas());
      uint8_t numeros[6];
      for (int64_t i = 1; i <= condicionadas; ++i) {
        for (int c = 1; c <= 6; ++c)
          numeros[c - 1] = a.numerosSeleccionados[a.apuestasCondicionadas(i, c)];
        excluida[CalcularCSN(6, MAX_NUMERO, numeros)] = 0;
      }
      for (int64_t i = 1; i <= actuales; ++i) {
        for (int c = 1; c <= 6; ++c) numeros[c - 1] = a.apuestasFinales(i, c);
        excluida[CalcularCSN(6, MAX_NUMERO, numeros)] = 1;
      }

      if (a.reduccionAleatoria != 0) {
        azar.sembrarDesdeReloj();
      } else {
        azar.reiniciar();
        azar.sembrar(1);
      }
      // The draws do not depend on the data, so they are taken a few steps
      // ahead and the element they name is fetched while earlier swaps run.
      constexpr int kAdelanto = 16;
      int32_t pendientes[kAdelanto];
      const int64_t pasos = int64_t{3} * TOTAL_COMBINACIONES;
      for (int i = 0; i < kAdelanto; ++i) pendientes[i] = azar.enteroEntre1Y(TOTAL_COMBINACIONES);
      for (int64_t paso = 0; paso < pasos; ++paso) {
        const auto j = static_cast<int32_t>(paso % TOTAL_COMBINACIONES) + 1;
        if (j % kPasoBombeoBarajar == 0) {
          progreso_.mostrarBarra(PorcentajeDe(j));
          plataforma_.bombearEventos();
        }
        const int hueco = static_cast<int>(paso % kAdelanto);
        const int32_t k = pendientes[hueco];
        if (paso + kAdelanto < pasos) {
          pendientes[hueco] = azar.enteroEntre1Y(TOTAL_COMBINACIONES);
          __builtin_prefetch(&orden[pendientes[hueco]], 1);
        }
        std::swap(orden[j], orden[k]);
      }

      int64_t siguiente = actuales + 1;
      for (int32_t j = 1; j <= TOTAL_COMBINACIONES && siguiente <= pedidas; ++j) {
        if (j % kPasoBombeoRecorrer == 0) {
          progreso_.mostrarBarra(PorcentajeDe(j));
          plataforma_.bombearEventos();
        }
        if (excluida[orden[j]] != 0) continue;
        ObtenerCombinacionCSN(orden[j], 6, MAX_NUMERO, numeros);
        for (int c = 1; c <= 6; ++c) ajustadas(siguiente, c) = numeros[c - 1];
        ++siguiente;
      }
      // Fewer candidates than asked for: the calculation refuses this case
      // beforehand; never hand back a set with empty rows.
      if (siguiente <= pedidas) {
        plataforma_.mostrarMensaje(
            QStringLiteral("ERROR: No hay suficientes apuestas condicionadas para completar el "
                           "número exacto de apuestas pedido"),
            Icono::Critico);
        return;
      }
    }

    a.apuestasFinales = std::move(ajustadas);
    a.contadorReducidas = pedidas;
    progreso_.mostrarApuestas(pedidas);
  } catch (const std::bad_alloc&) {
    plataforma_.mostrarMensaje(
        QStringLiteral("ERROR: No hay memoria suficiente para ajustar el número de apuestas"),
        Icono::Critico);
  }
}

}  // namespace vx
