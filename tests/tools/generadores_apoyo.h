#pragma once
// Helpers of the generator tests: a store set to a game, a save dialog
// answered with a path, and a written bet file read back (header and bets).

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

#include "core/almacen.h"
#include "core/combinatoria.h"
#include "documents/fichero_cifrado.h"
#include "support/plataforma_falsa.h"

namespace vx::prueba {

struct EntornoGeneradores {
  Almacen almacen;
  PlataformaFalsa plataforma;
  QTemporaryDir dir;
  explicit EntornoGeneradores(const QString& juego = QStringLiteral("PRIMITIVA")) {
    PonerJuego(juego);
  }
  void PonerJuego(const QString& juego) {
    almacen.tipoJuego = juego;
    almacen.maxNumeroJuego = juego == QLatin1String("EURODREAMS") ? 40 : 49;
  }
  // The next save or open dialog answers `nombre` inside the temporary folder.
  QString Responder(const QString& nombre) {
    const QString ruta = dir.filePath(nombre);
    plataforma.dialogos.push_back({true, {ruta}, 1});
    return ruta;
  }
  std::vector<QString> Textos() const {
    std::vector<QString> t;
    for (const auto& m : plataforma.mensajes) t.push_back(m.texto);
    return t;
  }
};

// Record 1 of an encrypted bet file, deciphered.
inline QString CabeceraFichero(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<sin fichero>");
  const QByteArray datos = f.readAll();
  if (datos.size() < 2) return {};
  const int largo = static_cast<uint8_t>(datos[0]) | (static_cast<uint8_t>(datos[1]) << 8);
  return QString::fromLatin1(
      EncriptarCadena(datos.mid(2, largo), QByteArrayLiteral(CLAVE_FICHERO_APUESTAS)));
}

// The bets of an encrypted file read as PRIMITIVA (which accepts 0..9 after "+").
inline int32_t LeerApuestas(const QString& ruta, TablaApuestas& destino) {
  Almacen almacen;
  almacen.tipoJuego = QStringLiteral("PRIMITIVA");
  almacen.maxNumeroJuego = 49;
  PlataformaFalsa plataforma;
  return ImportarApuestasEncriptadas(almacen, plataforma, ruta, destino);
}

// Rank of row j (columns 1..6) among the 6-combinations of 1..49.
inline int32_t Rango(const TablaApuestas& t, int64_t j) { return CalcularCSN(6, 49, t.fila(j)); }

}  // namespace vx::prueba
