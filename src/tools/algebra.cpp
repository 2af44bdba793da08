/*
 * Set operations on systems of six-number bets: sorting one system, adding two as they stand,
 * their union without repeats, their intersection and their difference. CargarSistemaAlgebra
 * imports a file, sorts each bet's numbers and counts how often each number appears.
 * EjecutarOperacionAlgebra clears the result and chooses a path. Sorting turns bets into ranks,
 * sorts the ranks in blocks and merges them, then steps back from ranks to combinations. The other
 * set operations mark one byte per rank with the systems holding it and walk every rank in order.
 * The event pump runs at fixed step counts throughout, and a result is saved encrypted only after
 * PedirRutaResultadoAlgebra finds there is one.
 */
#include "tools/algebra.h"

#include <algorithm>
#include <functional>
#include <new>
#include <vector>

#include "core/combinatoria.h"
#include "core/formato.h"
#include "documents/fichero_cifrado.h"
#include "documents/importar_apuestas.h"
#include "platform/api/plataforma.h"
#include "tools/ficheros_herramientas.h"

namespace vx {

const QStringList TEXTOS_OPERACIONES_ALGEBRA = {
    QStringLiteral("Ordenar sistema 1:"),
    QStringLiteral("Sumar Sistemas (directo)"),
    QStringLiteral("Sumar Sistemas (quitando repetidas)"),
    QStringLiteral("Intersección Sistemas (apu. comunes)"),
    QStringLiteral("Restar Sistemas (sistema 1-sistema 2)"),
};

namespace {

// Steps between two hand-overs to the window system; the pump itself returns
// at once unless enough time has passed.
constexpr int32_t kPasoBombeo = 1 << 16;

// Bits of an entry of the rank table.
constexpr uint8_t kEnSistema1 = 1;
// An entry is the OR of these bits: 0 means neither system holds that combination, 3 means both
// do.
constexpr uint8_t kEnSistema2 = 2;

// Writes seven bytes, so every destination row must have room for a seventh byte, which is set to
// zero.
void CopiarSeis(const uint8_t* origen, uint8_t* destino) {
  std::copy(origen, origen + 6, destino);
  destino[6] = 0;
}

// The next combination in lexicographic order; false after the last.
bool Siguiente(uint8_t* c) {
  // Finds the rightmost position below its ceiling MAX_NUMERO-5+i, raises it and packs the later
  // positions right after it. For example, {1,2,3,4,5,MAX_NUMERO} becomes {1,2,3,4,6,7}.
  int i = 5;
  while (i >= 0 && c[i] == MAX_NUMERO - 5 + i) --i;
  if (i < 0) return false;
  ++c[i];
  for (int j = i + 1; j < 6; ++j) c[j] = static_cast<uint8_t>(c[j - 1] + 1);
  return true;
}

// The previous one; false before the first.
bool Anterior(uint8_t* c) {
  // The mirror of Siguiente: finds the rightmost position above its floor (1 for the first, the
  // previous number plus 1 otherwise), lowers it and raises the later positions to their ceilings.
  // For example, {1,2,3,4,6,7} becomes {1,2,3,4,5,MAX_NUMERO}.
  int i = 5;
  while (i >= 0 && c[i] == (i == 0 ? 1 : c[i - 1] + 1)) --i;
  if (i < 0) return false;
  --c[i];
  for (int j = i + 1; j < 6; ++j) c[j] = static_cast<uint8_t>(MAX_NUMERO - 5 + j);
  return true;
}

// Sorted ranks lie close together in a large system: a few steps from the
// last combination are cheaper than inverting each rank from scratch.
constexpr int32_t kPasosMaximos = 48;

// The combination of `rango` into c, from the combination of `actual` held
// there (0: none yet). False when the rank is outside 1..TOTAL_COMBINACIONES.
bool Desplazar(int32_t& actual, int32_t rango, uint8_t* c) {
  // Walking with Siguiente and Anterior relies on consecutive ranks being lexicographic
  // neighbours, the same order RecorrerRangos assumes from rank 1 = {1,2,3,4,5,6}.
  if (actual > 0 && rango >= actual && rango - actual <= kPasosMaximos) {
    for (; actual < rango; ++actual) Siguiente(c);
    return true;
  }
  if (actual > 0 && rango < actual && actual - rango <= kPasosMaximos) {
    for (; actual > rango; --actual) Anterior(c);
    return true;
  }
  // A rank that cannot be inverted leaves `actual` unchanged and makes the caller drop that bet.
  if (!ObtenerCombinacionCSN(rango, 6, MAX_NUMERO, c)) return false;
  actual = rango;
  return true;
}

void Marcar(const SistemaAlgebra& s, uint8_t bit, std::vector<uint8_t>& marcas,
            Plataforma& plataforma) {
  // Several copies of one bet in a system set the same bit once, and a bet without a rank (0)
  // marks nothing.
  for (int32_t i = 1; i <= s.numApuestas; ++i) {
    const int32_t r = RangoApuesta(s.apuestas.fila(i));
    if (r > 0) marcas[static_cast<size_t>(r)] |= bit;
    if (i % kPasoBombeo == 0) plataforma.bombearEventos();
  }
}

// Writes, in increasing rank, every bet whose entry `tomar` accepts. The
// combinations follow the ranks by the lexicographic successor, so no rank is
// inverted one by one.
template <class Tomar>
void RecorrerRangos(const std::vector<uint8_t>& marcas, Tomar tomar, ResultadoAlgebra& r,
                    Plataforma& plataforma) {
  // The first pass only counts, so the result is sized once before the second pass fills it.
  int64_t cuenta = 0;
  for (int32_t rango = 1; rango <= TOTAL_COMBINACIONES; ++rango)
    if (tomar(marcas[static_cast<size_t>(rango)])) ++cuenta;
  r.apuestas.redimensionar(cuenta);
  uint8_t c[6] = {1, 2, 3, 4, 5, 6};
  int64_t fila = 0;
  for (int32_t rango = 1; rango <= TOTAL_COMBINACIONES; ++rango) {
    if (tomar(marcas[static_cast<size_t>(rango)])) CopiarSeis(c, r.apuestas.fila(++fila));
    if (rango % kPasoBombeo == 0) plataforma.bombearEventos();
    // Siguiente fails only after the last combination, so within the loop c always holds the
    // combination of `rango`.
    if (!Siguiente(c)) break;
  }
  r.numApuestas = static_cast<int32_t>(fila);
}

void Ordenar(const SistemaAlgebra& s1, bool descendente, ResultadoAlgebra& r,
             Plataforma& plataforma) {
  // Index 0 is unused, so ranks sit at the same 1-based positions as the rows they come from.
  std::vector<int32_t> marcasCSN(static_cast<size_t>(s1.numApuestas) + 1, 0);
  for (int32_t i = 1; i <= s1.numApuestas; ++i) {
    marcasCSN[static_cast<size_t>(i)] = RangoApuesta(s1.apuestas.fila(i));
    if (i % kPasoBombeo == 0) plataforma.bombearEventos();
  }
  // Sorted ranks give the bets in lexicographic order; repeated bets are kept.
  OrdenarRangosPorBloques(marcasCSN, s1.numApuestas, descendente, plataforma);
  r.apuestas.redimensionar(s1.numApuestas);
  int64_t fila = 0;
  uint8_t c[6] = {};
  int32_t actual = 0;
  for (int32_t i = 1; i <= s1.numApuestas; ++i) {
    // A bet without a rank (never delivered by the readers) is left out.
    if (Desplazar(actual, marcasCSN[static_cast<size_t>(i)], c)) CopiarSeis(c, r.apuestas.fila(++fila));
    if (i % kPasoBombeo == 0) plataforma.bombearEventos();
  }
  // Shrinks the result to the rows written, which can be fewer when some bets had no rank.
  r.apuestas.conservarYRedimensionar(fila);
  r.numApuestas = static_cast<int32_t>(fila);
}

void SumarDirecto(const SistemaAlgebra& s1, const SistemaAlgebra& s2, ResultadoAlgebra& r,
                  Plataforma& plataforma) {
  // No repeats are removed: all rows of s1 come first, then all rows of s2. The pump counter
  // restarts for each system.
  r.apuestas.redimensionar(int64_t{s1.numApuestas} + s2.numApuestas);
  int64_t fila = 0;
  for (const SistemaAlgebra* s : {&s1, &s2})
    for (int32_t i = 1; i <= s->numApuestas; ++i) {
      CopiarSeis(s->apuestas.fila(i), r.apuestas.fila(++fila));
      if (i % kPasoBombeo == 0) plataforma.bombearEventos();
    }
  r.numApuestas = static_cast<int32_t>(fila);
}

}  // namespace

// Index 0 is skipped, so only numbers from 1 upward that appear in at least one bet are counted.
int SistemaAlgebra::numerosDistintos() const {
  return static_cast<int>(std::count_if(aparicionesNumero.begin() + 1, aparicionesNumero.end(),
                                        [](int32_t v) { return v > 0; }));
}

void SistemaAlgebra::borrar() {
  apuestas.borrar();
  numApuestas = 0;
  aparicionesNumero.fill(0);
}

void OrdenarRangosPorBloques(std::vector<int32_t>& rangos, int64_t n, bool descendente,
                             Plataforma& plataforma, int64_t bloque) {
  // Positions 1..n are sorted block by block, then neighbouring runs are merged as their width
  // doubles. For n=10 and bloque=4, the blocks 1-4, 5-8 and 9-10 are sorted; width 4 merges 1-4
  // with 5-8, and width 8 merges 1-8 with 9-10.
  bloque = std::max<int64_t>(bloque, 1);
  for (int64_t inicio = 1; inicio <= n; inicio += bloque) {
    const int64_t fin = std::min(n, inicio + bloque - 1);
    if (descendente)
      OrdenarDescendente(rangos, inicio, fin);
    else
      OrdenarAscendente(rangos, inicio, fin);
    plataforma.bombearEventos();
  }
  const auto base = rangos.begin();
  for (int64_t ancho = bloque; ancho < n; ancho *= 2) {
    for (int64_t inicio = 1; inicio + ancho <= n; inicio += 2 * ancho) {
      // The merge end is exclusive, so the last run ends at n+1.
      const int64_t fin = std::min(n + 1, inicio + 2 * ancho);
      if (descendente)
        std::inplace_merge(base + inicio, base + inicio + ancho, base + fin, std::greater<int32_t>());
      else
        std::inplace_merge(base + inicio, base + inicio + ancho, base + fin);
      plataforma.bombearEventos();
    }
  }
}

int32_t RangoApuesta(const uint8_t* n) {
  // Only bets already in ascending order get a rank, and any repeated number makes the order not
  // strictly increasing, which gives 0.
  if (n[0] < 1 || n[5] > MAX_NUMERO) return 0;
  for (int i = 1; i < 6; ++i)
    if (n[i] <= n[i - 1]) return 0;
  return CalcularCSN(6, MAX_NUMERO, n);
}

int32_t CargarSistemaAlgebra(const Almacen& almacen, Plataforma& plataforma, const QString& ruta,
                             SistemaAlgebra& sistema, const ProgresoApuestas& progreso) {
  sistema.borrar();
  const int32_t n = ImportarFicheroApuestas(almacen, plataforma, ruta, sistema.apuestas,
                                            /*conReintegros=*/false, progreso);
  // An import with no bets leaves the system empty and returns 0.
  if (n < 1) {
    sistema.borrar();
    return 0;
  }
  for (int32_t i = 1; i <= n; ++i) {
    uint8_t* bet = sistema.apuestas.fila(i);
    // Sorting each bet lets RangoApuesta rank bets whose numbers were stored in any order. Numbers
    // outside 1..MAX_NUMERO stay in the bet but are not counted in the appearances.
    std::sort(bet, bet + 6);
    for (int c = 0; c < 6; ++c)
      if (bet[c] >= 1 && bet[c] <= MAX_NUMERO) ++sistema.aparicionesNumero[bet[c]];
  }
  sistema.numApuestas = n;
  return n;
}

void EjecutarOperacionAlgebra(OperacionAlgebra operacion, const SistemaAlgebra& s1,
                              const SistemaAlgebra& s2, bool descendente,
                              ResultadoAlgebra& r, Plataforma& plataforma) {
  r.apuestas.borrar();
  r.numApuestas = 0;
  r.lineas.clear();
  // Kept in 64 bits so the sum of two large 32-bit counts cannot overflow.
  const int64_t sumados = int64_t{s1.numApuestas} + s2.numApuestas;
  const auto linea = [&r](const QString& texto, int64_t valor) {
    r.lineas << texto + FormatoMiles(valor);
  };

  if (operacion == OperacionAlgebra::Ordenar) {
    Ordenar(s1, descendente, r, plataforma);
    r.lineas << QStringLiteral("Proceso de ORDENACION (") +
                    (descendente ? TEXTO_DESCENDENTE : TEXTO_ASCENDENTE) +
                    QStringLiteral(") terminado CORRECTAMENTE");
    linea(QStringLiteral("Nº Apuestas Ordenadas : "), r.numApuestas);
    return;
  }
  if (operacion == OperacionAlgebra::SumarDirecto) {
    SumarDirecto(s1, s2, r, plataforma);
    r.lineas << QStringLiteral("Proceso de SUMA de Sistemas (directo) terminado CORRECTAMENTE");
    linea(QStringLiteral("Nº Apuestas Sistema Resultante : "), r.numApuestas);
    return;
  }

  // One byte per possible combination, plus the unused index 0.
  std::vector<uint8_t> marcasCSN(static_cast<size_t>(TOTAL_COMBINACIONES) + 1, 0);
  Marcar(s1, kEnSistema1, marcasCSN, plataforma);
  Marcar(s2, kEnSistema2, marcasCSN, plataforma);
  switch (operacion) {
    case OperacionAlgebra::SumarSinRepetidas:
      RecorrerRangos(marcasCSN, [](uint8_t m) { return m != 0; }, r, plataforma);
      r.lineas << QStringLiteral(
          "Proceso de SUMA de sistemas (quitar repetidas) terminado CORRECTAMENTE");
      linea(QStringLiteral("Nº Apuestas Sistema Sumado : "), sumados);
      // The difference between all bets read and the distinct ones written, so copies within one
      // system count here, and so do bets without a rank.
      linea(QStringLiteral("Nº Apuestas repetidas : "), sumados - r.numApuestas);
      linea(QStringLiteral("Nº Apuestas FINALES : "), r.numApuestas);
      break;
    case OperacionAlgebra::Interseccion:
      // Only combinations carrying both bits, that is, present in both systems.
      RecorrerRangos(marcasCSN, [](uint8_t m) { return m == (kEnSistema1 | kEnSistema2); }, r,
                     plataforma);
      r.lineas << QStringLiteral(
          "Proceso de INTERSECCION de sistemas (coger comunes) terminado CORRECTAMENTE");
      linea(QStringLiteral("Nº Apuestas Sistema Sumado : "), sumados);
      linea(QStringLiteral("Nº Apuestas COMUNES : "), r.numApuestas);
      break;
    default:  // Restar
      // Only combinations marked by system 1 and not by system 2.
      RecorrerRangos(marcasCSN, [](uint8_t m) { return m == kEnSistema1; }, r, plataforma);
      r.lineas << QStringLiteral(
          "Proceso de RESTA de sistemas (sistema 1 - sistema 2) terminado CORRECTAMENTE");
      linea(QStringLiteral("Nº Apuestas Sistema Resultante : "), r.numApuestas);
      break;
  }
}

QString PedirRutaResultadoAlgebra(Almacen& almacen, Plataforma& plataforma,
                                  const ResultadoAlgebra& resultado, bool resultadoVigente) {
  // The empty path returned by both checks means there is nothing to save.
  if (!resultadoVigente) {
    plataforma.mostrarMensaje(QStringLiteral("ERROR: NO HAY NINGUN SISTEMA GENERADO PARA GUARDARLO"),
                              Icono::Critico);
    return {};
  }
  if (resultado.numApuestas == 0) {
    plataforma.mostrarMensaje(
        QStringLiteral("ERROR: NO SE PUEDE GUARDAR, EL SISTEMA RESULTANTE TIENE 0 APUESTAS"),
        Icono::Critico);
    return {};
  }
  return PedirRutaGuardarApuestas(almacen, plataforma, QStringLiteral("singuardar.VTX"));
}

bool GuardarResultadoAlgebra(Plataforma& plataforma, const QString& ruta,
                             const ResultadoAlgebra& resultado, const ProgresoApuestas& progreso) {
  return GuardarApuestasEncriptadas(plataforma, ruta, QStringLiteral("0"), resultado.apuestas,
                                    resultado.numApuestas, progreso);
}

}  // namespace vx
