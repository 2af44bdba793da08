#pragma once
// The program-wide store: the state every subsystem shares. One instance is
// owned by the application and passed by reference.
//
// Index convention: every array is indexed as its meaning is numbered, so
// 1-based ranges keep an unused element 0 (numbers 1..49 -> 50 elements), and
// hit counts 0..6 are 7 elements. Bet arrays are TablaApuestas (1-based rows
// and columns).

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/dialogos.h"
#include "core/tabla_apuestas.h"

namespace vx {

inline const QString VERSION_PROGRAMA = QStringLiteral("11.2");

inline constexpr int32_t TOTAL_COMBINACIONES = 13983816;
inline constexpr int32_t UMBRAL_AVISO_APUESTAS = 3000000;
inline constexpr int MAX_GRUPOS = 360;
inline constexpr int GRUPOS_POR_BLOQUE = 3;
inline constexpr int SUBGRUPOS_POR_GRUPO = 6;
inline constexpr int MAX_GRUPOS_RELACIONADOS = 60;
inline constexpr int MAX_GRUPOS_SORTEOSANTERIORES = 20;
inline constexpr int MAX_GRUPOS_VALORACIONES = 10;
inline constexpr int INTERVALOS_VALORACIONES = 4;
inline constexpr int INTERVALOS_SUMAS = 10;
inline constexpr int INTERVALOS_SUMASPORTRIOS = 5;
inline constexpr int PASO_REFRESCO_FILTROS = 4000;
inline constexpr int MAX_NUMERO = 49;
inline constexpr int MAX_NUMERO_EURODREAMS = 40;
inline constexpr uint8_t POSICION_VACIA = 99;
inline constexpr int APUESTAS_BOLETO_PRIMITIVA = 8;
inline constexpr int APUESTAS_BOLETO_EURODREAMS = 6;

// Rows of the filter list, in list order.
enum FilaFiltro : int {
  FILA_ALTOSBAJOS = 0,
  FILA_DECENAS = 1,
  FILA_DISTANCIAS = 2,
  FILA_GRUPOS = 3,
  FILA_GRUPOSRELACIONADOS = 4,
  FILA_HOMOLOGOS = 5,
  FILA_PARESIMPARES = 6,
  FILA_SEGUIDOS = 7,
  FILA_SUMAS = 8,
  FILA_TERMINACIONES = 9,
  FILA_POSICIONES = 10,
  FILA_EXTERIORESINTERIORES = 11,
  FILA_SUPERIORESINFERIORES = 12,
  FILA_COLINDANTES = 13,
  FILA_SORTEOSANTERIORES = 14,
  FILA_SUMASPORTRIOS = 15,
  FILA_VALORACIONES = 16,
  FILA_COEFICIENTERENTABILIDAD = 17,
  FILA_GRUPOSENTRELIMITES = 18,
  FILA_REDUCCION = 19,
};
inline constexpr int NUM_FILTROS = 19;
inline constexpr int NUM_FILAS_LISTA = 20;

using Banderas06 = std::array<uint8_t, 7>;            // hit counts 0..6
template <class T, int N>
using Desde1 = std::array<T, N + 1>;                   // index 1..N
template <class T, int FILAS, int COLUMNAS>
using Matriz1 = std::array<std::array<T, COLUMNAS>, FILAS + 1>;  // row 1..FILAS

// Count of bets removed by a row in the last calculation: "-" when not run.
inline constexpr int64_t SIN_CUENTA = -1;

struct Almacen {
  // ---- Game and selection ----
  QString tipoJuego;          // "PRIMITIVA", "BONOLOTO", "EURODREAMS"
  int16_t maxNumeroJuego = 0; // 49 or 40
  std::vector<uint8_t> numerosSeleccionados;  // index 1..N, ascending
  int16_t numNumerosSeleccionados = 0;

  // ---- Bets, in pipeline order ----
  TablaApuestas apuestas;             // index form
  int32_t numApuestas = 0;
  std::vector<uint8_t> apuestaEliminada;  // index 1..numApuestas
  TablaApuestas apuestasCondicionadas;    // index form
  bool sinEliminadas = false;
  std::vector<uint8_t> marcasActuales;    // index 1..N
  TablaApuestas apuestasFinales;          // real numbers, column 7 reintegro/sueño
  QString juegoApuestasFinales;           // the game they were made or imported for
  TablaApuestas apuestasImportadas;       // real numbers
  int32_t numApuestasImportadas = 0;
  TablaApuestas apuestasGuardar;          // handed to the bet-file writer

  // ---- Reduction engine state (not reset by InicializarFiltros) ----
  int32_t numApuestasCondicionadas = 0;
  std::vector<uint8_t> marcasCondicionadas;
  std::vector<int32_t> ordenApuestas;
  std::vector<int32_t> contadoresIniciales;
  std::vector<int32_t> contadoresCobertura;
  std::vector<double> clavesCondicionadas;
  int32_t claveMinima = 0;
  double claveMaxima = 0;

