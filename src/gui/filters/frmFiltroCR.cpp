/*
 * The profitability coefficient filter window. It holds a multi-selection list of the 100 values
 * 0,0 to 9,9 and two tables with one percentage box per number: one for bet percentages, one for
 * real ones. The window opens from the store's rangosCR, porcentajesApostados and
 * porcentajesReales, where a number n sits at index n. It writes all three back only in
 * Form_Unload, which refuses the close while any non-blank box holds something that is not a
 * number. Each table has open, save and reset images of its own, and Calcular only checks for
 * blank boxes.
 */
#include "gui/filters/frmFiltroCR.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/formato.h"
#include "documents/fichero_porcentajes.h"
#include "gui/comun/limite_escritura.h"
#include "gui/filters/imagenes_filtro.h"
#include "gui/filters/rejilla_numeros.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

// List item c stands for the coefficient c/10 and for rangosCR[c].
constexpr int VALORES_CR = 100;
// Limits typing only: the boxes still show a longer text placed in them by the program.
constexpr int LARGO_PORCENTAJE = 5;
// Table names used in Form_Unload's error message, in the same order as t.
const char* const kNombreTabla[2] = {"APOSTADOS", "REALES"};

// A percentage as the boxes show it: shortest form, decimal comma; 15
// significant digits unless more are needed to read back the same value, so a
// window opened and closed stores back what it was given.
QString TextoPorcentaje(double v) {
  // Tries 15, 16 and 17 digits, stopping at the first that reads back equal; 17 significant digits
  // always recover a double exactly.
  QString t;
  for (int digitos = 15; digitos <= 17; ++digitos) {
    t = QString::number(v, 'g', digitos);
    if (t.toDouble() == v) break;
  }
  // For example, 0.1 gives "0.1" at 15 digits, which is shown as "0,1".
  t.replace(QLatin1Char('.'), QLatin1Char(','));
  return t;
}

// An icon-only button that uses the style's standard icon.
QToolButton* BotonEstandar(QWidget* padre, const QString& nombre, QStyle::StandardPixmap icono,
                           const QString& ayuda) {
  auto* b = new QToolButton(padre);
  b->setObjectName(nombre);
  b->setIcon(padre->style()->standardIcon(icono));
  b->setAutoRaise(true);
  b->setToolTip(ayuda);
  // The accessible name repeats the tooltip, since the button has no text of its own.
  b->setAccessibleName(ayuda);
  return b;
}

}  // namespace

