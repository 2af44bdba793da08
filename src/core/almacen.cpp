/*
 * Builds the shared store, resets its filter and reduction settings, and ties stored draws and
 * bets to the game in force. InicializarFiltros calls InicializarReduccion first, puts every
 * filter family back to its starting values and empties the draw history. After that,
 * SorteosHistorico reports 0 until draws are stored again. Games are matched against the three
 * names in kJuegos. Their order fixes the indices that IndiceJuego returns and CambiarJuego
 * accepts.
 */
#include "core/almacen.h"

#include <QDate>

namespace vx {

// Element 0 fills the unused slot so that number n reads index n.
const Desde1<double, MAX_NUMERO> PORCENTAJES_APOSTADOS_DEFECTO = {
    0.0,
    12.6,  11.87, 14.59, 12.66, 13.96, 12.27, 15.73,  //  1..7
    12.9,  13.25, 11.89, 13.41, 13.36, 14.56, 12.46,  //  8..14
    13.59, 11.15, 12.36, 12.12, 11.84, 10.6,  12.58,  // 15..21
    12.59, 14.28, 12.76, 14.1,  12.15, 12.67, 11.87,  // 22..28
    11.71, 10.63, 11.9,  12.02, 12.98, 11.65, 11.29,  // 29..35
    12.25, 10.81, 11.04, 11.06, 9.92,  11.07, 11.53,  // 36..42
    11.0,  11.34, 11.93, 10.44, 12.51, 11.71, 11.05,  // 43..49
};

// Every list row starts as SIN_CUENTA, so the list shows "-" until a calculation runs.
Almacen::Almacen() { eliminadasPorFiltro.fill(SIN_CUENTA); }

void Almacen::InicializarReduccion() {
  tipoReduccion = 0;
  porcentajeReduccion = 100;
  numApuestasReduccion = 1;
  activarNumeroApuestas = 0;
  activarCiclos = 1;
  reduccionAleatoria = 0;
  apuestasExactas = 0;
}

// The overload taking a year lets a caller fix the starting year of the SORTEOSANTERIORES ranges.
void Almacen::InicializarFiltros() { InicializarFiltros(QDate::currentDate().year()); }

void Almacen::InicializarFiltros(int anioActual) {
  InicializarReduccion();

  aciertos0124.fill(0);
  aciertos2549.fill(0);
  for (auto* d : {&aciertos0109, &aciertos1019, &aciertos2029, &aciertos3039, &aciertos4049})
    d->fill(0);
  figurasDecenas.fill(0);

  for (auto* d : {&distancia12Minima, &distancia23Minima, &distancia34Minima, &distancia45Minima,
                  &distancia56Minima, &distancia16Minima, &distancia12Maxima, &distancia23Maxima,
                  &distancia34Maxima, &distancia45Maxima, &distancia56Maxima, &distancia16Maxima})
    *d = 0;

  for (auto& t : terminadosEn) t.fill(0);
  figurasTerminaciones.fill(0);
  sumaTerminacionesMinimo = 2;
  sumaTerminacionesMaximo = 53;

  sumaMinima.fill(0);
  sumaMaxima.fill(0);

  paresActivos.fill(0);
  numerosSeguidos.fill(0);
  figurasSeguidos.fill(0);

  bloqueGRUPOS = 1;
  for (int g = 1; g <= MAX_GRUPOS; ++g) {
    aciertosGRUPOS[g].fill(0);
    posicionesGRUPOS[g].fill(1);
    posicionesGRUPOS[g][0] = 0;  // positions are 1..6
    numerosGRUPOS[g].fill(0);
  }

  grupoGRURELACIONADOS = 1;
  for (int f = 1; f <= MAX_GRUPOS; ++f) {
    subgruposGRURELACIONADOS[f].fill(0);
    condicionesGRURELACIONADOS[f].fill(0);
  }

  homologosAcertados.fill(0);
  for (auto& p : numerosPOSICIONES) p.fill(0);
  exterioresInterioresActivos.fill(0);
  superioresInferioresActivos.fill(0);
  colindantesAcertados.fill(0);

  // Clearing juegoHistorico along with the vectors also makes SorteosHistorico return 0.
  historicoNumeros.clear();
  historicoAnio.clear();
  historicoSorteo.clear();
  historicoDia.clear();
  juegoHistorico.clear();
  grupoSORTEOSANTERIORES = 1;
  for (int g = 1; g <= MAX_GRUPOS_SORTEOSANTERIORES; ++g) {
    aciertosMinimoSORTEOS[g] = 0;
    aciertosMaximoSORTEOS[g] = 0;
    aciertosSORTEOSANTERIORES[g].fill(0);
    // Each range starts and ends in the given year at draw number 1.
    sorteoDesdeAnio[g] = static_cast<int16_t>(anioActual);
    sorteoHastaAnio[g] = static_cast<int16_t>(anioActual);
    sorteoDesdeNumero[g] = 1;
    sorteoHastaNumero[g] = 1;
    sorteoDIAS[g] = 0;
  }

  sumaMinimaT1.fill(0);
  sumaMaximaT1.fill(0);
  sumaMinimaT2.fill(0);
  sumaMaximaT2.fill(0);

  grupoVALORACIONES = 1;
  for (int g = 1; g <= MAX_GRUPOS_VALORACIONES; ++g) {
    valoracionMinima[g].fill(0);
    valoracionMaxima[g].fill(0);
    valoracionNumero[g].fill(0);
  }

  rangosCR.fill(0);
  porcentajesApostados = PORCENTAJES_APOSTADOS_DEFECTO;
  // Every number gets the same real percentage; element 0 goes back to 0.0 like the unused slot of
  // the defaults.
  porcentajesReales.fill(12.25);
  porcentajesReales[0] = 0.0;

  bloqueGRUPOSENTRELIMITES = 1;
  for (int g = 1; g <= MAX_GRUPOS; ++g) {
    aciertosGRUPOSENTRELIMITES[g].fill(0);
    numerosGRUPOSENTRELIMITES[g].fill(0);
  }
  aciertosMinimoGRUPOSENTRELIMITES = 0;
  aciertosMaximoGRUPOSENTRELIMITES = 360;
}

namespace {

// Index 0 PRIMITIVA, 1 BONOLOTO, 2 EURODREAMS; IndiceJuego and CambiarJuego both rely on this
// order.
const QString kJuegos[] = {QStringLiteral("PRIMITIVA"), QStringLiteral("BONOLOTO"),
                           QStringLiteral("EURODREAMS")};

}  // namespace

int32_t SorteosHistorico(const Almacen& almacen) {
  if (almacen.historicoSorteo.empty() || almacen.juegoHistorico != almacen.tipoJuego) return 0;
  // Element 0 is unused, so 3 stored draws means vectors of size 4 and a result of 3.
  return static_cast<int32_t>(almacen.historicoSorteo.size()) - 1;
}

int64_t ApuestasFinalesDelJuego(const Almacen& almacen) {
  // The reduced counter counts only when the final bets were made for the game in force.
  return almacen.juegoApuestasFinales == almacen.tipoJuego ? almacen.contadorReducidas : 0;
}

int IndiceJuego(const QString& tipoJuego) {
  // An exact, case-sensitive comparison; an empty or unknown text gives -1.
  for (int i = 0; i < 3; ++i)
    if (tipoJuego == kJuegos[i]) return i;
  return -1;
}

void CambiarJuego(Almacen& almacen, int indice) {
  if (indice < 0 || indice > 2) return;
  // The winning draw is cleared only on a real change; choosing the same game again keeps it.
  if (almacen.tipoJuego != kJuegos[indice]) {
    almacen.combinacionGanadora.fill(0);
    almacen.complementarioGanador = 0;
  }
  almacen.tipoJuego = kJuegos[indice];
  // Only index 2 (EURODREAMS) uses the smaller range; the other two games use 49.
  almacen.maxNumeroJuego = indice == 2 ? MAX_NUMERO_EURODREAMS : MAX_NUMERO;
}

int ApuestasPorBoleto(const QString& tipoJuego) {
  // Any text other than EURODREAMS, including an unknown one, gets the PRIMITIVA count.
  return tipoJuego == QLatin1String("EURODREAMS") ? APUESTAS_BOLETO_EURODREAMS
                                                   : APUESTAS_BOLETO_PRIMITIVA;
}

QString TituloPrincipal(const Almacen& almacen) {
  QString titulo = QStringLiteral("VELTRAMIX ") + VERSION_PROGRAMA;
  // The file suffix appears only once nombreBase is non-empty.
  if (!almacen.nombreBase.isEmpty()) titulo += QStringLiteral(" - Fichero : ") + almacen.nombreBase;
  return titulo;
}

}  // namespace vx
