// The prize document: a read that succeeds leaves a weekday letter or
// nothing, and what it read, saved and read again, is the same.

#include <QDateTime>

#include "apoyo.h"
#include "core/dias.h"
#include "results/documento_premios.h"

using namespace vx;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const QByteArray documento(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(largo));
  ValoresPremios v;
  QString motivo;
  // Inputs the reader refuses are skipped; only a successful read goes on to the checks.
  if (LeerDocumentoPremios(documento, v, motivo) != LecturaPremios::Bien) return 0;
  // A non-empty day must be exactly one character found in LETRAS_DIA.
  VX_EXIGIR(v.dia.isEmpty() || (v.dia.size() == 1 && LETRAS_DIA.contains(v.dia)), "día '%s'",
            fuzz::Texto(v.dia).c_str());

  // A fixed timestamp makes the saved document depend only on v; the dates are not compared on
  // re-reading.
  const QByteArray guardado = DocumentoPremiosXML(v, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
  ValoresPremios w;
  VX_EXIGIR(LeerDocumentoPremios(guardado, w, motivo) == LecturaPremios::Bien, "releer: %s",
            fuzz::Texto(motivo).c_str());
  VX_EXIGIR(w.anio == v.anio && w.numero == v.numero && w.dia == v.dia, "sorteo '%s' '%s' '%s'",
            fuzz::Texto(w.anio).c_str(), fuzz::Texto(w.numero).c_str(), fuzz::Texto(w.dia).c_str());
  // Each category position read from the input must come back with the same count and euro text
  // after the save and re-read.
  for (size_t k = 0; k < v.cuentas.size(); ++k)
    VX_EXIGIR(w.cuentas[k] == v.cuentas[k] && w.euros[k] == v.euros[k],
              "categoría %zu: '%s' '%s' releídos '%s' '%s'", k, fuzz::Texto(v.cuentas[k]).c_str(),
              fuzz::Texto(v.euros[k]).c_str(), fuzz::Texto(w.cuentas[k]).c_str(),
              fuzz::Texto(w.euros[k]).c_str());
  return 0;
}
