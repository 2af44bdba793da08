#include "filters/marco_regla.h"
#include "filters/reglas.h"

namespace vx {

namespace {

// High numbers are 25 and above in every game: for EURODREAMS, 25..40.
constexpr int UMBRAL_BAJOS = 24;

struct ReglaALTOSBAJOS {
  TablaIndice<uint8_t> alto{};
  std::array<uint8_t, 8> rechazo{};  // by the count of high numbers

  // Walks every bet even with nothing set; it then removes nothing.
  bool Preparar(const Almacen& a) {
    const bool condicionBajos = HayCondicion(a.aciertos0124);
    const bool condicionAltos = HayCondicion(a.aciertos2549);
    for (int altos = 0; altos <= NUMEROS_APUESTA; ++altos) {
      const int bajos = NUMEROS_APUESTA - altos;
      rechazo[altos] = (condicionAltos && a.aciertos2549[altos] == 0) ||
                       (condicionBajos && a.aciertos0124[bajos] == 0);
    }
    alto = TablaPorIndice<uint8_t>(a, [](int x) { return x > UMBRAL_BAJOS; });
    return true;
  }
  bool operator()(const uint8_t* apuesta) const { return rechazo[SumaIndices(alto, apuesta) & 7]; }
};

}  // namespace

int32_t AplicarFiltroALTOSBAJOS(Almacen& almacen, Plataforma& plataforma) {
  return AplicarRegla<ReglaALTOSBAJOS>(almacen, plataforma);
}

}  // namespace vx
