/*
 * Builds the last-digit filter window: ten hit rows for digits 0 to 9 tied to
 * almacen.terminadosEn, a column of figure check boxes, and a minimum–maximum pair for the sum of
 * the last digits. The constructor loads the boxes and texts from the store. Form_Unload checks
 * the pair and, only if it passes, stores the figures and the sum limits. Until then the window
 * can be left open with unsaved values.
 */
#include "gui/filters/frmFiltroTERMINACIONES.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vx {

namespace {
// Passed to PrepararCajaValor for both sum boxes. The tooltips give 2 and 53 as the allowed
// bounds.
constexpr int LARGO_SUMA_TERMINACIONES = 2;
}

frmFiltroTERMINACIONES::frmFiltroTERMINACIONES(Almacen& almacen, Plataforma& plataforma,
                                               QWidget* padre)
    : VentanaFiltro(almacen, plataforma, FILA_TERMINACIONES, QStringLiteral("TERMINACIONES"),
                    padre) {
  setObjectName(QStringLiteral("frmFiltroTERMINACIONES"));
  auto* digitos = new QGridLayout;
  digitos->addWidget(Rotulo(QStringLiteral("TERMINACIONES"), this, true), 0, 0, 1, 3);
  // The vectors are sized first because FilaAciertos fills txtAciertos[i] and cmdModificar[i]
  // inside the loop.
  lblTitTerminados.assign(10, nullptr);
  txtAciertos.assign(10, nullptr);
  cmdModificar.assign(10, nullptr);
  for (int d = 0; d <= 9; ++d) {
    const auto i = static_cast<size_t>(d);
    // Row d + 1, because row 0 holds the heading.
    FilaAciertos(digitos, d + 1, QStringLiteral("Terminados en %1 :").arg(d),
                 almacen.terminadosEn[i], QStringLiteral("txtAciertos(%1)").arg(d), txtAciertos[i],
                 QStringLiteral("cmdModificar(%1)").arg(d), cmdModificar[i]);
    // The row's title label is taken back from column 0 of that grid row; qobject_cast gives null
    // if that cell holds anything other than a QLabel.
    lblTitTerminados[i] = qobject_cast<QLabel*>(digitos->itemAtPosition(d + 1, 0)->widget());
    lblTitTerminados[i]->setObjectName(QStringLiteral("lblTitTerminados(%1)").arg(d));
  }

  auto* figuras = new QGridLayout;
  figuras->addWidget(Rotulo(QStringLiteral("FIGURAS"), this, true), 0, 0, 1, 3);
  // The first figure text is skipped. FilasFiguras returns the check boxes and fills
  // lblTipoFigura.
  chkFigura = FilasFiguras(figuras, TEXTOS_FIGURAS.mid(1), lblTipoFigura);
  auto* bloques = new QHBoxLayout;
  bloques->addLayout(digitos);
  bloques->addSpacing(32);
  bloques->addLayout(figuras);
  // Keeps the shorter figure column at the top beside the ten digit rows.
  bloques->setAlignment(figuras, Qt::AlignTop);
  cuerpo()->addLayout(bloques);

  txtSumaTerminacionesMinimo = new QLineEdit(this);
  txtSumaTerminacionesMinimo->setObjectName(QStringLiteral("txtSumaTerminacionesMinimo"));
  txtSumaTerminacionesMinimo->setToolTip(
      QStringLiteral("Mínimo valor permitido 2(10,11,20,30,40,41)"));
  txtSumaTerminacionesMaximo = new QLineEdit(this);
  txtSumaTerminacionesMaximo->setObjectName(QStringLiteral("txtSumaTerminacionesMaximo"));
  txtSumaTerminacionesMaximo->setToolTip(
      QStringLiteral("Máximo valor permitido 53(09,19,29,39,48,49)"));
  for (QLineEdit* caja : {txtSumaTerminacionesMinimo, txtSumaTerminacionesMaximo}) {
    PrepararCajaValor(caja, LARGO_SUMA_TERMINACIONES);
    caja->setAccessibleName(caja->toolTip());
  }
  auto* suma = new QHBoxLayout;
  suma->addWidget(Rotulo(QStringLiteral("Suma de Terminaciones :"), this));
  suma->addWidget(txtSumaTerminacionesMinimo);
  suma->addWidget(Rotulo(QStringLiteral("-"), this));
  suma->addWidget(txtSumaTerminacionesMaximo);
  suma->addStretch();
  cuerpo()->addSpacing(8);
  cuerpo()->addLayout(suma);

  // Form_Load: a figure box set to checked switches the row on.
  CargarCasillas(chkFigura, almacen.figurasTerminaciones.data());
  // Both stored limits are shown as plain numbers.
  txtSumaTerminacionesMinimo->setText(QString::number(almacen.sumaTerminacionesMinimo));
  txtSumaTerminacionesMaximo->setText(QString::number(almacen.sumaTerminacionesMaximo));
  MostrarEstadoFiltro();
}

bool frmFiltroTERMINACIONES::Form_Unload() {
  const auto minimo = LeerCota(txtSumaTerminacionesMinimo);
  const auto maximo = LeerCota(txtSumaTerminacionesMaximo);
  // An empty optional from LeerCota is reported as a blank box.
  if (!minimo)
    return RechazarCierre(
        QStringLiteral("ERROR: el valor de la suma de terminaciones mínima esta en blanco"));
  if (!maximo)
    return RechazarCierre(
        QStringLiteral("ERROR: el valor de la suma de terminaciones máxima esta en blanco"));
  // Equal limits pass.
  if (*minimo > *maximo)
    return RechazarCierre(
        QStringLiteral("ERROR: la suma de terminaciones máxima debe ser mayor que la mínima"));
  // The check boxes and the limits are written only after all three checks pass; a refusal leaves
  // the store as it was.
  GuardarCasillas(chkFigura, almacen.figurasTerminaciones.data());
  almacen.sumaTerminacionesMinimo = static_cast<uint8_t>(*minimo);
  almacen.sumaTerminacionesMaximo = static_cast<uint8_t>(*maximo);
  return true;
}

}  // namespace vx
