#pragma once
// Shared set-up of the reduction tests: a store holding a selection, its
// generated (or imported) bets with some flagged removed, and the reduction
// settings; a progress record that can press Stop at a chosen moment.

#include <memory>
#include <random>

#include "core/almacen.h"
#include "core/combinatoria.h"
#include "processing/progreso_reduccion.h"
#include "support/plataforma_falsa.h"

namespace vx::prueba {

struct Ajustes {
  int tipo = 1;
  bool numeroApuestas = false;
  int porcentaje = 100;
  int pedidas = 1;
  bool ciclos = false;
  bool exactas = false;
  bool aleatoria = false;
};

// Presses Stop when the cycle label shows `pararEnCiclo`, or, during the cycle
// after `cicloDeBarra` finished ones, when the progress bar reaches `pararEnBarra`.
class ProgresoPrueba : public ProgresoReduccion {
 public:
  int pararEnCiclo = 0;
  int pararEnBarra = -1;
  int cicloDeBarra = 0;
  std::vector<QString> etiquetasCiclos;

  void mostrarCiclos(const QString& t) override {
    ProgresoReduccion::mostrarCiclos(t);
    etiquetasCiclos.push_back(t);
    if (pararEnCiclo > 0 && t == QString::number(pararEnCiclo)) detener = true;
  }
  void mostrarBarra(int p) override {
    ProgresoReduccion::mostrarBarra(p);
    if (pararEnBarra > 0 && p >= pararEnBarra && ciclos == QString::number(cicloDeBarra))
      detener = true;
  }
};

inline void AplicarAjustes(Almacen& a, const Ajustes& z) {
  a.tipoReduccion = static_cast<int16_t>(z.tipo);
  a.activarNumeroApuestas = z.numeroApuestas;
  a.porcentajeReduccion = static_cast<int16_t>(z.porcentaje);
  a.numApuestasReduccion = z.pedidas;
  a.activarCiclos = z.ciclos;
  a.apuestasExactas = z.exactas;
  a.reduccionAleatoria = z.aleatoria;
}

// A store with `numeros` marked (ascending) and every bet of them generated;
// each bet is removed with probability `eliminar` (at least one survives).
inline std::unique_ptr<Almacen> AlmacenConApuestas(const std::vector<int>& numeros,
                                                   double eliminar, std::mt19937_64& azar) {
  auto a = std::make_unique<Almacen>();
  a->numNumerosSeleccionados = static_cast<int16_t>(numeros.size());
  a->numerosSeleccionados.assign(1, 0);
  for (int v : numeros) a->numerosSeleccionados.push_back(static_cast<uint8_t>(v));
  PlataformaFalsa plataforma;
  a->numApuestas = GenerarCombinaciones(*a, plataforma, 6, 6);
  a->apuestaEliminada.assign(static_cast<size_t>(a->numApuestas) + 1, 0);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  int64_t m = 0;
  for (int32_t i = 1; i <= a->numApuestas; ++i) {
    a->apuestaEliminada[i] = eliminar > 0 && u(azar) < eliminar;
    m += a->apuestaEliminada[i] == 0;
  }
  if (m == 0) {
    a->apuestaEliminada[1] = 0;
    m = 1;
  }
  a->sinEliminadas = m == a->numApuestas;
  a->contadorIniciales = a->numApuestas;
  a->contadorCondicionadas = m;
  a->tipoPronostico = 0;
  return a;
}

inline std::vector<int> PrimerosNumeros(int n) {
  std::vector<int> v;
  for (int i = 1; i <= n; ++i) v.push_back(i);
  return v;
}

inline std::vector<int> NumerosAlAzar(int n, std::mt19937_64& azar) {
  std::vector<int> todos = PrimerosNumeros(49);
  std::shuffle(todos.begin(), todos.end(), azar);
  todos.resize(n);
  std::sort(todos.begin(), todos.end());
  return todos;
}

// Turns the store's generated bets into an imported bet file of the survivors
// (as the import leaves it: real numbers, no repeats, nothing removed).
inline void ComoImportadas(Almacen& a) {
  const int64_t m = a.contadorCondicionadas;
  a.apuestasImportadas.redimensionar(m);
  int64_t f = 0;
  for (int32_t i = 1; i <= a.numApuestas; ++i) {
    if (a.apuestaEliminada[i]) continue;
    ++f;
    for (int c = 1; c <= 6; ++c) a.apuestasImportadas(f, c) = a.numerosSeleccionados[a.apuestas(i, c)];
  }
  a.numApuestasImportadas = static_cast<int32_t>(m);
  a.numApuestas = static_cast<int32_t>(m);
  a.apuestaEliminada.assign(static_cast<size_t>(m) + 1, 0);
  a.contadorIniciales = m;
  a.sinEliminadas = false;
  a.tipoPronostico = 2;
}

inline std::vector<std::vector<int>> Filas(const TablaApuestas& t) {
  std::vector<std::vector<int>> v;
  for (int64_t i = 1; i <= t.filas(); ++i) {
    std::vector<int> fila;
    for (int c = 1; c <= 7; ++c) fila.push_back(t(i, c));
    v.push_back(fila);
  }
  return v;
}

}  // namespace vx::prueba
