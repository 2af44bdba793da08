#include "filters/figuras.h"
#include "filters/marco_regla.h"
#include "filters/reglas.h"

namespace vx {

namespace {

constexpr int NUM_DIGITOS = 10;
constexpr int DesplazamientoSuma = 32;  // the sum of the last digits sits above the counts

// Per half of the digits (0..4 and 5..9), a table of the packed counts gives
// the sum of the cubes of the counts (low byte, at most 216 for both halves
// together) and, in bit 9, whether some digit with a condition rejects its
// count. Adding the two halves keeps both fields apart.
constexpr uint16_t BIT_FALLO = 1u << 9;

struct ReglaTERMINACIONES {
  TablaIndice<uint64_t> uno{};
  std::vector<uint16_t> mitadBaja, mitadAlta;
  std::array<uint8_t, 256> rechazoFigura{};
  int sumaMinima = 0, sumaMaxima = 0;

  // No early stop: the range of the last-digit sum always applies.
  bool Preparar(const Almacen& a) {
    std::array<bool, NUM_DIGITOS> condicion{};
    for (int d = 0; d < NUM_DIGITOS; ++d) condicion[d] = HayCondicion(a.terminadosEn[d]);
    auto mitad = [&](int primerDigito) {
      return TablaPorCuentas<uint16_t>(5, [&, primerDigito](const int* cuentas) {
        int cubos = 0;
        bool fallo = false;
        for (int i = 0; i < 5; ++i) {
          const int d = primerDigito + i;
          cubos += cuentas[i] * cuentas[i] * cuentas[i];
          fallo = fallo || (condicion[d] && a.terminadosEn[d][cuentas[i]] == 0);
        }
        return static_cast<uint16_t>(cubos | (fallo ? BIT_FALLO : 0));
      });
    };
    mitadBaja = mitad(0);
    mitadAlta = mitad(5);

    if (AlgunaBandera(a.figurasTerminaciones, 1, 10)) {
      for (size_t cubos = 0; cubos < FIGURA_POR_CUBOS.size(); ++cubos) {
        const int figura = NumeroFiguraTerminaciones(FIGURA_POR_CUBOS[cubos]);
        rechazoFigura[cubos] = figura != 0 && a.figurasTerminaciones[figura] == 0;
      }
    }
    sumaMinima = a.sumaTerminacionesMinimo;
    sumaMaxima = a.sumaTerminacionesMaximo;
    uno = TablaPorIndice<uint64_t>(a, [](int x) {
      const int digito = x % 10;
      return UnoEnCategoria(digito) | (uint64_t(digito) << DesplazamientoSuma);
    });
    return true;
  }
  bool operator()(const uint8_t* apuesta) const {
    const uint64_t cuentas = SumaIndices(uno, apuesta);
    const unsigned mitades =
        mitadBaja[cuentas & 0x7FFF] + mitadAlta[(cuentas >> 15) & 0x7FFF];
    const int suma = static_cast<int>(cuentas >> DesplazamientoSuma);
    return rechazoFigura[mitades & 0xFF] || suma < sumaMinima || suma > sumaMaxima ||
           (mitades & ~0xFFu) >= BIT_FALLO;
  }
};

}  // namespace

int32_t AplicarFiltroTERMINACIONES(Almacen& almacen, Plataforma& plataforma) {
  return AplicarRegla<ReglaTERMINACIONES>(almacen, plataforma);
}

}  // namespace vx
