/*
 * Writes and reads the encrypted bet file, record by record. GuardarApuestasEncriptadas turns each
 * bet row into text such as "01,02,03,04,05,06+09", enciphers it and appends it after its two-byte
 * length into a buffer that is flushed every mebibyte. ImportarApuestasEncriptadas walks the file
 * with a LectorBloques through LeerRegistro, deciphers each payload and parses it back with
 * LeerByte and LeerEnteroSinSigno before checking it against the game. Both directions share one
 * keystream, computed once and kept in a function-local static, because every record starts from a
 * fresh key schedule.
 */
#include "documents/fichero_cifrado.h"

#include <array>
#include <cstring>
#include <new>
#include <utility>

#include "core/ficheros.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

// A progress report is made after every 6000 bets written.
constexpr int PASO_PROGRESO_ESCRITURA = 6000;
constexpr int PASO_PROGRESO_LECTURA = 10000;
// The buffer is flushed once it holds at least 1 MiB.
constexpr qsizetype TAM_BLOQUE_ESCRITURA = qsizetype{1} << 20;

// Standard RC4. `i` and `j` start at 0 on each new instance, so every record is enciphered from
// the start of the keystream.
struct EstadoRC4 {
  std::array<uint8_t, 256> s;
  int i = 0;
  int j = 0;

  explicit EstadoRC4(const QByteArray& clave) {
    // Only the first 256 key bytes can ever be read, since `k` stays below 256.
    const int largo = static_cast<int>(std::min<qsizetype>(clave.size(), 256));
    for (int k = 0; k < 256; ++k) s[k] = static_cast<uint8_t>(k);
    int jj = 0;
    for (int k = 0; k < 256; ++k) {
      jj = (jj + s[k] + static_cast<uint8_t>(clave[k % largo])) & 0xFF;
      std::swap(s[k], s[jj]);
    }
  }
  uint8_t siguiente() {
    i = (i + 1) & 0xFF;
    j = (j + s[i]) & 0xFF;
    std::swap(s[i], s[j]);
    // Each call returns one keystream byte and permutes `s` as it does so, so bytes must be taken
    // in order.
    return s[(s[i] + s[j]) & 0xFF];
  }
};

// Every record starts the keystream afresh with the same key, so the first
// 200 keystream bytes of the file key serve every record of every file.
const std::array<uint8_t, MAX_LARGO_CIFRADO>& FlujoClaveFichero() {
  static const std::array<uint8_t, MAX_LARGO_CIFRADO> flujo = [] {
    std::array<uint8_t, MAX_LARGO_CIFRADO> f{};
    EstadoRC4 rc4{QByteArray(CLAVE_FICHERO_APUESTAS)};
    for (auto& b : f) b = rc4.siguiente();
    return f;
  }();
  return flujo;
}

// EncriptarCadena with the file key, on raw bytes: the same result, without
// a key schedule per record.
size_t CifrarConClaveFichero(const char* texto, size_t largo, char* salida) {
  // This matches the "0" that EncriptarCadena returns. A zero-length or oversized payload
  // therefore always yields the one-byte text "0".
  if (largo == 0 || largo > MAX_LARGO_CIFRADO) {
    salida[0] = '0';
    return 1;
  }
  const auto& flujo = FlujoClaveFichero();
  // XOR with the same keystream both enciphers and deciphers, so readers call this same function.
  for (size_t k = 0; k < largo; ++k)
    salida[k] = static_cast<char>(static_cast<uint8_t>(texto[k]) ^ flujo[k]);
  return largo;
}

void AnadirRegistro(QByteArray& destino, const char* carga, size_t largo) {
  // The length is little-endian in 16 bits: 20 is written as 0x14, 0x00. Payloads never exceed
  // 200, so the high byte is 0.
  const char cabecera[2] = {static_cast<char>(largo & 0xFF), static_cast<char>((largo >> 8) & 0xFF)};
  destino.append(cabecera, 2);
  destino.append(carga, static_cast<qsizetype>(largo));
}

// At least two digits, as the format "00" writes a byte.
size_t EscribirValor(uint8_t v, char* p) {
  // 7 is written as "07" and 123 as "123", so each item takes 2 or 3 characters.
  if (v >= 100) {
    p[0] = static_cast<char>('0' + v / 100);
    p[1] = static_cast<char>('0' + (v / 10) % 10);
    p[2] = static_cast<char>('0' + v % 10);
    return 3;
  }
  p[0] = static_cast<char>('0' + v / 10);
  p[1] = static_cast<char>('0' + v % 10);
  return 2;
}

// A row gives at most 6×3 + 5 commas + 1 '+' + 3 = 27 characters, which fits the 64-byte buffer of
// the caller.
size_t TextoApuesta(const uint8_t* fila, char* p) {
  size_t n = 0;
  for (int c = 0; c < 6; ++c) {
    if (c > 0) p[n++] = ',';
    n += EscribirValor(fila[c], p + n);
  }
  p[n++] = '+';
  n += EscribirValor(fila[6], p + n);
  return n;
}

