#pragma once
// What every fuzz target shares: the recording desktop of the tests, a file
// holding the input, the game an input is read for, and a check that stops
// the run with a readable reason.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/almacen.h"
#include "support/plataforma_falsa.h"

namespace vx::fuzz {

// A broken promise: print it and abort, so libFuzzer keeps the input.
#define VX_EXIGIR(condicion, ...)                                        \
  do {                                                                   \
    if (!(condicion)) {                                                  \
      std::fprintf(stderr, "promesa rota: %s\n  ", #condicion);          \
      std::fprintf(stderr, __VA_ARGS__);                                 \
      std::fprintf(stderr, "\n");                                        \
      std::abort();                                                      \
    }                                                                    \
  } while (0)

inline const QTemporaryDir& Carpeta() {
  static const QTemporaryDir carpeta;
  return carpeta;
}

inline QString Ruta(const QString& nombre) { return QDir(Carpeta().path()).filePath(nombre); }

// The input as a file named `nombre` in the run's own folder.
inline QString Fichero(const uint8_t* datos, size_t largo, const QString& nombre) {
  const QString ruta = Ruta(nombre);
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  f.write(reinterpret_cast<const char*>(datos), static_cast<qint64>(largo));
  return ruta;
}

// The game an input is read for comes from its length, so every game meets
// every kind of content and a seed file is used as it is.
inline const char* const kJuegos[] = {"PRIMITIVA", "BONOLOTO", "EURODREAMS"};
inline int IndiceJuegoDe(size_t largo) { return static_cast<int>(largo % 3); }

inline void PonerJuego(Almacen& almacen, int indice) {
  almacen.tipoJuego = QString::fromLatin1(kJuegos[indice]);
  almacen.maxNumeroJuego = indice == 2 ? 40 : 49;
}

inline bool HayError(const prueba::PlataformaFalsa& p) {
  for (const prueba::MensajeMostrado& m : p.mensajes)
    if (m.icono == Icono::Critico) return true;
  return false;
}

inline std::string Texto(const QString& s) { return s.toStdString(); }

// Rows 1..n of six ascending numbers 1..maximo; false names the first bad row.
inline bool SeisAscendentes(const TablaApuestas& t, int64_t n, int maximo, int64_t& mala) {
  for (int64_t i = 1; i <= n; ++i) {
    int anterior = 0;
    for (int c = 1; c <= 6; ++c) {
      const int v = t(i, c);
      if (v <= anterior || v > maximo) {
        mala = i;
        return false;
      }
      anterior = v;
    }
  }
  return true;
}

}  // namespace vx::fuzz
