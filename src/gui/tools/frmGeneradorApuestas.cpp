/*
 * Window for random bets built from chosen numbers. The user marks numbers on a grid sized for the
 * current game, either one by one or by drawing a random set of the size picked in cboNumeros. The
 * counters show how many are marked and the bet count that follows from them. Marks are kept in
 * the labels themselves through PonerMarca and Marcada, so each counter update recounts the grid.
 * Generar collects the marked numbers and the requested count and passes them to
 * GenerarApuestasAleatorias, which locks and unlocks the controls through a callback.
 */
#include "gui/tools/frmGeneradorApuestas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/combinatoria.h"
#include "core/formato.h"
#include "gui/comun/filtro_teclas.h"
#include "gui/comun/trabajo_ventana.h"
#include "gui/filters/imagenes_filtro.h"
#include "gui/main/etiqueta_pulsable.h"
#include "tools/generador_aleatorio.h"

namespace vx {

frmGeneradorApuestas::frmGeneradorApuestas(Almacen& almacen_, Plataforma& plataforma_,
                                           QWidget* padre)
    : VentanaHerramienta(almacen_, plataforma_,
                         QStringLiteral("GENERAR APUESTAS ALEATORIAS POR NUMEROS"), true, padre) {
  setObjectName(QStringLiteral("frmGeneradorApuestas"));
  auto* marco = new QVBoxLayout(this);

  picNumeros = new QFrame(this);
  picNumeros->setObjectName(QStringLiteral("picNumeros"));
  picNumeros->setFrameShape(QFrame::Box);
  auto* rejilla = new QGridLayout(picNumeros);
  rejilla->setSpacing(2);
  lblNumero = CrearRejilla(picNumeros, rejilla, QStringLiteral("lblNumero"), esEurodreams());
  for (int i = 0; i < MAX_NUMERO; ++i) {
    // Label i stands for number i+1. For example, with maximoJuego() at 49, labels 0 to 48 show
    // and the rest stay hidden, so only numbers the game uses can be clicked.
    lblNumero[static_cast<size_t>(i)]->setVisible(i + 1 <= maximoJuego());
    connect(lblNumero[static_cast<size_t>(i)], &EtiquetaPulsable::pulsada, this,
            [this, i] { lblNumero_Click(i); });
  }
  auto* filaGrid = new QHBoxLayout;
  filaGrid->addWidget(picNumeros);
  imgININumeros = CrearBotonImagen(this, QStringLiteral("imgININumeros"), Imagen::Limpiar,
                                   QStringLiteral("Inicializa todos los números"));
  filaGrid->addWidget(imgININumeros, 0, Qt::AlignTop);
  marco->addLayout(filaGrid);

  auto* contadores = new QHBoxLayout;
  lblTipoCombinacion = new QLabel(QStringLiteral("0 Números"), this);
  lblTipoCombinacion->setObjectName(QStringLiteral("lblTipoCombinacion"));
  lblApuestasIniciales = new QLabel(QStringLiteral("0 Apuestas"), this);
  lblApuestasIniciales->setObjectName(QStringLiteral("lblApuestasIniciales"));
  contadores->addWidget(lblTipoCombinacion);
  contadores->addWidget(lblApuestasIniciales);
  marco->addLayout(contadores);

  picAlAzar = new QFrame(this);
  picAlAzar->setObjectName(QStringLiteral("picAlAzar"));
  auto* azar = new QHBoxLayout(picAlAzar);
  cmdAlazar = new QPushButton(QStringLiteral("Azar"), picAlAzar);
  cmdAlazar->setObjectName(QStringLiteral("cmdAlazar"));
  cmdAlazar->setToolTip(QStringLiteral("Genera X números al azar"));
  cboNumeros = CrearComboNumeros(picAlAzar, maximoJuego());
  azar->addWidget(cmdAlazar);
  azar->addWidget(cboNumeros);
  marco->addWidget(picAlAzar);

  CrearFilaGenerar(marco, txtApuestas, cmdGenerar, lblProgressBar);
  marco->addWidget(imgVolver, 0, Qt::AlignRight);

  connect(imgININumeros, &QToolButton::clicked, this, [this] { DesmarcarTodos(); });
  connect(cmdAlazar, &QPushButton::clicked, this, [this] { cmdAlazar_Click(); });
  connect(cmdGenerar, &QPushButton::clicked, this, [this] { cmdGenerar_Click(); });
}

void frmGeneradorApuestas::ActualizarContadores() {
  const int n = ContarMarcadas(lblNumero);
  lblTipoCombinacion->setText(QString::number(n) + QStringLiteral(" Números"));
  // The bet count is CalcularCombinaciones(n, 6) for the n marked numbers, shown with
  // FormatoMiles.
  lblApuestasIniciales->setText(
      FormatoMiles(static_cast<int64_t>(CalcularCombinaciones(n, 6))) + QStringLiteral(" Apuestas"));
}

void frmGeneradorApuestas::lblNumero_Click(int indice) {
  auto* l = lblNumero[static_cast<size_t>(indice)];
  PonerMarca(l, !Marcada(l));
  ActualizarContadores();
}

void frmGeneradorApuestas::DesmarcarTodos() {
  for (auto* l : lblNumero) PonerMarca(l, false);
  ActualizarContadores();
}

void frmGeneradorApuestas::cmdAlazar_Click() {
  // Existing marks are cleared first, so the random set replaces them. The combo index is 0-based,
  // so index 0 asks for one number.
  DesmarcarTodos();
  for (uint8_t v : SortearNumeros(plataforma, cboNumeros->currentIndex() + 1, maximoJuego()))
    PonerMarca(lblNumero[v - 1], true);
  ActualizarContadores();
}

void frmGeneradorApuestas::BloquearControles() { HabilitarControles(false); }

void frmGeneradorApuestas::DesbloquearControles() { HabilitarControles(true); }

void frmGeneradorApuestas::HabilitarControles(bool activos) {
  Habilitar({picNumeros, cmdGenerar, txtApuestas, imgVolver, picAlAzar, imgININumeros}, activos);
}

void frmGeneradorApuestas::cmdGenerar_Click() {
  // The guard stays alive for the whole generation, until the handler returns.
  const TrabajoVentana trabajo(this);
  std::vector<uint8_t> marcados;
  // The marked numbers are collected in ascending order from 1 to MAX_NUMERO; hidden labels are
  // included but cannot have been clicked.
  for (int v = 1; v <= MAX_NUMERO; ++v)
    if (Marcada(lblNumero[static_cast<size_t>(v - 1)])) marcados.push_back(static_cast<uint8_t>(v));
  AvisosVentana avisos;
  // The generator locks and unlocks this window's controls itself through this callback, and
  // reports progress on lblProgressBar.
  avisos.bloquearControles = [this](bool b) { b ? BloquearControles() : DesbloquearControles(); };
  avisos.progreso = Progreso(lblProgressBar);
  // The bet count is passed as the raw text from txtApuestas.
  GenerarApuestasAleatorias(almacen, plataforma, marcados, txtApuestas->text(), avisos);
}

}  // namespace vx
