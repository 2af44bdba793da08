/*
 * Builds the settings windows of the two sum-interval filters. Each constructor lays out one or
 * two blocks of paired minimum and maximum boxes with the shared helper `bloqueIntervalos`,
 * filling them from the store's arrays and handing back the boxes in the window's vectors.
 * `Form_Unload` walks those same vectors in order when the window closes. It rejects the close
 * with a message at the first empty or inconsistent pair, and it copies the bounds into the store
 * only after every pair has passed.
 */
#include "gui/filters/ventanas_sumas.h"

#include <functional>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vx {
namespace {

// The length handed to PrepararCajaValor for every sum box; the largest accepted bound, 279, has
// three digits.
constexpr int LARGO_SUMA = 3;
// Range limits checked only by frmFiltroSUMAS, and only on active intervals; an interval left at
// 0..0 is exempt.
constexpr int SUMA_MINIMA_SEIS = 21;   // 1+2+3+4+5+6
constexpr int SUMA_MAXIMA_SEIS = 279;  // 44+45+46+47+48+49

// A typed interval: both bounds present, or not.
struct Intervalo {
  // False when either box failed to read; both bounds are then left at 0.
  bool completo = false;
  int minimo = 0;
  int maximo = 0;
  // Both bounds at 0 switches the interval off. For example, 0..0 is inactive, while 0..100 is
  // active and fails the minimum check in frmFiltroSUMAS because 0 < 21.
  bool activo() const { return minimo != 0 || maximo != 0; }
};

// One block of intervals: columns "Int.1".."Int.n" with "OR" between them, the
// row of minimum boxes above the row of maximum boxes.
void bloqueIntervalos(VentanaFiltro* ventana, QVBoxLayout* cuerpo, int n,
                             const QString& nombreMinima, const QString& nombreMaxima,
                             const int16_t* minimos, const int16_t* maximos,
                             std::vector<QLineEdit*>& cajasMinima,
                             std::vector<QLineEdit*>& cajasMaxima,
                             const std::function<void(QLineEdit*)>& preparar) {
  // Row 0 holds the headers, and rows 1 and 2 hold the minimum and maximum boxes. Column 0 holds
  // the row labels, interval k sits in column 1 + 2k, and its "OR" sits in column 2 + 2k. For n =
  // 3 the intervals use columns 1, 3 and 5, with "OR" in 2 and 4.
  auto* rejilla = new QGridLayout;
  rejilla->setHorizontalSpacing(4);
  rejilla->addWidget(VentanaFiltro::Rotulo(QStringLiteral("Suma Mínima :"), ventana), 1, 0);
  rejilla->addWidget(VentanaFiltro::Rotulo(QStringLiteral("Suma Máxima :"), ventana), 2, 0);
  // The caller's vectors are resized to exactly n, so box k of either vector is interval k + 1 of
  // the store.
  cajasMinima.assign(static_cast<size_t>(n), nullptr);
  cajasMaxima.assign(static_cast<size_t>(n), nullptr);
  for (int k = 0; k < n; ++k) {
    const int columna = 1 + 2 * k;
    rejilla->addWidget(VentanaFiltro::Rotulo(QStringLiteral("Int.%1").arg(k + 1), ventana), 0,
                       columna, Qt::AlignCenter);
    for (int lado = 0; lado < 2; ++lado) {
      auto* caja = new QLineEdit(ventana);
      const QString& nombre = lado == 0 ? nombreMinima : nombreMaxima;
      // Object names count from 0, as "txtSumaMinima(0)", while the accessible names count from 1.
      caja->setObjectName(QStringLiteral("%1(%2)").arg(nombre).arg(k));
      caja->setAccessibleName(QStringLiteral("%1 intervalo %2")
                                  .arg(lado == 0 ? QStringLiteral("Suma mínima")
                                                 : QStringLiteral("Suma máxima"))
                                  .arg(k + 1));
      // The caller's setup runs before the stored value is written in, so whatever it sets on the
      // box is already in place when the text arrives.
      preparar(caja);
      // The store's arrays are read from index 1: box k shows slot k + 1, so each array needs at
      // least n + 1 entries.
      caja->setText(QString::number(lado == 0 ? minimos[k + 1] : maximos[k + 1]));
      rejilla->addWidget(caja, 1 + lado, columna);
      (lado == 0 ? cajasMinima : cajasMaxima)[static_cast<size_t>(k)] = caja;
    }
    // One "OR" spans both rows between neighbouring intervals; none follows the last one.
    if (k + 1 < n)
      rejilla->addWidget(VentanaFiltro::Rotulo(QStringLiteral("OR"), ventana), 1, columna + 1, 2,
                         1, Qt::AlignCenter);
  }
  cuerpo->addLayout(rejilla);
}

// Yields an incomplete interval with both bounds 0 when either box does not read as a bound;
// otherwise both typed values, unchecked.
Intervalo leer(const QLineEdit* minima, const QLineEdit* maxima) {
  const auto mi = VentanaFiltro::LeerCota(minima);
  const auto ma = VentanaFiltro::LeerCota(maxima);
  if (!mi || !ma) return {};
  return {true, *mi, *ma};
}

}  // namespace