  // ---- Reduction settings (row 19) ----
  int16_t tipoReduccion = 0;         // 0 none, 1..4 = "al 5".."al 2"
  int16_t porcentajeReduccion = 0;
  int32_t numApuestasReduccion = 0;
  int16_t activarNumeroApuestas = 0;
  int16_t activarCiclos = 0;
  int16_t reduccionAleatoria = 0;
  int16_t apuestasExactas = 0;

  // ---- Winning draw ----
  Desde1<uint8_t, 6> combinacionGanadora{};
  uint8_t complementarioGanador = 0;

  // ---- Row 0, ALTOSBAJOS ----
  Banderas06 aciertos0124{};
  Banderas06 aciertos2549{};
  // ---- Row 1, DECENAS ----
  Banderas06 aciertos0109{}, aciertos1019{}, aciertos2029{}, aciertos3039{}, aciertos4049{};
  Desde1<uint8_t, 10> figurasDecenas{};
  // ---- Row 2, DISTANCIAS ----
  int16_t distancia12Minima = 0, distancia23Minima = 0, distancia34Minima = 0,
          distancia45Minima = 0, distancia56Minima = 0, distancia16Minima = 0;
  int16_t distancia12Maxima = 0, distancia23Maxima = 0, distancia34Maxima = 0,
          distancia45Maxima = 0, distancia56Maxima = 0, distancia16Maxima = 0;
  // ---- Row 3, GRUPOS ----
  int16_t bloqueGRUPOS = 0;
  Matriz1<uint8_t, MAX_GRUPOS, MAX_NUMERO + 1> numerosGRUPOS{};  // (group, number 1..49)
  Matriz1<uint8_t, MAX_GRUPOS, 7> aciertosGRUPOS{};              // (group, count 0..6)
  Matriz1<uint8_t, MAX_GRUPOS, 7> posicionesGRUPOS{};            // (group, position 1..6)
  // ---- Row 4, GRUPOSRELACIONADOS ----
  int16_t grupoGRURELACIONADOS = 0;
  Matriz1<uint8_t, MAX_GRUPOS, MAX_NUMERO + 1> subgruposGRURELACIONADOS{};
  Matriz1<uint8_t, MAX_GRUPOS, 7> condicionesGRURELACIONADOS{};
  // ---- Row 5, HOMOLOGOS ----
  Banderas06 homologosAcertados{};
  // ---- Row 6, PARESIMPARES ----
  Banderas06 paresActivos{};
  // ---- Row 7, SEGUIDOS ----
  Banderas06 numerosSeguidos{};
  Desde1<uint8_t, 11> figurasSeguidos{};
  // ---- Row 8, SUMAS ----
  Desde1<int16_t, INTERVALOS_SUMAS> sumaMinima{}, sumaMaxima{};
  // ---- Row 9, TERMINACIONES ----
  std::array<Banderas06, 10> terminadosEn{};  // (last digit 0..9, count 0..6)
  uint8_t sumaTerminacionesMinimo = 0, sumaTerminacionesMaximo = 0;
  Desde1<uint8_t, 10> figurasTerminaciones{};
  // ---- Row 10, POSICIONES ----
  Matriz1<uint8_t, 6, MAX_NUMERO + 1> numerosPOSICIONES{};  // (position, number)
  // ---- Rows 11..13 ----
  Banderas06 exterioresInterioresActivos{};
  Banderas06 superioresInferioresActivos{};
  Banderas06 colindantesAcertados{};
  // ---- Row 14, SORTEOSANTERIORES ----
  int16_t grupoSORTEOSANTERIORES = 0;
  Desde1<int32_t, MAX_GRUPOS_SORTEOSANTERIORES> aciertosMinimoSORTEOS{}, aciertosMaximoSORTEOS{};
  Desde1<int16_t, MAX_GRUPOS_SORTEOSANTERIORES> sorteoDesdeAnio{}, sorteoHastaAnio{};
  Desde1<int16_t, MAX_GRUPOS_SORTEOSANTERIORES> sorteoDesdeNumero{}, sorteoHastaNumero{};
  Desde1<int16_t, MAX_GRUPOS_SORTEOSANTERIORES> sorteoDIAS{};
  Matriz1<uint8_t, MAX_GRUPOS_SORTEOSANTERIORES, 7> aciertosSORTEOSANTERIORES{};
  // ---- Row 15, SUMASPORTRIOS ----
  Desde1<int16_t, INTERVALOS_SUMASPORTRIOS> sumaMinimaT1{}, sumaMaximaT1{}, sumaMinimaT2{},
      sumaMaximaT2{};
  // ---- Row 16, VALORACIONES ----
  int16_t grupoVALORACIONES = 0;
  Matriz1<int16_t, MAX_GRUPOS_VALORACIONES, INTERVALOS_VALORACIONES + 1> valoracionMinima{},
      valoracionMaxima{};
  Matriz1<int16_t, MAX_GRUPOS_VALORACIONES, MAX_NUMERO + 1> valoracionNumero{};
  // ---- Row 17, COEFICIENTERENTABILIDAD ----
  std::array<uint8_t, 101> rangosCR{};  // 0..100, value c/10
  Desde1<double, MAX_NUMERO> porcentajesApostados{};
  Desde1<double, MAX_NUMERO> porcentajesReales{};
  // ---- Row 18, GRUPOSENTRELIMITES ----
  int16_t bloqueGRUPOSENTRELIMITES = 0;
  Matriz1<uint8_t, MAX_GRUPOS, MAX_NUMERO + 1> numerosGRUPOSENTRELIMITES{};
  Matriz1<uint8_t, MAX_GRUPOS, 7> aciertosGRUPOSENTRELIMITES{};
  int32_t aciertosMinimoGRUPOSENTRELIMITES = 0, aciertosMaximoGRUPOSENTRELIMITES = 0;

