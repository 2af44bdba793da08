#include "filters/marco_regla.h"
#include "filters/reglas.h"

namespace vx {

namespace {

// The homologous group of x is its digit sum reduced to one digit, 1..9; here
// numbered 0..8 as categories of the packed counts.
constexpr int GrupoHomologo(int x) { return (x - 1) % 9; }

// The nine groups are split into two halves of packed counts (groups 0..4 and
// 5..8), each looked up in a table that says whether some group of the half
// holds an accepted count.
struct ReglaHOMOLOGOS {
  TablaIndice<uint64_t> uno{};
  std::vector<uint8_t> aceptaBajos, aceptaAltos;

  bool Preparar(const Almacen& a) {
    const Banderas06& aceptadas = a.homologosAcertados;
    if (!HayCondicion(aceptadas)) return false;
    // Every group is tested, those the bet leaves empty (count 0) included.
    auto algunaAceptada = [&aceptadas](int grupos) {
      return [&aceptadas, grupos](const int* cuentas) {
        for (int g = 0; g < grupos; ++g)
          if (aceptadas[cuentas[g]] == 1) return true;
        return false;
      };
    };
    aceptaBajos = TablaPorCuentas<uint8_t>(5, algunaAceptada(5));
    aceptaAltos = TablaPorCuentas<uint8_t>(4, algunaAceptada(4));
    uno = TablaPorIndice<uint64_t>(a, [](int x) { return UnoEnCategoria(GrupoHomologo(x)); });
    return true;
  }
  bool operator()(const uint8_t* apuesta) const {
    const uint64_t cuentas = SumaIndices(uno, apuesta);
    return !aceptaBajos[cuentas & 0x7FFF] && !aceptaAltos[(cuentas >> 15) & 0xFFF];
  }
};

}  // namespace

int32_t AplicarFiltroHOMOLOGOS(Almacen& almacen, Plataforma& plataforma) {
  return AplicarRegla<ReglaHOMOLOGOS>(almacen, plataforma);
}

}  // namespace vx