frmFiltroSUMAS::frmFiltroSUMAS(Almacen& almacen, Plataforma& plataforma, QWidget* padre)
    : VentanaFiltro(almacen, plataforma, FILA_SUMAS, QStringLiteral("SUMAS"), padre) {
  setObjectName(QStringLiteral("frmFiltroSUMAS"));
  // INTERVALOS_SUMAS columns, filled from sumaMinima and sumaMaxima; Form_Unload writes back
  // through the same vectors.
  bloqueIntervalos(this, cuerpo(), INTERVALOS_SUMAS, QStringLiteral("txtSumaMinima"),
                   QStringLiteral("txtSumaMaxima"), almacen.sumaMinima.data(),
                   almacen.sumaMaxima.data(), txtSumaMinima, txtSumaMaxima,
                   [this](QLineEdit* c) { PrepararCajaValor(c, LARGO_SUMA); });
  MostrarEstadoFiltro();
}

// Intervals are checked in box order, and the first failure returns through RechazarCierre. The
// store is written only when every pair passes, so a refused close leaves it untouched.
bool frmFiltroSUMAS::Form_Unload() {
  std::vector<Intervalo> intervalos;
  for (size_t k = 0; k < txtSumaMinima.size(); ++k) {
    const Intervalo i = leer(txtSumaMinima[k], txtSumaMaxima[k]);
    if (!i.completo)
      return RechazarCierre(QStringLiteral("ERROR: No se permiten valores nulos en los intervalos"));
    // An inactive interval skips the range and order checks and is stored as 0 and 0.
    if (i.activo()) {
      if (i.minimo < SUMA_MINIMA_SEIS)
        return RechazarCierre(QStringLiteral(
            "ERROR: La suma mínima de los intervalos activados(<>0) debe ser mayor que 21"));
      if (i.maximo > SUMA_MAXIMA_SEIS)
        return RechazarCierre(QStringLiteral(
            "ERROR: La suma máxima de los intervalos activados(<>0) debe ser menor que 279"));
      if (i.minimo > i.maximo)
        return RechazarCierre(QStringLiteral(
            "ERROR: La suma mínima de un intervalo no puede ser mayor que la suma máxima"));
    }
    intervalos.push_back(i);
  }
  // Writing happens after the whole check loop, so the store never holds a mix of old and new
  // intervals.
  for (size_t k = 0; k < intervalos.size(); ++k) {
    // Box k goes back to slot k + 1, the slot the constructor read it from.
    almacen.sumaMinima[k + 1] = static_cast<int16_t>(intervalos[k].minimo);
    almacen.sumaMaxima[k + 1] = static_cast<int16_t>(intervalos[k].maximo);
  }
  return true;
}

