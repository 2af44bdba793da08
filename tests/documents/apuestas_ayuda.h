#pragma once
// Helpers of the bet-file tests: a plain RC4 written from its definition, to
// check the cipher against, and small files built record by record.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <vector>

#include "core/almacen.h"

namespace vx::prueba_apuestas {

inline QByteArray Rc4(const QByteArray& texto, const QByteArray& clave) {
  unsigned char s[256];
  for (int i = 0; i < 256; ++i) s[i] = static_cast<unsigned char>(i);
  int j = 0;
  for (int i = 0; i < 256; ++i) {
    j = (j + s[i] + static_cast<unsigned char>(clave[i % clave.size()])) % 256;
    const unsigned char t = s[i];
    s[i] = s[j];
    s[j] = t;
  }
  QByteArray salida;
  int a = 0;
  int b = 0;
  for (char c : texto) {
    a = (a + 1) % 256;
    b = (b + s[a]) % 256;
    const unsigned char t = s[a];
    s[a] = s[b];
    s[b] = t;
    salida.append(static_cast<char>(static_cast<unsigned char>(c) ^ s[(s[a] + s[b]) % 256]));
  }
  return salida;
}

// Readable in a failed expectation.
inline std::string S(const QString& s) { return s.toStdString(); }

inline const QByteArray kClave = QByteArrayLiteral("TRAMO5820463917");

// One record: 16-bit little-endian length, then the payload as given.
inline QByteArray Registro(const QByteArray& carga) {
  QByteArray r;
  r.append(static_cast<char>(carga.size() & 0xFF));
  r.append(static_cast<char>((carga.size() >> 8) & 0xFF));
  return r + carga;
}

// A file of enciphered records with the given texts: header, count, bets.
inline QByteArray FicheroCifrado(const std::vector<QByteArray>& textos) {
  QByteArray f;
  for (const QByteArray& t : textos) f += Registro(Rc4(t, kClave));
  return f;
}

inline QString Escribir(const QTemporaryDir& dir, const QString& nombre, const QByteArray& datos) {
  const QString ruta = dir.filePath(nombre);
  QFile f(ruta);
  f.open(QIODevice::WriteOnly);
  f.write(datos);
  return ruta;
}

inline QByteArray Leer(const QString& ruta) {
  QFile f(ruta);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

inline void PonerJuego(Almacen& almacen, const QString& juego) {
  almacen.tipoJuego = juego;
  almacen.maxNumeroJuego = juego == QLatin1String("EURODREAMS") ? 40 : 49;
}

// Row i of a table as "n1 n2 n3 n4 n5 n6 +r".
inline std::string Fila(const TablaApuestas& t, int64_t i) {
  std::string s;
  for (int c = 1; c <= 7; ++c) {
    if (c == 7) s += '+';
    s += std::to_string(t(i, c));
    if (c < 6) s += ' ';
  }
  return s;
}

}  // namespace vx::prueba_apuestas
