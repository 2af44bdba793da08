#pragma once
// "ANALISIS": how often each number and each reintegro or sueño occurs in the
// final bets, as counts or as percentages, laid out like the ticket of the
// current game, and the analysis report written from what is shown.

#include <array>
#include <cstdint>

#include "gui/tools/ventana_herramienta.h"
#include "tools/analisis.h"

class QGroupBox;

namespace vx {

class frmAnalisis : public VentanaHerramienta {
  Q_OBJECT
 public:
  frmAnalisis(Almacen& almacen, Plataforma& plataforma, QWidget* padre = nullptr);
  ~frmAnalisis() override;

  // Rows 1..publicApuestasAnalizar of the final bets are analysed; set by the
  // caller before the window is shown.
  int32_t publicApuestasAnalizar = 0;

  // ---- Controls ----
  QGroupBox* fraNumeros = nullptr;
  RejillaEtiquetas lblNumero{};
  std::array<QLabel*, MAX_NUMERO> lblN{};
  QGroupBox* fraReintegros = nullptr;
  std::array<QLabel*, 10> lblReintegro{};
  std::array<QLabel*, 10> lblR{};
  QToolButton* imgSwitch = nullptr;       // its tooltip is the mode
  QToolButton* imgVerAnalisis = nullptr;  // "Muestra en el Bloc de Notas el análisis"

  // ---- Handlers ----
  // Lays out the grids for the game, counts and shows the counts.
  void Form_Activate();
  void imgSwitch_Click();
  void imgVerAnalisis_Click();

  // What the value labels show now.
  ValoresAnalisis ValoresEnPantalla() const;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void MostrarValores(bool porcentajes);

  ConteoAnalisis conteo_;
  bool activada_ = false;
};

inline const QString AYUDA_VER_PORCENTAJES = QStringLiteral("Ver porcentajes");
inline const QString AYUDA_VER_APUESTAS = QStringLiteral("Ver número de apuestas");

}  // namespace vx
