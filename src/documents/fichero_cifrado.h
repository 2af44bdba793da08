#pragma once
// The encrypted bet file (*.VTX): records back to back, each a 16-bit
// little-endian byte count and that many bytes of RC4-enciphered text.
// Record 1 is a header no reader interprets, record 2 the bet count, then one
// record "nn,nn,nn,nn,nn,nn+rr" per bet. Every record is enciphered from a
// fresh key schedule, so each can be deciphered by itself.

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "core/almacen.h"
#include "documents/lectura_apuestas.h"

namespace vx {

class Plataforma;

// The one key of every file.
inline constexpr char CLAVE_FICHERO_APUESTAS[] = "TRAMO5820463917";
inline constexpr int MAX_LARGO_CIFRADO = 200;

// RC4 of `texto` with `clave`; the same call enciphers and deciphers. The
// plain text "0" when the key or the text is empty or the text is longer than
// 200 bytes (callers store and parse that "0" like any other result).
QByteArray EncriptarCadena(const QByteArray& texto, const QByteArray& clave);

// Writes rows 1..numApuestas of `apuestas` (which must hold them) to `ruta`.
// The file is built under a temporary name and replaces `ruta` only when
// complete, so a failure leaves an earlier file intact. Every 6000 bets it
// reports progress and lets the window system run. On failure shows "ERROR AL
// GUARDAR EL FICHERO (<description>)" and returns false.
bool GuardarApuestasEncriptadas(Plataforma& plataforma, const QString& ruta,
                                const QString& cabecera, const TablaApuestas& apuestas,
                                int64_t numApuestas, const ProgresoApuestas& progreso = {});

// Reads the bets of `ruta` into rows 1..n of `destino` (dimensioned 0..n+1,
// rows 0 and n+1 zero) and returns n. At most `tope` bets are read, with the
// warning "SOLO SE PUEDEN IMPORTAR <tope> APUESTAS" when the file's count of
// bets (record 2) is larger; a count of exactly `tope` reads them all silently.
// The seventh value is checked for the current game (0..9 for PRIMITIVA and
// BONOLOTO, 1..5 for EURODREAMS) and is 1 when the file carries none (a
// EURODREAMS sueño of 0, which the tools write for no sueño, reads as 1); the six
// numbers must be ascending within the game's range. Every 10000 bets it
// reports progress and lets the window system run. A failure shows "ERROR AL
// IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ( ...)" and returns 0.
int32_t ImportarApuestasEncriptadas(const Almacen& almacen, Plataforma& plataforma,
                                    const QString& ruta, TablaApuestas& destino,
                                    const ProgresoApuestas& progreso = {},
                                    int64_t tope = TOTAL_COMBINACIONES);

}  // namespace vx
