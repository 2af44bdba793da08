// The engine against the plain transcription of the algorithms: for random
// conditioned sets and every kind of setting, the same final bets in the same
// order, the same cycle count, the same counters and the same stop behaviour.

#include <gtest/gtest.h>

#include "processing/reduccion.h"
#include "reduccion_comun.h"
#include "referencia_reduccion.h"

namespace vx::prueba {
namespace {

struct Resultado {
  std::vector<std::vector<int>> finales;
  double numCiclos = 0;
  bool escrito = false;
  int64_t reducidas = 0;
  QString ciclos;
  int64_t apuestasVP = 0;
  std::vector<QString> etiquetas;
  std::vector<int32_t> contadores;
  QString porcentajes;
  int16_t porcentajeGuardado = 0;
};

struct Parada {
  int enCiclo = 0;
  int enBarra = -1;
  int cicloDeBarra = 0;
};

template <class Motor>
Resultado Ejecutar(const Almacen& original, const Parada& parada) {
  auto a = std::make_unique<Almacen>(original);
  PlataformaFalsa plataforma;
  ProgresoPrueba progreso;
  progreso.pararEnCiclo = parada.enCiclo;
  progreso.pararEnBarra = parada.enBarra;
  progreso.cicloDeBarra = parada.cicloDeBarra;
  Motor motor(*a, plataforma, progreso);
  motor.ProcesarSistema();
  // Trimming here; the completion walks every six-of-49 rank and has a test of its own.
  if (a->apuestasExactas == 1 && a->apuestasFinales.filas() > a->numApuestasReduccion)
    motor.AjustarApuestas();
  Resultado r;
  r.finales = Filas(a->apuestasFinales);
  if constexpr (std::is_same_v<Motor, ReferenciaReduccion>) {
    r.numCiclos = motor.numCiclos;
    r.escrito = motor.resultadoEscrito;
  } else {
    r.numCiclos = motor.numCiclos();
    r.escrito = motor.resultadoEscrito();
  }
  r.reducidas = a->contadorReducidas;
  r.ciclos = progreso.ciclos;
  r.apuestasVP = progreso.apuestas;
  r.etiquetas = progreso.etiquetasCiclos;
  for (int64_t i = 1; i <= a->contadorCondicionadas; ++i) r.contadores.push_back(motor.contadorInicial(i));
  r.porcentajeGuardado = a->porcentajeReduccion;
  EXPECT_TRUE(plataforma.mensajes.empty()) << plataforma.ultimoMensaje().toStdString();
  return r;
}

void Comparar(const Almacen& a, const Parada& parada, const std::string& caso) {
  SCOPED_TRACE(caso);
  const Resultado ref = Ejecutar<ReferenciaReduccion>(a, parada);
  const Resultado motor = Ejecutar<MotorReduccion>(a, parada);
  EXPECT_EQ(motor.finales, ref.finales);
  EXPECT_EQ(motor.numCiclos, ref.numCiclos);
  EXPECT_EQ(motor.escrito, ref.escrito);
  EXPECT_EQ(motor.reducidas, ref.reducidas);
  EXPECT_EQ(motor.ciclos, ref.ciclos);
  EXPECT_EQ(motor.apuestasVP, ref.apuestasVP);
  EXPECT_EQ(motor.etiquetas, ref.etiquetas);
  EXPECT_EQ(motor.contadores, ref.contadores);
  EXPECT_EQ(motor.porcentajeGuardado, ref.porcentajeGuardado);
}

std::string Describir(int n, int64_t m, const Ajustes& z, const Parada& p, bool importadas,
                      uint64_t semilla) {
  return "semilla " + std::to_string(semilla) + ": N=" + std::to_string(n) + " M=" +
         std::to_string(m) + " tipo=" + std::to_string(z.tipo) +
         (z.numeroApuestas ? " apuestas=" + std::to_string(z.pedidas)
                           : " pct=" + std::to_string(z.porcentaje)) +
         (z.ciclos ? " ciclos" : "") + (z.exactas ? " exactas=" + std::to_string(z.pedidas) : "") +
         (importadas ? " importadas" : "") + " parada(ciclo " + std::to_string(p.enCiclo) +
         ", barra " + std::to_string(p.enBarra) + " en " + std::to_string(p.cicloDeBarra) + ")";
}

TEST(ReduccionEquivalencia, coincideConLaReferenciaEnConjuntosAlAzar) {
  for (uint64_t semilla = 1; semilla <= 260; ++semilla) {
    std::mt19937_64 azar(semilla);
    auto entero = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(azar); };
    Ajustes z;
    z.tipo = entero(0, 4);
    // The reference's radius-4 walks grow fast with N: keep those sets small.
    const int n = z.tipo == 2 ? entero(7, 12) : entero(7, 16);
    const int64_t total = static_cast<int64_t>(CalcularCombinaciones(n, 6));
    const int64_t objetivo = z.tipo == 2 ? 300 : 900;
    double eliminar = total <= objetivo ? (entero(0, 2) == 0 ? 0.0 : 0.3)
                                        : 1.0 - static_cast<double>(objetivo) / total;
    auto a = AlmacenConApuestas(NumerosAlAzar(n, azar), eliminar, azar);
    const bool importadas = entero(0, 5) == 0;
    if (importadas) ComoImportadas(*a);
    const int64_t m = a->contadorCondicionadas;

    z.numeroApuestas = entero(0, 1) == 1;
    z.porcentaje = entero(0, 4) == 0 ? entero(-5, 130) : entero(40, 100);
    z.pedidas = entero(0, 6) == 0 ? entero(-2, 0) : entero(1, static_cast<int>(std::max<int64_t>(1, m / 6)));
    z.ciclos = entero(0, 1) == 1;
    z.exactas = z.numeroApuestas && entero(0, 2) == 0;
    AplicarAjustes(*a, z);

    Parada parada;
    if (z.ciclos || entero(0, 3) == 0) {
      if (entero(0, 1) == 0) {
        parada.enCiclo = entero(1, 4);
      } else {
        parada.enBarra = entero(1, 99);
        parada.cicloDeBarra = entero(0, 3);
        parada.enCiclo = parada.cicloDeBarra + 2;  // never runs without an end
      }
    }
    Comparar(*a, parada, Describir(n, m, z, parada, importadas, semilla));
    if (HasFailure()) break;
  }
}

// Sets large next to a taken bet's neighbourhood, where the sequential
// reduction finds the bets it covers from the taken bet instead of comparing
// it with every bet; with cycles, so the covered flags start afresh and the
// shuffled orders are walked too.
TEST(ReduccionEquivalencia, secuencialCoincideConLaReferenciaEnConjuntosGrandes) {
  struct Caso {
    int n, tipo;
    double eliminar;
    bool importadas;
    int porcentaje;
  };
  for (const Caso& c : {Caso{23, 0, 0.97, true, 100}, Caso{24, 1, 0.95, true, 100},
                        Caso{23, 2, 0.85, true, 90}, Caso{23, 3, 0.0, false, 100}}) {
    const uint64_t semilla = 500 + static_cast<uint64_t>(c.tipo);
    std::mt19937_64 azar(semilla);
    auto a = AlmacenConApuestas(NumerosAlAzar(c.n, azar), c.eliminar, azar);
    if (c.importadas) ComoImportadas(*a);
    Ajustes z;
    z.tipo = c.tipo;
    z.porcentaje = c.porcentaje;
    z.ciclos = true;
    AplicarAjustes(*a, z);
    Parada parada;
    parada.enCiclo = 2;
    Comparar(*a, parada, Describir(c.n, a->contadorCondicionadas, z, parada, c.importadas, semilla));
  }
}

// From 25 numbers the plain lookup is a binary search over sorted keys.
TEST(ReduccionEquivalencia, coincideConBusquedaBinariaDesde25Numeros) {
  for (int tipo : {0, 1, 2, 3}) {
    std::mt19937_64 azar(100 + tipo);
    auto a = AlmacenConApuestas(NumerosAlAzar(25, azar), 0.996, azar);
    Ajustes z;
    z.tipo = tipo;
    z.porcentaje = 100;
    z.numeroApuestas = tipo == 0;
    z.pedidas = 40;
    AplicarAjustes(*a, z);
    Comparar(*a, {}, "25 numeros, tipo " + std::to_string(tipo));
  }
}

// Completing to an exact count draws from a shuffled order of all ranks; the
// engine builds the same set as the plain walk.
TEST(ReduccionEquivalencia, completarAlNumeroExactoAnadeLasMismasApuestas) {
  std::mt19937_64 azar(7);
  auto a = AlmacenConApuestas(PrimerosNumeros(12), 0.5, azar);
  Ajustes z;
  z.tipo = 1;
  z.numeroApuestas = true;
  z.exactas = true;
  z.porcentaje = 60;
  z.pedidas = 150;
  AplicarAjustes(*a, z);
  auto b = std::make_unique<Almacen>(*a);
  PlataformaFalsa pa, pb;
  ProgresoPrueba qa, qb;
  MotorReduccion motor(*a, pa, qa);
  ReferenciaReduccion referencia(*b, pb, qb);
  motor.CalcularSistema();
  referencia.CalcularSistema();
  ASSERT_EQ(a->apuestasFinales.filas(), 150);
  EXPECT_EQ(Filas(a->apuestasFinales), Filas(b->apuestasFinales));
  EXPECT_EQ(a->contadorReducidas, 150);
  EXPECT_EQ(qa.apuestas, 150);
}

}  // namespace
}  // namespace vx::prueba
