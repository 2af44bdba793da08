/*
 * A plain transcription of the reduction algorithms, which the tests compare with the engine.
 * ProcesarSistema rebuilds the bets as number positions and copies the non-removed ones into the
 * conditioned table. It then normalises the settings and runs either the greedy coverage reduction
 * or the sequential walk; CalcularSistema afterwards adjusts the finals to an exact count when
 * asked. Coverage handles bets as 0/1 marks over the N positions, looked up by a binary key, with
 * one counter per key holding how many uncovered conditioned bets lie within the radius. Each
 * cycle reshuffles ordenApuestas and keeps the smallest result found, and Stop ends the run at its
 * checks.
 */
#include "referencia_reduccion.h"

#include <cmath>
#include <numeric>

#include "core/combinatoria.h"
#include "platform/api/plataforma.h"

namespace vx::prueba {

ReferenciaReduccion::ReferenciaReduccion(Almacen& almacen, Plataforma& p, ProgresoReduccion& pr)
    : a(almacen), plataforma(p), progreso(pr) {}

// ---- Keys and lookup ----

double ReferenciaReduccion::Clave(const uint8_t* marcas) const {
  // Reads the marks as binary digits, position 1 most significant, and adds 1 so that a key is
  // never 0: with N = 7 and positions 1 to 6 marked, 1111110 = 126 gives key 127. Keys reach at
  // most 2^N.
  double clave = 0;
  for (int p = 1; p <= N; ++p) clave = clave * 2 + marcas[p];
  return clave + 1;
}

void ReferenciaReduccion::ConstruirTablaClaves() {
  // One row of N + 1 marks per conditioned bet, with index 0 unused.
  marcasCondicionadas.assign(static_cast<size_t>(M + 1) * (N + 1), 0);
  for (int32_t i = 1; i <= M; ++i)
    for (int j = 1; j <= 6; ++j) MarcaCondicionada(i)[a.apuestasCondicionadas(i, j)] = 1;
  // Up to 24 numbers the table is indexed by key directly, holding 1.0 where a conditioned bet has
  // that key, so a lookup is a single read.
  if (N <= 24) {
    clavesCondicionadas.assign((size_t{1} << N) + 1, 0.0);
    for (int32_t i = 1; i <= M; ++i)
      clavesCondicionadas[static_cast<size_t>(Clave(MarcaCondicionada(i)))] = 1.0;
  } else {
    // Above 24 numbers the keys are stored in reverse row order. The binary search needs them
    // ascending, so it relies on row keys falling as the row number grows; claveMaxima is then the
    // last entry.
    clavesCondicionadas.assign(static_cast<size_t>(M) + 1, 0.0);
    for (int32_t i = 1; i <= M; ++i) clavesCondicionadas[M - i + 1] = Clave(MarcaCondicionada(i));
    claveMinima = 32;
    claveMaxima = clavesCondicionadas[M];
  }
}

int32_t ReferenciaReduccion::BusquedaBinaria(double clave) const {
  if (N <= 24) {
    // The key is its own index: a present key returns itself, so counters are indexed by key in
    // this mode.
    const auto i = static_cast<int64_t>(std::nearbyint(clave));
    return clavesCondicionadas[static_cast<size_t>(i)] == 1.0 ? static_cast<int32_t>(i) : -1;
  }
  // Keys outside the stored range are answered at once.
  if (!(claveMinima <= clave && clave <= claveMaxima)) return -1;
  int32_t lo = 1, hi = M;
  if (hi < 1) return -1;
  for (;;) {
    // The midpoint is rounded by nearbyint, which under the default rounding mode rounds halves to
    // even: lo 1, hi 2 gives 2, and lo 2, hi 3 gives 2. The result is the position in the sorted
    // table, which also indexes the counters.
    const auto mid = static_cast<int32_t>(std::nearbyint((lo + hi) / 2.0));
    const double v = clavesCondicionadas[mid];
    if (v == clave) return mid;
    if (v < clave) lo = mid + 1;
    else hi = mid - 1;
    if (lo > hi) return -1;
  }
}

bool ReferenciaReduccion::EsApuestaCondicionada() {
  // Only a pattern with six marks can be a bet.
  int unos = 0;
  for (int p = 1; p <= N; ++p) unos += marcasActuales[p];
  if (unos != 6) return false;
  // With nothing removed, every six-mark pattern is a conditioned bet, so no lookup is made and
  // claveActual is left as it was.
  if (a.sinEliminadas) return true;
  claveActual = BusquedaBinaria(Clave(marcasActuales.data()));
  return claveActual != -1;
}

// ---- Counters ----

double ReferenciaReduccion::Fact(double n) const { return n <= 1 ? 1 : n * Fact(n - 1); }

// C(n, k) from factorials in doubles, rounded, and 0 when k > n: C(6, 4) = 720 / (2 · 24) = 15.
int32_t ReferenciaReduccion::COMBINAT(int n, int k) const {
  const int d = n - k;
  if (d < 0) return 0;
  return static_cast<int32_t>(std::nearbyint(Fact(n) / (Fact(d) * Fact(k))));
}

bool ReferenciaReduccion::CalcularContadores() {
  // With nothing removed, every bet gets the same count: itself, plus 6·(N − 6) one-number swaps
  // when t ≥ 1, plus 15·C(N − 6, 2) two-number swaps when t ≥ 2, where t is 0, 1 or 2 for radius
  // 0, 2 or 4. For N = 10 at radius 2 that is 25, and every index up to 2^N or M gets it.
  if (a.sinEliminadas) {
    const int t = radioCobertura / 2;
    int32_t valor = 1;
    if (t >= 1) valor += COMBINAT(6, 5) * COMBINAT(N - 6, 1);
    if (t >= 2) valor += COMBINAT(6, 4) * COMBINAT(N - 6, 2);
    const int64_t hasta = N <= 24 ? (int64_t{1} << N) : M;
    for (int64_t i = 1; i <= hasta; ++i) Contador(static_cast<int32_t>(i)) = valor;
    return true;
  }
  // Otherwise each conditioned bet adds one to its own counter and to that of every conditioned
  // bet within the radius, so each counter ends as the number of conditioned bets that bet covers.
  progreso.mostrarCiclos(QStringLiteral("Analizando ..."));
  plataforma.bombearEventos();
  auto sumar = [&] {
    const int32_t i = BusquedaBinaria(Clave(marcasActuales.data()));
    claveActual = i;
    if (i != -1) Contador(i) += 1;
  };
  for (int32_t i = 1; i <= M; ++i) {
    // Every 500 bets the bar shows the share done and Stop is checked; a stop resets the label to
    // 0 and returns false, leaving nothing saved.
    if (i % 500 == 0) {
      progreso.mostrarBarra(static_cast<int>(static_cast<double>(i) / M * 100.0));
      plataforma.bombearEventos();
      if (progreso.detener) {
        progreso.mostrarCiclos(QStringLiteral("0"));
        return false;
      }
    }
    for (int p = 1; p <= N; ++p) marcasActuales[p] = MarcaCondicionada(i)[p];
    sumar();
    auto& f = marcasActuales;
    if (radioCobertura >= 2) {
      for (int x = 1; x <= N - 1; ++x)
        for (int y = x + 1; y <= N; ++y) {
          // Only a marked and an unmarked position are swapped, which keeps six marks: a
          // one-number change.
          if (f[x] == f[y]) continue;
          f[x] ^= 1, f[y] ^= 1;
          int unos = 0;
          for (int p = 1; p <= N; ++p) unos += f[p];
          if (unos == 6) sumar();
          f[x] ^= 1, f[y] ^= 1;
        }
    }
    // Toggling four positions keeps six marks only when two marked and two unmarked positions
    // flip, a two-number change; the mark count skips every other pattern.
    if (radioCobertura >= 4) {
      for (int w = 1; w <= N - 3; ++w)
        for (int x = w + 1; x <= N - 2; ++x)
          for (int y = x + 1; y <= N - 1; ++y)
            for (int z = y + 1; z <= N; ++z) {
              f[w] ^= 1, f[x] ^= 1, f[y] ^= 1, f[z] ^= 1;
              int unos = 0;
              for (int p = 1; p <= N; ++p) unos += f[p];
              if (unos == 6) sumar();
              f[w] ^= 1, f[x] ^= 1, f[y] ^= 1, f[z] ^= 1;
            }
    }
  }
  return true;
}

// Copies counters 1 to S for RestaurarContadores and contadorInicial, and returns the largest,
// which is the first target of the greedy pick.
int32_t ReferenciaReduccion::GuardarContadores() {
  contadoresIniciales.assign(static_cast<size_t>(S + 1), 0);
  int32_t maximo = 0;
  for (int64_t i = 1; i <= S; ++i) {
    contadoresIniciales[i] = Contador(static_cast<int32_t>(i));
    maximo = std::max(maximo, contadoresIniciales[i]);
  }
  return maximo;
}

void ReferenciaReduccion::RestaurarContadores() {
  // Zeroes the counters and reloads the saved ones, undoing the decrements of the cycle just run.
  contadoresCobertura.assign(static_cast<size_t>(S + 2), 0);
  for (int64_t i = 1; i <= S; ++i) Contador(static_cast<int32_t>(i)) = contadoresIniciales[i];
}

int32_t ReferenciaReduccion::contadorInicial(int64_t fila) {
  // Returns 0 until counting has finished, or for a row outside 1 to M; otherwise it returns the
  // saved counter of the row's key.
  if (!contado || fila < 1 || fila > M) return 0;
  const int32_t i = BusquedaBinaria(Clave(MarcaCondicionada(fila)));
  return i == -1 ? 0 : contadoresIniciales[i];
}

// ---- Greedy reduction ----

void ReferenciaReduccion::ElegirSiguienteApuesta() {
  // Scans in ordenApuestas order from inicioBusqueda for the highest counter, keeping the first of
  // equal ones. Meeting objetivoContador ends the scan, and the next call resumes after that slot.
  // A scan that began past slot 1 without meeting the target rescans from slot 1 with the target
  // one lower.
  int32_t mejor = 0;
  bool desdeUno = inicioBusqueda == 1;
  for (;;) {
    for (int32_t k = inicioBusqueda; k <= M; ++k) {
      const int32_t c = ordenApuestas[k];
      const int32_t v = Contador(BusquedaBinaria(Clave(MarcaCondicionada(c))));
      if (v > mejor) {
        apuestaElegida = c;
        mejor = v;
        if (v == objetivoContador) {
          inicioBusqueda = k + 1;
          goto elegida;
        }
      }
    }
    if (desdeUno) break;
    inicioBusqueda = 1;
    objetivoContador -= 1;
    // mejor drops by one as well, so in the rescan a bet earlier in the order with the same best
    // counter takes the choice.
    mejor -= 1;
    desdeUno = true;
  }
elegida:
  for (int p = 1; p <= N; ++p) marcasActuales[p] = MarcaCondicionada(apuestaElegida)[p];
  // The chosen counter becomes the next target, and it is also the number of bets the choice newly
  // covers.
  objetivoContador = mejor;
  apuestasCubiertas += mejor;
}

// The bet in marcasActuales has just become covered, so it and each conditioned bet within the
// radius have one fewer uncovered bet to gain, and their counters drop by one.
void ReferenciaReduccion::DescontarVecinos() {
  auto restar = [&] {
    const int32_t i = BusquedaBinaria(Clave(marcasActuales.data()));
    claveActual = i;
    if (i != -1) Contador(i) -= 1;
  };
  restar();
  auto& f = marcasActuales;
  if (radioCobertura >= 2)
    for (int x = 1; x <= N - 1; ++x)
      for (int y = x + 1; y <= N; ++y) {
        if (f[x] == f[y]) continue;
        f[x] ^= 1, f[y] ^= 1;
        restar();
        f[x] ^= 1, f[y] ^= 1;
      }
  if (radioCobertura >= 4)
    for (int w = 1; w <= N - 3; ++w)
      for (int x = w + 1; x <= N - 2; ++x)
        for (int y = x + 1; y <= N - 1; ++y)
          for (int z = y + 1; z <= N; ++z) {
            f[w] ^= 1, f[x] ^= 1, f[y] ^= 1, f[z] ^= 1;
            int unos = 0;
            for (int p = 1; p <= N; ++p) unos += f[p];
            if (unos == 6) restar();
            f[w] ^= 1, f[x] ^= 1, f[y] ^= 1, f[z] ^= 1;
          }
}

bool ReferenciaReduccion::EstaSinCubrir() {
  // Compares with the bets chosen before the current one, which is pushed only after
  // MarcarCubiertas. Counting differing positions stops once it passes the radius; any earlier bet
  // within reach means the pattern is already covered.
  for (int32_t k = 1; k <= numElegidas - 1; ++k) {
    const uint8_t* fila = MarcaCondicionada(elegidas[k]);
    int distancia = 0;
    bool lejos = false;
    for (int p = 1; p <= N; ++p) {
      distancia += fila[p] != marcasActuales[p];
      if (distancia > radioCobertura) {
        lejos = true;
        break;
      }
    }
    if (!lejos) return false;
  }
  return true;
}

void ReferenciaReduccion::MarcarCubiertas() {
  // At radius 0 the chosen bet covers only itself, so only its own counter drops.
  if (radioCobertura == 0) {
    if (EsApuestaCondicionada()) DescontarVecinos();
    return;
  }
  // Each conditioned bet within the radius of the chosen one that no earlier choice covers becomes
  // covered, and its neighbours lose one; EsApuestaCondicionada rejects patterns without six
  // marks.
  if (EsApuestaCondicionada() && EstaSinCubrir()) DescontarVecinos();
  auto& f = marcasActuales;
  if (radioCobertura >= 2)
    for (int x = 1; x <= N - 1; ++x)
      for (int y = x + 1; y <= N; ++y) {
        f[x] ^= 1, f[y] ^= 1;
        if (EsApuestaCondicionada() && EstaSinCubrir()) DescontarVecinos();
        f[x] ^= 1, f[y] ^= 1;
      }
  if (radioCobertura >= 4)
    for (int w = 1; w <= N - 3; ++w)
      for (int x = w + 1; x <= N - 2; ++x)
        for (int y = x + 1; y <= N - 1; ++y)
          for (int z = y + 1; z <= N; ++z) {
            // Events are pumped inside the four-position walk, the longest of the loops.
            plataforma.bombearEventos();
            f[w] ^= 1, f[x] ^= 1, f[y] ^= 1, f[z] ^= 1;
            if (EsApuestaCondicionada() && EstaSinCubrir()) DescontarVecinos();
            f[w] ^= 1, f[x] ^= 1, f[y] ^= 1, f[z] ^= 1;
          }
}

void ReferenciaReduccion::EscribirFinalesDeElegidas(int32_t r) {
  // The marked positions of each chosen bet, in ascending order, become its six numbers.
  a.apuestasFinales.redimensionar(r);
  for (int32_t i = 1; i <= r; ++i) {
    int c = 1;
    for (int p = 1; p <= N; ++p)
      if (MarcaCondicionada(elegidas[i])[p]) a.apuestasFinales(i, c++) = a.numerosSeleccionados[p];
  }
  resultadoEscrito = true;
}

void ReferenciaReduccion::ReducirPorCobertura() {
  // A stopped count leaves no result, and contado stays false.
  if (!CalcularContadores()) return;
  contado = true;
  progreso.mostrarBarra(0);
  progreso.mostrarCiclos(QStringLiteral("0"));
  // Any real cycle result, at most M bets, beats M + 1.
  mejorNumApuestas = M + 1;
  contadorMaximoInicial = GuardarContadores();
  elegidas.assign(1, 0);
  for (;;) {
    apuestasCubiertas = 0;
    numElegidas = 0;
    objetivoContador = contadorMaximoInicial;
    inicioBusqueda = 1;
    elegidas.assign(1, 0);
    for (;;) {
      ElegirSiguienteApuesta();
      numElegidas += 1;
      // A cycle that reaches the best count so far cannot improve on it and is dropped before
      // marking.
      if (numElegidas >= mejorNumApuestas) break;
      MarcarCubiertas();
      elegidas.push_back(apuestaElegida);
      // The covered share is truncated: 150 of 200 gives 75.
      const auto pct = static_cast<int16_t>(100 * apuestasCubiertas / M);
      progreso.mostrarBarra(pct);
      plataforma.bombearEventos();
      if (progreso.detener) return;
      // Bet-count mode without exact count ends at full coverage, or, without cycles, at the
      // requested count; every other setting ends at the requested percentage.
      if (modoNumeroApuestas && a.apuestasExactas == 0) {
        if (pct >= 100) break;
        if (ciclosActivos) continue;
        if (numElegidas == apuestasPedidas) break;
      } else {
        if (pct < porcentajePedido) continue;
        break;
      }
    }
    // Coverage counts every cycle, the first included, before writing.
    numCiclos += 1;
    progreso.mostrarCiclos(QString::number(static_cast<int64_t>(numCiclos)));
    const int32_t r = numElegidas;
    if (r < mejorNumApuestas) {
      progreso.mostrarApuestas(r);
      mejorNumApuestas = r;
      a.contadorReducidas = r;
      EscribirFinalesDeElegidas(r);
      // One bet cannot be beaten; in bet-count mode without exact count, a result at or under the
      // request also ends the run.
      if (r == 1 || (modoNumeroApuestas && a.apuestasExactas == 0 && r <= apuestasPedidas)) return;
    }
    // Counters are restored and the order shuffled before the check for cycles.
    RestaurarContadores();
    BarajarOrden(M);
    if (!ciclosActivos) return;
  }
}

// ---- Sequential reduction ----

void ReferenciaReduccion::BarajarOrden(int32_t n) {
  // Without random mode the generator restarts seeded by the cycle count, so the k-th shuffle is
  // the same on every run; random mode seeds from the clock. Each slot swaps with a uniform slot
  // in 1 to n, starting from the current order.
  Aleatorio& azar = plataforma.aleatorio();
  if (modoAleatorio) {
    azar.sembrarDesdeReloj();
  } else {
    azar.reiniciar();
    azar.sembrar(numCiclos);
  }
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t j = azar.enteroEntre1Y(n);
    std::swap(ordenApuestas[i], ordenApuestas[j]);
  }
}

