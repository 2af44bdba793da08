/*
 * Builds the settings windows of the filters that keep only sets of accepted counts. Each
 * constructor lays its controls into the base frame's body area and ends with MostrarEstadoFiltro,
 * so the state picture matches the row's stored state. ALTOSBAJOS, HOMOLOGOS and COLINDANTES edit
 * their sets through FilaAciertos and the picker. PARESIMPARES, EXTERIORES and SUPERIORES share
 * VentanaCasillasCuentas, which builds seven check-box rows through FilasCuentas and loads them
 * from the store. The rest is fixed explanation: captions, the homologous group lists and a drawn
 * ticket example.
 */
#include "gui/filters/ventanas_cuentas.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vx {
namespace {

// A caption in the system's fixed-width font. Padded texts, such as the group names and the
// example bets, then line up in columns.
QLabel* textoFijo(const QString& texto, QWidget* padre) {
  auto* l = new QLabel(texto, padre);
  l->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  return l;
}

}  // namespace

// Two picker lines, one for the numbers 1..24 and one for 25..49, each bound directly to its set
// in the store. The picker writes at once, so this window keeps nothing to store at close.
frmFiltroALTOSBAJOS::frmFiltroALTOSBAJOS(Almacen& almacen, Plataforma& plataforma, QWidget* padre)
    : VentanaFiltro(almacen, plataforma, FILA_ALTOSBAJOS, QStringLiteral("BAJOS Y ALTOS"), padre) {
  setObjectName(QStringLiteral("frmFiltroALTOSBAJOS"));
  auto* rejilla = new QGridLayout;
  // FilaAciertos fills txtAciertos0124 and cmdModificar0124 through its reference parameters.
  // Those members are only valid after this call.
  FilaAciertos(rejilla, 0, QStringLiteral("01 al 24 : "), almacen.aciertos0124,
               QStringLiteral("txtAciertos0124"), txtAciertos0124,
               QStringLiteral("cmdModificar0124"), cmdModificar0124);
  FilaAciertos(rejilla, 1, QStringLiteral("25 al 49 : "), almacen.aciertos2549,
               QStringLiteral("txtAciertos2549"), txtAciertos2549,
               QStringLiteral("cmdModificar2549"), cmdModificar2549);
  cuerpo()->addLayout(rejilla);
  MostrarEstadoFiltro();
}

// `banderas` is the store's own set, so each box's handler writes straight into it. Each
// `explicacion` line becomes one caption below the grid. An empty list adds none.
VentanaCasillasCuentas::VentanaCasillasCuentas(Almacen& almacen, Plataforma& plataforma, int fila,
                                               const QString& titulo, const QString& cabecera1,
                                               const QString& cabecera2,
                                               const QString& nombreCasillas,
                                               Banderas06& banderas,
                                               const QStringList& explicacion, QWidget* padre)
    : VentanaFiltro(almacen, plataforma, fila, titulo, padre) {
  auto* rejilla = new QGridLayout;
  // Widens the gap between the "i" column and the "6 - i" column of the seven count rows.
  rejilla->setHorizontalSpacing(24);
  // The boxes are kept in casillas_ so the derived windows' public references (chkParesImpares and
  // the others) reach them, and so CargarCasillas can fill them.
  casillas_ = FilasCuentas(rejilla, cabecera1, cabecera2, nombreCasillas, banderas);
  cuerpo()->addLayout(rejilla);
  for (const QString& linea : explicacion) cuerpo()->addWidget(Rotulo(linea, this));
  // Form_Load: a box set to checked runs its handler, which switches the row
  // on, so the picture must follow the fill.
  CargarCasillas(casillas_, banderas.data());
  MostrarEstadoFiltro();
}

// Passes an empty explanation list, so only the two-heading grid of boxes shows.
frmFiltroPARESIMPARES::frmFiltroPARESIMPARES(Almacen& almacen, Plataforma& plataforma,
                                             QWidget* padre)
    : VentanaCasillasCuentas(almacen, plataforma, FILA_PARESIMPARES,
                             QStringLiteral("PARES E IMPARES"), QStringLiteral("PARES"),
                             QStringLiteral("IMPARES"), QStringLiteral("chkParesImpares"),
                             almacen.paresActivos, {}, padre) {
  setObjectName(QStringLiteral("frmFiltroPARESIMPARES"));
}

