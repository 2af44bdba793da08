#pragma once
// Guarantees of the final bets: for every scenario (a set of numbers that
// might be drawn) how many final bets share exactly 0..6 numbers with it, and
// the scenario's class, the best hit count any final bet reaches.
//
// The results are computed by inclusion–exclusion over the subsets of the
// final bets, so a scenario costs a few dozen look-ups whatever the number of
// final bets; the counts are exactly those of comparing every scenario with
// every bet.

#include <QString>
#include <array>
#include <cstdint>

namespace vx {

struct Almacen;
class Plataforma;

// Full width of the progress bars of the guarantee computations.
inline constexpr int ANCHO_BARRA_PROGRESO = 4785;

// The statistics of one computation.
struct EstadisticasGarantias {
  std::array<int32_t, 7> combinacionesPorClase{};
  // [c][j] for 0 <= j <= c <= 6.
  std::array<std::array<int32_t, 7>, 7> maximoApuestas{};
  std::array<std::array<int32_t, 7>, 7> minimoApuestas{};

  EstadisticasGarantias() { ReiniciarEstadisticas(); }
  void ReiniciarEstadisticas();
  // The share of scenarios whose class is c or higher, in percent.
  std::array<double, 7> PorcentajesAcumulados(int64_t total) const;
};

// What the window shows of a long computation, and its Stop button.
class ControlGarantias {
 public:
  virtual ~ControlGarantias() = default;
  virtual void mostrarProgreso(int anchoBarra) { (void)anchoBarra; }  // 0..4785
  virtual void mostrarTituloProgreso(const QString& titulo) { (void)titulo; }
  bool detener = false;
};

enum class FinCalculo { Completado, Detenido };

// Option 0: every k-subset of the marked numbers (k = 1..6) against the first
// R final bets. Erases `apuestas`, as the subsets of the scenarios replace it.
FinCalculo CalcularGarantiasSistemaTotal(Almacen& almacen, Plataforma& plataforma,
                                         ControlGarantias& control, int32_t R, int k,
                                         EstadisticasGarantias& estadisticas,
                                         int64_t* total = nullptr);
// Options 1 and 2: every conditioned bet (rows 1..M of apuestasCondicionadas,
// never past the rows it holds) against the first R final bets.
FinCalculo CalcularGarantiasSistemaCondicionado(Almacen& almacen, Plataforma& plataforma,
                                                ControlGarantias& control, int32_t M, int32_t R,
                                                EstadisticasGarantias& estadisticas,
                                                int64_t* total = nullptr);

// The results display as captions: what the grid and the summary box hold.
struct TablaGarantias {
  std::array<QString, 7> apuestas;                   // lblApu<c>
  std::array<QString, 7> porcentajes;                // lblPor<c>
  std::array<std::array<QString, 7>, 7> celdas;      // lblde<c>_<j>
  QString resumen;                                   // txtResumen
  std::array<bool, 7> visible{true, true, true, true, true, true, true};
};

void LimpiarResultados(TablaGarantias& tabla);
// Shows the rows of classes up to the selector's size (0 "Todas" shows all).
void MostrarFilasParaTamano(TablaGarantias& tabla, int indiceSelector);
// Fills the grid and the summary from the statistics. `indiceSelector` ends
// the percentage captions (the size being computed; 6 for options 1 and 2).
void MostrarTablaGarantias(TablaGarantias& tabla, const EstadisticasGarantias& estadisticas,
                           int64_t total, int indiceSelector);

// "D" pads on the right, "I" on the left; a text that is empty or too long
// becomes `ancho` spaces; any other alignment gives an empty text.
QString AlinearTexto(const QString& texto, int ancho, const QString& alineacion);
// The tabulated report of the visible rows; `sufijo` gets "si<k>", k the
// first visible class.
QString TextoInformeTabulado(const TablaGarantias& tabla, const EstadisticasGarantias& estadisticas,
                             QString* sufijo);
// Writes "VELTRAMIX_GARANTIAS_<sufijo>.txt"; when `abrir`, opens it, or all
// six size reports when the selector is on "Todas".
bool GenerarInformeTabulado(Plataforma& plataforma, const TablaGarantias& tabla,
                            const EstadisticasGarantias& estadisticas, bool abrir,
                            bool selectorEnTodas);

// The mini-guarantees text for subset sizes 2..tamano.
QString CalcularMiniGarantias(const Almacen& almacen, Plataforma& plataforma,
                              ControlGarantias& control, int tamano);

}  // namespace vx
