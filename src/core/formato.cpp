#include "core/formato.h"

#include <cmath>
#include <algorithm>
#include <cstdio>

namespace vx {
namespace {

QString agruparMiles(const QString& digitos) {
  QString r;
  const qsizetype n = digitos.size();
  r.reserve(n + n / 3);
  for (qsizetype i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) r += QLatin1Char('.');
    r += digitos.at(i);
  }
  return r;
}

}  // namespace

QString FormatoMiles(int64_t valor) {
  const bool negativo = valor < 0;
  const uint64_t absoluto = negativo ? 0 - static_cast<uint64_t>(valor) : static_cast<uint64_t>(valor);
  QString r = agruparMiles(QString::number(absoluto));
  return negativo ? QLatin1Char('-') + r : r;
}

QString FormatoCeros(int64_t valor, int digitos) {
  if (valor < 0) return QLatin1Char('-') + FormatoCeros(-valor, digitos);
  return QStringLiteral("%1").arg(valor, digitos, 10, QLatin1Char('0'));
}

QString FormatoDecimal(double valor, int decimales, bool miles) {
  const double escala = std::pow(10.0, decimales);
  // Round half away from zero on the scaled value; a tiny nudge absorbs the
  // binary error of values such as 2.675.
  // Past 2^53 every double is whole already, and the nudge would change digits.
  const double bruto = valor * escala;
  const double escalado = std::fabs(bruto) < 0x1p53 ? std::round(bruto * (1.0 + 1e-15)) : bruto;
  if (!std::isfinite(escalado)) return QString::number(valor);
  const bool negativo = escalado < 0;
  // The digits of the scaled whole number, split at the decimal mark: no
  // integer type holds every amount a sum of prizes can reach.
  QString digitos = QString::number(std::fabs(escalado), 'f', 0);
  if (decimales > 0 && digitos.size() <= decimales)
    digitos = QString(decimales + 1 - digitos.size(), QLatin1Char('0')) + digitos;
  const qsizetype corte = digitos.size() - std::max(decimales, 0);
  const QString entero = digitos.left(corte);
  QString r = miles ? agruparMiles(entero) : entero;
  if (decimales > 0) r += QLatin1Char(',') + digitos.mid(corte);
  return negativo ? QLatin1Char('-') + r : r;
}

std::optional<double> LeerDecimal(const QString& texto) {
  QString t = texto.trimmed();
  t.remove(QLatin1Char('.'));
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  return LeerDecimalDocumento(t);
}

std::optional<int64_t> LeerEnteroMiles(const QString& texto) {
  QString t = texto.trimmed();
  t.remove(QLatin1Char('.'));
  bool ok = false;
  const qlonglong v = t.toLongLong(&ok);
  if (!ok) return std::nullopt;
  return v;
}

QString DecimalDocumento(double valor) {
  // QString::number is locale-independent; 'g' with enough digits round-trips.
  return QString::number(valor, 'g', 15);
}

std::optional<double> LeerDecimalDocumento(const QString& texto) {
  bool ok = false;
  const double v = texto.trimmed().toDouble(&ok);  // "C" locale, always "."
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace vx
