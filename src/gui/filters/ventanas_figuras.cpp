/*
 * Builds the two windows that pair sets of accepted counts with accepted figures. Each constructor
 * lays out its own left block and hands it to bloquesLado, which places it beside a "FIGURAS"
 * grid. The grid is then filled by FilasFiguras, the figure boxes are loaded from the store, and
 * the state picture is shown. Counts are written by the picker at once. The figure flags are
 * written back only in Form_Unload, which never refuses the close.
 */
#include "gui/filters/ventanas_figuras.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vx {
namespace {

// The window's two blocks side by side: its own on the left, "FIGURAS" on
// the right; returns the grid the figure rows go into.
QGridLayout* bloquesLado(QVBoxLayout* cuerpo, QLayout* izquierda, QWidget* ventana) {
  auto* figuras = new QGridLayout;
  // The heading spans three columns of row 0, above the figure rows' number, text and box.
  figuras->addWidget(VentanaFiltro::Rotulo(QStringLiteral("FIGURAS"), ventana, true), 0, 0, 1, 3);
  auto* fila = new QHBoxLayout;
  fila->addLayout(izquierda);
  fila->addSpacing(32);
  fila->addLayout(figuras);
  cuerpo->addLayout(fila);
  return figuras;
}

}  // namespace

frmFiltroDECENAS::frmFiltroDECENAS(Almacen& almacen, Plataforma& plataforma, QWidget* padre)
    : VentanaFiltro(almacen, plataforma, FILA_DECENAS, QStringLiteral("DECENAS"), padre) {
  setObjectName(QStringLiteral("frmFiltroDECENAS"));
  auto* decenas = new QGridLayout;
  decenas->addWidget(Rotulo(QStringLiteral("DECENAS"), this, true), 0, 0, 1, 3);
  // Holds references to a store set and to this window's member pointers. This lets FilaAciertos
  // fill txtAciertos0109 and the other members through d.caja and d.boton in a loop.
  struct Decena {
    const char* rotulo;
    const char* sufijo;
    Banderas06& banderas;
    QLineEdit*& caja;
    QPushButton*& boton;
  };
  const Decena filas[] = {
      {"del 01 al 09 : ", "0109", almacen.aciertos0109, txtAciertos0109, cmdModificar0109},
      {"del 10 al 19 : ", "1019", almacen.aciertos1019, txtAciertos1019, cmdModificar1019},
      {"del 20 al 29 : ", "2029", almacen.aciertos2029, txtAciertos2029, cmdModificar2029},
      {"del 30 al 39 : ", "3039", almacen.aciertos3039, txtAciertos3039, cmdModificar3039},
      {"del 40 al 49 : ", "4049", almacen.aciertos4049, txtAciertos4049, cmdModificar4049}};
  // Row 0 is the "DECENAS" heading, and the five decades take rows 1..5. Row 6 then stretches,
  // keeping the lines at the top.
  int linea = 1;
  for (const Decena& d : filas) {
    const QString sufijo = QLatin1String(d.sufijo);
    FilaAciertos(decenas, linea++, QLatin1String(d.rotulo), d.banderas,
                 QStringLiteral("txtAciertos") + sufijo, d.caja,
                 QStringLiteral("cmdModificar") + sufijo, d.boton);
  }
  decenas->setRowStretch(linea, 1);
  QGridLayout* figuras = bloquesLado(cuerpo(), decenas, this);
  // Uses the first ten of the eleven figure texts.
  chkFigura = FilasFiguras(figuras, TEXTOS_FIGURAS.mid(0, 10), lblTipoFigura);
  CargarCasillas(chkFigura, almacen.figurasDecenas.data());
  MostrarEstadoFiltro();
}

bool frmFiltroDECENAS::Form_Unload() {
  // The boxes are read only here. Figure changes made while the window is open reach the store
  // only when it closes through the close checks.
  GuardarCasillas(chkFigura, almacen.figurasDecenas.data());
  return true;
}

frmFiltroSEGUIDOS::frmFiltroSEGUIDOS(Almacen& almacen, Plataforma& plataforma, QWidget* padre)
    : VentanaFiltro(almacen, plataforma, FILA_SEGUIDOS, QStringLiteral("SEGUIDOS"), padre) {
  setObjectName(QStringLiteral("frmFiltroSEGUIDOS"));
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(Rotulo(QStringLiteral("SEGUIDOS"), this, true));
  auto* cuenta = new QGridLayout;
  // Runs are at least 1 long: the picker offers 1..6 and count 0 stays as it is.
  FilaAciertos(cuenta, 0, QStringLiteral("Nº : "), almacen.numerosSeguidos,
               QStringLiteral("txtNumero"), txtNumero, QStringLiteral("cmdModificar"),
               cmdModificar, 1, 0);
  izquierda->addLayout(cuenta);
  izquierda->addSpacing(8);
  // Example bets in grey with their longest run drawn dark over the start.
  static const char* const ejemplos[][2] = {
      {"01 03 05 07 09 11->1", ""},
      {"01 02 05 07 09 11->2", "01 02 "},
      {"01 02 03 07 09 11->3", "01 02 03"},
      {"01 02 03 04 09 11->4", "01 02 03 04"},
      {"01 02 03 04 05 11->5", "01 02 03 04 05"},
      {"01 02 03 04 05 06->6", "01 02 03 04 05 06"}};
  for (const auto& e : ejemplos) {
    const QString linea = QLatin1String(e[0]);
    // `largo` is the length of the dark prefix. For "01 02 05 07 09 11->2", the prefix "01 02 "
    // gives 6, so the first 6 characters are bold black and the rest are grey. An empty prefix
    // gives 0, and the whole line is grey.
    const int largo = static_cast<int>(qstrlen(e[1]));
    auto* l = new QLabel(this);
    l->setTextFormat(Qt::RichText);
    l->setText(QStringLiteral("<span style=\"font-family:monospace\">"
                              "<b style=\"color:rgb(0,0,0)\">%1</b>"
                              "<span style=\"color:rgb(160,160,160)\">%2</span></span>")
                   .arg(linea.left(largo).toHtmlEscaped(), linea.mid(largo).toHtmlEscaped()));
    // Screen readers get the plain line without the markup.
    l->setAccessibleName(linea);
    izquierda->addWidget(l);
  }
  izquierda->addStretch();
  QGridLayout* figuras = bloquesLado(cuerpo(), izquierda, this);
  // The run filter uses all eleven figure texts.
  chkFigura = FilasFiguras(figuras, TEXTOS_FIGURAS, lblTipoFigura);
  CargarCasillas(chkFigura, almacen.figurasSeguidos.data());
  MostrarEstadoFiltro();
}

bool frmFiltroSEGUIDOS::Form_Unload() {
  GuardarCasillas(chkFigura, almacen.figurasSeguidos.data());
  return true;
}

}  // namespace vx
