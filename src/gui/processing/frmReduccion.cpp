/*
 * Shows and edits the reduction settings of the filter list's last row. The constructor builds the
 * options group, and Form_Load fills it from the store with cargando_ set, so filling it does not
 * switch the row on. Later edits of the two combos and the two checkboxes call Editado, which
 * calls ActivarFiltro. The two radio buttons choose between a bet count and a percentage, and
 * optTipo_Click enables one and disables the other. The store is written only in imgVolver_Click,
 * after the typed count is checked to fit int32. MostrarReduccion shows the window modally and
 * forwards filaCambiada.
 */
#include "gui/processing/frmReduccion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>

namespace vx {
namespace {

constexpr int kDigitosApuestas = 10;  // a 32-bit count has at most ten digits

}  // namespace

frmReduccion::frmReduccion(Almacen& almacen, Plataforma& plataforma, QWidget* padre)
    : VentanaFiltro(almacen, plataforma, FILA_REDUCCION, QStringLiteral("Reducción"), padre) {
  setObjectName(QStringLiteral("frmReduccion"));
  // The store is written by this window's close image only.
  disconnect(imgVolver, nullptr, this, nullptr);
  // The lambda drops the bool result, so a refused close just leaves the window open with the
  // message shown.
  connect(imgVolver, &QToolButton::clicked, this, [this] { imgVolver_Click(); });

  fraOpciones = new QGroupBox(QStringLiteral("Opciones Generales"), this);
  fraOpciones->setObjectName(QStringLiteral("fraOpciones"));
  auto* rejilla = new QGridLayout(fraOpciones);

  cboTipoReduccion = new QComboBox(fraOpciones);
  cboTipoReduccion->setObjectName(QStringLiteral("cboTipoReduccion"));
  cboTipoReduccion->addItems({QStringLiteral("Sin reducción"), QStringLiteral("Reducción al 5"),
                              QStringLiteral("Reducción al 4"), QStringLiteral("Reducción al 3"),
                              QStringLiteral("Reducción al 2")});
  cboTipoReduccion->setAccessibleName(QStringLiteral("Tipo de reducción"));

  optTipo[0] = new QRadioButton(QStringLiteral("Nº de Apuestas"), fraOpciones);
  optTipo[1] = new QRadioButton(QStringLiteral("Porcentaje"), fraOpciones);
  for (int i = 0; i < 2; ++i) {
    optTipo[i]->setObjectName(QStringLiteral("optTipo(%1)").arg(i));
    // toggled fires for both the button losing the check and the one gaining it. Only the gaining
    // one calls optTipo_Click, so each switch makes exactly one call.
    connect(optTipo[i], &QRadioButton::toggled, this, [this, i](bool elegida) {
      if (elegida) optTipo_Click(i);
    });
  }

  txtNColumnas = new QLineEdit(fraOpciones);
  txtNColumnas->setObjectName(QStringLiteral("txtNColumnas"));
  txtNColumnas->setAccessibleName(QStringLiteral("Número de apuestas"));
  // Typing a number does not switch the row on.
  PrepararCajaValor(txtNColumnas, kDigitosApuestas, 1, false);
  txtNColumnas->setFixedWidth(100);
  // The box keeps its place when percentage mode hides it, so the grid row does not collapse.
  QSizePolicy politica = txtNColumnas->sizePolicy();
  politica.setRetainSizeWhenHidden(true);
  txtNColumnas->setSizePolicy(politica);

  cboPorcentaje = new QComboBox(fraOpciones);
  cboPorcentaje->setObjectName(QStringLiteral("cboPorcentaje"));
  cboPorcentaje->setAccessibleName(QStringLiteral("Porcentaje a asegurar"));

  chkApuestasExactas = new QCheckBox(QStringLiteral("Generar Número de Apuestas Exactas"), fraOpciones);
  chkApuestasExactas->setObjectName(QStringLiteral("chkApuestasExactas"));
  chkActivarCiclos = new QCheckBox(QStringLiteral("Ciclos"), fraOpciones);
  chkActivarCiclos->setObjectName(QStringLiteral("chkActivarCiclos"));
  chkActivarCiclos->setToolTip(QStringLiteral("Activa y desactiva los ciclos en la reducción"));
  chkAleatorio = new QCheckBox(QStringLiteral("Aleatorio"), fraOpciones);
  chkAleatorio->setObjectName(QStringLiteral("chkAleatorio"));
  chkAleatorio->setToolTip(QStringLiteral("Activa y desactiva el modo aleatorio de reducción"));

  rejilla->addWidget(Rotulo(QStringLiteral("Tipo de reducción :"), fraOpciones), 0, 0);
  rejilla->addWidget(cboTipoReduccion, 0, 1, 1, 2);
  rejilla->addWidget(optTipo[0], 1, 0);
  rejilla->addWidget(txtNColumnas, 1, 1);
  rejilla->addWidget(optTipo[1], 2, 0);
  rejilla->addWidget(cboPorcentaje, 2, 1, 1, 2);
  rejilla->addWidget(chkApuestasExactas, 3, 0, 1, 3);
  rejilla->addWidget(chkActivarCiclos, 4, 0);
  rejilla->addWidget(chkAleatorio, 4, 1);
  cuerpo()->addWidget(fraOpciones);

  connect(cboTipoReduccion, &QComboBox::currentIndexChanged, this, [this] { Editado(); });
  connect(cboPorcentaje, &QComboBox::currentIndexChanged, this, [this] { Editado(); });
  connect(chkActivarCiclos, &QCheckBox::toggled, this, [this] { Editado(); });
  connect(chkAleatorio, &QCheckBox::toggled, this, [this] { Editado(); });

  Form_Load();
}

void frmReduccion::Form_Load() {
  cargando_ = true;
  // Items run from 100 down to 1, so index i stands for 100 - i. For example, index 0 is 100% and
  // index 25 is 75%.
  for (int n = 100; n >= 1; --n)
    cboPorcentaje->addItem(QStringLiteral("Asegurar el %1%").arg(n));
  cboPorcentaje->setCurrentIndex(0);
  // A value no list item stands for (only a Base document brings one) shows
  // no selection and is kept as it is when the window closes.
  const int tipo = almacen.tipoReduccion;
  cboTipoReduccion->setCurrentIndex(tipo >= 0 && tipo <= 4 ? tipo : -1);
  const int porcentaje = almacen.porcentajeReduccion;
  // For example, a stored 75 selects index 25. A value outside 1..100 gives -1, which shows no
  // selection.
  cboPorcentaje->setCurrentIndex(porcentaje >= 1 && porcentaje <= 100 ? 100 - porcentaje : -1);
  txtNColumnas->setText(QString::number(almacen.numApuestasReduccion));
  chkApuestasExactas->setChecked(almacen.apuestasExactas == 1);
  chkActivarCiclos->setChecked(almacen.activarCiclos == 1);
  chkAleatorio->setChecked(almacen.reduccionAleatoria == 1);
  // Any value other than 1 picks "Porcentaje". The toggled signal then reaches optTipo_Click and
  // Editado, but cargando_ keeps the row from switching on.
  optTipo[almacen.activarNumeroApuestas == 1 ? 0 : 1]->setChecked(true);
  MostrarEstadoFiltro();
  cargando_ = false;
}

void frmReduccion::Editado() {
  if (!cargando_) ActivarFiltro();
}

void frmReduccion::optTipo_Click(int indice) {
  // In percentage mode the exact-count box is also unchecked, so it is stored as 0 on close.
  if (indice == 1) {
    txtNColumnas->hide();
    cboPorcentaje->setEnabled(true);
    chkApuestasExactas->setEnabled(false);
    chkApuestasExactas->setChecked(false);
  } else {
    txtNColumnas->show();
    cboPorcentaje->setEnabled(false);
    chkApuestasExactas->setEnabled(true);
  }
  Editado();
}

bool frmReduccion::imgVolver_Click() {
  const QString texto = txtNColumnas->text().trimmed();
  // An empty box stores 1 as the number of bets.
  int32_t numero = 1;
  if (!texto.isEmpty()) {
    bool ok = false;
    const qlonglong valor = texto.toLongLong(&ok);
    // Only digits reach the box; what does not fit the count is refused.
    if (!ok || valor < 0 || valor > std::numeric_limits<int32_t>::max())
      return RechazarCierre(QStringLiteral(
          "ERROR: El número de apuestas no puede ser mayor que 2.147.483.647"));
    numero = static_cast<int32_t>(valor);
  }
  // An index of -1 leaves the stored type as it was, so a value with no list item survives the
  // close. The same holds for the percentage below.
  if (cboTipoReduccion->currentIndex() >= 0)
    almacen.tipoReduccion = static_cast<int16_t>(cboTipoReduccion->currentIndex());
  if (cboPorcentaje->currentIndex() >= 0)
    almacen.porcentajeReduccion = static_cast<int16_t>(100 - cboPorcentaje->currentIndex());
  almacen.numApuestasReduccion = numero;
  almacen.activarCiclos = chkActivarCiclos->isChecked() ? 1 : 0;
  almacen.apuestasExactas = chkApuestasExactas->isChecked() ? 1 : 0;
  almacen.activarNumeroApuestas = optTipo[0]->isChecked() ? 1 : 0;
  almacen.reduccionAleatoria = chkAleatorio->isChecked() ? 1 : 0;
  // Closes through the base class, since only done ends this dialog; the close box and Esc store
  // nothing.
  done(QDialog::Accepted);
  return true;
}

void MostrarReduccion(Almacen& almacen, Plataforma& plataforma, QWidget* padre,
                      const std::function<void()>& filaCambiada) {
  frmReduccion ventana(almacen, plataforma, padre);
  // The window itself is the connection's context, so the callback is disconnected when the stack
  // window is destroyed.
  if (filaCambiada) QObject::connect(&ventana, &VentanaFiltro::filaCambiada, &ventana, filaCambiada);
  ventana.exec();
}

}  // namespace vx
