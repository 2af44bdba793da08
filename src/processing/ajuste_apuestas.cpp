// Exact-count adjustment: trims the final bets to the number asked for, or
// completes them with conditioned bets that are not final yet, drawn in a
// random order of every six-of-49 rank. The new set is built aside and
// replaces the final bets only when it is whole.

#include <QString>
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
      std::vector<int32_t> orden(static_cast<size_t>(TOTAL_COMBINACIONES) + 1);
      std::iota(orden.begin(), orden.end(), 0);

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
      for (int pasada = 0; pasada < 3; ++pasada) {
        for (int32_t j = 1; j <= TOTAL_COMBINACIONES; ++j) {
          if (j % kPasoBombeoBarajar == 0) {
            progreso_.mostrarBarra(PorcentajeDe(j));
            plataforma_.bombearEventos();
          }
          std::swap(orden[j], orden[azar.enteroEntre1Y(TOTAL_COMBINACIONES)]);
        }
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