frmFiltroCR::frmFiltroCR(Almacen& a, Plataforma& p, QWidget* padre)
    : VentanaFiltro(a, p, FILA_COEFICIENTERENTABILIDAD, QStringLiteral("COEFICIENTE RENTABILIDAD"),
                    padre) {
  setObjectName(QStringLiteral("frmFiltroCR"));
  SoloCierrePorImagen();
  imgVolver->setToolTip(QStringLiteral("Cerrar"));
  imgVolver->setAccessibleName(QStringLiteral("Cerrar"));

  auto* fila = new QHBoxLayout;
  auto* columnaCR = new QVBoxLayout;
  columnaCR->addWidget(Rotulo(QStringLiteral("C.R."), this, true), 0, Qt::AlignCenter);
  lstCR = new QListWidget(this);
  lstCR->setObjectName(QStringLiteral("lstCR"));
  lstCR->setAccessibleName(QStringLiteral("Coeficientes de rentabilidad aceptados"));
  lstCR->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstCR->setFixedWidth(64);
  // Values from 0,0 to 9,9, formatted with one decimal.
  for (int c = 0; c < VALORES_CR; ++c) lstCR->addItem(FormatoDecimal(c / 10.0, 1));
  columnaCR->addWidget(lstCR);
  fila->addLayout(columnaCR);

  static const char* const kTitulos[2] = {"Porcentajes Probabilidad Apostada",
                                          "Porcentajes Probabilidad Real"};
  static const char* const kSufijos[2] = {"Apostados", "Reales"};
  for (int t = 0; t < 2; ++t) {
    auto* marco = new QGroupBox(QString::fromUtf8(kTitulos[t]), this);
    auto* enMarco = new QVBoxLayout(marco);
    auto* cajas = new QGridLayout;
    cajas->setHorizontalSpacing(4);
    cajas->setVerticalSpacing(0);
    // Points into the store's table; element 0 is unused, and the box for number n shows element
    // n.
    const double* valores = t == 0 ? almacen.porcentajesApostados.data()
                                   : almacen.porcentajesReales.data();
    const QString sufijo = QString::fromLatin1(kSufijos[t]);
    for (int i = 0; i < MAX_NUMERO; ++i) {
      const int numero = i + 1;
      auto* caja = new QLineEdit(TextoPorcentaje(valores[numero]), marco);
      caja->setObjectName(QStringLiteral("txtPorcentajes%1(%2)").arg(sufijo).arg(i));
      caja->setAccessibleName(QStringLiteral("Porcentaje %1 del número %2")
                                  .arg(sufijo.toLower()).arg(numero));
      if (t == 0) {
        PrepararCajaValor(caja, LARGO_PORCENTAJE, 4, false);
      } else {
        // The real-percentage boxes limit only the player's typing to five characters; longer
        // loaded text is kept whole.
        LimitarEscritura(caja, LARGO_PORCENTAJE);
        caja->setAlignment(Qt::AlignRight);
      }
      // Wide enough for a loaded six-character item ("1234,5", "100000") to
      // be seen whole, not only kept whole.
      caja->setFixedWidth(
          std::max(46, caja->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 10));
      auto* numeroRotulo = new QLabel(QString::number(numero), marco);
      numeroRotulo->setBuddy(caja);
      numeroRotulo->setAlignment(Qt::AlignCenter);
      // Each number's cell takes two grid rows, with its label directly above its box.
      const Celda celda = CeldaNumero(numero, false);
      cajas->addWidget(numeroRotulo, 2 * celda.fila, celda.columna);
      cajas->addWidget(caja, 2 * celda.fila + 1, celda.columna);
      // Position i of a table holds the box for number i + 1.
      tabla(t)[static_cast<size_t>(i)] = caja;
    }
    enMarco->addLayout(cajas);
    auto* imagenes = new QHBoxLayout;
    QToolButton* abrir = BotonEstandar(marco, QStringLiteral("imgAbrirPorcentajes") + sufijo,
                                       QStyle::SP_DialogOpenButton,
                                       QStringLiteral("Abrir Fichero de Porcentajes"));
    QToolButton* guardar = BotonEstandar(marco, QStringLiteral("imgGuardarPorcentajes") + sufijo,
                                         QStyle::SP_DialogSaveButton,
                                         QStringLiteral("Guardar Fichero de Porcentajes"));
    QToolButton* ini = CrearBotonImagen(marco, QStringLiteral("imgINIPorcentajes") + sufijo,
                                        Imagen::Limpiar,
                                        QStringLiteral("Inicializar todos los Porcentajes"));
    // Each lambda captures t by value, so it always acts on its own table.
    connect(abrir, &QToolButton::clicked, this, [this, t] { imgAbrirPorcentajes_Click(t); });
    connect(guardar, &QToolButton::clicked, this, [this, t] { imgGuardarPorcentajes_Click(t); });
    connect(ini, &QToolButton::clicked, this, [this, t] { imgINIPorcentajes_Click(t); });
    imagenes->addStretch();
    imagenes->addWidget(abrir);
    imagenes->addWidget(guardar);
    imagenes->addWidget(ini);
    enMarco->addLayout(imagenes);
    (t == 0 ? imgAbrirPorcentajesApostados : imgAbrirPorcentajesReales) = abrir;
    (t == 0 ? imgGuardarPorcentajesApostados : imgGuardarPorcentajesReales) = guardar;
    (t == 0 ? imgINIPorcentajesApostados : imgINIPorcentajesReales) = ini;
    fila->addWidget(marco);
  }
  cuerpo()->addLayout(fila);

  imgCalcular = BotonEstandar(this, QStringLiteral("imgCalcular"), QStyle::SP_DialogApplyButton,
                              QStringLiteral("Calcular"));
  connect(imgCalcular, &QToolButton::clicked, this, [this] { imgCalcular_Click(); });
  auto* calcular = new QHBoxLayout;
  calcular->addStretch();
  calcular->addWidget(imgCalcular);
  cuerpo()->addLayout(calcular);
  AgregarBorde(imgCalcular);

  // Connected before the stored selection is restored, so the restore itself runs ActivarFiltro.
  connect(lstCR, &QListWidget::itemSelectionChanged, this, [this] { ActivarFiltro(); });
  // A 1 in rangosCR marks an accepted coefficient.
  for (int c = 0; c < VALORES_CR; ++c)
    if (almacen.rangosCR[static_cast<size_t>(c)] == 1) lstCR->item(c)->setSelected(true);
  // After the selection: opening with an accepted value has switched the row on.
  MostrarEstadoFiltro();
}

