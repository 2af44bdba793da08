/*
 * Runs one reduction and converts its result back to real numbers. ProcesarSistema resets the run
 * state and rebuilds the conditioned set in position form. It then copies the normalised settings
 * into ajustes_ and hands off to the greedy or sequential reduction. Between cycles those
 * reductions call BarajarOrden, and for every better cycle they call EscribirResultado. Any
 * exception ends the run with the bar cleared, detener set and a critical message. CalcularSistema
 * runs the exact-count adjustment only after a run that wrote a result.
 */
#include "processing/reduccion.h"

#include <cmath>
#include <new>
#include <stdexcept>

#include "core/combinatoria.h"
#include "platform/api/plataforma.h"
#include "processing/rango_apuestas.h"
#include "processing/reduccion_estado.h"

namespace vx {

// The choice depends on the count of numbers. With 20 numbers typed in, reduction types 0..2 go to
// coverage with radius 0, 2 or 4, and types 3..4 go sequential with 3 or 4 misses. With 25
// numbers, only types 0..1 stay greedy. `radio` is written only when the result is not Ninguno.
AlgoritmoReduccion ElegirAlgoritmo(int numNumeros, int tipoPronostico, int tipoReduccion,
                                   int* radio) {
  const bool importadas = tipoPronostico == TIPO_PRONOSTICO_DESDE_ARCHIVO;
  if (numNumeros > MAX_NUMEROS_COBERTURA_AL_4 && importadas) {
    // Every type goes to the sequential reduction; an unknown type has no
    // meaning as a number of misses, so it reduces nothing.
    if (tipoReduccion < 0 || tipoReduccion > 4) return AlgoritmoReduccion::Ninguno;
    *radio = tipoReduccion;
    return AlgoritmoReduccion::Secuencial;
  }
  const int limiteCobertura = numNumeros > MAX_NUMEROS_COBERTURA_AL_4 ? 1 : 2;
  if (tipoReduccion >= 0 && tipoReduccion <= limiteCobertura) {
    *radio = 2 * tipoReduccion;
    return AlgoritmoReduccion::Cobertura;
  }
  if (tipoReduccion > limiteCobertura && tipoReduccion <= 4) {
    *radio = tipoReduccion;
    return AlgoritmoReduccion::Secuencial;
  }
  return AlgoritmoReduccion::Ninguno;
}

// Counts, for each number, the rows among 1..filas that hold it, reading columns 0..5 of each row.
// Values outside 1..MAX_NUMERO are ignored. With filas 0 every count stays 0, so no division is
// made and every number shows "0 %".
void CalcularPorcentajes(const Almacen& almacen, const TablaApuestas& tabla, int64_t filas,
                         bool indices, const QString& titulo, PorcentajesNumeros& p) {
  std::array<int64_t, MAX_NUMERO + 1> cuenta{};
  for (int64_t i = 1; i <= filas; ++i) {
    const uint8_t* fila = tabla.fila(i);
    for (int c = 0; c < 6; ++c) {
      const int v = indices ? almacen.numerosSeleccionados[fila[c]] : fila[c];
      if (v >= 1 && v <= MAX_NUMERO) ++cuenta[v];
    }
  }
  p.titulo = titulo;
  for (int n = 1; n <= MAX_NUMERO; ++n) {
    p.presente[n] = cuenta[n] > 0;
    if (cuenta[n] == 0) {
      p.texto[n] = QStringLiteral("0 %");
    } else {
      // Halves to even, as the default rounding mode does.
      const double v = std::nearbyint(static_cast<double>(cuenta[n]) * 100.0 /
                                      static_cast<double>(filas));
      // For example, 37 of 120 rows gives 30.83, shown as "31%", and 1 of 8 rows gives 12.5, shown
      // as "12%".
      p.texto[n] = QString::number(static_cast<int64_t>(v)) + QStringLiteral("%");
    }
  }
}

MotorReduccion::MotorReduccion(Almacen& almacen, Plataforma& plataforma,
                               ProgresoReduccion& progreso)
    : almacen_(almacen), plataforma_(plataforma), progreso_(progreso) {}

MotorReduccion::~MotorReduccion() = default;

// Looks up the counter through the row's rank. It returns 0 when estado_ was reset by a later run,
// when the count was stopped before contadoresCompletos was set, or when the row is outside 1..m.
int32_t MotorReduccion::contadorInicial(int64_t fila) const {
  if (!estado_ || !estado_->contadoresCompletos || fila < 1 || fila > estado_->m) return 0;
  return estado_->iniciales[estado_->rangoFila[fila]];
}

// The conditioned set in index form, rebuilt from the bets and their
// elimination flags as the calculation left them.
bool MotorReduccion::PrepararConjunto() {
  Almacen& a = almacen_;
  const int64_t m = a.contadorCondicionadas;
  if (a.tipoPronostico == TIPO_PRONOSTICO_DESDE_ARCHIVO) {
    a.numApuestas = a.numApuestasImportadas;
    TablaApuestas apuestas;
    apuestas.redimensionar(a.numApuestas);
    std::array<uint8_t, 256> posicion{};
    // Walking downwards means a number listed twice keeps its lowest position. Numbers that are
    // not listed keep 0, which the check below rejects.
    for (int p = a.numNumerosSeleccionados; p >= 1; --p) posicion[a.numerosSeleccionados[p]] = p;
    for (int64_t i = 1; i <= a.numApuestas; ++i) {
      for (int c = 1; c <= 6; ++c) {
        const uint8_t p = posicion[a.apuestasImportadas(i, c)];
        // A bet with a number that is not marked cannot be reduced.
        if (p == 0)
          throw std::runtime_error(
              "hay apuestas importadas con números que no están marcados en el pronóstico");
        apuestas(i, c) = p;
      }
    }
    a.apuestas = std::move(apuestas);
    // Imported bets always make the greedy reduction count its coverage counters instead of using
    // the fixed neighbourhood size.
    a.sinEliminadas = false;
  } else {
    GenerarCombinaciones(a, plataforma_, 6, 6);
  }

  TablaApuestas condicionadas;
  condicionadas.redimensionar(m);
  int64_t copiadas = 0;
  // The loop never reads a flag past the end of apuestaEliminada, and it stops once m rows are
  // copied.
  const int64_t total = std::min<int64_t>(a.numApuestas,
                                          static_cast<int64_t>(a.apuestaEliminada.size()) - 1);
  for (int64_t i = 1; i <= total && copiadas < m; ++i) {
    if (a.apuestaEliminada[i] != 0) continue;
    ++copiadas;
    for (int c = 1; c <= 6; ++c) condicionadas(copiadas, c) = a.apuestas(i, c);
  }
  // The exception is caught in ProcesarSistema and shown as "ERROR: " followed by this text.
  if (copiadas != m)
    throw std::runtime_error("el número de apuestas condicionadas no coincide con el contador");
  a.apuestasCondicionadas = std::move(condicionadas);
  return true;
}

void MotorReduccion::MostrarPorcentajesAntes() {
  PorcentajesNumeros p;
  CalcularPorcentajes(almacen_, almacen_.apuestasCondicionadas,
                      almacen_.apuestasCondicionadas.filas(), true,
                      QStringLiteral("Porcentajes ANTES de reducir"), p);
  progreso_.mostrarPorcentajes(p);
}

void MotorReduccion::MostrarPorcentajesDespues() {
  if (progreso_.apuestasCondicionadas == progreso_.apuestas) return;
  PorcentajesNumeros p;
  CalcularPorcentajes(almacen_, almacen_.apuestasFinales, almacen_.apuestasFinales.filas(), false,
                      QStringLiteral("Porcentajes DESPUES de reducir"), p);
  progreso_.mostrarPorcentajes(p);
}

void MotorReduccion::ProcesarSistema() {
  Almacen& a = almacen_;
  // These resets come before anything that can throw, so a failed or stopped run reports no result
  // and no initial counters.
  resultadoEscrito_ = false;
  numCiclos_ = 0;
  estado_.reset();
  try {
    PrepararConjunto();
    MostrarPorcentajesAntes();

    const int64_t m = a.contadorCondicionadas;
    numCiclos_ = 0;
    progreso_.mostrarCiclos(QStringLiteral("0"));
    progreso_.mostrarBarra(0);
    progreso_.mostrarCuentas(a.contadorIniciales, m);
    progreso_.mostrarApuestas(m);

    // A share outside 1..100 (only a Base document can bring one) means 100.
    if (a.porcentajeReduccion <= 0 || a.porcentajeReduccion > 100) a.porcentajeReduccion = 100;
    if (a.numApuestasReduccion < 1) a.numApuestasReduccion = 1;
    ajustes_.porcentajePedido = a.porcentajeReduccion;
    ajustes_.apuestasPedidas = a.numApuestasReduccion;
    ajustes_.modoNumeroApuestas = a.activarNumeroApuestas != 0;
    ajustes_.ciclosActivos = a.activarCiclos != 0;
    ajustes_.modoAleatorio = a.reduccionAleatoria != 0;
    ajustes_.apuestasExactas = a.apuestasExactas != 0;

    int radio = 0;
    const AlgoritmoReduccion algoritmo =
        ElegirAlgoritmo(a.numNumerosSeleccionados, a.tipoPronostico, a.tipoReduccion, &radio);
    ajustes_.radio = radio;
    // With no conditioned bets neither reduction runs. The final bets then keep their previous
    // contents and resultadoEscrito_ stays false.
    a.numApuestasCondicionadas = static_cast<int32_t>(m);
    if (m > 0) {
      if (algoritmo == AlgoritmoReduccion::Cobertura) ReducirPorCobertura();
      if (algoritmo == AlgoritmoReduccion::Secuencial) ReducirSecuencial();
    }
    progreso_.mostrarBarra(0);
    progreso_.detener = true;
    MostrarPorcentajesDespues();
  } catch (const std::bad_alloc&) {
    progreso_.mostrarBarra(0);
    progreso_.detener = true;
    plataforma_.mostrarMensaje(QStringLiteral("ERROR: No hay memoria suficiente para la reducción"),
                               Icono::Critico);
  } catch (const std::exception& e) {
    progreso_.mostrarBarra(0);
    progreso_.detener = true;
    plataforma_.mostrarMensaje(QStringLiteral("ERROR: ") + QString::fromUtf8(e.what()),
                               Icono::Critico);
  }
}

void MotorReduccion::CalcularSistema() {
  ProcesarSistema();
  // A run that wrote a result is adjusted even when it ended on its first
  // cycle (the sequential reduction then counts no cycle).
  if (almacen_.apuestasExactas == 1 && resultadoEscrito_) {
    progreso_.mostrarBarra(0);
    AjustarApuestas();
    MostrarPorcentajesDespues();
  }
}

// Swaps every position 1..n with a random position in 1..n, leaving entry 0 untouched. Outside
// random mode the generator is reseeded with the cycle count, so cycle k always gets the same
// shuffle.
void MotorReduccion::BarajarOrden(std::vector<int32_t>& orden, int32_t n) {
  Aleatorio& azar = plataforma_.aleatorio();
  if (ajustes_.modoAleatorio) {
    azar.sembrarDesdeReloj();
  } else {
    azar.reiniciar();
    azar.sembrar(numCiclos_);
  }
  for (int32_t i = 1; i <= n; ++i) std::swap(orden[i], orden[azar.enteroEntre1Y(n)]);
}

// Each rank in rangos[1..r] expands to a mask with six set bits. The lowest set bit plus one is a
// 1-based position into numerosSeleccionados, and m &= m - 1 clears that bit. For example, bits 0,
// 1, 3, 4, 6 and 9 give positions 1, 2, 4, 5, 7 and 10, in ascending order.
void MotorReduccion::EscribirResultado(const std::vector<uint32_t>& rangos, int64_t r) {
  TablaApuestas finales;
  finales.redimensionar(r);
  const uint8_t* numeros = almacen_.numerosSeleccionados.data();
  for (int64_t i = 1; i <= r; ++i) {
    uint64_t m = rango::Mascara(rangos[i]);
    uint8_t* fila = finales.fila(i);
    for (int c = 0; c < 6; ++c, m &= m - 1) fila[c] = numeros[std::countr_zero(m) + 1];
  }
  almacen_.apuestasFinales = std::move(finales);
  almacen_.contadorReducidas = r;
  progreso_.mostrarApuestas(r);
  resultadoEscrito_ = true;
}

}  // namespace vx
