#include "results/historico.h"

#include <algorithm>

#include "core/almacen.h"
#include "platform/api/plataforma.h"

namespace vx {

void GuardarHistorico(Almacen& almacen, const std::vector<CombinacionSorteo>& combinaciones) {
  almacen.historicoNumeros.clear();
  almacen.historicoAnio.clear();
  almacen.historicoSorteo.clear();
  almacen.historicoDia.clear();
  almacen.juegoHistorico.clear();
  if (combinaciones.empty()) return;
  almacen.juegoHistorico = almacen.tipoJuego;
  const size_t n = combinaciones.size() + 1;
  almacen.historicoNumeros.assign(n, {});
  almacen.historicoAnio.assign(n, 0);
  almacen.historicoSorteo.assign(n, 0);
  almacen.historicoDia.assign(n, 0);
  for (size_t i = 1; i < n; ++i) {
    const CombinacionSorteo& c = combinaciones[i - 1];
    almacen.historicoNumeros[i] = c.numeros;
    almacen.historicoAnio[i] = c.anio;
    almacen.historicoSorteo[i] = c.sorteo;
    almacen.historicoDia[i] = c.dia;
  }
}

bool GrupoSorteosEnUso(const Almacen& almacen, int grupo) {
  const auto& aciertos = almacen.aciertosSORTEOSANTERIORES[grupo];
  return std::any_of(aciertos.begin(), aciertos.end(), [](uint8_t v) { return v != 0; });
}

void PonerMaximosSinFijar(Almacen& almacen, int32_t numSorteos) {
  for (int g = 1; g <= MAX_GRUPOS_SORTEOSANTERIORES; ++g)
    if (almacen.aciertosMaximoSORTEOS[g] == 0 && !GrupoSorteosEnUso(almacen, g))
      almacen.aciertosMaximoSORTEOS[g] = numSorteos;
}

CargaHistorico CargarHistoricoSorteos(Almacen& almacen, Plataforma& plataforma) {
  PeticionResultados peticion;
  peticion.juego = almacen.tipoJuego;
  ResultadosDescargados r = DescargarResultados(plataforma, peticion);
  // A reply without a draw of the game (an error page that parses, another
  // game's list) would otherwise wipe the history the user has.
  if (r.correcto() && r.combinaciones.empty()) {
    r.fallo = FalloResultados::Descarga;
    r.descripcion =
        QStringLiteral("la respuesta no contiene sorteos del juego %1").arg(peticion.juego);
  }
  CargaHistorico carga;
  // A failed download keeps the history it found: a half-read draw would
  // otherwise reach the filter while the window shows no draws loaded.
  if (!AvisarFalloResultados(plataforma, MENSAJE_FALLO_HISTORICO, r)) return carga;

  GuardarHistorico(almacen, r.combinaciones);
  carga.correcta = true;
  carga.sorteos = static_cast<int32_t>(r.combinaciones.size());
  carga.anioDesde = r.combinaciones.front().anio;
  carga.sorteoDesde = r.combinaciones.front().sorteo;
  carga.anioHasta = r.combinaciones.back().anio;
  carga.sorteoHasta = r.combinaciones.back().sorteo;
  PonerMaximosSinFijar(almacen, carga.sorteos);
  return carga;
}

}  // namespace vx
