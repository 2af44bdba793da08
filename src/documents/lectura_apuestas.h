#pragma once
// Pieces shared by the bet-file readers: the progress callback, the buffered
// reading of large files, the checks of a bet's six numbers and the failure
// and cap messages.

#include <QFile>
#include <QString>
#include <cstdint>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/almacen.h"
#include "core/ficheros.h"  // DescripcionFallo, shared by every file message

namespace vx {

class Plataforma;

// Called at the progress points of a long read or write with the bets done so
// far and the total (0 when the total is not known, as in text files).
using ProgresoApuestas = std::function<void(int64_t hechas, int64_t total)>;

inline const QString MENSAJE_ERROR_IMPORTAR =
    QStringLiteral("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO");

// "ERROR AL IMPORTAR ... (" + description + " " + detail + ")". The encrypted
// reader puts a blank after the parenthesis; the text readers do not.
void MostrarErrorImportar(Plataforma& plataforma, const QString& descripcion,
                          const QString& detalle, bool blancoTrasParentesis);

// "SOLO SE PUEDEN IMPORTAR <tope> APUESTAS": shown only when a file holds
// more than `tope` bets, never for a file of exactly `tope`.
void AvisarTopeApuestas(Plataforma& plataforma, int64_t tope);

// "Apuestas con números fuera del intervalo 1-<maximo> (Apuesta <n>)".
QString DetalleFueraDeIntervalo(int maximo, int64_t numeroApuesta);
// "Apuestas con números no en orden ascendente (Apuesta <n>)".
QString DetalleNoAscendente(int64_t numeroApuesta);

// Empty when numeros[0..5] are six strictly ascending values in 1..maximo;
// otherwise the detail naming bet `numeroApuesta`.
QString ComprobarSeisNumeros(const uint8_t* numeros, int maximo, int64_t numeroApuesta);

// The highest number of the current game; 49 when the game is not set yet.
int MaximoNumeroJuego(const Almacen& almacen);

// Reads a file through a large buffer, so files of hundreds of megabytes are
// neither loaded whole nor read a few bytes per system call.
class LectorBloques {
 public:
  explicit LectorBloques(QFile& fichero, size_t tamBloque = size_t{1} << 20);

  // Called after every block read from the file, so a reader that meets no
  // progress point for a long stretch (a file without line ends, a file of
  // blank lines) still lets the window repaint.
  std::function<void()> trasLeerBloque;

  // Makes at least n bytes available at datos(); false when the file ends
  // first (or a read fails: see error()).
  bool asegurar(size_t n);
  const char* datos() const { return buffer_.data() + inicio_; }
  void avanzar(size_t n) { inicio_ += n; }
  size_t disponibles() const { return fin_ - inicio_; }
  bool error() const { return error_; }

  // Calls linea(const char*, size_t) for every line, ended by CR LF, LF or CR
  // (the terminator is not passed), on the buffer itself; stops when it
  // returns false. Only the first `largoMaximo` characters of a line are
  // passed: no bet needs more. False on a read error.
  template <class F>
  bool recorrerLineas(F&& linea, size_t largoMaximo = 1024);

 private:
  // Skips to just past the next line end; false at the end of the file.
  bool saltarHastaFinDeLinea(bool& trasCR);

  QFile& fichero_;
  std::vector<char> buffer_;
  size_t inicio_ = 0;
  size_t fin_ = 0;
  bool error_ = false;
};

// The first CR or LF of p[0..n), or nullptr.
inline const char* BuscarFinDeLinea(const char* p, size_t n) {
  for (const char* fin = p + n; p != fin; ++p)
    if (*p == '\n' || *p == '\r') return p;
  return nullptr;
}

template <class F>
bool LectorBloques::recorrerLineas(F&& linea, size_t largoMaximo) {
  bool trasCR = false;  // a LF right after a CR ends nothing more
  while (asegurar(1)) {
    if (trasCR) {
      trasCR = false;
      if (*datos() == '\n') {
        avanzar(1);
        continue;
      }
    }
    const char* p = datos();
    const size_t n = disponibles();
    const char* fin = BuscarFinDeLinea(p, n);
    if (fin) {
      const size_t largo = static_cast<size_t>(fin - p);
      trasCR = (*fin == '\r');
      avanzar(largo + 1);
      if (!linea(p, std::min(largo, largoMaximo))) return true;
      continue;
    }
    if (n <= largoMaximo) {
      // The line may go on in the next block; with none the file ends in it.
      if (asegurar(n + 1)) continue;
      if (error_) return false;
      const char* resto = datos();
      const size_t largo = disponibles();
      avanzar(largo);
      linea(resto, largo);
      return true;
    }
    // A line longer than any bet: its start is all that is read of it.
    if (!linea(p, largoMaximo)) return true;
    avanzar(n);
    if (!saltarHastaFinDeLinea(trasCR)) return !error_;
  }
  return !error_;
}

}  // namespace vx