void ReferenciaReduccion::ReducirSecuencial() {
  // Works on positions in the conditioned table, without keys or counters; the radius here is how
  // many numbers a covered bet may differ by.
  const auto m = static_cast<int32_t>(a.apuestasCondicionadas.filas());
  const int t = radioCobertura;
  TablaApuestas resultado;
  resultado.redimensionar(m);
  numCiclos = 0;
  mejorNumApuestas = m + 1;
  std::vector<uint8_t> cubierta;
  for (;;) {
    if (progreso.detener) return;
    int32_t r = 0;
    apuestasCubiertas = 0;
    plataforma.bombearEventos();
    // The covered flags start afresh every cycle.
    cubierta.assign(static_cast<size_t>(m) + 1, 0);
    int pct = 0;
    bool abandonado = false;
    for (int32_t i = 1; i <= m; ++i) {
      progreso.mostrarBarra(pct);
      // Events are pumped and Stop checked every 100 bets.
      if (i % 100 == 0) {
        plataforma.bombearEventos();
        if (progreso.detener) return;
      }
      const int32_t c = ordenApuestas[i];
      apuestaElegida = c;
      // A covered bet is skipped; an uncovered one becomes the next chosen bet and covers itself.
      if (cubierta[c]) continue;
      cubierta[c] = 1;
      apuestasCubiertas += 1;
      r += 1;
      // A cycle that needs more bets than the best so far is abandoned.
      if (r > mejorNumApuestas) {
        abandonado = true;
        break;
      }
      for (int col = 1; col <= 6; ++col) resultado(r, col) = a.apuestasCondicionadas(c, col);
      // Counts common numbers over the 36 column pairs; the numbers in a bet are distinct, so each
      // match is one shared number. With t = 3, any bet sharing three or more numbers is covered.
      for (int32_t k = 1; k <= m; ++k) {
        if (cubierta[k]) continue;
        int comunes = 0;
        for (int x = 1; x <= 6; ++x)
          for (int y = 1; y <= 6; ++y)
            comunes += a.apuestasCondicionadas(k, x) == a.apuestasCondicionadas(c, y);
        if (comunes >= 6 - t) {
          cubierta[k] = 1;
          apuestasCubiertas += 1;
        }
      }
      pct = static_cast<int16_t>(100 * apuestasCubiertas / m);
      // In bet-count mode, only reaching the requested count without cycles ends the walk early;
      // in the other mode the requested percentage does.
      if (modoNumeroApuestas) {
        if (r == apuestasPedidas && !ciclosActivos) break;
      } else if (pct >= porcentajePedido) {
        break;
      }
    }
    // A better result replaces the finals, mapped to real numbers.
    if (!abandonado && r < mejorNumApuestas) {
      a.apuestasFinales.redimensionar(r);
      for (int32_t i = 1; i <= r; ++i)
        for (int col = 1; col <= 6; ++col)
          a.apuestasFinales(i, col) = a.numerosSeleccionados[resultado(i, col)];
      resultadoEscrito = true;
      mejorNumApuestas = r;
      progreso.mostrarApuestas(r);
      a.contadorReducidas = r;
      // The run ends without cycles, with one bet, or in bet-count mode without exact count at or
      // under the request; otherwise another cycle follows until Stop.
      if (!ciclosActivos || r == 1 ||
          (modoNumeroApuestas && a.apuestasExactas == 0 && r <= apuestasPedidas))
        return;
    }
    // A cycle is counted here only when another one follows, so a run that ends on its first cycle
    // counts 0.
    numCiclos += 1;
    progreso.mostrarCiclos(QString::number(static_cast<int64_t>(numCiclos)));
    progreso.mostrarBarra(0);
    BarajarOrden(m);
  }
}