// The six explanation strings become six captions. They list which numbers count as exterior and
// which as interior.
frmFiltroEXTERIORES::frmFiltroEXTERIORES(Almacen& almacen, Plataforma& plataforma, QWidget* padre)
    : VentanaCasillasCuentas(
          almacen, plataforma, FILA_EXTERIORESINTERIORES, QStringLiteral("EXTERIORES/INTERIORES"),
          QStringLiteral("EXTERIORES"), QStringLiteral("INTERIORES"),
          QStringLiteral("chkExterioresInteriores"), almacen.exterioresInterioresActivos,
          {QStringLiteral("Exteriores : 1,2,3,4,5,6,7,8,9"),
           QStringLiteral("10,20,30,40,19,29,39,49"), QStringLiteral("41,42,43,44,45,46,47,48"),
           QStringLiteral("Interiores : 11,12,13,14,15,16,17,18"),
           QStringLiteral("21,22,23,24,25,26,27,28"), QStringLiteral("31,32,33,34,35,36,37,38")},
          padre) {
  setObjectName(QStringLiteral("frmFiltroEXTERIORES"));
}

frmFiltroSUPERIORES::frmFiltroSUPERIORES(Almacen& almacen, Plataforma& plataforma, QWidget* padre)
    : VentanaCasillasCuentas(
          almacen, plataforma, FILA_SUPERIORESINFERIORES, QStringLiteral("SUPERIORES/INFERIORES"),
          QStringLiteral("SUPERIORES"), QStringLiteral("INFERIORES"),
          QStringLiteral("chkSuperioresInferiores"), almacen.superioresInferioresActivos,
          {QStringLiteral("Superiores : 1,2,3,4,10,11,12,13,14"),
           QStringLiteral("20,21,22,23,24,30,31,32"), QStringLiteral("33,34,40,41,42,43,44"),
           QStringLiteral("Inferiores : 5,6,7,8,9,15,16,17,18,19"),
           QStringLiteral("25,26,27,28,29,35,36,37"), QStringLiteral("38,39,45,46,47,48,49")},
          padre) {
  setObjectName(QStringLiteral("frmFiltroSUPERIORES"));
}

// One picker line for the homologous set, followed by the fixed list of the nine groups.
frmFiltroHOMOLOGOS::frmFiltroHOMOLOGOS(Almacen& almacen, Plataforma& plataforma, QWidget* padre)
    : VentanaFiltro(almacen, plataforma, FILA_HOMOLOGOS, QStringLiteral("HOMOLOGOS"), padre) {
  setObjectName(QStringLiteral("frmFiltroHOMOLOGOS"));
  cuerpo()->addWidget(Rotulo(QStringLiteral("HOMOLOGOS EN ALGUN GRUPO"), this, true));
  auto* rejilla = new QGridLayout;
  // The set is edited over counts 1..6: count 0 is never offered nor shown.
  FilaAciertos(rejilla, 0, QStringLiteral("Nº : "), almacen.homologosAcertados,
               QStringLiteral("txtAciertos"), txtAciertos, QStringLiteral("cmdModificar"),
               cmdModificar, 1, 1);
  // Column 3 holds no widget but stretches, which keeps the caption, box and "M" button packed at
  // the left.
  rejilla->setColumnStretch(3, 1);
  cuerpo()->addLayout(rejilla);
  cuerpo()->addWidget(Rotulo(QStringLiteral("GRUPOS DE HOMOLOGOS"), this, true));
  // Nine groups, one per starting number 1..9, each stepping by 9 through 49. For example, "Del
  // uno" gives 1,10,19,28,37,46.
  static const char* const grupos[][2] = {
      {"Del uno", "1,10,19,28,37 y 46"}, {"Del dos", "2,11,20,29,38 y 47"},
      {"Del tres", "3,12,21,30,39 y 48"}, {"Del cuatro", "4,13,22,31,40 y 49"},
      {"Del cinco", "5,14,23,32 y 41"},   {"Del seis", "6,15,24,33 y 42"},
      {"Del siete", "7,16,25,34 y 43"},   {"Del ocho", "8,17,26,35 y 44"},
      {"Del nueve", "9,18,27,36 y 45"}};
  for (const auto& g : grupos) {
    // The quoted name is padded to 12 characters so the colons align in the fixed font. "\"Del
    // uno\"" is 9 characters and gains 3 spaces; "\"Del cuatro\"" is already 12 characters and
    // gains none.
    const QString nombre = QLatin1Char('"') + QLatin1String(g[0]) + QLatin1Char('"');
    cuerpo()->addWidget(textoFijo(nombre.leftJustified(12) + QStringLiteral(": ") +
                                      QLatin1String(g[1]),
                                  this));
  }
  MostrarEstadoFiltro();
}

