/*
 * Builds the window for the six gap bounds and checks them when it closes. The constructor walks a
 * table of six rows, creates each pair of boxes straight into the named members through
 * references, and fills them from the store. Each row is also kept in distancias_ with pointers to
 * its two store fields and the name of its pair. Form_Unload reads every box again and writes the
 * twelve bounds back only after all checks pass.
 */
#include "gui/filters/frmFiltroDISTANCIAS.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vx {

namespace {
constexpr int LARGO_DISTANCIA = 2;
}

frmFiltroDISTANCIAS::frmFiltroDISTANCIAS(Almacen& almacen, Plataforma& plataforma, QWidget* padre)
    : VentanaFiltro(almacen, plataforma, FILA_DISTANCIAS, QStringLiteral("DISTANCIAS"), padre) {
  setObjectName(QStringLiteral("frmFiltroDISTANCIAS"));
  // Reference members let one loop create the boxes into the txtDistancia members and also reach
  // the store fields, so the six rows need no repeated code.
  struct Fila {
    const char* rotulo;
    const char* clave;
    QLineEdit*& minima;
    QLineEdit*& maxima;
    int16_t& variableMinima;
    int16_t& variableMaxima;
    const char* pareja;
  };
  Fila filas[] = {
      {"Números 1 y 2 :", "12", txtDistancia12Min, txtDistancia12Max, almacen.distancia12Minima,
       almacen.distancia12Maxima, "números 1 y 2"},
      {"Números 2 y 3 :", "23", txtDistancia23Min, txtDistancia23Max, almacen.distancia23Minima,
       almacen.distancia23Maxima, "números 2 y 3"},
      {"Números 3 y 4 :", "34", txtDistancia34Min, txtDistancia34Max, almacen.distancia34Minima,
       almacen.distancia34Maxima, "números 3 y 4"},
      {"Números 4 y 5 :", "45", txtDistancia45Min, txtDistancia45Max, almacen.distancia45Minima,
       almacen.distancia45Maxima, "números 4 y 5"},
      {"Números 5 y 6 :", "56", txtDistancia56Min, txtDistancia56Max, almacen.distancia56Minima,
       almacen.distancia56Maxima, "números 5 y 6"},
      {"General (números del 1 al 6) :", "16", txtDistancia16Min, txtDistancia16Max,
       almacen.distancia16Minima, almacen.distancia16Maxima, "números del 1 al 6"}};

  auto* rejilla = new QGridLayout;
  rejilla->addWidget(Rotulo(QStringLiteral("Valor mínimo"), this, true), 0, 1, Qt::AlignCenter);
  rejilla->addWidget(Rotulo(QStringLiteral("Valor máximo"), this, true), 0, 3, Qt::AlignCenter);
  int linea = 1;
  for (Fila& f : filas) {
    const QString rotulo = QString::fromUtf8(f.rotulo);
    const QString clave = QLatin1String(f.clave);
    f.minima = new QLineEdit(this);
    f.maxima = new QLineEdit(this);
    f.minima->setObjectName(QStringLiteral("txtDistancia%1Min").arg(clave));
    f.maxima->setObjectName(QStringLiteral("txtDistancia%1Max").arg(clave));
    f.minima->setAccessibleName(rotulo + QStringLiteral(" valor mínimo"));
    f.maxima->setAccessibleName(rotulo + QStringLiteral(" valor máximo"));
    PrepararCajaValor(f.minima, LARGO_DISTANCIA);
    PrepararCajaValor(f.maxima, LARGO_DISTANCIA);
    // Form_Load: the bounds as plain numbers; filling does not switch the row on.
    f.minima->setText(QString::number(f.variableMinima));
    f.maxima->setText(QString::number(f.variableMaxima));
    rejilla->addWidget(Rotulo(rotulo, this), linea, 0);
    rejilla->addWidget(f.minima, linea, 1, Qt::AlignCenter);
    rejilla->addWidget(Rotulo(QStringLiteral("-"), this), linea, 2, Qt::AlignCenter);
    rejilla->addWidget(f.maxima, linea, 3, Qt::AlignCenter);
    // variableMinima and variableMaxima are references, so these pointers are to the store fields
    // themselves, and distancias_ stays valid after the local table is gone.
    distancias_.push_back({f.minima, f.maxima, &f.variableMinima, &f.variableMaxima,
                           QString::fromUtf8(f.pareja)});
    ++linea;
  }
  cuerpo()->addLayout(rejilla);
  MostrarEstadoFiltro();
}

// The checks run in three passes over all six rows: blank minima, then blank maxima, then order.
// The first failure refuses the close with its message. The store is written only in the last
// loop, so a refused close leaves all twelve bounds as they were.
bool frmFiltroDISTANCIAS::Form_Unload() {
  for (const Distancia& d : distancias_)
    if (!LeerCota(d.minima))
      return RechazarCierre(QStringLiteral("ERROR: algún valor de distancia mínima esta en blanco"));
  for (const Distancia& d : distancias_)
    if (!LeerCota(d.maxima))
      return RechazarCierre(QStringLiteral("ERROR: algún valor de distancia máxima esta en blanco"));
  // Equal bounds pass; only a minimum above its maximum is refused. For example, 5 and 3 in the
  // second row gives the message ending in "(números 2 y 3)".
  for (const Distancia& d : distancias_)
    if (*LeerCota(d.minima) > *LeerCota(d.maxima))
      return RechazarCierre(
          QStringLiteral("ERROR: La distancia máxima debe ser mayor que la mínima(%1)").arg(d.pareja));
  for (const Distancia& d : distancias_) {
    *d.variableMinima = static_cast<int16_t>(*LeerCota(d.minima));
    *d.variableMaxima = static_cast<int16_t>(*LeerCota(d.maxima));
  }
  return true;
}

}  // namespace vx
