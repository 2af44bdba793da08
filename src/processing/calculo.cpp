/*
 * Drives the test calculation over the shared Almacen. It counts the marked numbers and loads them
 * in ascending order, then builds the bets: every six-subset of the selection, or the imported
 * bets rewritten as positions in the selection. Next it runs the active filter rows, packs the
 * surviving bets and hands them to the reduction hook or copies them to the final table in real
 * numbers. Last, it writes reintegros or sueños to column 7. The order matters:
 * numNumerosSeleccionados must be set before CargarNumerosSeleccionados, and that must run before
 * imported bets are remapped or final bets are translated back.
 */
#include "processing/calculo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>

#include "core/almacen.h"
#include "core/combinatoria.h"
#include "filters/motor_filtros.h"
#include "platform/api/plataforma.h"
#include "processing/reduccion.h"

namespace vx {
namespace {

// tipoJuego is compared against these texts, so the game names must match exactly.
const QString kPRIMITIVA = QStringLiteral("PRIMITIVA");
const QString kEURODREAMS = QStringLiteral("EURODREAMS");

// The values of tipoReintegro. AsignarReintegros leaves column 7 untouched for any other value.
constexpr int kReintegroDirecto = 0;
constexpr int kReintegroSecuencial = 1;
constexpr int kReintegroAleatorio = 2;

// Only these two games carry a column-7 value. Other games skip both the validation and the
// assignment.
bool juegoConReintegro(const Almacen& a) {
  return a.tipoJuego == kPRIMITIVA || a.tipoJuego == kEURODREAMS;
}

// The values the user may pick: reintegros 0..9, or sueños 1..5.
struct RangoReintegro {
  // Both ends are inclusive.
  int desde;
  int hasta;
};
RangoReintegro rangoReintegro(const Almacen& a) {
  return a.tipoJuego == kEURODREAMS ? RangoReintegro{1, 5} : RangoReintegro{0, 9};
}

// The marked reintegros or sueños, ascending.
struct ListaMarcados {
  // Room for the ten reintegros 0..9. Only the first cuenta entries are filled.
  std::array<uint8_t, 10> valores{};
  int cuenta = 0;
};
// For example, EURODREAMS with sueños 2 and 4 marked gives {2, 4} and cuenta 2; slot 0 of
// reintegroMarcado is never read for that game.
ListaMarcados reintegrosMarcados(const Almacen& a) {
  ListaMarcados lista;
  const RangoReintegro r = rangoReintegro(a);
  for (int v = r.desde; v <= r.hasta; ++v)
    if (a.reintegroMarcado[v]) lista.valores[lista.cuenta++] = static_cast<uint8_t>(v);
  return lista;
}

// Writes rows 1..r only; any rows beyond r keep what they held.
void escribirColumna7(Almacen& a, int64_t r, uint8_t valor) {
  for (int64_t b = 1; b <= r; ++b) a.apuestasFinales(b, 7) = valor;
}

// The value of bet b depends only on b and the marked list, so the same final
// bets always get the same reintegros.
void asignarAleatorios(Almacen& a, Plataforma& p, const ListaMarcados& lista, int64_t r) {
  Aleatorio& gen = p.aleatorio();
  for (int64_t b = 1; b <= r; ++b) {
    // Reseeding with the bet's own index before each draw is what ties the value to b, whatever
    // was drawn before.
    gen.reiniciar();
    gen.sembrar(static_cast<double>(static_cast<int32_t>(b)));
    const float u = static_cast<float>(gen.siguiente());
    // For example, with three marked values, u = 0.5 gives g = 1 and so valores[0], while u = 0.2
    // gives g = 0, which the next line turns into the last value, valores[2].
    int g = static_cast<int>(static_cast<float>(lista.cuenta) * u);
    if (g <= 0 || g > lista.cuenta) g = lista.cuenta;
    a.apuestasFinales(b, 7) = lista.valores[g - 1];
  }
}

// Makes room for `filas` rows. A table that must grow is freed first, so that
// the old and the new contents never take memory together; one that has the
// room keeps its pages, which a repeated calculation then reuses.
void prepararTabla(TablaApuestas& tabla, int64_t filas) {
  // The +1 accounts for the table's rows counting from 1.
  if (tabla.datos().capacity() < static_cast<size_t>(filas + 1) * COLUMNAS_APUESTA) tabla.borrar();
}

// Every error in this file is shown with the critical icon.
void mostrarError(Plataforma& p, const QString& texto) { p.mostrarMensaje(texto, Icono::Critico); }

// The generated bets: every six-number subset of the selection.
void prepararGeneradas(Almacen& a, Plataforma& p) {
  // CalcularCombinaciones returns a floating value, so it is rounded. For example, 10 marked
  // numbers give C(10, 6) = 210 bets.
  a.numApuestas =
      static_cast<int32_t>(std::llround(CalcularCombinaciones(a.numNumerosSeleccionados, 6)));
  prepararTabla(a.apuestas, a.numApuestas);
  GenerarCombinaciones(a, p, 6, 6);
}

// The imported bets in index form, column 7 kept.
void prepararImportadas(Almacen& a) {
  // Maps a real number to its 1-based position in the selection; 0 means unmarked. With the
  // selection {3, 7, 12, ...}, posicion[7] is 2.
  std::array<uint8_t, 256> posicion{};
  for (int i = 1; i <= a.numNumerosSeleccionados; ++i)
    posicion[a.numerosSeleccionados[i]] = static_cast<uint8_t>(i);
  a.numApuestas = a.numApuestasImportadas;
  prepararTabla(a.apuestas, a.numApuestas);
  a.apuestas.redimensionar(a.numApuestas);
  for (int64_t b = 1; b <= a.numApuestas; ++b) {
    for (int c = 1; c <= 6; ++c) {
      // A number that is not marked maps to 0, and the whole calculation is then aborted through
      // the catch in CondicionarApuestas.
      const uint8_t i = posicion[a.apuestasImportadas(b, c)];
      if (i == 0)
        throw std::runtime_error("La apuesta importada " + std::to_string(b) +
                                 " tiene un número que no está marcado");
      a.apuestas(b, c) = i;
    }
    // Column 7 is copied as read from the file, not remapped.
    a.apuestas(b, 7) = a.apuestasImportadas(b, 7);
  }
}

QString descripcionError(const std::exception& e) {
  // The text of bad_alloc's what() depends on the library, so a fixed Spanish text is shown
  // instead.
  if (dynamic_cast<const std::bad_alloc*>(&e)) return QStringLiteral("Memoria insuficiente");
  return QString::fromUtf8(e.what());
}

}  // namespace

// ---- Marks and counters ----

int16_t ContarNumerosMarcados(const Almacen& almacen) {
  int16_t n = 0;
  // The scan stops at the game's top number, capped at MAX_NUMERO.
  const int maximo = std::min<int>(almacen.maxNumeroJuego, MAX_NUMERO);
  for (int x = 1; x <= maximo; ++x)
    if (almacen.numeroMarcado[x]) ++n;
  return n;
}

void CargarNumerosSeleccionados(Almacen& almacen) {
  // Slot 0 stays unused. The loop stops once numNumerosSeleccionados entries are filled, so that
  // count must already be set; if there are fewer marks than the count, the remaining slots stay
  // 0.
  almacen.numerosSeleccionados.assign(static_cast<size_t>(almacen.numNumerosSeleccionados) + 1, 0);
  const int maximo = std::min<int>(almacen.maxNumeroJuego, MAX_NUMERO);
  int siguiente = 1;
  for (int x = 1; x <= maximo && siguiente <= almacen.numNumerosSeleccionados; ++x)
    if (almacen.numeroMarcado[x]) almacen.numerosSeleccionados[siguiente++] = static_cast<uint8_t>(x);
}

void ActualizarContadores(Almacen& almacen) {
  const int n = ContarNumerosMarcados(almacen);
  almacen.contadorNumeros = static_cast<int16_t>(n);
  // Fewer than six numbers make no bet at all. For example, 8 numbers give C(8, 6) = 28.
  almacen.contadorIniciales = n < 6 ? 0 : std::llround(CalcularCombinaciones(n, 6));
  almacen.contadorCondicionadas = almacen.contadorIniciales;
  almacen.contadorReducidas = 0;
}

// ---- Filter rows ----

bool FilaNoPermitidaEurodreams(int fila) {
  return fila == FILA_HOMOLOGOS || fila == FILA_EXTERIORESINTERIORES ||
         fila == FILA_SUPERIORESINFERIORES || fila == FILA_COLINDANTES ||
         fila == FILA_COEFICIENTERENTABILIDAD;
}

void DesactivarFiltrosNoPermitidos(Almacen& almacen) {
  if (almacen.tipoJuego != kEURODREAMS) return;
  for (int fila = 0; fila < NUM_FILTROS; ++fila)
    if (FilaNoPermitidaEurodreams(fila)) almacen.filtroActivo[fila] = false;
}

QString TextoEstadoFiltro(int fila) {
  // Indexed by filter row, so the texts must stay in row order.
  static const char* const kTextos[NUM_FILTROS] = {
      "Fil. Bajos y Altos",      "Fil. Decenas",         "Fil. Distancias",
      "Fil. Gru. de números",    "Fil. Gru. Relacionados", "Fil. Homólogos",
      "Fil. Pares e Impares",    "Fil. Seguidos",        "Fil. Sumas",
      "Fil. Terminaciones",      "Fil. Posiciones",      "Fil. Ext./Int.",
      "Fil. Sup./Inf.",          "Fil. Colindantes",     "Fil. Sorteos Anteriores",
      "Fil. Sumas por Trios",    "Fil. Valoraciones",    "Fil. Coefi.Rentabilidad",
      "Grupos entre Límites"};
  // A row out of range gives an empty text.
  if (fila < 0 || fila >= NUM_FILTROS) return {};
  return QString::fromUtf8(kTextos[fila]);
}

int64_t TotalEliminadas(const Almacen& almacen) {
  int64_t total = 0;
  for (int fila = 0; fila < NUM_FILTROS; ++fila)
    if (almacen.eliminadasPorFiltro[fila] != SIN_CUENTA) total += almacen.eliminadasPorFiltro[fila];
  return total;
}

// ---- Reintegros and sueños ----

bool ValidarReintegros(const Almacen& almacen, Plataforma& plataforma) {
  // Imported bets are not checked, because AsignarReintegros draws their values at random and
  // simply returns when none is marked.
  if (almacen.tipoPronostico == TIPO_PRONOSTICO_DESDE_ARCHIVO) return true;
  // Any game other than PRIMITIVA gets "sueño"; callers only reach here for PRIMITIVA or
  // EURODREAMS.
  const QString w =
      almacen.tipoJuego == kPRIMITIVA ? QStringLiteral("reintegro") : QStringLiteral("sueño");
  const int c = reintegrosMarcados(almacen).cuenta;
  if (c == 0) {
    plataforma.mostrarMensaje(QStringLiteral("AVISO: Hay que seleccionar mínimo 1 ") + w,
                              Icono::Exclamacion);
    return false;
  }
  // The direct mode writes only valores[0] to every bet, so a second marked value would be
  // ignored; it is refused here instead.
  if (almacen.tipoReintegro == kReintegroDirecto && c >= 2) {
    mostrarError(plataforma, QStringLiteral("ERROR: Con el tipo de %1 'Al directo' sólo se puede "
                                            "seleccionar 1 %1")
                                 .arg(w));
    return false;
  }
  return true;
}

void AsignarReintegros(Almacen& almacen, Plataforma& plataforma) {
  const ListaMarcados lista = reintegrosMarcados(almacen);
  // Capped at the table's row count, so a counter larger than the table never writes past its end.
  const int64_t r = std::min<int64_t>(almacen.contadorReducidas, almacen.apuestasFinales.filas());
  // Nothing to choose from (imported bets whose file carried no value): the
  // column keeps what the previous stage wrote.
  if (lista.cuenta == 0 || r <= 0) return;

  // Imported bets always use the random mode, whatever tipoReintegro says.
  const int modo = almacen.tipoPronostico == TIPO_PRONOSTICO_DESDE_ARCHIVO ? kReintegroAleatorio
                                                                            : almacen.tipoReintegro;
  switch (modo) {
    case kReintegroDirecto:
      escribirColumna7(almacen, r, lista.valores[0]);
      break;
    case kReintegroSecuencial:
      for (int64_t b = 1; b <= r; ++b)
        almacen.apuestasFinales(b, 7) = lista.valores[static_cast<size_t>((b - 1) % lista.cuenta)];
      break;
    case kReintegroAleatorio:
      asignarAleatorios(almacen, plataforma, lista, r);
      break;
    default:
      break;  // no assignment type chosen
  }
}

// ---- The calculation ----

bool EventosCalculo::reducir(Almacen& almacen, Plataforma& plataforma) {
  (void)plataforma;
  // Keeps the whole conditioned set and asks for no save.
  CopiarCondicionadasAFinales(almacen, almacen.contadorCondicionadas,
                              almacen.tipoPronostico == TIPO_PRONOSTICO_DESDE_ARCHIVO);
  return false;
}

int64_t AplicarFiltrosActivos(Almacen& almacen, Plataforma& plataforma, EventosCalculo& eventos) {
  // Every row is reset before any row runs, so no count survives from an earlier calculation;
  // inactive rows get SIN_CUENTA.
  for (int fila = 0; fila < NUM_FILTROS; ++fila)
    almacen.eliminadasPorFiltro[fila] = almacen.filtroActivo[fila] ? 0 : SIN_CUENTA;
  for (int fila = 0; fila < NUM_FILTROS; ++fila) {
    if (!almacen.filtroActivo[fila]) continue;
    eventos.filtroEmpezado(fila);
    // The value the row returns is taken as its count of removed bets.
    almacen.eliminadasPorFiltro[fila] = AplicarFiltroFila(fila, almacen, plataforma);
  }
  return TotalEliminadas(almacen);
}

int64_t EmpaquetarCondicionadas(Almacen& almacen, bool importadas) {
  const int64_t n = almacen.numApuestas;
  int64_t m = 0;
  // Survivors are counted from the per-bet flags, not from the filter counts.
  for (int64_t b = 1; b <= n; ++b) m += almacen.apuestaEliminada[b] == 0;

  TablaApuestas& destino = almacen.apuestasCondicionadas;
  prepararTabla(destino, importadas ? n : m);
  destino.redimensionar(importadas ? n : m);
  // Generated bets copy only the six number columns.
  const int columnas = importadas ? 7 : 6;
  uint8_t* escribir = destino.fila(1);
  const uint8_t* leer = almacen.apuestas.fila(1);
  const uint8_t* eliminada = almacen.apuestaEliminada.data();
  // Rows lie one after another COLUMNAS_APUESTA bytes apart, starting at row 1, so plain pointer
  // steps walk the table.
  for (int64_t b = 1; b <= n; ++b, leer += COLUMNAS_APUESTA) {
    if (eliminada[b]) continue;
    for (int c = 0; c < columnas; ++c) escribir[c] = leer[c];
    escribir += COLUMNAS_APUESTA;
  }
  return m;
}

void CopiarCondicionadasAFinales(Almacen& almacen, int64_t m, bool importadas) {
  almacen.contadorReducidas = m;
  TablaApuestas& finales = almacen.apuestasFinales;
  prepararTabla(finales, m);
  finales.redimensionar(m);
  const uint8_t* numeros = almacen.numerosSeleccionados.data();
  const uint8_t* leer = almacen.apuestasCondicionadas.fila(1);
  uint8_t* escribir = finales.fila(1);
  for (int64_t b = 1; b <= m; ++b, leer += COLUMNAS_APUESTA, escribir += COLUMNAS_APUESTA) {
    // Turns positions back into real numbers: with the selection {3, 7, ...}, position 2 becomes
    // 7.
    for (int c = 0; c < 6; ++c) escribir[c] = numeros[leer[c]];
    if (importadas) escribir[6] = leer[6];
  }
}

bool ReduccionPedida(const Almacen& almacen) {
  // For example, with the reduction row on but activarNumeroApuestas 0, tipoReduccion 0 and 100 %,
  // no reduction is asked for and the conditioned bets are copied as they are.
  return almacen.filtroActivo[FILA_REDUCCION] &&
         (almacen.activarNumeroApuestas == 1 || almacen.tipoReduccion > 0 ||
          almacen.porcentajeReduccion != 100);
}

ResultadoCalculo CondicionarApuestas(Almacen& almacen, Plataforma& plataforma,
                                     EventosCalculo& eventos) {
  const int n = ContarNumerosMarcados(almacen);
  // Set before anything else, because CargarNumerosSeleccionados and the later steps size their
  // tables from this count.
  almacen.numNumerosSeleccionados = static_cast<int16_t>(n);
  if (n < 6) {
    plataforma.mostrarMensaje(QStringLiteral("AVISO: DEBE SELECCIONAR MINIMO 6 NUMEROS"),
                              Icono::Exclamacion);
    return ResultadoCalculo::Rechazado;
  }
  if (juegoConReintegro(almacen) && !ValidarReintegros(almacen, plataforma))
    return ResultadoCalculo::Rechazado;
  // The question is asked only when that filter is active. Answering no rejects the calculation
  // before any state is changed.
  if (almacen.filtroActivo[FILA_SORTEOSANTERIORES] &&
      !plataforma.preguntarSiNo(QStringLiteral(
          "Está activado el filtro 'SORTEOS ANTERIORES'. Este filtro puede retardar "
          "considerablemente el proceso de cálculo en caso de tratar muchas apuestas en muchos "
          "sorteos. Se puede consultar una tabla de tiempos aproximados en la información de la "
          "condición. ¿ Desea continuar ?")))
    return ResultadoCalculo::Rechazado;
  // Done before the bets are built, so the EURODREAMS-only exclusions never run.
  DesactivarFiltrosNoPermitidos(almacen);

  almacen.enProceso = true;
  almacen.baseGuardada = false;
  almacen.contadorReducidas = 0;
  // Records which game produced the final bets.
  almacen.juegoApuestasFinales = almacen.tipoJuego;
  const bool importadas = almacen.tipoPronostico == TIPO_PRONOSTICO_DESDE_ARCHIVO;
  try {
    almacen.marcasActuales.assign(static_cast<size_t>(n) + 1, 0);
    CargarNumerosSeleccionados(almacen);

    // This check comes before calculoBloqueado, so only enProceso needs undoing here.
    if (importadas && almacen.ficheroImportado.trimmed().isEmpty()) {
      mostrarError(plataforma, QStringLiteral("ERROR: NO HAY NINGUN FICHERO ASCII CARGADO"));
      almacen.enProceso = false;
      return ResultadoCalculo::Error;
    }

    eventos.calculoBloqueado();
    if (importadas)
      prepararImportadas(almacen);
    else
      prepararGeneradas(almacen, plataforma);
    // One flag per bet, indexed from 1; all 0 means no bet has been removed yet.
    almacen.apuestaEliminada.assign(static_cast<size_t>(almacen.numApuestas) + 1, 0);

    const int64_t eliminadas = AplicarFiltrosActivos(almacen, plataforma, eventos);
    // Generated bets that lost nothing are flagged; imported bets never are.
    almacen.sinEliminadas = !importadas && eliminadas == 0;
    // The conditioned count comes from the filter totals; the value EmpaquetarCondicionadas
    // returns is not used.
    const int64_t m = almacen.numApuestas - eliminadas;
    almacen.contadorCondicionadas = m;
    // The window is unlocked before any message that follows, so the player can act on it.
    eventos.calculoDesbloqueado();

    if (m == 0) {
      mostrarError(plataforma, QStringLiteral("ERROR: Se han generado 0 apuestas después de "
                                              "condicionar, cambie las condiciones"));
      almacen.enProceso = false;
      return ResultadoCalculo::Error;
    }
    EmpaquetarCondicionadas(almacen, importadas);

    bool guardar = false;
    if (ReduccionPedida(almacen)) {
      // An exact count above the conditioned set is refused here, before any reduction runs.
      if (almacen.apuestasExactas == 1 && almacen.numApuestasReduccion > m) {
        mostrarError(plataforma,
                     QStringLiteral("ERROR: Ha elegido reducir con la opción 'Número Exacto de "
                                    "Apuestas' y dicho número supera el sistema final "
                                    "condicionado, cambie el número de apuestas pedidas al "
                                    "reducir"));
        almacen.enProceso = false;
        return ResultadoCalculo::Error;
      }
      // Saving is deferred until after column 7 is written, so the saved bets carry their
      // reintegros.
      guardar = eventos.reducir(almacen, plataforma);
    } else {
      CopiarCondicionadasAFinales(almacen, m, importadas);
    }

    // Runs after both the reduction path and the copy path.
    if (juegoConReintegro(almacen)) AsignarReintegros(almacen, plataforma);
    if (guardar) eventos.guardarCombinacion();
    almacen.enProceso = false;
    return ResultadoCalculo::Completo;
  } catch (const std::exception& e) {
    almacen.contadorCondicionadas = 0;
    almacen.enProceso = false;
    eventos.calculoDesbloqueado();
    mostrarError(plataforma, QStringLiteral("ERROR: ") + descripcionError(e));
    return ResultadoCalculo::Error;
  }
}

}  // namespace vx