// ---- The run ----

void ReferenciaReduccion::ProcesarSistema() {
  // Both flags start false, so a stopped run reports no result and no counters.
  resultadoEscrito = false;
  contado = false;
  N = a.numNumerosSeleccionados;
  M = static_cast<int32_t>(a.contadorCondicionadas);
  // Counter array size: one per key up to 24 numbers, otherwise one per row.
  S = N <= 24 ? (int64_t{1} << N) : std::max<int64_t>(a.numApuestas, M);
  contadoresCobertura.assign(static_cast<size_t>(S + 2), 0);
  ordenApuestas.assign(static_cast<size_t>(M) + 1, 0);
  std::iota(ordenApuestas.begin(), ordenApuestas.end(), 0);
  marcasActuales.assign(static_cast<size_t>(N) + 1, 0);

  // Imported bets are turned back into positions by searching for each number among the marked
  // ones.
  if (a.tipoPronostico == 2) {
    a.numApuestas = a.numApuestasImportadas;
    a.apuestas.redimensionar(a.numApuestas);
    for (int32_t i = 1; i <= a.numApuestas; ++i)
      for (int c = 1; c <= 6; ++c)
        for (int p = 1; p <= N; ++p)
          if (a.numerosSeleccionados[p] == a.apuestasImportadas(i, c)) {
            a.apuestas(i, c) = static_cast<uint8_t>(p);
            break;
          }
    a.sinEliminadas = false;
  } else {
    // Other forecasts regenerate every bet of the marked numbers.
    GenerarCombinaciones(a, plataforma, 6, 6);
  }
  // The non-removed bets, in row order, become the M conditioned bets, so M must equal the number
  // of zero flags.
  a.apuestasCondicionadas.redimensionar(M);
  int32_t fila = 0;
  for (int32_t i = 1; i <= a.numApuestas; ++i)
    if (a.apuestaEliminada[i] == 0) {
      ++fila;
      for (int c = 1; c <= 6; ++c) a.apuestasCondicionadas(fila, c) = a.apuestas(i, c);
    }

  // Keys are built only for types 0 to 2.
  if (a.tipoReduccion >= 0 && a.tipoReduccion <= 2) ConstruirTablaClaves();
  numCiclos = 0;
  progreso.mostrarCiclos(QStringLiteral("0"));
  progreso.mostrarBarra(0);
  progreso.mostrarCuentas(a.contadorIniciales, M);
  progreso.mostrarApuestas(M);
  // Out-of-range settings are normalised and written back to the store: a percentage outside 1 to
  // 100 becomes 100, and a count below 1 becomes 1.
  if (a.porcentajeReduccion <= 0 || a.porcentajeReduccion > 100) a.porcentajeReduccion = 100;
  if (a.numApuestasReduccion < 1) a.numApuestasReduccion = 1;
  porcentajePedido = a.porcentajeReduccion;
  apuestasPedidas = a.numApuestasReduccion;
  modoNumeroApuestas = a.activarNumeroApuestas != 0;
  ciclosActivos = a.activarCiclos != 0;
  modoAleatorio = a.reduccionAleatoria != 0;

  const int tipo = a.tipoReduccion;
  const bool importadas = a.tipoPronostico == 2;
  // Up to 22 numbers, or for bets that are not imported, types 0 to limite use coverage with
  // radius 2·type; otherwise a type up to 4 runs the sequential walk with radius equal to the
  // type.
  if (N <= 22 || !importadas) {
    const int limite = N <= 22 ? 2 : 1;
    if (tipo >= 0 && tipo <= limite) {
      radioCobertura = 2 * tipo;
      ReducirPorCobertura();
    } else if (tipo <= 4) {
      radioCobertura = tipo;
      ReducirSecuencial();
    }
  } else if (tipo >= 0 && tipo <= 4) {
    radioCobertura = tipo;
    ReducirSecuencial();
  }
  // Whatever the outcome, the run ends with Stop set.
  progreso.mostrarBarra(0);
  progreso.detener = true;
}

