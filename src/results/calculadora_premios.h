#pragma once
// The prize calculator's arithmetic, its draw query and its summary report.
// The window keeps its values as the texts of its boxes; these functions read
// and write those texts, so what the user sees is what is computed.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "results/multiescrutinio_comun.h"

namespace vx {

struct Almacen;
class Plataforma;

// Categories of the calculator, in its box order: 6, 5+C, 5, 4, 3.
inline constexpr int CATEGORIAS_CALCULADORA = 5;
using TextosCategorias = std::array<QString, CATEGORIAS_CALCULADORA>;

inline const QString ERROR_CARGAR_SORTEOS = QStringLiteral("ERROR AL CARGAR EL FICHERO DE SORTEOS");

// The reply's category of each calculator row.
inline constexpr std::array<int, CATEGORIAS_CALCULADORA> CATEGORIA_DE_FILA = {CAT6, CAT5C, CAT5,
                                                                             CAT4, CAT3};

// What the scrutiny window hands the calculator when it opens it: the counts
// of its last scrutiny (plain digits), the bets scrutinized (also the stake
// in euros), its marked winning numbers (ascending) and its complementario
// (0: none).
struct DatosEscrutinio {
  TextosCategorias cuentas = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                              QStringLiteral("0"), QStringLiteral("0")};
  int32_t apuestasATratar = 0;
  std::vector<int> numerosGanadores;
  int complementario = 0;
};

// Sum over the rows of count x euros; 0 when any count or amount does not
// convert (the whole total, not only that row).
double CalcularTotalPremios(const TextosCategorias& cuentas, const TextosCategorias& euros);

struct Totales {
  QString total;       // "0.00" the Spanish way: "10,00"
  QString porcentaje;  // "100%", "90,91%", "0%"
  bool verde = false;  // 100% or more
};
Totales ActualizarTotales(const TextosCategorias& cuentas, const TextosCategorias& euros,
                          int64_t apuestasATratar);

// Shortest decimal text with "," and no grouping: 12.5 -> "12,5", 3 -> "3".
QString DecimalCorto(double valor);

// "dd/mm/aaaa" as typed (trimmed parts joined by "/"), and whether it names a
// real date.
QString FechaConsulta(const QString& dia, const QString& mes, const QString& anio);
bool FechaConsultaValida(const QString& dia, const QString& mes, const QString& anio);

// The first draw, in reply order, whose trimmed date text is `fecha`; -1 if none.
int BuscarSorteoPorFecha(const std::vector<DatosSorteo>& sorteos, const QString& fecha);

// What the draw-query boxes show of a draw found.
struct CajasSorteo {
  QString recaudacion, bote, numeroSorteo;
  int dia = 0;  // weekday 1..7; 0 leaves no item selected
  TextosCategorias premios, acertantes;
};
CajasSorteo CajasDeSorteo(const DatosSorteo& sorteo);

// The report's inputs, as the window and the main window hold them.
struct DatosInformePremios {
  QString tipoJuego;
  QString dia, mes, anio, numeroSorteo, textoDia;
  QString combinacionEscrutada;
  int64_t apuestas = 0;
  std::vector<int> numerosGanadores;
  QString textoComplementario;
  TextosCategorias cuentas, euros;
  QString total, porcentaje;
};
QString TextoInformePremios(const DatosInformePremios& d);
// What "Combinación Escrutada" names: the imported file with forecast type 2,
// otherwise the Base's file name.
QString CombinacionEscrutada(const Almacen& almacen);
// "1,5,12"; empty for none.
QString ListaNumeros(const std::vector<int>& numeros);
// The complementario selector's text: "--" for none.
QString TextoComplementario(int complementario);

inline const QString INFORME_TEMP = QStringLiteral("TEMP");

}  // namespace vx
