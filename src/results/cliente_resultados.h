#pragma once
// The results web service: one XML reply with every past draw of a game and
// its prizes. Each client builds its request, walks the reply and keeps what
// it reads; this is what they share: the address, the walk, the conversion of
// every value and the failure messages.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace vx {

class Plataforma;

// The address of a query: the path ends in "eurodreams" for every game; only
// `juego` names the game. `sinCombinaciones` asks for the draws with their
// prizes only ("combinaciones=0"), as the prize calculator does.
QString DireccionResultados(const QString& servidor, const QString& juego, bool sinCombinaciones);

// One "COMBINACION": numeros[1..6] the numbers as listed, [7] complementario,
// [8] reintegro or sueño; a missing or blank item is 0.
struct CombinacionSorteo {
  std::array<uint8_t, 9> numeros{};
  int16_t anio = 0;
  int16_t sorteo = 0;  // 0..32767: BONOLOTO years run past 255 draws
  uint8_t dia = 0;  // 1 Monday ("L") .. 7 Sunday ("D"), 0 for any other text
};

// Prize categories of a "SORTEO", in this index order.
enum CategoriaPremio : int { CAT6R = 0, CAT6, CAT5C, CAT5, CAT4, CAT3, NUM_CATEGORIAS };

struct PremioCategoria {
  double premio = 0;
  int32_t acertantes = 0;
};

struct DatosSorteo {
  int16_t anio = 0;
  int16_t sorteo = 0;
  uint8_t dia = 0;
  QString fecha;
  double recaudacion = 0;
  double bote = 0;
  std::array<PremioCategoria, NUM_CATEGORIAS> categorias{};
};

// What a client reads of the "SORTEO" elements.
enum class LecturaSorteos {
  Ninguna,   // "SORTEOS" is passed over
  Premios,   // "anio", "sorteo", "dia" and the "premio" of the six categories
  Completa,  // also "fecha", "recaudacion", "bote" and "acertantes" (not of CAT6R)
};

struct PeticionResultados {
  QString juego;                  // "PRIMITIVA", "BONOLOTO" or "EURODREAMS"
  bool leerCombinaciones = true;  // every "COMBINACION" with its four attributes
  LecturaSorteos sorteos = LecturaSorteos::Ninguna;
  bool sinCombinaciones = false;  // the query's "combinaciones=0"
};

enum class FalloResultados {
  Ninguno,
  Analisis,  // the reply is not well-formed XML: `descripcion` is the parser's reason
  Descarga,  // no reply, or a value missing or not convertible: `descripcion` says which
};

// Draws in reply order; no client sorts them. A client reading both lists
// pairs sorteos[k] with combinaciones[k] by position only. After a
// Descarga failure in the walk the lists hold the draws read before it.
struct ResultadosDescargados {
  FalloResultados fallo = FalloResultados::Ninguno;
  QString descripcion;
  std::vector<CombinacionSorteo> combinaciones;
  std::vector<DatosSorteo> sorteos;
  bool correcto() const { return fallo == FalloResultados::Ninguno; }
};

// Walks a reply already received. Element names match in any letter case,
// attribute names only as written.
ResultadosDescargados LeerRespuestaResultados(const QByteArray& respuesta,
                                              const PeticionResultados& peticion);

// Requests the address of `peticion` and walks the reply.
ResultadosDescargados DescargarResultados(Plataforma& plataforma,
                                          const PeticionResultados& peticion);

// The client's message for a failed fetch: "<texto> - <reason>" when the reply
// does not parse, "<texto> (<description>)" otherwise; empty when it did not fail.
QString MensajeFalloResultados(const QString& textoCliente, const ResultadosDescargados& r);
// Shows that message with the error icon; false when there was a failure.
bool AvisarFalloResultados(Plataforma& plataforma, const QString& textoCliente,
                           const ResultadosDescargados& r);

}  // namespace vx