// Refuses at the first blank box, naming its number (i + 1).
bool frmFiltroCR::ValidarPorcentajesApostados() {
  for (int i = 0; i < MAX_NUMERO; ++i)
    if (txtPorcentajesApostados[i]->text().trimmed().isEmpty())
      return RechazarCierre(
          QStringLiteral("ERROR EN NUMERO %1: EL % ESTA EN BLANCO (% APOSTADOS)").arg(i + 1));
  return true;
}

bool frmFiltroCR::ValidarPorcentajesReales() {
  for (int i = 0; i < MAX_NUMERO; ++i)
    if (txtPorcentajesReales[i]->text().trimmed().isEmpty())
      return RechazarCierre(
          QStringLiteral("ERROR EN NUMERO %1: EL % ESTA EN BLANCO (% REALES)").arg(i + 1));
  return true;
}

void frmFiltroCR::imgCalcular_Click() {
  // The real percentages are checked only when the bet percentages pass, so at most one message
  // appears.
  if (ValidarPorcentajesApostados()) ValidarPorcentajesReales();
}

void frmFiltroCR::imgINIPorcentajes_Click(int t) {
  // Only the boxes change; the store keeps its values until the window closes.
  for (QLineEdit* c : tabla(t)) c->setText(QStringLiteral("0"));
}

void frmFiltroCR::imgAbrirPorcentajes_Click(int t) {
  // Each number's text from the file goes into its box exactly as read; the numbers are 1-based.
  LeerFicheroPorcentajes(
      almacen, plataforma,
      [this, t](int numero, const QString& texto) {
        tabla(t)[static_cast<size_t>(numero - 1)]->setText(texto);
        return true;
      },
      {QStringLiteral("ERROR AL ABRIR LOS PORCENTAJES"),
       QStringLiteral("ERROR AL GUARDAR LOS PORCENTAJES"), true});
}

void frmFiltroCR::imgGuardarPorcentajes_Click(int t) {
  EscribirFicheroPorcentajes(
      almacen, plataforma,
      [this, t](int numero, QString* error) -> std::optional<QString> {
        const QString texto = tabla(t)[static_cast<size_t>(numero - 1)]->text();
        const std::optional<double> v = LeerValorPorcentaje(texto);
        if (!v) {
          if (error)
            *error = QStringLiteral("el porcentaje del número %1 no es un número").arg(numero);
          return std::nullopt;
        }
        // Any zero is written as "0" (for example "0,0"); every other value is written exactly as
        // typed.
        return *v == 0 ? QStringLiteral("0") : texto;
      },
      {QStringLiteral("ERROR AL ABRIR LOS PORCENTAJES"),
       QStringLiteral("ERROR AL GUARDAR LOS PORCENTAJES"), true});
}

bool frmFiltroCR::Form_Unload() {
  // A box that holds no number would be stored as a wrong value: the close is
  // refused for it, bet table first. A blank box stands for 0.
  std::array<std::array<double, 50>, 2> valores{};
  // Every box is parsed before anything is stored, so a refused close leaves the store untouched.
  for (int t = 0; t < 2; ++t)
    for (int i = 0; i < MAX_NUMERO; ++i) {
      const QString texto = tabla(t)[static_cast<size_t>(i)]->text();
      if (texto.trimmed().isEmpty()) continue;
      const std::optional<double> v = LeerValorPorcentaje(texto);
      if (!v)
        return RechazarCierre(QStringLiteral("ERROR EN NUMERO %1: EL % NO ES UN NUMERO (% %2)")
                                  .arg(i + 1).arg(QString::fromLatin1(kNombreTabla[t])));
      valores[static_cast<size_t>(t)][static_cast<size_t>(i + 1)] = *v;
    }
  // Reached only when every box either read as a number or was blank.
  for (int i = 1; i <= MAX_NUMERO; ++i) {
    almacen.porcentajesApostados[static_cast<size_t>(i)] = valores[0][static_cast<size_t>(i)];
    almacen.porcentajesReales[static_cast<size_t>(i)] = valores[1][static_cast<size_t>(i)];
  }
  // The list's selection becomes 1 for an accepted coefficient and 0 for any other.
  for (int c = 0; c < VALORES_CR; ++c)
    almacen.rangosCR[static_cast<size_t>(c)] = lstCR->item(c)->isSelected() ? 1 : 0;
  // Returning true lets the window close.
  return true;
}

}  // namespace vx