// One item of a bet record as a byte: digits only, 0..255.
bool LeerByte(const char* p, size_t largo, uint8_t& valor) {
  if (largo == 0) return false;
  // "0007" reads as 7 and "000" as 0; the loop stops at one digit, so zero itself survives.
  while (largo > 1 && p[0] == '0') {  // leading zeros may run past three digits
    ++p;
    --largo;
  }
  if (largo > 3) return false;
  int v = 0;
  for (size_t k = 0; k < largo; ++k) {
    if (p[k] < '0' || p[k] > '9') return false;
    v = v * 10 + (p[k] - '0');
  }
  if (v > 255) return false;
  valor = static_cast<uint8_t>(v);
  return true;
}

bool LeerEnteroSinSigno(const char* p, size_t largo, int64_t& valor) {
  // At most 18 digits keeps `v` below the int64_t limit, so the accumulation cannot overflow.
  if (largo == 0 || largo > 18) return false;
  int64_t v = 0;
  for (size_t k = 0; k < largo; ++k) {
    if (p[k] < '0' || p[k] > '9') return false;
    v = v * 10 + (p[k] - '0');
  }
  valor = v;
  return true;
}

// Corto means the data ran out inside or before a record, and ErrorLectura means the device
// reported an error.
enum class Lectura { Bien, Corto, ErrorLectura };

// The next record's payload, deciphered, into `texto` (at least 201 bytes).
Lectura LeerRegistro(LectorBloques& lector, char* texto, size_t& largo, bool descifrar) {
  // `error()` is what separates a read error from a file that simply ended.
  if (!lector.asegurar(2)) return lector.error() ? Lectura::ErrorLectura : Lectura::Corto;
  const auto* p = reinterpret_cast<const uint8_t*>(lector.datos());
  const size_t carga = static_cast<size_t>(p[0]) | (static_cast<size_t>(p[1]) << 8);
  lector.avanzar(2);
  if (!lector.asegurar(carga)) return lector.error() ? Lectura::ErrorLectura : Lectura::Corto;
  // Without deciphering (the header), `largo` is 0 and `texto` is left untouched.
  if (descifrar)
    largo = CifrarConClaveFichero(lector.datos(), carga, texto);
  else
    largo = 0;
  lector.avanzar(carga);
  return Lectura::Bien;
}

}  // namespace

QByteArray EncriptarCadena(const QByteArray& texto, const QByteArray& clave) {
  if (clave.isEmpty() || texto.isEmpty() || texto.size() > MAX_LARGO_CIFRADO)
    return QByteArrayLiteral("0");
  EstadoRC4 rc4(clave);
  QByteArray salida(texto.size(), Qt::Uninitialized);
  for (qsizetype k = 0; k < texto.size(); ++k)
    salida[k] = static_cast<char>(static_cast<uint8_t>(texto[k]) ^ rc4.siguiente());
  return salida;
}

bool GuardarApuestasEncriptadas(Plataforma& plataforma, const QString& ruta,
                                const QString& cabecera, const TablaApuestas& apuestas,
                                int64_t numApuestas, const ProgresoApuestas& progreso) {
  auto fallo = [&](const QString& descripcion) {
    plataforma.mostrarMensaje(QStringLiteral("ERROR AL GUARDAR EL FICHERO (%1)").arg(descripcion),
                              Icono::Critico);
    return false;
  };
  // This rejects a negative count, a count larger than the table, and a non-zero count with an
  // empty table before any file is touched.
  if (numApuestas < 0 || numApuestas > apuestas.filas() ||
      (numApuestas > 0 && apuestas.vacia()))
    return fallo(QStringLiteral("no hay %1 apuestas que guardar").arg(numApuestas));

  const auto escribir = [&](QFileDevice& fichero) {
    QByteArray bloque;
    // The extra 512 bytes cover the one record of at most 202 bytes that can be appended after the
    // buffer reaches the threshold.
    bloque.reserve(TAM_BLOQUE_ESCRITURA + 512);
    auto volcar = [&] {
      if (!EscribirBytes(fichero, bloque.constData(), bloque.size())) return false;
      bloque.resize(0);
      return true;
    };

    // A header longer than 200 Latin-1 bytes, or an empty one, is stored as "0".
    const QByteArray cabeceraCifrada =
        EncriptarCadena(cabecera.toLatin1(), QByteArray(CLAVE_FICHERO_APUESTAS));
    AnadirRegistro(bloque, cabeceraCifrada.constData(), static_cast<size_t>(cabeceraCifrada.size()));

    char texto[64];
    char carga[MAX_LARGO_CIFRADO + 1];  // room for any record the cipher accepts
    const QByteArray cuenta = QByteArray::number(static_cast<qlonglong>(numApuestas));
    AnadirRegistro(bloque, carga,
                   CifrarConClaveFichero(cuenta.constData(), static_cast<size_t>(cuenta.size()), carga));

    for (int64_t i = 1; i <= numApuestas; ++i) {
      // Progress is reported only at multiples of 6000, so a file of 5999 bets never reports any.
      if (i % PASO_PROGRESO_ESCRITURA == 0) {
        if (progreso) progreso(i, numApuestas);
        plataforma.bombearEventos();
      }
      const size_t largo = TextoApuesta(apuestas.fila(i), texto);
      AnadirRegistro(bloque, carga, CifrarConClaveFichero(texto, largo, carga));
      if (bloque.size() >= TAM_BLOQUE_ESCRITURA && !volcar()) return false;
    }
    // This flushes the remainder of the last block, which is less than 1 MiB.
    return volcar();
  };
  QString error;
  if (!GuardarFichero(ruta, escribir, &error)) return fallo(error);
  return true;
}

