#include "documents/fichero_texto.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "core/lineas.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

constexpr size_t LARGO_MINIMO_APUESTA = 12;
constexpr int PASO_PROGRESO = 10000;
// The shortest bet line: twelve characters and a one-byte line end.
constexpr int64_t BYTES_MINIMOS_LINEA = 13;

enum class Disposicion { Blancos, Comas, Juntos };
enum class Linea { Saltada, Apuesta, Fallo };

struct Fallo {
  QString descripcion;
  QString detalle;
};

// A decimal item; blanks around it are allowed, leading zeros optional.
bool LeerNumero(std::string_view item, int& valor) {
  while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
  while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
  if (item.empty() || item.size() > 9) return false;
  int v = 0;
  for (char c : item) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  valor = v;
  return true;
}

// The characters LimpiarLinea removes from a bet line.
constexpr bool EsCaracterLimpiado(char c) {
  return c == '*' || c == '-' || c == ',' || c == '+' || c == ' ';
}

// Which bytes end an item in each separated layout.
constexpr std::array<bool, 256> TablaSeparadores(std::string_view separadores) {
  std::array<bool, 256> t{};
  for (char c : separadores) t[static_cast<unsigned char>(c)] = true;
  return t;
}
constexpr std::array<bool, 256> kSeparaBlancos = TablaSeparadores(" +");
constexpr std::array<bool, 256> kSeparaComas = TablaSeparadores(",-+");

void QuitarMarcaUTF8(std::string_view& linea) {
  if (linea.size() >= 3 && std::memcmp(linea.data(), "\xEF\xBB\xBF", 3) == 0)
    linea.remove_prefix(3);
}

struct Lector {
  Disposicion disposicion;
  bool conReintegros;
  int maximo;      // top of the six numbers
  bool primitiva;  // seventh value 0..9; otherwise 1..5

  // The common line read straight from its bytes: true when it is a good bet
  // of plain one- or two-digit items, written to `fila`. Anything else (and
  // every bad line) is left to leer(), which alone decides what it is.
  bool leerRapido(std::string_view linea, uint8_t* fila) const {
    const int necesarios = conReintegros ? 7 : 6;
    int valores[7];
    int num = 0;
    if (disposicion == Disposicion::Juntos) {
      char pares[2 * 7];
      int largo = 0;
      for (char c : linea) {
        if (EsCaracterLimpiado(c)) continue;
        if (c < '0' || c > '9') return false;
        pares[largo++] = c;
        if (largo == 2 * necesarios) break;
      }
      if (largo < 2 * necesarios) return false;
      for (; num < necesarios; ++num)
        valores[num] = (pares[2 * num] - '0') * 10 + (pares[2 * num + 1] - '0');
    } else {
      if (linea.size() < LARGO_MINIMO_APUESTA) return false;
      const bool* esSeparador = disposicion == Disposicion::Blancos ? kSeparaBlancos.data()
                                                                     : kSeparaComas.data();
      int v = 0;
      int digitos = 0;
      for (char c : linea) {
        const unsigned d = static_cast<unsigned char>(c) - unsigned{'0'};
        if (d < 10) {
          if (++digitos > 2) return false;
          v = v * 10 + static_cast<int>(d);
        } else if (esSeparador[static_cast<unsigned char>(c)]) {
          if (digitos == 0) continue;
          valores[num++] = v;
          if (num == necesarios) break;
          v = 0;
          digitos = 0;
        } else {
          return false;
        }
      }
      if (num < necesarios && digitos > 0) valores[num++] = v;
      if (num < necesarios) return false;
    }
    int anterior = 0;
    for (int k = 0; k < 6; ++k) {
      if (valores[k] <= anterior || valores[k] > maximo) return false;
      anterior = valores[k];
    }
    if (conReintegros && (primitiva ? valores[6] > 9 : (valores[6] < 1 || valores[6] > 5)))
      return false;
    for (int k = 0; k < necesarios; ++k) fila[k] = static_cast<uint8_t>(valores[k]);
    return true;
  }

