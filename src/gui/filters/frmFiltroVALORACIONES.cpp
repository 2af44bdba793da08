/*
 * Edits the valuation filter. Each number from 1 to MAX_NUMERO gets a combo offering "------" or 1
 * to 100, enabled only if the store marks that number. Each group also has INTERVALOS_VALORACIONES
 * minimum–maximum boxes, and one group is shown at a time. MostrarGrupo loads the current group
 * from the store. ValidarGrupo checks the controls and writes them back only if every check
 * passes, and the navigation buttons call it before changing group. The count label follows every
 * combo change; the sum label is refreshed when a group is shown, when a combo gets focus, on
 * reset and after a file load.
 */
#include "gui/filters/frmFiltroVALORACIONES.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "documents/fichero_porcentajes.h"
#include "gui/filters/imagenes_filtro.h"
#include "gui/filters/rejilla_numeros.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

// Item 0 of every combo, meaning no valuation, which is stored as 0.
const QString kSinValor = QStringLiteral("------");
constexpr int MAX_VALORACION = 100;

// Prefixes the message with the group number.
QString ErrorGrupo(int g, const char* texto) {
  return QStringLiteral("ERROR GRUPO %1: ").arg(g) + QString::fromUtf8(texto);
}

}  // namespace

frmFiltroVALORACIONES::frmFiltroVALORACIONES(Almacen& a, Plataforma& p, QWidget* padre)
    : VentanaFiltro(a, p, FILA_VALORACIONES,
                    TituloConMaximo(QStringLiteral("VALORACIONES"), MAX_GRUPOS_VALORACIONES),
                    padre) {
  setObjectName(QStringLiteral("frmFiltroVALORACIONES"));
  SoloCierrePorImagen();

  auto* fila = new QHBoxLayout;
  // The number column keeps the 49-number arrangement for every game.
  auto* numeros = new QGridLayout;
  numeros->setHorizontalSpacing(6);
  numeros->setVerticalSpacing(1);
  // In this list the index equals the value: index 0 is kSinValor and index v is v. Items that
  // MostrarGrupo appends break this, so values are read from the text.
  QStringList valores{kSinValor};
  for (int v = 1; v <= MAX_VALORACION; ++v) valores << QString::number(v);
  for (int i = 0; i < MAX_NUMERO; ++i) {
    const int numero = i + 1;
    auto* l = new QLabel(QString::number(numero), this);
    l->setObjectName(QStringLiteral("lblNumeroFINAL(%1)").arg(i));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* c = new QComboBox(this);
    c->setObjectName(QStringLiteral("cboPorcentaje(%1)").arg(i));
    c->setAccessibleName(QStringLiteral("Valoración del número %1").arg(numero));
    l->setBuddy(c);
    // A number the store does not mark gets only kSinValor and a disabled combo. MostrarGrupo
    // skips it, so it always stores 0.
    const bool marcado = almacen.numeroMarcado[static_cast<size_t>(numero)] != 0;
    c->addItems(marcado ? valores : QStringList{kSinValor});
    c->setEnabled(marcado);
    c->setStyleSheet(marcado ? QStringLiteral("QComboBox { background-color: rgb(255,128,128); }")
                             : QStringLiteral("QComboBox { background-color: white; }"));
    c->setFixedWidth(72);
    // Numbers above the game's maximum are hidden, but their combos still count and are still
    // stored.
    const bool visible = numero <= almacen.maxNumeroJuego;
    l->setVisible(visible);
    c->setVisible(visible);
    // FocusIn on a combo is handled in eventFilter.
    c->installEventFilter(this);
    // Only the count is refreshed on each change; the sum is not.
    connect(c, &QComboBox::currentIndexChanged, this, [this] {
      lblTitNumeros->setText(
          QStringLiteral("%1 Valoraciones Seleccionadas").arg(ContarValoraciones()));
    });
    // Label and combo take two adjacent columns, so the cell column is doubled.
    const Celda celda = CeldaNumero(numero, false);
    numeros->addWidget(l, celda.fila, 2 * celda.columna);
    numeros->addWidget(c, celda.fila, 2 * celda.columna + 1);
    lblNumeroFINAL[i] = l;
    cboPorcentaje[i] = c;
  }
  fila->addLayout(numeros);

  auto* lado = new QVBoxLayout;
  QHBoxLayout* navegacion =
      Navegacion(this, cmdMENOSBloque, &lblNumeroGrupo, cmdMASBloque,
                 [this] { cmdMENOSBloque_Click(); }, [this] { cmdMASBloque_Click(); });
  navegacion->addStretch();
  lado->addLayout(navegacion);

  auto* intervalos = new QGridLayout;
  intervalos->addWidget(Rotulo(QStringLiteral("Min. - Max."), this, true), 0, 1, 1, 2,
                        Qt::AlignCenter);
  // Rows 1 onward, one per interval; row 0 holds the heading.
  for (int k = 0; k < INTERVALOS_VALORACIONES; ++k) {
    intervalos->addWidget(Rotulo(QStringLiteral("Intervalo %1").arg(k + 1), this), k + 1, 0);
    for (int lado2 = 0; lado2 < 2; ++lado2) {
      auto* caja = new QLineEdit(this);
      caja->setObjectName(QStringLiteral("%1(%2)")
                              .arg(lado2 == 0 ? QStringLiteral("txtValoracionMinima")
                                              : QStringLiteral("txtValoracionMaxima"))
                              .arg(k));
      caja->setAccessibleName(QStringLiteral("%1 del intervalo %2")
                                  .arg(lado2 == 0 ? QStringLiteral("Mínimo") : QStringLiteral("Máximo"))
                                  .arg(k + 1));
      PrepararCajaValor(caja, 4, 1, true);
      intervalos->addWidget(caja, k + 1, 1 + lado2);
      (lado2 == 0 ? txtValoracionMinima : txtValoracionMaxima)[k] = caja;
    }
  }
  lado->addLayout(intervalos);

  lblTitNumeros = Rotulo(QStringLiteral("0 Valoraciones Seleccionadas"), this);
  lblTitNumeros->setObjectName(QStringLiteral("lblTitNumeros"));
  lado->addWidget(lblTitNumeros);
  auto* suma = new QHBoxLayout;
  lblSumaPorcentajes = Rotulo(QStringLiteral("0"), this, true);
  lblSumaPorcentajes->setObjectName(QStringLiteral("lblSumaPorcentajes"));
  suma->addWidget(Rotulo(QStringLiteral("Suma de Valoraciones :"), this));
  suma->addWidget(lblSumaPorcentajes);
  suma->addStretch();
  lado->addLayout(suma);

  auto* ficheros = new QHBoxLayout;
  cmdAbrirPorcentajes = new QPushButton(style()->standardIcon(QStyle::SP_DialogOpenButton),
                                        QString(), this);
  cmdAbrirPorcentajes->setObjectName(QStringLiteral("cmdAbrirPorcentajes"));
  cmdAbrirPorcentajes->setToolTip(QStringLiteral("Abrir Fichero de Porcentajes"));
  cmdGuardarPorcentajes = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                          QString(), this);
  cmdGuardarPorcentajes->setObjectName(QStringLiteral("cmdGuardarPorcentajes"));
  cmdGuardarPorcentajes->setToolTip(QStringLiteral("Guardar Fichero de Porcentajes"));
  for (QPushButton* b : {cmdAbrirPorcentajes, cmdGuardarPorcentajes}) {
    b->setAccessibleName(b->toolTip());
    b->setAutoDefault(false);
  }
  connect(cmdAbrirPorcentajes, &QPushButton::clicked, this, [this] { cmdAbrirPorcentajes_Click(); });
  connect(cmdGuardarPorcentajes, &QPushButton::clicked, this,
          [this] { cmdGuardarPorcentajes_Click(); });
  imgININumeros = CrearBotonImagen(this, QStringLiteral("imgININumeros"), Imagen::Limpiar,
                                   QStringLiteral("Inicializa todas las valoraciones"));
  AgregarBorde(imgININumeros);
  connect(imgININumeros, &QToolButton::clicked, this, [this] { imgININumeros_Click(); });
  ficheros->addWidget(cmdAbrirPorcentajes);
  ficheros->addWidget(cmdGuardarPorcentajes);
  ficheros->addWidget(imgININumeros);
  ficheros->addStretch();
  lado->addLayout(ficheros);
  lado->addStretch();
  fila->addSpacing(16);
  fila->addLayout(lado);
  cuerpo()->addLayout(fila);

  MostrarEstadoFiltro();
  // The store's group number is 1-based and bounds both buttons.
  cmdMENOSBloque->setEnabled(almacen.grupoVALORACIONES > 1);
  cmdMASBloque->setEnabled(almacen.grupoVALORACIONES < MAX_GRUPOS_VALORACIONES);
  MostrarGrupo();
}

