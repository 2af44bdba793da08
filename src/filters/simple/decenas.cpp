#include "filters/figuras.h"
#include "filters/marco_regla.h"
#include "filters/reglas.h"

namespace vx {

namespace {

// Decades 1..9, 10..19, 20..29, 30..39, 40..49 are categories 0..4 (for
// EURODREAMS the last one holds only 40).
constexpr int NUM_DECENAS = 5;
constexpr int Decena(int x) { return x / 10; }

struct ReglaDECENAS {
  TablaIndice<uint64_t> uno{};
  std::vector<uint8_t> rechazo;  // by the packed decade counts

  // No early stop: with nothing set the rule walks every bet and removes none.
  bool Preparar(const Almacen& a) {
    const std::array<const Banderas06*, NUM_DECENAS> conjuntos = {
        &a.aciertos0109, &a.aciertos1019, &a.aciertos2029, &a.aciertos3039, &a.aciertos4049};
    std::array<bool, NUM_DECENAS> condicion{};
    for (int d = 0; d < NUM_DECENAS; ++d) condicion[d] = HayCondicion(*conjuntos[d]);
    const bool figuras = AlgunaBandera(a.figurasDecenas, 1, 10);

    rechazo = TablaPorCuentas<uint8_t>(NUM_DECENAS, [&](const int* cuentas) {
      if (figuras) {
        const int figura = NumeroFiguraDecenas(FiguraDeGrupos(cuentas, NUM_DECENAS));
        if (figura != 0 && a.figurasDecenas[figura] == 0) return true;
      }
      for (int d = 0; d < NUM_DECENAS; ++d)
        if (condicion[d] && (*conjuntos[d])[cuentas[d]] != 1) return true;
      return false;
    });
    uno = TablaPorIndice<uint64_t>(a, [](int x) { return UnoEnCategoria(Decena(x)); });
    return true;
  }
  bool operator()(const uint8_t* apuesta) const {
    return rechazo[SumaIndices(uno, apuesta) & 0x7FFF];
  }
};

}  // namespace

int32_t AplicarFiltroDECENAS(Almacen& almacen, Plataforma& plataforma) {
  return AplicarRegla<ReglaDECENAS>(almacen, plataforma);
}

}  // namespace vx
