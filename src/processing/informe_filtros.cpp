/*
 * Builds the plain-text filter report from the store: a heading with the bet count, the marked
 * numbers drawn like the game's ticket, the imported base file if any, then one section per active
 * filter taken from SECCIONES by row. Each section is a free function writing through Texto, which
 * appends CRLF to every line. The helpers turn flag arrays into comma lists, bounds into "min-max"
 * and values into fixed-width cells of the 49-number grid. InformeFiltros passes the finished text
 * to InformeBlocNotas under the name "INFORME".
 */
#include "processing/informe_filtros.h"

#include <QStringList>
#include <array>
#include <functional>
#include <tuple>
#include <utility>

#include "core/almacen.h"
#include "core/formato.h"
#include "core/informe.h"
#include "core/texto_aciertos.h"
#include "filters/figuras.h"
#include "filters/geometria.h"
#include "filters/marco_regla.h"
#include "processing/informe_resumen.h"
#include "processing/reduccion.h"

namespace vx {
namespace {

// These are compared with tipoJuego; any other game gets no number block at all.
const QString kPRIMITIVA = QStringLiteral("PRIMITIVA");
const QString kBONOLOTO = QStringLiteral("BONOLOTO");
const QString kEURODREAMS = QStringLiteral("EURODREAMS");

// The report, line by line; every line ends in CRLF.
class Texto {
 public:
  // The empty default writes a blank line, which separates the sections.
  void linea(const QString& l = {}) {
    t_ += l;
    t_ += QLatin1String("\r\n");
  }
  const QString& texto() const { return t_; }

