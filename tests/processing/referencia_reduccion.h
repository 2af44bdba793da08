#pragma once
// A plain transcription of the reduction algorithms, kept only to compare the
// engine with: bet keys held as doubles, a presence table or a sorted key list
// with binary search, neighbours found by flipping pairs and quadruples of
// flags, "not covered yet" decided by comparing with every earlier choice, and
// the sequential walk comparing each taken bet with every uncovered bet. It is
// slow by design. It includes the corrections the engine makes (percentage
// below 1, sequential run without cycles, adjustment after a first-cycle end,
// shuffle index kept in range).

#include <cstdint>
#include <vector>

#include "core/almacen.h"
#include "processing/progreso_reduccion.h"

namespace vx {
class Plataforma;
}

namespace vx::prueba {

class ReferenciaReduccion {
 public:
  ReferenciaReduccion(Almacen& almacen, Plataforma& plataforma, ProgresoReduccion& progreso);

  void ProcesarSistema();
  void CalcularSistema();  // ProcesarSistema and, when asked, AjustarApuestas
  void AjustarApuestas();

  double numCiclos = 0;
  bool resultadoEscrito = false;
  // Counter of conditioned row `fila` after the count (0 when not counted).
  int32_t contadorInicial(int64_t fila);

 private:
  void ConstruirTablaClaves();
  double Clave(const uint8_t* marcas) const;  // marcas[1..N]
  int32_t BusquedaBinaria(double clave) const;
  bool EsApuestaCondicionada();
  int32_t& Contador(int32_t indice) { return contadoresCobertura[static_cast<size_t>(indice + 1)]; }
  bool CalcularContadores();
  int32_t COMBINAT(int n, int k) const;
  double Fact(double n) const;
  void ReducirPorCobertura();
  void ElegirSiguienteApuesta();
  void MarcarCubiertas();
  void DescontarVecinos();
  bool EstaSinCubrir();
  int32_t GuardarContadores();
  void RestaurarContadores();
  void ReducirSecuencial();
  void BarajarOrden(int32_t n);
  void EscribirFinalesDeElegidas(int32_t r);
  uint8_t* MarcaCondicionada(int64_t fila) { return &marcasCondicionadas[static_cast<size_t>(fila) * (N + 1)]; }

  Almacen& a;
  Plataforma& plataforma;
  ProgresoReduccion& progreso;

  int N = 0;
  int32_t M = 0;
  int64_t S = 0;
  bool procesoDetenidoInicial = false;
  std::vector<uint8_t> marcasCondicionadas;  // (row 0..M) x (position 0..N)
  std::vector<double> clavesCondicionadas;
  int32_t claveMinima = 0;
  double claveMaxima = 0;
  std::vector<int32_t> contadoresCobertura;  // index -1..S stored at +1
  std::vector<int32_t> contadoresIniciales;  // 1..S
  std::vector<uint8_t> marcasActuales;       // 1..N
  std::vector<int32_t> ordenApuestas;        // 0..M
  std::vector<int32_t> elegidas;
  bool contado = false;

  int radioCobertura = 0;
  double claveActual = 0;
  int16_t porcentajePedido = 100;
  int32_t apuestasPedidas = 1;
  bool modoNumeroApuestas = false, ciclosActivos = false, modoAleatorio = false;
  int32_t numElegidas = 0, apuestaElegida = 0, objetivoContador = 0, inicioBusqueda = 1;
  int64_t apuestasCubiertas = 0;
  int32_t contadorMaximoInicial = 0, mejorNumApuestas = 0;
};

}  // namespace vx::prueba