  Linea leer(std::string_view linea, int64_t numero, uint8_t* fila, Fallo& fallo) const {
    std::string_view items[7];
    // A packed line's kept characters; its items point into this, so it lives
    // as long as they do.
    char limpia[2 * 7];
    int numItems = 0;
    if (disposicion == Disposicion::Juntos) {
      // The line without the characters LimpiarLinea drops, done on the bytes
      // here since this runs once per bet; only the first seven pairs count.
      size_t largo = 0;
      for (size_t k = 0; k < linea.size() && largo < sizeof limpia; ++k)
        if (!EsCaracterLimpiado(linea[k])) limpia[largo++] = linea[k];
      if (largo < LARGO_MINIMO_APUESTA) return Linea::Saltada;
      for (size_t k = 0; k < 7 && 2 * k < largo; ++k)
        items[numItems++] = std::string_view(limpia, largo).substr(2 * k, 2);
    } else {
      if (linea.size() < LARGO_MINIMO_APUESTA) return Linea::Saltada;
      // "+" marks the seventh value; in the comma layout "-" separates as well,
      // since a "-" is what chose that layout for a line without commas.
      const bool* esSeparador = disposicion == Disposicion::Blancos ? kSeparaBlancos.data()
                                                                     : kSeparaComas.data();
      const auto byte = [](char c) { return static_cast<unsigned char>(c); };
      size_t k = 0;
      while (k < linea.size() && numItems < 7) {
        while (k < linea.size() && esSeparador[byte(linea[k])]) ++k;
        const size_t desde = k;
        while (k < linea.size() && !esSeparador[byte(linea[k])]) ++k;
        if (k > desde) items[numItems++] = linea.substr(desde, k - desde);
      }
    }

    int anterior = 0;
    for (int k = 0; k < 6; ++k) {
      int v = 0;
      if (k >= numItems) {
        fallo = {QStringLiteral("faltan números en la apuesta %1").arg(numero), {}};
        return Linea::Fallo;
      }
      if (!LeerNumero(items[k], v)) return FalloNoNumerico(numero, fallo);
      if (v < 1 || v > maximo) {
        fallo = {{}, DetalleFueraDeIntervalo(maximo, numero)};
        return Linea::Fallo;
      }
      if (v <= anterior) {
        fallo = {{}, DetalleNoAscendente(numero)};
        return Linea::Fallo;
      }
      fila[k] = static_cast<uint8_t>(v);
      anterior = v;
    }
    if (!conReintegros) return Linea::Apuesta;

    if (numItems < 7) {
      if (disposicion == Disposicion::Juntos) return FalloNoNumerico(numero, fallo);
      fallo = {{},
               QStringLiteral("Ha elegido la opción de Cargar %1 y el fichero no tiene %2 en "
                              "sus apuestas (Apuesta %3)")
                   .arg(primitiva ? QStringLiteral("Reintegros") : QStringLiteral("Sueños"),
                        primitiva ? QStringLiteral("reintegros") : QStringLiteral("sueños"))
                   .arg(numero)};
      return Linea::Fallo;
    }
    int v = 0;
    if (!LeerNumero(items[6], v)) return FalloNoNumerico(numero, fallo);
    if (primitiva ? v > 9 : (v < 1 || v > 5)) {
      fallo = {{},
               QStringLiteral("Apuestas con %1 fuera del intervalo %2 (Apuesta %3)")
                   .arg(primitiva ? QStringLiteral("reintegros") : QStringLiteral("sueños"),
                        primitiva ? QStringLiteral("0-9") : QStringLiteral("1-5"))
                   .arg(numero)};
      return Linea::Fallo;
    }
    fila[6] = static_cast<uint8_t>(v);
    return Linea::Apuesta;
  }

  static Linea FalloNoNumerico(int64_t numero, Fallo& fallo) {
    fallo = {QStringLiteral("valor no numérico en la apuesta %1").arg(numero), {}};
    return Linea::Fallo;
  }
};