  // ---- Draw history of SORTEOSANTERIORES: draw 0..n, draw 0 unused ----
  std::vector<std::array<uint8_t, 9>> historicoNumeros;  // [draw][list position 1..8]
  std::vector<int16_t> historicoAnio;
  std::vector<int16_t> historicoSorteo;
  std::vector<uint8_t> historicoDia;  // L=1 .. D=7, other 0
  QString juegoHistorico;             // the game the draws were downloaded for

  // ---- Other shared state ----
  std::array<uint8_t, 50> aciertosMarcados{};  // 0..49
  bool baseGuardada = false;
  QString rutaFichero;
  TDialogoFichero dialogoFichero;
  int32_t resultadoDialogo = 0;

  // ---- What the main window's controls show, kept here as values ----
  bool enProceso = false;
  Desde1<uint8_t, MAX_NUMERO> numeroMarcado{};  // the marked labels of the grid
  std::array<uint8_t, 10> reintegroMarcado{};   // reintegros 0..9 (sueños 1..5)
  int16_t tipoReintegro = 0;                     // reintegro-type selector
  int16_t tipoPronostico = 0;  // 0 manual, 1 aleatorio, 2 desde archivo
  QString ficheroImportado;    // the imported bet file's path
  QString nombreBase;          // file name of the Base in the title; empty: none yet
  // The Base file as last read whole (an open without errors that found a
  // Base) or written; empty for a new Base. A save replaces this file without
  // a question while it still holds those bytes: it is the player's own.
  FicheroEnUso baseEnUso;
  std::array<bool, NUM_FILAS_LISTA> filtroActivo{};          // "Sí" / "No"
  std::array<int64_t, NUM_FILAS_LISTA> eliminadasPorFiltro{};  // SIN_CUENTA = "-"
  int16_t contadorNumeros = 0;  // "<n> Números" beside the counters
  int64_t contadorIniciales = 0;
  int64_t contadorCondicionadas = 0;
  int64_t contadorReducidas = 0;

  Almacen();

  void InicializarReduccion();
  // Resets every filter family and the reduction settings, erases the draw
  // history. `anioActual` is the year the SORTEOSANTERIORES ranges start at.
  void InicializarFiltros(int anioActual);
  void InicializarFiltros();  // with the current year
};

// The draws of the previous-draws history that belong to the game in force;
// 0 when none were downloaded or they are another game's, which a change of
// game leaves stored but never lets be shown or used as this game's.
int32_t SorteosHistorico(const Almacen& almacen);

// The final bets of the last calculation or import that may be saved,
// scrutinised, analysed or measured: the reduced counter's, or 0 when they
// were made for another game than the one in force.
int64_t ApuestasFinalesDelJuego(const Almacen& almacen);

// 0..2 for the three games, -1 for any other text.
int IndiceJuego(const QString& tipoJuego);

// Makes game `indice` (0 PRIMITIVA, 1 BONOLOTO, 2 EURODREAMS) the one in
// force; any other index changes nothing. A winning combination is a draw of
// the game it was given for, so a real change forgets it.
void CambiarJuego(Almacen& almacen, int indice);

// The default percentage of played bets containing each number 1..49.
extern const Desde1<double, MAX_NUMERO> PORCENTAJES_APOSTADOS_DEFECTO;

// Bets printed on one paper ticket: 6 for EURODREAMS, 8 for the other games.
int ApuestasPorBoleto(const QString& tipoJuego);

// "VELTRAMIX 11.2", followed by " - Fichero : <name>" once a Base has a name.
QString TituloPrincipal(const Almacen& almacen);

}  // namespace vx
