#include "documents/fichero_texto.h"

#include <algorithm>
#include <cstring>
#include <new>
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

void QuitarMarcaUTF8(std::string_view& linea) {
  if (linea.size() >= 3 && std::memcmp(linea.data(), "\xEF\xBB\xBF", 3) == 0)
    linea.remove_prefix(3);
}

struct Lector {
  Disposicion disposicion;
  bool conReintegros;
  int maximo;      // top of the six numbers
  bool primitiva;  // seventh value 0..9; otherwise 1..5

  Linea leer(std::string_view linea, int64_t numero, uint8_t* fila, Fallo& fallo) const {
    std::string_view items[7];
    int numItems = 0;
    if (disposicion == Disposicion::Juntos) {
      // The line without the characters LimpiarLinea drops, done on the bytes
      // here since this runs once per bet; only the first seven pairs count.
      char limpia[2 * 7];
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
      auto esSeparador = [this](char c) {
        return c == '+' || (disposicion == Disposicion::Blancos ? c == ' ' : (c == ',' || c == '-'));
      };
      size_t k = 0;
      while (k < linea.size() && numItems < 7) {
        while (k < linea.size() && esSeparador(linea[k])) ++k;
        const size_t desde = k;
        while (k < linea.size() && !esSeparador(linea[k])) ++k;
        if (k > desde) items[numItems++] = linea.substr(desde, k - desde);
      }
    }

    auto noNumerico = [numero] {
      return QStringLiteral("valor no numérico en la apuesta %1").arg(numero);
    };
    int anterior = 0;
    for (int k = 0; k < 6; ++k) {
      int v = 0;
      if (k >= numItems) {
        fallo = {QStringLiteral("faltan números en la apuesta %1").arg(numero), {}};
        return Linea::Fallo;
      }
      if (!LeerNumero(items[k], v)) {
        fallo = {noNumerico(), {}};
        return Linea::Fallo;
      }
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

    const QString palabraCargar = primitiva ? QStringLiteral("Reintegros") : QStringLiteral("Sueños");
    const QString palabra = primitiva ? QStringLiteral("reintegros") : QStringLiteral("sueños");
    if (numItems < 7) {
      if (disposicion == Disposicion::Juntos) {
        fallo = {noNumerico(), {}};
      } else {
        fallo = {{},
                 QStringLiteral("Ha elegido la opción de Cargar %1 y el fichero no tiene %2 en "
                                "sus apuestas (Apuesta %3)")
                     .arg(palabraCargar, palabra)
                     .arg(numero)};
      }
      return Linea::Fallo;
    }
    int v = 0;
    if (!LeerNumero(items[6], v)) {
      fallo = {noNumerico(), {}};
      return Linea::Fallo;
    }
    if (primitiva ? v > 9 : (v < 1 || v > 5)) {
      fallo = {{},
               QStringLiteral("Apuestas con %1 fuera del intervalo %2 (Apuesta %3)")
                   .arg(palabra, primitiva ? QStringLiteral("0-9") : QStringLiteral("1-5"))
                   .arg(numero)};
      return Linea::Fallo;
    }
    fila[6] = static_cast<uint8_t>(v);
    return Linea::Apuesta;
  }
};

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

    // The first line only chooses the layout; reading starts again from the top.
    std::string primera;
    {
      LectorBloques lector(fichero);
      const bool leido = lector.recorrerLineas([&](const char* p, size_t n) {
        primera.assign(p, n);
        return false;
      });
      if (!leido) return fallar(DescripcionFallo(fichero), {});
    }
    std::string_view vista(primera);
    QuitarMarcaUTF8(vista);
    // Blanks at the ends of the first line say nothing about its layout.
    QString separador;
    const int juntos = DetectarSeparador(
        QString::fromLatin1(vista.data(), static_cast<qsizetype>(vista.size())).trimmed(),
        separador);
    const Lector lector{juntos ? Disposicion::Juntos
                               : (separador == QLatin1String(" ") ? Disposicion::Blancos
                                                                   : Disposicion::Comas),
                        conReintegros, conReintegros ? MaximoNumeroJuego(almacen) : MAX_NUMERO,
                        almacen.tipoJuego == QLatin1String("PRIMITIVA")};

    if (!fichero.seek(0)) return fallar(DescripcionFallo(fichero), {});
    LectorBloques bloques(fichero);
    int64_t i = 0;
    bool primeraLinea = true;
    bool fallida = false;
    Fallo fallo;
    const bool leido = bloques.recorrerLineas([&](const char* p, size_t n) {
      std::string_view linea(p, n);
      if (primeraLinea) QuitarMarcaUTF8(linea);
      primeraLinea = false;
      uint8_t fila[COLUMNAS_APUESTA] = {};
      switch (lector.leer(linea, i + 1, fila, fallo)) {
        case Linea::Saltada:
          return true;
        case Linea::Fallo:
          fallida = true;
          return false;
        case Linea::Apuesta:
          break;
      }
      ++i;
      // The size-based capacity covers every line end; growing is a safeguard.
      if (i > destino.filas()) destino.conservarYRedimensionar(std::min(2 * destino.filas() + 16, tope));
      std::memcpy(destino.fila(i), fila, COLUMNAS_APUESTA);
      if (i % PASO_PROGRESO == 0) {
        if (progreso) progreso(i, 0);
        plataforma.bombearEventos();
      }
      if (i == tope) {
        AvisarTopeApuestas(plataforma, tope);
        return false;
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
