// Sizes: the largest bet file the program makes, every one of the 13,983,816
// bets of six numbers of 49, each with a reintegro: about 308 MB encrypted.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "core/almacen.h"
#include "core/combinatoria.h"
#include "documents/fichero_cifrado.h"
#include "documents/fichero_texto.h"
#include "documents/importar_apuestas.h"
#include "plataforma_nula.h"

namespace {

struct Datos {
  QTemporaryDir dir;
  vx::Almacen almacen;
  vx::bench::PlataformaNula plataforma;
  QString rutaCifrado;
  QString rutaTexto;

  Datos() {
    almacen.tipoJuego = "PRIMITIVA";
    almacen.maxNumeroJuego = 49;
    almacen.numNumerosSeleccionados = 49;
    almacen.numerosSeleccionados.assign(50, 0);
    for (int i = 1; i <= 49; ++i) almacen.numerosSeleccionados[i] = static_cast<uint8_t>(i);
    // With 1..49 selected the index form is the bets' real numbers.
    vx::GenerarCombinaciones(almacen, plataforma, 6, 6);
    for (int64_t i = 1; i <= vx::TOTAL_COMBINACIONES; ++i)
      almacen.apuestas(i, 7) = static_cast<uint8_t>(i % 10);
    rutaCifrado = dir.filePath("todas.VTX");
    rutaTexto = dir.filePath("todas.txt");
    vx::GuardarApuestasEncriptadas(plataforma, rutaCifrado, "0", almacen.apuestas,
                                   vx::TOTAL_COMBINACIONES);
    EscribirTexto();
  }

  void EscribirTexto() { EscribirLineas(rutaTexto, "%02d,%02d,%02d,%02d,%02d,%02d+%02d\r\n"); }

  // Every bet as one text line in `formato` (six numbers, then the reintegro
  // when the format has a seventh field).
  void EscribirLineas(const QString& ruta, const char* formato) {
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    QByteArray bloque;
    char linea[32];
    for (int64_t i = 1; i <= vx::TOTAL_COMBINACIONES; ++i) {
      const uint8_t* a = almacen.apuestas.fila(i);
      std::snprintf(linea, sizeof linea, formato, a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
      bloque.append(linea);
      if (bloque.size() > (1 << 20)) {
        f.write(bloque);
        bloque.clear();
      }
    }
    f.write(bloque);
  }
};

Datos& datos() {
  static Datos d;
  return d;
}

void Informar(benchmark::State& state, const QString& ruta) {
  state.SetItemsProcessed(state.iterations() * vx::TOTAL_COMBINACIONES);
  state.SetBytesProcessed(state.iterations() * QFileInfo(ruta).size());
  state.counters["MB"] = static_cast<double>(QFileInfo(ruta).size()) / 1e6;
}

void BM_GuardarCifrado(benchmark::State& state) {
  Datos& d = datos();
  for (auto _ : state)
    if (!vx::GuardarApuestasEncriptadas(d.plataforma, d.rutaCifrado, "010203040506", d.almacen.apuestas,
                                        vx::TOTAL_COMBINACIONES))
      state.SkipWithError("write failed");
  Informar(state, d.rutaCifrado);
}
BENCHMARK(BM_GuardarCifrado)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LeerCifrado(benchmark::State& state) {
  Datos& d = datos();
  vx::TablaApuestas t;
  for (auto _ : state)
    if (vx::ImportarApuestasEncriptadas(d.almacen, d.plataforma, d.rutaCifrado, t) !=
        vx::TOTAL_COMBINACIONES)
      state.SkipWithError("read failed");
  Informar(state, d.rutaCifrado);
}
BENCHMARK(BM_LeerCifrado)->Unit(benchmark::kMillisecond)->Iterations(3);

// Reads the text file at `ruta` with `leer` (with or without reintegros) on
// every iteration; every bet must come back.
void LeerTexto(benchmark::State& state, const QString& ruta,
               decltype(&vx::ImportarASCIIConReintegros) leer) {
  Datos& d = datos();
  vx::TablaApuestas t;
  for (auto _ : state)
    if (leer(d.almacen, d.plataforma, ruta, t, {}, vx::TOTAL_COMBINACIONES) !=
        vx::TOTAL_COMBINACIONES)
      state.SkipWithError("read failed");
  Informar(state, ruta);
}

void BM_LeerTextoConReintegros(benchmark::State& state) {
  LeerTexto(state, datos().rutaTexto, vx::ImportarASCIIConReintegros);
}
BENCHMARK(BM_LeerTextoConReintegros)->Unit(benchmark::kMillisecond)->Iterations(2);

// The same bets in the other two layouts, written once when first asked for:
// packed, "010203040506" (the layout whose lines are cleaned of separators
// before reading), and blank-separated with the reintegro after a "+".
const QString& RutaTextoJuntos() {
  static const QString ruta = [] {
    const QString r = datos().dir.filePath("juntas.txt");
    datos().EscribirLineas(r, "%02d%02d%02d%02d%02d%02d\r\n");
    return r;
  }();
  return ruta;
}

const QString& RutaTextoBlancos() {
  static const QString ruta = [] {
    const QString r = datos().dir.filePath("blancos.txt");
    datos().EscribirLineas(r, "%02d %02d %02d %02d %02d %02d+%d\r\n");
    return r;
  }();
  return ruta;
}

void BM_LeerTextoJuntas(benchmark::State& state) {
  LeerTexto(state, RutaTextoJuntos(), vx::ImportarASCIISinReintegros);
}
BENCHMARK(BM_LeerTextoJuntas)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_LeerTextoBlancosConReintegros(benchmark::State& state) {
  LeerTexto(state, RutaTextoBlancos(), vx::ImportarASCIIConReintegros);
}
BENCHMARK(BM_LeerTextoBlancosConReintegros)->Unit(benchmark::kMillisecond)->Iterations(2);

// The whole import: read, marks, and the removal of repeats by combination rank.
void BM_ImportarApuestas(benchmark::State& state) {
  Datos& d = datos();
  struct PlataformaQueElige : vx::bench::PlataformaNula {
    QString ruta;
    vx::RespuestaDialogo dialogoAbrir(const vx::PeticionDialogo&) override {
      return {true, {ruta}, 2};
    }
  } plataforma;
  plataforma.ruta = d.rutaCifrado;
  vx::Almacen almacen;
  almacen.tipoJuego = "PRIMITIVA";
  almacen.maxNumeroJuego = 49;
  for (auto _ : state) {
    vx::ImportarApuestas(almacen, plataforma, true);
    if (almacen.numApuestasImportadas != vx::TOTAL_COMBINACIONES) state.SkipWithError("import failed");
  }
  state.SetItemsProcessed(state.iterations() * vx::TOTAL_COMBINACIONES);
  state.counters["bombeos"] = static_cast<double>(plataforma.bombeos) / state.iterations();
}
BENCHMARK(BM_ImportarApuestas)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