Lector LectorDeLaPrimeraLinea(std::string_view primera, const Almacen& almacen,
                             bool conReintegros) {
  // Blanks at the ends of the first line say nothing about its layout.
  QString separador;
  const int juntos = DetectarSeparador(
      QString::fromLatin1(primera.data(), static_cast<qsizetype>(primera.size())).trimmed(),
      separador);
  return {juntos ? Disposicion::Juntos
                 : (separador == QLatin1String(" ") ? Disposicion::Blancos : Disposicion::Comas),
          conReintegros, conReintegros ? MaximoNumeroJuego(almacen) : MAX_NUMERO,
          almacen.tipoJuego == QLatin1String("PRIMITIVA")};
}

int32_t ImportarASCII(const Almacen& almacen, Plataforma& plataforma, const QString& ruta,
                      TablaApuestas& destino, const ProgresoApuestas& progreso, int64_t tope,
                      bool conReintegros) {
  auto fallar = [&](const QString& descripcion, const QString& detalle) -> int32_t {
    MostrarErrorImportar(plataforma, descripcion, detalle, false);
    destino.borrar();
    destino.redimensionar(0);
    return 0;
  };

  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) return fallar(DescripcionFallo(fichero), {});
  const int64_t tamano = fichero.size();
  if (tamano == 0) return fallar(QStringLiteral("el fichero está vacío"), {});

  try {
    destino.redimensionar(std::min(tamano / BYTES_MINIMOS_LINEA + 1, tope));

    LectorBloques bloques(fichero);
    bloques.trasLeerBloque = [&plataforma] { plataforma.bombearEventos(); };
    // The first line chooses the layout and is then read as a bet line too.
    std::optional<Lector> lector;
    int64_t i = 0;
    bool fallida = false;
    Fallo fallo;
    const bool leido = bloques.recorrerLineas([&](const char* p, size_t n) {
      std::string_view linea(p, n);
      if (!lector) {
        QuitarMarcaUTF8(linea);
        lector = LectorDeLaPrimeraLinea(linea, almacen, conReintegros);
      }
      uint8_t fila[COLUMNAS_APUESTA] = {};
      if (!lector->leerRapido(linea, fila)) {
        const Linea leida = lector->leer(linea, i + 1, fila, fallo);
        if (leida == Linea::Saltada) return true;
        // Past the cap a line is not imported, good or bad: it is one left
        // out, and refusing the whole file for it would lose the bets kept.
        if (leida == Linea::Fallo && i < tope) {
          fallida = true;
          return false;
        }
      }
      // The warning says bets were left out, so it waits for a line that
      // would have been one: blank or short lines after the last bet are not.
      if (i == tope) {
        AvisarTopeApuestas(plataforma, tope);
        return false;
      }
      ++i;
      // The size-based capacity covers every line end; growing is a safeguard.
      if (i > destino.filas()) destino.conservarYRedimensionar(std::min(2 * destino.filas() + 16, tope));
      std::memcpy(destino.fila(i), fila, COLUMNAS_APUESTA);
      if (i % PASO_PROGRESO == 0) {
        if (progreso) progreso(i, 0);
        plataforma.bombearEventos();
      }
      return true;
    });
    if (!leido) return fallar(DescripcionFallo(fichero), {});
    if (fallida) return fallar(fallo.descripcion, fallo.detalle);
    return static_cast<int32_t>(i);
  } catch (const std::bad_alloc&) {
    return fallar(QStringLiteral("memoria insuficiente"), {});
  }
}

}  // namespace

int32_t ImportarASCIIConReintegros(const Almacen& almacen, Plataforma& plataforma,
                                   const QString& ruta, TablaApuestas& destino,
                                   const ProgresoApuestas& progreso, int64_t tope) {
  return ImportarASCII(almacen, plataforma, ruta, destino, progreso, tope, true);
}

int32_t ImportarASCIISinReintegros(const Almacen& almacen, Plataforma& plataforma,
                                   const QString& ruta, TablaApuestas& destino,
                                   const ProgresoApuestas& progreso, int64_t tope) {
  return ImportarASCII(almacen, plataforma, ruta, destino, progreso, tope, false);
}

}  // namespace vx
