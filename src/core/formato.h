#pragma once
// Numbers as the program shows and reads them: Spanish conventions ("." for
// thousands, "," for decimals) whatever the machine's locale. Documents that
// store "." decimals use the *Documento pair, also locale-independent.

#include <QString>
#include <cstdint>
#include <optional>

namespace vx {

// "#,#,0": 13983816 -> "13.983.816", 0 -> "0".
QString FormatoMiles(int64_t valor);
// "00", "000", ...: at least `digitos` digits, zero-padded.
QString FormatoCeros(int64_t valor, int digitos);
inline QString FormatoDosDigitos(int64_t valor) { return FormatoCeros(valor, 2); }
// "0.00" (decimales = 2, miles = false) or "#,##0.00" (miles = true), with
// "," as the decimal mark; halves round away from zero.
QString FormatoDecimal(double valor, int decimales, bool miles = false);

// A number typed or shown the Spanish way ("1.234,5"); nullopt when it is not one.
std::optional<double> LeerDecimal(const QString& texto);
// An integer caption such as "13.983.816"; nullopt when it is not one.
std::optional<int64_t> LeerEnteroMiles(const QString& texto);

// Decimal with "." as documents store it ("12.25"), shortest exact form.
QString DecimalDocumento(double valor);
std::optional<double> LeerDecimalDocumento(const QString& texto);

}  // namespace vx
