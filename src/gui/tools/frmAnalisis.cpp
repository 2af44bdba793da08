/*
 * Builds the analysis window: a number grid with a value cell beside each number, and ten
 * reintegro cells laid out for the current game on the first show. Form_Activate counts
 * appearances in the final bets with publicApuestasAnalizar, which the caller sets before showing;
 * MostrarValores fills the cells with counts or percentages and colours those with text; imgSwitch
 * toggles between the two, keeping the state in its tooltip; the report reads back exactly what
 * the cells show.
 */
#include "gui/tools/frmAnalisis.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/main/etiqueta_pulsable.h"
#include "gui/tools/frmAlgebraControles.h"

namespace vx {
namespace {

// Cells with a value get the yellow background, empty cells the white one; MostrarValores chooses
// by whether the text is empty.
const QString kConValor = QStringLiteral("QLabel { background-color: rgb(255,255,192); }");
const QString kSinValor = QStringLiteral("QLabel { background-color: rgb(255,255,255); }");

QLabel* CrearCasillaValor(QWidget* padre, const QString& nombre) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  l->setMinimumWidth(53);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setStyleSheet(kSinValor);
  return l;
}

}  // namespace

frmAnalisis::frmAnalisis(Almacen& almacen_, Plataforma& plataforma_, QWidget* padre)
    : VentanaHerramienta(almacen_, plataforma_, QStringLiteral("ANALISIS"),
                         /*cierreSoloConVolver=*/false, padre) {
  setObjectName(QStringLiteral("frmAnalisis"));
  auto* raiz = new QVBoxLayout(this);

  fraNumeros = new QGroupBox(QStringLiteral("Análisis de los Números"), this);
  fraNumeros->setObjectName(QStringLiteral("fraNumeros"));
  auto* rejilla = new QGridLayout(fraNumeros);
  rejilla->setHorizontalSpacing(4);
  // The factory runs once per number and stores its value cell at numero - 1, so lblN[0] belongs
  // to number 1.
  lblNumero = CrearRejilla(fraNumeros, rejilla, QStringLiteral("lblNumero"), esEurodreams(),
                           [this](int numero) {
                             QLabel* l = CrearCasillaValor(fraNumeros, QStringLiteral("lblN_%1").arg(numero - 1));
                             lblN[static_cast<size_t>(numero - 1)] = l;
                             return l;
                           });
  SoloMostrar(lblNumero);
  raiz->addWidget(fraNumeros);

  fraReintegros = new QGroupBox(this);
  fraReintegros->setObjectName(QStringLiteral("fraReintegros"));
  new QGridLayout(fraReintegros);  // filled per game when the window is shown
  // The ten label and value pairs are only created here; Form_Activate places them in the grid for
  // the current game.
  for (int k = 0; k <= 9; ++k) {
    auto* l = new QLabel(QString::number(k), fraReintegros);
    l->setObjectName(QStringLiteral("lblReintegro_%1").arg(k));
    auto* v = CrearCasillaValor(fraReintegros, QStringLiteral("lblR_%1").arg(k));
    lblReintegro[static_cast<size_t>(k)] = l;
    lblR[static_cast<size_t>(k)] = v;
  }
  raiz->addWidget(fraReintegros);

  auto* botones = new QHBoxLayout;
  imgSwitch = CrearBotonTexto(this, QStringLiteral("imgSwitch"), QStringLiteral("% / Nº"),
                         AYUDA_VER_PORCENTAJES);
  imgVerAnalisis = CrearBotonTexto(this, QStringLiteral("imgVerAnalisis"), QStringLiteral("Informe"),
                              QStringLiteral("Muestra en el Bloc de Notas el análisis"));
  botones->addStretch();
  botones->addWidget(imgSwitch);
  botones->addWidget(imgVerAnalisis);
  botones->addWidget(imgVolver);
  raiz->addLayout(botones);
  // Hover frames: 0 imgVolver, 1 imgSwitch, 2 imgVerAnalisis.
  AgregarBorde(imgSwitch);
  AgregarBorde(imgVerAnalisis);
  connect(imgSwitch, &QToolButton::clicked, this, [this] { imgSwitch_Click(); });
  connect(imgVerAnalisis, &QToolButton::clicked, this, [this] { imgVerAnalisis_Click(); });
}

frmAnalisis::~frmAnalisis() = default;

void frmAnalisis::showEvent(QShowEvent* evento) {
  VentanaHerramienta::showEvent(evento);
  // activada_ limits the layout and the count to the first show, so showing the window again keeps
  // the current view and the count.
  if (!activada_) Form_Activate();
}

