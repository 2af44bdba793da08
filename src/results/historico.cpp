#include "results/historico.h"

#include "core/almacen.h"
#include "platform/api/plataforma.h"

namespace vx {

void GuardarHistorico(Almacen& almacen, const std::vector<CombinacionSorteo>& combinaciones) {
  almacen.historicoNumeros.clear();
  almacen.historicoAnio.clear();
  almacen.historicoSorteo.clear();
  almacen.historicoDia.clear();
  if (combinaciones.empty()) return;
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

CargaHistorico CargarHistoricoSorteos(Almacen& almacen, Plataforma& plataforma,
                                      const QString& servidor) {
  PeticionResultados peticion;
  peticion.juego = almacen.tipoJuego;
  peticion.servidor = servidor;
  const ResultadosDescargados r = DescargarResultados(plataforma, peticion);
  CargaHistorico carga;
  // A failed download keeps the history it found: a half-read draw would
  // otherwise reach the filter while the window shows no draws loaded.
  if (!AvisarFalloResultados(plataforma, MENSAJE_FALLO_HISTORICO, r)) return carga;

  GuardarHistorico(almacen, r.combinaciones);
  carga.correcta = true;
  carga.sorteos = static_cast<int32_t>(r.combinaciones.size());
  if (carga.sorteos == 0) return carga;
  carga.anioDesde = r.combinaciones.front().anio;
  carga.sorteoDesde = r.combinaciones.front().sorteo;
  carga.anioHasta = r.combinaciones.back().anio;
  carga.sorteoHasta = r.combinaciones.back().sorteo;
  for (int g = 1; g <= MAX_GRUPOS_SORTEOSANTERIORES; ++g)
    if (almacen.aciertosMaximoSORTEOS[g] == 0) almacen.aciertosMaximoSORTEOS[g] = carga.sorteos;
  return carga;
}

}  // namespace vx
