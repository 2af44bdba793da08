#include "filters/groups/conjuntos.h"
#include "filters/reglas.h"

namespace vx {

// A bet hits a group in use when the group accepts the number of the bet's
// numbers it holds; the bet stays when the groups it hits number between the
// two limits, both included. The limits apply whenever the rule runs, so there
// is no early stop: with no group in use every bet hits 0 groups.
int32_t AplicarFiltroGRUPOSENTRELIMITES(Almacen& almacen, Plataforma& plataforma) {
  ContadorConjuntos grupos;
  for (int g = 1; g <= MAX_GRUPOS; ++g) {
    const auto& numeros = almacen.numerosGRUPOSENTRELIMITES[g];
    const uint8_t aceptadas = MascaraAceptadas(almacen.aciertosGRUPOSENTRELIMITES[g]);
    // A group that accepts no count is never hit: it adds nothing to count.
    if (aceptadas == 0 || !AlgunaBandera(numeros, 1, MAX_NUMERO)) continue;
    std::array<uint8_t, MAX_NUMERO + 1> veces{};
    for (int x = 1; x <= MAX_NUMERO; ++x) veces[x] = numeros[x] == 1;
    grupos.Anadir(veces, aceptadas);
  }
  grupos.Construir(almacen);
  const int palabras = grupos.palabras();
  const int64_t minimo = almacen.aciertosMinimoGRUPOSENTRELIMITES;
  const int64_t maximo = almacen.aciertosMaximoGRUPOSENTRELIMITES;
  return RecorrerApuestas(almacen, plataforma, [&](const uint8_t* a) {
    int64_t acertados = 0;
    for (int w = 0; w < palabras; ++w) acertados += grupos.Aceptados(w, a);
    return acertados < minimo || acertados > maximo;
  });
}

}  // namespace vx