void frmFiltroVALORACIONES::MostrarGrupo() {
  const size_t g = static_cast<size_t>(almacen.grupoVALORACIONES);
  lblNumeroGrupo->setText(QStringLiteral("GRUPO %1").arg(g));
  for (int i = 0; i < MAX_NUMERO; ++i) {
    QComboBox* c = cboPorcentaje[i];
    // Disabled combos keep index 0.
    if (!c->isEnabled()) continue;
    const int v = almacen.valoracionNumero[g][static_cast<size_t>(i + 1)];
    // A stored 0 selects kSinValor.
    if (v == 0) {
      c->setCurrentIndex(0);
      continue;
    }
    // A Base may store a valuation the list does not offer: it is added so
    // that leaving the group keeps it.
    int indice = c->findText(QString::number(v));
    // Example: a stored 150 is not among 1..100, so it is appended as the last item and selected.
    if (indice < 0) {
      c->addItem(QString::number(v));
      indice = c->count() - 1;
    }
    c->setCurrentIndex(indice);
  }
  for (int k = 0; k < INTERVALOS_VALORACIONES; ++k) {
    // The store's interval arrays are read from index 1, so box k shows entry k + 1.
    txtValoracionMinima[k]->setText(QString::number(almacen.valoracionMinima[g][static_cast<size_t>(k + 1)]));
    txtValoracionMaxima[k]->setText(QString::number(almacen.valoracionMaxima[g][static_cast<size_t>(k + 1)]));
  }
  // The sum is refreshed here; the count label already followed the index changes.
  SumarValoraciones();
}