void frmAnalisis::Form_Activate() {
  activada_ = true;
  const QString& juego = almacen.tipoJuego;
  auto* rejilla = static_cast<QGridLayout*>(fraReintegros->layout());
  // Every pair is taken out of the grid before being placed again.
  for (int k = 0; k <= 9; ++k) {
    rejilla->removeWidget(lblReintegro[static_cast<size_t>(k)]);
    rejilla->removeWidget(lblR[static_cast<size_t>(k)]);
  }
  const auto poner = [&](int k, int fila, int columna, bool visible) {
    QLabel* l = lblReintegro[static_cast<size_t>(k)];
    QLabel* v = lblR[static_cast<size_t>(k)];
    // Pair k uses two grid columns, label at 2c and value at 2c + 1.
    rejilla->addWidget(l, fila, 2 * columna);
    rejilla->addWidget(v, fila, 2 * columna + 1);
    l->setVisible(visible);
    v->setVisible(visible);
  };
  if (juego == QLatin1String("EURODREAMS")) {
    fraReintegros->setTitle(QStringLiteral("Análisis de los Sueños"));
    fraReintegros->show();
    for (int k = 0; k <= 9; ++k) {
      const bool sueno = k >= 1 && k <= 5;
      // For EURODREAMS, pairs 1 to 5 go visible in row 0, columns 0 to 4 (k = 3 lands in column
      // 2); the others go hidden in row 1 (k = 7 in column 2).
      poner(k, sueno ? 0 : 1, sueno ? k - 1 : k % 5, sueno);
    }
  } else {
    // Other games use rows of five: k = 7 goes to row 1, column 2. BONOLOTO hides the whole frame
    // and its title.
    for (int k = 0; k <= 9; ++k) poner(k, k / 5, k % 5, true);
    if (juego == QLatin1String("BONOLOTO")) {
      fraReintegros->setTitle(QString());
      fraReintegros->hide();
    } else {
      fraReintegros->setTitle(QStringLiteral("Análisis de los Reintegros"));
      fraReintegros->show();
    }
  }
  const int maximo = maximoJuego();
  for (int i = 0; i < MAX_NUMERO; ++i) {
    lblNumero[static_cast<size_t>(i)]->setText(QString::number(i + 1));
    lblNumero[static_cast<size_t>(i)]->setVisible(i < maximo);
    lblN[static_cast<size_t>(i)]->setVisible(i < maximo);
  }
  conteo_ = ContarApariciones(almacen.apuestasFinales, publicApuestasAnalizar);
  imgSwitch->setToolTip(AYUDA_VER_PORCENTAJES);
  MostrarValores(false);
}

void frmAnalisis::MostrarValores(bool porcentajes) {
  const ValoresAnalisis v = ValoresMostrados(conteo_, porcentajes);
  const auto pintar = [](QLabel* l, const QString& texto) {
    l->setText(texto);
    l->setStyleSheet(texto.isEmpty() ? kSinValor : kConValor);
  };
  // v.numero is indexed by the number, 1 to MAX_NUMERO, while lblN starts at 0.
  for (int n = 1; n <= MAX_NUMERO; ++n) pintar(lblN[static_cast<size_t>(n - 1)], v.numero[static_cast<size_t>(n)]);
  for (int k = 0; k <= 9; ++k) pintar(lblR[static_cast<size_t>(k)], v.reintegro[static_cast<size_t>(k)]);
}

void frmAnalisis::imgSwitch_Click() {
  // The tooltip is the state: AYUDA_VER_PORCENTAJES means counts are shown, so a click switches to
  // percentages and sets AYUDA_VER_APUESTAS.
  if (imgSwitch->toolTip() != AYUDA_VER_PORCENTAJES) {
    imgSwitch->setToolTip(AYUDA_VER_PORCENTAJES);
    MostrarValores(false);
  } else {
    imgSwitch->setToolTip(AYUDA_VER_APUESTAS);
    MostrarValores(true);
  }
}

// The values are read back from the cells, so the report matches the screen, counts or
// percentages.
ValoresAnalisis frmAnalisis::ValoresEnPantalla() const {
  ValoresAnalisis v;
  for (int n = 1; n <= MAX_NUMERO; ++n) v.numero[static_cast<size_t>(n)] = lblN[static_cast<size_t>(n - 1)]->text();
  for (int k = 0; k <= 9; ++k) v.reintegro[static_cast<size_t>(k)] = lblR[static_cast<size_t>(k)]->text();
  return v;
}

void frmAnalisis::imgVerAnalisis_Click() {
  InformeAnalisis(plataforma, almacen.tipoJuego, ValoresEnPantalla());
}

}  // namespace vx
