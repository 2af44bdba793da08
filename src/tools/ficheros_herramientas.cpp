/*
 * Small helpers the bet-set tools share: reading the typed bet count, building the two-digit
 * header of a file's numbers, and showing the save-error message. ProtegerGuardado wraps a whole
 * save, so a thrown std::exception ends as that message and a false result.
 */
#include "tools/ficheros_herramientas.h"

#include <algorithm>
#include <exception>
#include <new>

#include "core/almacen.h"
#include "core/ficheros.h"
#include "core/formato.h"
#include "documents/guardar_apuestas.h"
#include "documents/importar_apuestas.h"
#include "platform/api/plataforma.h"

namespace vx {

std::optional<int64_t> LeerNumeroApuestas(Plataforma& plataforma, const QString& texto) {
  bool ok = false;
  // The text is trimmed first, so " 25 " reads as 25. An empty or non-numeric box fails toLongLong
  // and gets the same message as 0.
  const qlonglong valor = texto.trimmed().toLongLong(&ok);
  if (!ok || valor < 1) {
    plataforma.mostrarMensaje(MENSAJE_APUESTAS_MAYOR_QUE_CERO, Icono::Critico);
    return std::nullopt;
  }
  return static_cast<int64_t>(valor);
}

QString CabeceraNumeros(std::span<const uint8_t> numeros) {
  QString cabecera;
  cabecera.reserve(static_cast<qsizetype>(numeros.size()) * 2);
  for (uint8_t n : numeros) cabecera += FormatoDosDigitos(n);
  return cabecera;
}

void MostrarErrorGuardarFichero(Plataforma& plataforma, const QString& descripcion) {
  plataforma.mostrarMensaje(QStringLiteral("ERROR AL GUARDAR EL FICHERO (%1)").arg(descripcion),
                            Icono::Critico);
}

bool ProtegerGuardado(Plataforma& plataforma, const std::function<bool()>& guardado) {
  try {
    return guardado();
  } catch (const std::exception& e) {
    // std::bad_alloc derives from std::exception, so running out of memory also ends here.
    MostrarErrorGuardarFichero(plataforma, DescripcionExcepcion(e));
  }
  return false;
}

}  // namespace vx