void ReferenciaReduccion::CalcularSistema() {
  ProcesarSistema();
  // The exact count is applied only when a result was written, so a stopped first cycle leaves the
  // finals as they were.
  if (a.apuestasExactas == 1 && resultadoEscrito) AjustarApuestas();
}

// ---- Exact count ----

void ReferenciaReduccion::AjustarApuestas() {
  const int64_t cur = a.apuestasFinales.filas();
  const int64_t n = a.numApuestasReduccion;
  // Nothing is done when the count already matches.
  if (cur == n) return;
  Aleatorio& azar = plataforma.aleatorio();
  TablaApuestas ajustadas;
  ajustadas.redimensionar(n);
  // Trimming keeps the first n rows, or, in random mode, the first n of a clock-seeded shuffle.
  if (cur > n) {
    ordenApuestas.assign(static_cast<size_t>(cur) + 1, 0);
    std::iota(ordenApuestas.begin(), ordenApuestas.end(), 0);
    if (a.reduccionAleatoria) {
      azar.reiniciar();
      azar.sembrarDesdeReloj();
      for (int32_t i = 1; i <= cur; ++i)
        std::swap(ordenApuestas[i], ordenApuestas[azar.enteroEntre1Y(static_cast<int32_t>(cur))]);
    }
    for (int64_t i = 1; i <= n; ++i)
      for (int c = 1; c <= 6; ++c) ajustadas(i, c) = a.apuestasFinales(ordenApuestas[i], c);
  } else {
    for (int64_t i = 1; i <= cur; ++i)
      for (int c = 1; c <= 6; ++c) ajustadas(i, c) = a.apuestasFinales(i, c);
    // Every rank starts excluded; the conditioned bets become candidates, and then those already
    // among the finals are excluded again.
    std::vector<uint8_t> excluida(TOTAL_COMBINACIONES + 1, 1);
    ordenApuestas.assign(TOTAL_COMBINACIONES + 1, 0);
    std::iota(ordenApuestas.begin(), ordenApuestas.end(), 0);
    uint8_t comb[6];
    for (int64_t i = 1; i <= progreso.apuestasCondicionadas; ++i) {
      for (int c = 1; c <= 6; ++c) comb[c - 1] = a.numerosSeleccionados[a.apuestasCondicionadas(i, c)];
      excluida[CalcularCSN(6, 49, comb)] = 0;
    }
    for (int64_t i = 1; i <= cur; ++i) {
      for (int c = 1; c <= 6; ++c) comb[c - 1] = a.apuestasFinales(i, c);
      excluida[CalcularCSN(6, 49, comb)] = 1;
    }
    if (a.reduccionAleatoria) {
      azar.sembrarDesdeReloj();
    } else {
      azar.reiniciar();
      azar.sembrar(1);
    }
    // Three shuffle passes over all ranks, seeded with 1 unless random mode is on, give a
    // repeatable order; candidates are taken from it until n rows are filled.
    for (int pasada = 0; pasada < 3; ++pasada)
      for (int32_t j = 1; j <= TOTAL_COMBINACIONES; ++j)
        std::swap(ordenApuestas[j], ordenApuestas[azar.enteroEntre1Y(TOTAL_COMBINACIONES)]);
    int64_t siguiente = cur + 1;
    for (int32_t j = 1; j <= TOTAL_COMBINACIONES && siguiente <= n; ++j) {
      if (excluida[ordenApuestas[j]]) continue;
      ObtenerCombinacionCSN(ordenApuestas[j], 6, 49, comb);
      for (int c = 1; c <= 6; ++c) ajustadas(siguiente, c) = comb[c - 1];
      ++siguiente;
    }
  }
  // The adjusted table replaces the finals, and the reduced count becomes n.
  a.apuestasFinales = std::move(ajustadas);
  a.contadorReducidas = n;
  progreso.mostrarApuestas(n);
}

}  // namespace vx::prueba
