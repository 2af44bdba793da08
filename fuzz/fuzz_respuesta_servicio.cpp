// A reply of the results service, walked for each of its clients (the draw
// history, the statistics update, the multi-draw scrutiny and the prize
// calculator): a reply that does not parse gives no draw; the history is
// replaced only by a correct reply and keeps what it held otherwise; an
// update either writes nothing or writes a statistics file that loads back
// as the reply's draws.

#include "apoyo.h"
#include "results/historico.h"
#include "tools/estadisticas_actualizacion.h"
#include "tools/estadisticas_fichero.h"

using namespace vx;

namespace {

void Recorrer(const QByteArray& respuesta, const QString& juego) {
  PeticionResultados historia;
  historia.juego = juego;
  PeticionResultados multisorteo = historia;
  multisorteo.sorteos = LecturaSorteos::Premios;
  PeticionResultados calculadora = historia;
  calculadora.leerCombinaciones = false;
  calculadora.sorteos = LecturaSorteos::Completa;
  calculadora.sinCombinaciones = true;
  for (const PeticionResultados& p : {historia, multisorteo, calculadora}) {
    const ResultadosDescargados r = LeerRespuestaResultados(respuesta, p);
    if (r.fallo == FalloResultados::Analisis)
      VX_EXIGIR(r.combinaciones.empty() && r.sorteos.empty(), "análisis fallido con sorteos");
    if (!p.leerCombinaciones) VX_EXIGIR(r.combinaciones.empty(), "combinaciones no pedidas");
    if (p.sorteos == LecturaSorteos::Ninguna) VX_EXIGIR(r.sorteos.empty(), "sorteos no pedidos");
    for (const CombinacionSorteo& c : r.combinaciones) VX_EXIGIR(c.dia <= 7, "día %d", c.dia);
    for (const DatosSorteo& s : r.sorteos) VX_EXIGIR(s.dia <= 7, "día %d", s.dia);
  }
}

void Historia(const QByteArray& respuesta, const QString& juego) {
  prueba::PlataformaFalsa plataforma;
  plataforma.http.responder(respuesta);
  Almacen almacen;
  almacen.tipoJuego = juego;
  CombinacionSorteo antes;
  antes.numeros = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  antes.anio = 2020;
  antes.sorteo = 9;
  GuardarHistorico(almacen, {antes});
  const ResultadosDescargados r = LeerRespuestaResultados(respuesta, PeticionResultados{juego});
  const CargaHistorico carga = CargarHistoricoSorteos(almacen, plataforma);
  // A reply without a draw of the game is a failed download: the history stays.
  const bool sirve = r.correcto() && !r.combinaciones.empty();
  VX_EXIGIR(carga.correcta == sirve, "correcta %d", carga.correcta);
  const std::vector<CombinacionSorteo>& esperados = sirve ? r.combinaciones
                                                          : std::vector<CombinacionSorteo>{antes};
  const size_t n = esperados.size();
  VX_EXIGIR(almacen.historicoNumeros.size() == (n ? n + 1 : 0), "historia de %zu filas para %zu",
            almacen.historicoNumeros.size(), n);
  for (size_t i = 1; i <= n; ++i)
    VX_EXIGIR(almacen.historicoNumeros[i] == esperados[i - 1].numeros &&
                  almacen.historicoAnio[i] == esperados[i - 1].anio &&
                  almacen.historicoSorteo[i] == esperados[i - 1].sorteo &&
                  almacen.historicoDia[i] == esperados[i - 1].dia,
              "sorteo %zu", i);
}

void Actualizacion(const QByteArray& respuesta, const QString& juego) {
  const ResultadosDescargados r = LeerRespuestaResultados(respuesta, PeticionResultados{juego});
  prueba::PlataformaFalsa plataforma;
  plataforma.http.responder(respuesta);
  plataforma.respuestas.push_back(true);  // create the local file
  DatosFicheroEstadisticas datos;
  ActualizarFicheroEstadisticas(datos, juego, plataforma);
  const QString local = QDir(plataforma.carpetaPrograma()).filePath(FICHERO_ESTADISTICAS_LOCAL);
  bool escrito = false;
  for (const prueba::MensajeMostrado& m : plataforma.mensajes)
    escrito = escrito || m.texto.startsWith(QLatin1String("SE HAN ACTUALIZADO"));
  if (!escrito) {
    // Refused: nothing written, nothing loaded.
    VX_EXIGIR(datos.sorteos.n == 0 && !QFile::exists(local), "n=%d", datos.sorteos.n);
    return;
  }
  VX_EXIGIR(r.correcto() && !r.combinaciones.empty(), "escrito sin sorteos");
  // What was written is loaded again by the update itself.
  VX_EXIGIR(static_cast<size_t>(datos.sorteos.n) == r.combinaciones.size(),
            "escritos %zu sorteos, cargados %d: %s", r.combinaciones.size(), datos.sorteos.n,
            fuzz::Texto(plataforma.ultimoMensaje()).c_str());
  for (int32_t i = 1; i <= datos.sorteos.n; ++i) {
    const CombinacionSorteo& c = r.combinaciones[static_cast<size_t>(i - 1)];
    for (int k = 1; k <= 6; ++k)
      VX_EXIGIR(datos.sorteos.numero(i, k) == c.numeros[static_cast<size_t>(k)], "sorteo %d", i);
    VX_EXIGIR(datos.sorteos.anio[static_cast<size_t>(i)] == c.anio &&
                  datos.sorteos.sorteo[static_cast<size_t>(i)] == c.sorteo &&
                  datos.sorteos.dia[static_cast<size_t>(i)] == c.dia,
              "sorteo %d", i);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const QByteArray respuesta(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(largo));
  const QString juego = QString::fromLatin1(fuzz::kJuegos[fuzz::IndiceJuegoDe(largo)]);
  Recorrer(respuesta, juego);
  Historia(respuesta, juego);
  Actualizacion(respuesta, juego);
  return 0;
}