frmFiltroCOLINDANTES::frmFiltroCOLINDANTES(Almacen& almacen, Plataforma& plataforma,
                                           QWidget* padre)
    : VentanaFiltro(almacen, plataforma, FILA_COLINDANTES, QStringLiteral("COLINDANTES"), padre) {
  setObjectName(QStringLiteral("frmFiltroCOLINDANTES"));
  cuerpo()->addWidget(Rotulo(QStringLiteral("COLINDANTES"), this, true));
  auto* rejilla = new QGridLayout;
  FilaAciertos(rejilla, 0, QStringLiteral("Nº : "), almacen.colindantesAcertados,
               QStringLiteral("txtAciertos"), txtAciertos, QStringLiteral("cmdModificar"),
               cmdModificar);
  rejilla->setColumnStretch(3, 1);
  cuerpo()->addLayout(rejilla);
  cuerpo()->addWidget(Rotulo(QStringLiteral("DEFINICION DE COLINDANTE"), this, true));
  auto* definicion = Rotulo(
      QStringLiteral("Los números colindantes son aquellos que se tocan en cualquier posición "
                     "según su disposición en el boleto de primitiva (en cada apuesta puede "
                     "haber entre 0 y 6 colindantes)."),
      this);
  // Wrapping at a fixed width of 380 keeps the long definition from widening the window to a
  // single line.
  definicion->setWordWrap(true);
  definicion->setFixedWidth(380);
  cuerpo()->addWidget(definicion);

  // The ticket around 24: columns by tens, rows by units digit.
  auto* ejemplo = new QWidget(this);
  ejemplo->setObjectName(QStringLiteral("imgEjemplo"));
  ejemplo->setToolTip(QStringLiteral("Ejemplo de colindantes del número 24"));
  ejemplo->setAccessibleName(ejemplo->toolTip());
  auto* boleto = new QGridLayout(ejemplo);
  boleto->setSpacing(2);
  // Draws decades 0..4 as columns and units 2..6 as rows, giving 02..06 up to 42..46. Each number
  // goes to row unidad-2 and column decena, so 24 lands at the centre cell (2,2).
  for (int decena = 0; decena <= 4; ++decena) {
    for (int unidad = 2; unidad <= 6; ++unidad) {
      const int numero = decena * 10 + unidad;
      // Neighbours are decades 1..3 with units 3..5, giving 13..15, 23..25 and 33..35. Of these,
      // 24 gets solid red and the others light red. Every other cell shows red text inside a light
      // red border.
      const bool vecino = decena >= 1 && decena <= 3 && unidad >= 3 && unidad <= 5;
      // Numbers are zero-padded to two digits, so 2 shows as "02", matching the ticket.
      auto* l = new QLabel(QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0')), ejemplo);
      l->setAlignment(Qt::AlignCenter);
      l->setFixedSize(28, 20);
      l->setStyleSheet(vecino ? (numero == 24 ? QStringLiteral("background:rgb(255,0,0);color:white;")
                                              : QStringLiteral("background:rgb(255,128,128);color:white;"))
                              : QStringLiteral("color:rgb(255,0,0);border:1px solid rgb(255,160,160);"));
      boleto->addWidget(l, unidad - 2, decena);
    }
  }
  // The stretches on both sides centre the fixed-size example grid in the body.
  auto* fila = new QHBoxLayout;
  fila->addStretch();
  fila->addWidget(ejemplo);
  fila->addStretch();
  cuerpo()->addLayout(fila);
  // Two fixed-font example bets, showing the two ends of the 0..6 range.
  cuerpo()->addWidget(textoFijo(QStringLiteral("Apuesta con 0 colindantes 01 03 05 07 09 49"), this));
  cuerpo()->addWidget(textoFijo(QStringLiteral("Apuesta con 6 colindantes 01 02 03 04 05 06"), this));
  MostrarEstadoFiltro();
}

}  // namespace vx