bool frmFiltroVALORACIONES::ValidarGrupo() {
  const int g = almacen.grupoVALORACIONES;
  // Zero-initialised, so intervals that are switched off are stored as 0 and 0.
  std::array<int16_t, 4> minimos{}, maximos{};
  bool intervaloActivo = false;
  for (int k = 0; k < INTERVALOS_VALORACIONES; ++k) {
    const auto mi = LeerCota(txtValoracionMinima[k]);
    const auto ma = LeerCota(txtValoracionMaxima[k]);
    // A blank box, or text that is no whole number (only pasting brings one).
    if (!mi || !ma)
      return RechazarCierre(ErrorGrupo(g, "No se permiten valores nulos en los intervalos"));
    // Both limits at 0 means the interval is off, and it is not checked.
    if (*mi == 0 && *ma == 0) continue;
    // Example: 30 to 20 is refused, while 20 to 20 passes.
    if (*mi > *ma)
      return RechazarCierre(ErrorGrupo(
          g, "El valor mínimo de un intervalo no puede ser mayor que el valor máximo"));
    minimos[k] = static_cast<int16_t>(*mi);
    maximos[k] = static_cast<int16_t>(*ma);
    intervaloActivo = true;
  }
  const bool valorado = ContarValoraciones() > 0;
  // Intervals and valuations must be set together or not at all; a group with neither passes.
  if (intervaloActivo && !valorado)
    return RechazarCierre(ErrorGrupo(
        g, "Hay intervalos activos y no ha seleccionado ninguna valoración en los números"));
  if (valorado && !intervaloActivo)
    return RechazarCierre(ErrorGrupo(
        g, "Hay seleccionadas valoraciones de números y no ha activado ningún intervalo"));
  // Nothing is written until every check has passed, so a refusal leaves the store unchanged.
  const size_t fila = static_cast<size_t>(g);
  for (int i = 0; i < MAX_NUMERO; ++i) {
    const QComboBox* c = cboPorcentaje[i];
    // Reading the text keeps any value MostrarGrupo appended.
    almacen.valoracionNumero[fila][static_cast<size_t>(i + 1)] =
        c->currentIndex() <= 0 ? 0 : static_cast<int16_t>(c->currentText().toInt());
  }
  for (int k = 0; k < INTERVALOS_VALORACIONES; ++k) {
    almacen.valoracionMinima[fila][static_cast<size_t>(k + 1)] = minimos[k];
    almacen.valoracionMaxima[fila][static_cast<size_t>(k + 1)] = maximos[k];
  }
  return true;
}