 private:
  QString t_;
};

// The indexes desde..hasta whose flag is 1, ascending, joined by ",".
QString listaValores(const uint8_t* banderas, int desde, int hasta) {
  // Only a flag equal to 1 counts: flags set at 3, 7 and 12 give "3,7,12", and no set flag gives
  // an empty text. The caller keeps desde..hasta inside the array.
  QStringList r;
  for (int i = desde; i <= hasta; ++i)
    if (banderas[i] == 1) r << QString::number(i);
  return r.join(QLatin1Char(','));
}

// The same list made of the names of the set indexes.
QString listaNombres(const uint8_t* banderas, int desde, int hasta,
                     const std::function<QString(int)>& nombre) {
  QStringList r;
  for (int i = desde; i <= hasta; ++i)
    if (banderas[i] == 1) r << nombre(i);
  return r.join(QLatin1Char(','));
}

// rango(5, 20) gives "5-20"; the bounds are printed as stored, without ordering them.
QString rango(int64_t minimo, int64_t maximo) {
  return QString::number(minimo) + QLatin1Char('-') + QString::number(maximo);
}

// Names of the decade and run figures (DECENAS 1..10, SEGUIDOS 1..11).
QString nombreFiguraSeguidos(int i) { return QString::fromLatin1(NombreFigura(static_cast<Figura>(i))); }
// Names of the last-digit figures (TERMINACIONES 1..10): no "6-0".
QString nombreFiguraTerminaciones(int i) {
  // Index i names figure i+1, so index 1 names figure 2 and the first figure of the enumeration
  // never appears here.
  return QString::fromLatin1(NombreFigura(static_cast<Figura>(i + 1)));
}
// "c-(6-c)", the split of six numbers between two kinds.
QString nombreReparto(int c) { return QString::number(c) + QLatin1Char('-') + QString::number(6 - c); }

// A fixed-width cell: a space and the value, padded with spaces to `ancho`.
// A value too long for the cell is written whole rather than cut.
QString celda(const QString& valor, int ancho) {
  // celda("7", 3) gives " 7 ", a space and "7" padded to two; celda("123", 3) gives " 123", one
  // character wider.
  return QLatin1Char(' ') + valor.leftJustified(ancho - 1, QLatin1Char(' '));
}

// The ten lines of the 49-number ticket: the first holds 10, 20, 30 and 40
// after a margin as wide as one cell, then rows 1..9.
void rejillaBoleto(Texto& t, int ancho, const std::function<QString(int)>& celdaNumero) {
  // Column 0 of every row starts as a blank margin of the cell width; the cells CeldaBoleto49
  // picks for the numbers fill the rest.
  std::array<std::array<QString, COLUMNAS_BOLETO_49>, FILAS_BOLETO_49> rejilla;
  for (auto& fila : rejilla) fila[0] = QString(ancho, QLatin1Char(' '));
  for (int x = 1; x <= MAX_NUMERO; ++x) {
    const CeldaBoleto c = CeldaBoleto49(x);
    rejilla[c.fila][c.columna] = celdaNumero(x);
  }
  // Each row is written as columns 0 to 4 joined without separators, so the cells' own padding
  // keeps the columns aligned.
  for (const auto& fila : rejilla) t.linea(fila[0] + fila[1] + fila[2] + fila[3] + fila[4]);
}

// " 07 " for a marked value, " -- " otherwise.
QString celdaDosDigitos(bool marcado, int valor) {
  return marcado ? QLatin1Char(' ') + FormatoDosDigitos(valor) + QLatin1Char(' ')
                 : QStringLiteral(" -- ");
}

QString textoTipoReintegro(int16_t tipo) {
  static const std::array<const char*, 3> textos = {"Al directo", "Secuenciales", "Aleatorios"};
  // Types 0..2 have names; any other value gives an empty text, which the heading then shows as
  // "()".
  return tipo >= 0 && tipo < 3 ? QString::fromLatin1(textos[static_cast<size_t>(tipo)]) : QString();
}

// Percentages the Spanish way, shortest exact form: 12.25 -> "12,25", 11 -> "11".
QString textoPorcentaje(double v) {
  return DecimalDocumento(v).replace(QLatin1Char('.'), QLatin1Char(','));
}

// ---- Heading and the number block ----

void cabecera(const Almacen& a, Texto& t) {
  t.linea(QStringLiteral("RESUMEN"));
  t.linea();
  t.linea(QStringLiteral("Programa           : VELTRAMIX ") + VERSION_PROGRAMA);
  t.linea(QStringLiteral("Tipo de Juego      : ") + a.tipoJuego);
  t.linea(QStringLiteral("Nombre combinación : ") + a.nombreBase);
  // After an import the final bets are the imported ones, even when a change
  // of marks has set the counter back to 0.
  const int64_t n = a.numApuestasImportadas > 0 || a.contadorReducidas > 0
                        ? a.contadorReducidas
                        : a.contadorCondicionadas;
  // With neither an import nor a reduced bet, the count is that of the conditioned bets;
  // FormatoMiles formats it.
  t.linea(QStringLiteral("Nº de Apuestas     : ") + FormatoMiles(n));
  t.linea();
  t.linea(QStringLiteral("COMBINACION BASE"));
  t.linea();
  t.linea(QStringLiteral("NUMEROS"));
}

void bloqueNumeros(const Almacen& a, Texto& t) {
  const QString tipoReintegro = textoTipoReintegro(a.tipoReintegro);
  // PRIMITIVA and BONOLOTO share the 49-number ticket with three-wide cells; only PRIMITIVA goes
  // on to the reintegro digits 0..9, printed as two rows of five.
  if (a.tipoJuego == kPRIMITIVA || a.tipoJuego == kBONOLOTO) {
    rejillaBoleto(t, 3, [&a](int x) {
      // An unmarked number shows " --", three wide like a marked one, so the grid columns stay
      // aligned.
      return a.numeroMarcado[x] ? celda(QString::number(x), 3) : QStringLiteral(" --");
    });
    if (a.tipoJuego == kBONOLOTO) return;
    t.linea();
    t.linea(QStringLiteral("REINTEGROS (") + tipoReintegro + QLatin1Char(')'));
    for (int desde : {0, 5}) {
      QString l;
      for (int r = desde; r < desde + 5; ++r) l += celdaDosDigitos(a.reintegroMarcado[r], r);
      t.linea(l);
    }
    t.linea();
  } else if (a.tipoJuego == kEURODREAMS) {
    std::array<QString, FILAS_BOLETO_EURODREAMS> filas;
    for (int x = 1; x <= MAX_NUMERO_EURODREAMS; ++x)
      filas[CeldaBoletoEurodreams(x).fila] += celdaDosDigitos(a.numeroMarcado[x], x);
    for (const QString& l : filas) t.linea(l);
    t.linea();
    // Eurodreams dreams run 1..5, so reintegroMarcado is read from index 1 here, unlike the
    // reintegros, which start at 0.
    t.linea(QStringLiteral("SUEÑOS (") + tipoReintegro + QLatin1Char(')'));
    QString l;
    for (int s = 1; s <= 5; ++s) l += celdaDosDigitos(a.reintegroMarcado[s], s);
    t.linea(l);
    t.linea();
  }
}

// ---- The filter sections, one per row ----

void seccionALTOSBAJOS(const Almacen& a, Texto& t) {
  t.linea(QStringLiteral("Números 01 al 24: ") + TextoAciertos(a.aciertos0124));
  t.linea(QStringLiteral("Números 25 al 49: ") + TextoAciertos(a.aciertos2549));
  t.linea();
}

void seccionDECENAS(const Almacen& a, Texto& t) {
  const std::array<std::pair<const char*, const Banderas06*>, 5> decenas = {{
      {"Decena del 01 al 09: ", &a.aciertos0109},
      {"Decena del 10 al 19: ", &a.aciertos1019},
      {"Decena del 20 al 29: ", &a.aciertos2029},
      {"Decena del 30 al 39: ", &a.aciertos3039},
      {"Decena del 40 al 49: ", &a.aciertos4049},
  }};
  for (const auto& [etiqueta, banderas] : decenas)
    t.linea(QString::fromLatin1(etiqueta) + TextoAciertos(*banderas));
  // Decade figures are read from indexes 1..10 of figurasDecenas.
  t.linea(QStringLiteral("Figuras jugadas: ") +
          listaNombres(a.figurasDecenas.data(), 1, 10, nombreFiguraSeguidos));
  t.linea();
}

void seccionDISTANCIAS(const Almacen& a, Texto& t) {
  const std::array<std::tuple<const char*, int16_t, int16_t>, 5> pares = {{
      {"1 y 2", a.distancia12Minima, a.distancia12Maxima},
      {"2 y 3", a.distancia23Minima, a.distancia23Maxima},
      {"3 y 4", a.distancia34Minima, a.distancia34Maxima},
      {"4 y 5", a.distancia45Minima, a.distancia45Maxima},
      {"5 y 6", a.distancia56Minima, a.distancia56Maxima},
  }};
  for (const auto& [numeros, minimo, maximo] : pares)
    t.linea(QStringLiteral("Distancia entre números ") + QString::fromLatin1(numeros) +
            QStringLiteral("(Mín-Máx): ") + rango(minimo, maximo));
  t.linea(QStringLiteral("Distancia general números del 1 al 6(Mín-Máx): ") +
          rango(a.distancia16Minima, a.distancia16Maxima));
  t.linea();
}

void seccionGRUPOS(const Almacen& a, Texto& t) {
  for (int g = 1; g <= MAX_GRUPOS; ++g) {
    // A group appears only when one of its hit counts 0..6 is flagged; numbers set in a group
    // without any flagged count are not printed.
    if (!AlgunaBandera(a.aciertosGRUPOS[g], 0, 6)) continue;
    t.linea(QStringLiteral("Grupo ") + QString::number(g));
    t.linea(QStringLiteral("Números en el grupo: ") +
            listaValores(a.numerosGRUPOS[g].data(), 1, MAX_NUMERO));
    t.linea(QStringLiteral("Aciertos en el grupo: ") + TextoAciertos(a.aciertosGRUPOS[g]));
    t.linea(QStringLiteral("Posiciones en el grupo: ") +
            TextoAciertos(a.posicionesGRUPOS[g], 1));
    t.linea();
  }
}

void seccionGRUPOSRELACIONADOS(const Almacen& a, Texto& t) {
  bool alguno = false;
  for (int g = 1; g <= MAX_GRUPOS_RELACIONADOS; ++g) {
    // Related group g owns the consecutive subgroup rows (g-1)*S+1..g*S, S being
    // SUBGRUPOS_POR_GRUPO; were S 3, group 2 would cover rows 4..6.
    const int primera = SUBGRUPOS_POR_GRUPO * (g - 1) + 1;
    const int ultima = primera + SUBGRUPOS_POR_GRUPO - 1;
    bool enUso = false;
    // The group is printed when any of its rows holds a number among 1..MAX_NUMERO; the scan stops
    // at the first such row.
    for (int f = primera; f <= ultima && !enUso; ++f)
      enUso = AlgunaBandera(a.subgruposGRURELACIONADOS[f], 1, MAX_NUMERO);
    if (!enUso) continue;
    alguno = true;
    t.linea(QStringLiteral("GRUPO ") + QString::number(g));
    // Every subgroup that holds numbers, by its own row: a Base written
    // elsewhere may leave an empty subgroup before a full one.
    for (int f = primera; f <= ultima; ++f) {
      if (!AlgunaBandera(a.subgruposGRURELACIONADOS[f], 1, MAX_NUMERO)) continue;
      QString l = QStringLiteral("Números en Subgrupo ") + QString::number(f) + QStringLiteral(": ");
      for (int x = 1; x <= MAX_NUMERO; ++x)
        if (a.subgruposGRURELACIONADOS[f][x] == 1) l += QString::number(x) + QLatin1Char(' ');
      t.linea(l);
    }
    // A condition line is written for every row of the group with a flagged hit count, whether or
    // not that row's subgroup holds numbers.
    for (int f = primera; f <= ultima; ++f)
      if (AlgunaBandera(a.condicionesGRURELACIONADOS[f], 0, 6))
        t.linea(QStringLiteral("Aciertos en algún Subgrupo: ") +
                TextoAciertos(a.condicionesGRURELACIONADOS[f]));
  }
  // One blank line closes the whole section, not each group.
  if (alguno) t.linea();
}

void seccionHOMOLOGOS(const Almacen& a, Texto& t) {
  t.linea(QStringLiteral("Homólogos acertados: ") + TextoAciertos(a.homologosAcertados, 1));
}

void seccionPARESIMPARES(const Almacen& a, Texto& t) {
  t.linea(QStringLiteral("Números jugados (Pares-Impares): ") +
          listaNombres(a.paresActivos.data(), 0, 6, nombreReparto));
  t.linea();
}

void seccionSEGUIDOS(const Almacen& a, Texto& t) {
  t.linea(QStringLiteral("Números Seguidos: ") + TextoAciertos(a.numerosSeguidos, 1));
  t.linea(QStringLiteral("Figuras jugadas: ") +
          listaNombres(a.figurasSeguidos.data(), 1, 11, nombreFiguraSeguidos));
  t.linea();
}

// The intervals are 1-based: indexes 1..cuantos of both arrays are read and index 0 never is.
void lineasIntervalos(Texto& t, const int16_t* minimos, const int16_t* maximos, int cuantos) {
  for (int i = 1; i <= cuantos; ++i)
    t.linea(QStringLiteral("Intervalo ") + QString::number(i) + QStringLiteral("(Suma Mín-Máx): ") +
            rango(minimos[i], maximos[i]));
}

void seccionSUMAS(const Almacen& a, Texto& t) {
  lineasIntervalos(t, a.sumaMinima.data(), a.sumaMaxima.data(), INTERVALOS_SUMAS);
  t.linea();
}

void seccionTERMINACIONES(const Almacen& a, Texto& t) {
  for (int d = 0; d <= 9; ++d)
    t.linea(QStringLiteral("Terminados en ") + QString::number(d) + QStringLiteral(": ") +
            TextoAciertos(a.terminadosEn[static_cast<size_t>(d)]));
  t.linea(QStringLiteral("Figuras jugadas: ") +
          listaNombres(a.figurasTerminaciones.data(), 1, 10, nombreFiguraTerminaciones));
  t.linea(QStringLiteral("Suma de Terminaciones: ") +
          rango(a.sumaTerminacionesMinimo, a.sumaTerminacionesMaximo));
  t.linea();
}

void seccionPOSICIONES(const Almacen& a, Texto& t) {
  t.linea(QStringLiteral("Números seleccionados en cada bola:"));
  for (int p = 1; p <= 6; ++p) {
    // A ball with no selected number shows "-" instead of an empty list.
    const QString lista = listaValores(a.numerosPOSICIONES[p].data(), 1, MAX_NUMERO);
    t.linea(QStringLiteral("BOLA ") + QString::number(p) + QStringLiteral(": ") +
            (lista.isEmpty() ? QStringLiteral("-") : lista));
  }
  t.linea();
}

void seccionEXTERIORES(const Almacen& a, Texto& t) {
  t.linea(QStringLiteral("Números jugados (Exteriores-Interiores): ") +
          listaNombres(a.exterioresInterioresActivos.data(), 0, 6, nombreReparto));
  t.linea();
}

void seccionSUPERIORES(const Almacen& a, Texto& t) {
  t.linea(QStringLiteral("Números jugados (Superiores-Inferiores): ") +
          listaNombres(a.superioresInferioresActivos.data(), 0, 6, nombreReparto));
  t.linea();
}

void seccionCOLINDANTES(const Almacen& a, Texto& t) {
  t.linea(QStringLiteral("Colindantes acertados: ") + TextoAciertos(a.colindantesAcertados));
  t.linea();
}

// Day names as the settings window's day selector lists them.
QString nombreDia(int16_t dia) {
  static const std::array<const char*, 8> dias = {"Todos",   "Lunes",   "Martes", "Miércoles",
                                                  "Jueves",  "Viernes", "Sábado", "Domingo"};
  return dia >= 0 && dia < 8 ? QString::fromUtf8(dias[static_cast<size_t>(dia)]) : QString();
}

void seccionSORTEOSANTERIORES(const Almacen& a, Texto& t) {
  bool alguno = false;
  for (int g = 1; g <= MAX_GRUPOS_SORTEOSANTERIORES; ++g) {
    if (!AlgunaBandera(a.aciertosSORTEOSANTERIORES[g], 0, 6)) continue;
    alguno = true;
    t.linea(QStringLiteral("GRUPO ") + QString::number(g));
    // The placeholders are filled in order: from draw number and year, then to draw number and
    // year.
    t.linea(QStringLiteral("Desde el sorteo %1 de %2 hasta el sorteo %3 de %4")
                .arg(a.sorteoDesdeNumero[g])
                .arg(a.sorteoDesdeAnio[g])
                .arg(a.sorteoHastaNumero[g])
                .arg(a.sorteoHastaAnio[g]));
    t.linea(QStringLiteral("En los días : ") + nombreDia(a.sorteoDIAS[g]));
    t.linea(QStringLiteral("En Mínimo %1 Sorteos y Máximo %2 Sorteos")
                .arg(a.aciertosMinimoSORTEOS[g])
                .arg(a.aciertosMaximoSORTEOS[g]));
    t.linea(QStringLiteral("Se han de acertar : ") +
            TextoAciertos(a.aciertosSORTEOSANTERIORES[g]));
  }
  // As with related groups, a single blank line follows all the groups.
  if (alguno) t.linea();
}

void seccionSUMASPORTRIOS(const Almacen& a, Texto& t) {
  t.linea(QStringLiteral("Tres Primeros Números:"));
  lineasIntervalos(t, a.sumaMinimaT1.data(), a.sumaMaximaT1.data(), INTERVALOS_SUMASPORTRIOS);
  t.linea(QStringLiteral("Tres Ultimos Números:"));
  lineasIntervalos(t, a.sumaMinimaT2.data(), a.sumaMaximaT2.data(), INTERVALOS_SUMASPORTRIOS);
  t.linea();
}

void seccionVALORACIONES(const Almacen& a, Texto& t) {
  for (int g = 1; g <= MAX_GRUPOS_VALORACIONES; ++g) {
    bool enUso = false;
    for (int k = 1; k <= INTERVALOS_VALORACIONES; ++k)
      enUso = enUso || a.valoracionMinima[g][k] != 0 || a.valoracionMaxima[g][k] != 0;
    if (!enUso) continue;
    t.linea(QStringLiteral("Grupo ") + QString::number(g));
    for (int k = 1; k <= INTERVALOS_VALORACIONES; ++k)
      t.linea(QStringLiteral("Intervalo ") + QString::number(k) + QStringLiteral("(Mín-Máx): ") +
              rango(a.valoracionMinima[g][k], a.valoracionMaxima[g][k]));
    t.linea(QStringLiteral("Valoraciones:"));
    // Four-wide cells; a number valued 0 shows " ---", the width of the cell.
    rejillaBoleto(t, 4, [&a, g](int x) {
      const int16_t v = a.valoracionNumero[g][x];
      return v == 0 ? QStringLiteral(" ---") : celda(QString::number(v), 4);
    });
    t.linea();
  }
}

void seccionCOEFICIENTERENTABILIDAD(const Almacen& a, Texto& t) {
  // A number nobody plays has no percentage to show, in either grid.
  const auto rejillaPorcentajes = [&a, &t](const Desde1<double, MAX_NUMERO>& valores) {
    // Both grids are blanked by porcentajesApostados, so a number with a zero bet percentage shows
    // " -----" in the real grid as well, whatever its real value.
    rejillaBoleto(t, 6, [&a, &valores](int x) {
      return a.porcentajesApostados[x] == 0 ? QStringLiteral(" -----")
                                            : celda(textoPorcentaje(valores[x]), 6);
    });
  };
  t.linea(QStringLiteral("Porcentajes Probabilidad Apostada:"));
  rejillaPorcentajes(a.porcentajesApostados);
  t.linea();
  t.linea(QStringLiteral("Porcentajes Probabilidad Real:"));
  rejillaPorcentajes(a.porcentajesReales);
  t.linea();
  // Every accepted coefficient, 10,0 (element 100) included: the rule accepts
  // it like any other.
  QStringList valores;
  // Element c stands for the coefficient c/10, written with one decimal by FormatoDecimal; element
  // 25 stands for 2.5.
  for (int c = 0; c < static_cast<int>(a.rangosCR.size()); ++c)
    if (a.rangosCR[static_cast<size_t>(c)] == 1) valores << FormatoDecimal(c / 10.0, 1);
  t.linea(QStringLiteral("CR seleccionados : ") + valores.join(QLatin1Char(' ')));
}

void seccionGRUPOSENTRELIMITES(const Almacen& a, Texto& t) {
  for (int g = 1; g <= MAX_GRUPOS; ++g) {
    if (!AlgunaBandera(a.aciertosGRUPOSENTRELIMITES[g], 0, 6)) continue;
    t.linea(QStringLiteral("Grupo ") + QString::number(g));
    t.linea(QStringLiteral("Números en el grupo: ") +
            listaValores(a.numerosGRUPOSENTRELIMITES[g].data(), 1, MAX_NUMERO));
    t.linea(QStringLiteral("Aciertos en el grupo: ") +
            TextoAciertos(a.aciertosGRUPOSENTRELIMITES[g]));
    t.linea();
  }
  // This line is written even when no group was printed, and ends the section without a blank
  // line.
  t.linea(QStringLiteral("Límites de Grupos Acertados: ") +
          QString::number(a.aciertosMinimoGRUPOSENTRELIMITES) + QStringLiteral(" - ") +
          QString::number(a.aciertosMaximoGRUPOSENTRELIMITES));
}

using Seccion = void (*)(const Almacen&, Texto&);

// In list order, row 0..18.
constexpr std::array<Seccion, NUM_FILTROS> SECCIONES = {
    seccionALTOSBAJOS,         seccionDECENAS,
    seccionDISTANCIAS,         seccionGRUPOS,
    seccionGRUPOSRELACIONADOS, seccionHOMOLOGOS,
    seccionPARESIMPARES,       seccionSEGUIDOS,
    seccionSUMAS,              seccionTERMINACIONES,
    seccionPOSICIONES,         seccionEXTERIORES,
    seccionSUPERIORES,         seccionCOLINDANTES,
    seccionSORTEOSANTERIORES,  seccionSUMASPORTRIOS,
    seccionVALORACIONES,       seccionCOEFICIENTERENTABILIDAD,
    seccionGRUPOSENTRELIMITES,
};

}  // namespace

QString TextoInformeFiltros(const Almacen& almacen) {
  Texto t;
  cabecera(almacen, t);
  bloqueNumeros(almacen, t);
  // Only a forecast taken from a file names the file; other forecast types skip straight to the
  // filters.
  if (almacen.tipoPronostico == TIPO_PRONOSTICO_DESDE_ARCHIVO) {
    t.linea(QStringLiteral("Base desde Fichero : ") + almacen.ficheroImportado);
    t.linea();
  }
  bool alguno = false;
  // The FILTROS heading appears only if some row is active; otherwise the report ends after the
  // number block.
  for (int fila = 0; fila < NUM_FILTROS; ++fila) alguno = alguno || almacen.filtroActivo[fila];
  if (alguno) {
    t.linea(QStringLiteral("FILTROS"));
    t.linea();
    for (int fila = 0; fila < NUM_FILTROS; ++fila) {
      if (!almacen.filtroActivo[fila]) continue;
      t.linea(QStringLiteral("Filtro ") + NombreFiltroInforme(fila) + QLatin1Char(':'));
      // The row indexes SECCIONES, so its order must match the rows filtroActivo and
      // NombreFiltroInforme use.
      SECCIONES[static_cast<size_t>(fila)](almacen, t);
    }
  }
  return t.texto();
}

bool InformeFiltros(const Almacen& almacen, Plataforma& plataforma) {
  // The result is whatever InformeBlocNotas returns for the text named "INFORME".
  return InformeBlocNotas(plataforma, QStringLiteral("INFORME"), TextoInformeFiltros(almacen));
}

}  // namespace vx