frmFiltroSUMASPORTRIOS::frmFiltroSUMASPORTRIOS(Almacen& almacen, Plataforma& plataforma,
                                               QWidget* padre)
    : VentanaFiltro(almacen, plataforma, FILA_SUMASPORTRIOS, QStringLiteral("SUMAS POR TRIOS"),
                    padre) {
  setObjectName(QStringLiteral("frmFiltroSUMASPORTRIOS"));
  const auto preparar = [this](QLineEdit* c) { PrepararCajaValor(c, LARGO_SUMA); };
  cuerpo()->addWidget(Rotulo(QStringLiteral("TRES PRIMEROS NUMEROS"), this, true));
  // Two blocks of the same size: T1 fills the first set of vectors and T2 the second.
  bloqueIntervalos(this, cuerpo(), INTERVALOS_SUMASPORTRIOS, QStringLiteral("txtSumaMinimaT1"),
                   QStringLiteral("txtSumaMaximaT1"), almacen.sumaMinimaT1.data(),
                   almacen.sumaMaximaT1.data(), txtSumaMinimaT1, txtSumaMaximaT1, preparar);
  cuerpo()->addSpacing(8);
  cuerpo()->addWidget(Rotulo(QStringLiteral("TRES ULTIMOS NUMEROS"), this, true));
  bloqueIntervalos(this, cuerpo(), INTERVALOS_SUMASPORTRIOS, QStringLiteral("txtSumaMinimaT2"),
                   QStringLiteral("txtSumaMaximaT2"), almacen.sumaMinimaT2.data(),
                   almacen.sumaMaximaT2.data(), txtSumaMinimaT2, txtSumaMaximaT2, preparar);
  MostrarEstadoFiltro();
}

// Only completeness and the order of each pair are checked here, with no range limits. At each k,
// the T1 pair is checked before the T2 pair.
bool frmFiltroSUMASPORTRIOS::Form_Unload() {
  std::vector<Intervalo> t1, t2;
  // The T1 size drives both blocks; both were built with INTERVALOS_SUMASPORTRIOS boxes.
  for (size_t k = 0; k < txtSumaMinimaT1.size(); ++k) {
    const Intervalo a = leer(txtSumaMinimaT1[k], txtSumaMaximaT1[k]);
    const Intervalo b = leer(txtSumaMinimaT2[k], txtSumaMaximaT2[k]);
    if (!a.completo)
      return RechazarCierre(QStringLiteral(
          "ERROR: No se permiten valores nulos en los intervalos (Tres primeros números)"));
    if (!b.completo)
      return RechazarCierre(QStringLiteral(
          "ERROR: No se permiten valores nulos en los intervalos (Tres últimos números)"));
    if (a.activo() && a.minimo > a.maximo)
      return RechazarCierre(QStringLiteral("ERROR: La suma mínima de un intervalo no puede ser "
                                           "mayor que la suma máxima (Tres primeros números)"));
    if (b.activo() && b.minimo > b.maximo)
      return RechazarCierre(QStringLiteral("ERROR: La suma mínima de un intervalo no puede ser "
                                           "mayor que la suma máxima (Tres últimos números)"));
    t1.push_back(a);
    t2.push_back(b);
  }
  // T1 and T2 are both written only after every pair of both blocks has passed.
  for (size_t k = 0; k < t1.size(); ++k) {
    almacen.sumaMinimaT1[k + 1] = static_cast<int16_t>(t1[k].minimo);
    almacen.sumaMaximaT1[k + 1] = static_cast<int16_t>(t1[k].maximo);
    almacen.sumaMinimaT2[k + 1] = static_cast<int16_t>(t2[k].minimo);
    almacen.sumaMaximaT2[k + 1] = static_cast<int16_t>(t2[k].maximo);
  }
  return true;
}

}  // namespace vx