int frmFiltroVALORACIONES::ContarValoraciones() const {
  int n = 0;
  // Counts every combo not on kSinValor, hidden ones included.
  for (const QComboBox* c : cboPorcentaje) n += c->currentIndex() > 0;
  return n;
}

void frmFiltroVALORACIONES::SumarValoraciones() {
  int suma = 0;
  for (const QComboBox* c : cboPorcentaje)
    if (c->currentIndex() > 0) suma += c->currentText().toInt();
  lblSumaPorcentajes->setText(QString::number(suma));
}

void frmFiltroVALORACIONES::cmdMASBloque_Click() {
  // On refusal the group stays as it is and ValidarGrupo has shown the error.
  if (almacen.grupoVALORACIONES >= MAX_GRUPOS_VALORACIONES || !ValidarGrupo()) return;
  ++almacen.grupoVALORACIONES;
  MostrarGrupo();
  cmdMASBloque->setEnabled(almacen.grupoVALORACIONES < MAX_GRUPOS_VALORACIONES);
  cmdMENOSBloque->setEnabled(true);
}

void frmFiltroVALORACIONES::cmdMENOSBloque_Click() {
  if (almacen.grupoVALORACIONES <= 1 || !ValidarGrupo()) return;
  --almacen.grupoVALORACIONES;
  MostrarGrupo();
  cmdMENOSBloque->setEnabled(almacen.grupoVALORACIONES > 1);
  cmdMASBloque->setEnabled(true);
}

void frmFiltroVALORACIONES::imgININumeros_Click() {
  // Only the controls are reset; the store changes when ValidarGrupo next succeeds. The index
  // changes refresh the count label.
  for (QComboBox* c : cboPorcentaje) c->setCurrentIndex(0);
  SumarValoraciones();
}

void frmFiltroVALORACIONES::cmdAbrirPorcentajes_Click() {
  LeerFicheroPorcentajes(
      almacen, plataforma,
      [this](int numero, const QString& texto) {
        // Numbers in the callback are 1-based. It returns false for kSinValor or for text the list
        // lacks; a disabled combo holds only kSinValor, so any value given for it fails.
        QComboBox* c = cboPorcentaje[static_cast<size_t>(numero - 1)];
        const int indice = texto == kSinValor ? -1 : c->findText(texto);
        if (indice < 0) return false;
        c->setCurrentIndex(indice);
        return true;
      },
      {QStringLiteral("ERROR AL CARGAR ALGUNOS O TODOS LOS VALORES DE LOS PORCENTAJES"),
       QStringLiteral("ERROR AL GUARDAR LOS PORCENTAJES"), false});
  // The file only sets indices, so the sum is recomputed afterwards.
  SumarValoraciones();
}

void frmFiltroVALORACIONES::cmdGuardarPorcentajes_Click() {
  EscribirFicheroPorcentajes(
      almacen, plataforma,
      [this](int numero, QString*) -> std::optional<QString> {
        const QComboBox* c = cboPorcentaje[static_cast<size_t>(numero - 1)];
        // A combo on kSinValor is written as "0".
        return c->currentIndex() <= 0 ? QStringLiteral("0") : c->currentText();
      },
      {QStringLiteral("ERROR AL CARGAR ALGUNOS O TODOS LOS VALORES DE LOS PORCENTAJES"),
       QStringLiteral("ERROR AL GUARDAR LOS PORCENTAJES"), false});
}

bool frmFiltroVALORACIONES::eventFilter(QObject* objeto, QEvent* evento) {
  // Focus on any combo refreshes the sum and calls ActivarFiltro; other widgets and other events
  // only pass through.
  if (evento->type() == QEvent::FocusIn) {
    for (QComboBox* c : cboPorcentaje)
      if (objeto == c) {
        SumarValoraciones();
        ActivarFiltro();
        break;
      }
  }
  return VentanaFiltro::eventFilter(objeto, evento);
}

}  // namespace vx