int32_t ImportarApuestasEncriptadas(const Almacen& almacen, Plataforma& plataforma,
                                    const QString& ruta, TablaApuestas& destino,
                                    const ProgresoApuestas& progreso, int64_t tope) {
  auto fallo = [&](const QString& descripcion, const QString& detalle) -> int32_t {
    MostrarErrorImportar(plataforma, descripcion, detalle, true);
    destino.borrar();
    destino.redimensionar(0);
    return 0;
  };
  const QString terminaAntes = QStringLiteral("el fichero termina antes de la apuesta %1");

  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) return fallo(DescripcionFallo(fichero), {});
  LectorBloques lector(fichero);

  char texto[MAX_LARGO_CIFRADO + 1];
  size_t largo = 0;
  // The header is never interpreted.
  Lectura r = LeerRegistro(lector, texto, largo, false);
  if (r == Lectura::Bien) r = LeerRegistro(lector, texto, largo, true);
  if (r == Lectura::ErrorLectura) return fallo(DescripcionFallo(fichero), {});
  if (r == Lectura::Corto) return fallo(QStringLiteral("el fichero termina antes del número de apuestas"), {});

  int64_t n = 0;
  if (!LeerEnteroSinSigno(texto, largo, n))
    return fallo(QStringLiteral("el número de apuestas del fichero no es válido"), {});
  // Only the first `tope` bet records are read, and any records after them are never touched.
  if (n > tope) {
    AvisarTopeApuestas(plataforma, tope);
    n = tope;
  }
  try {
    // An allocation failure for a large count is caught here and becomes the "memoria
    // insuficiente" message.
    destino.redimensionar(n + 1);
  } catch (const std::bad_alloc&) {
    return fallo(QStringLiteral("memoria insuficiente"), {});
  }

  const bool conReintegros = almacen.tipoJuego == QLatin1String("PRIMITIVA") ||
                             almacen.tipoJuego == QLatin1String("BONOLOTO");
  const int maximo = MaximoNumeroJuego(almacen);
  bool siete = false;
  uint8_t valores[7];
  for (int64_t i = 1; i <= n; ++i) {
    if (i % PASO_PROGRESO_LECTURA == 0) {
      if (progreso) progreso(i, n);
      plataforma.bombearEventos();
    }
    r = LeerRegistro(lector, texto, largo, true);
    if (r == Lectura::ErrorLectura) return fallo(DescripcionFallo(fichero), {});
    if (r == Lectura::Corto) return fallo(terminaAntes.arg(i), {});

    // Once a record has carried a seventh value, every later one must.
    if (std::memchr(texto, '+', largo)) siete = true;
    const int items = siete ? 7 : 6;
    size_t desde = 0;
    for (int k = 0; k < items; ++k) {
      if (desde > largo)
        return fallo(QStringLiteral("faltan valores en la apuesta %1").arg(i), {});
      size_t hasta = desde;
      while (hasta < largo && texto[hasta] != ',' && texto[hasta] != '+') ++hasta;
      // An empty item, such as one at desde == largo or between two commas, is rejected by
      // LeerByte.
      if (!LeerByte(texto + desde, hasta - desde, valores[k]))
        return fallo(QStringLiteral("valor no válido en la apuesta %1").arg(i), {});
      desde = hasta + 1;
    }
    // Later users index tables by number and by combination rank: only
    // ascending numbers of the game get through.
    const QString detalle = ComprobarSeisNumeros(valores, maximo, i);
    if (!detalle.isEmpty()) return fallo({}, detalle);
    // The tools that save bets without choosing a sueño (own systems, the
    // algebra) write 0; under EURODREAMS it reads as a bet without a seventh
    // value, so those files reopen in the game they were made in.
    if (siete && !conReintegros && valores[6] == 0) valores[6] = 1;
    // PRIMITIVA and BONOLOTO accept a reintegro from 0 to 9; any other game accepts a sueño from 1
    // to 5.
    if (siete) {
      if (conReintegros ? valores[6] > 9 : (valores[6] < 1 || valores[6] > 5))
        return fallo({}, conReintegros ? QStringLiteral("REINTEGROS INCORRECTOS")
                                       : QStringLiteral("SUEÑOS INCORRECTOS"));
    } else {
      // A bet without a seventh value is stored with 1.
      valores[6] = 1;
    }
    std::memcpy(destino.fila(i), valores, 7);
  }
  return static_cast<int32_t>(n);
}

}  // namespace vx
