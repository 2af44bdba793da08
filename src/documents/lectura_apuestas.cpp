/*
 * Implements the helpers shared by the bet readers: the error and cap messages shown through the
 * platform, the check of a bet's six numbers, the game's highest number, and the refill and
 * line-skipping steps of LectorBloques. The reader keeps its unread bytes between inicio_ and
 * fin_. asegurar refills that range from the file, and the header's recorrerLineas uses
 * saltarHastaFinDeLinea to drop the rest of an over-long line.
 */
#include "documents/lectura_apuestas.h"

#include <QFileInfo>
#include <cstring>

#include "platform/api/plataforma.h"

namespace vx {

void MostrarErrorImportar(Plataforma& plataforma, const QString& descripcion,
                          const QString& detalle, bool blancoTrasParentesis) {
  const QString apertura = blancoTrasParentesis ? QStringLiteral(" ( ") : QStringLiteral(" (");
  plataforma.mostrarMensaje(
      MENSAJE_ERROR_IMPORTAR + apertura + descripcion + QLatin1Char(' ') + detalle + QLatin1Char(')'),
      Icono::Critico);
}

void AvisarTopeApuestas(Plataforma& plataforma, int64_t tope) {
  plataforma.mostrarMensaje(
      QStringLiteral("SOLO SE PUEDEN IMPORTAR %1 APUESTAS").arg(tope), Icono::Exclamacion);
}

QString DetalleFueraDeIntervalo(int maximo, int64_t numeroApuesta) {
  return QStringLiteral("Apuestas con números fuera del intervalo 1-%1 (Apuesta %2)")
      .arg(maximo)
      .arg(numeroApuesta);
}

QString DetalleNoAscendente(int64_t numeroApuesta) {
  return QStringLiteral("Apuestas con números no en orden ascendente (Apuesta %1)")
      .arg(numeroApuesta);
}

QString ComprobarSeisNumeros(const uint8_t* numeros, int maximo, int64_t numeroApuesta) {
  int anterior = 0;
  for (int k = 0; k < 6; ++k) {
    const int v = numeros[k];
    if (v < 1 || v > maximo) return DetalleFueraDeIntervalo(maximo, numeroApuesta);
    // Using <= rejects a repeated number as well as a descent: 5,5 fails here. The first value
    // always passes this test, because anterior starts at 0.
    if (v <= anterior) return DetalleNoAscendente(numeroApuesta);
    anterior = v;
  }
  return {};
}

int MaximoNumeroJuego(const Almacen& almacen) {
  // A value below 6 or above MAX_NUMERO falls back to MAX_NUMERO, since six distinct numbers need
  // at least six.
  return (almacen.maxNumeroJuego >= 6 && almacen.maxNumeroJuego <= MAX_NUMERO)
             ? almacen.maxNumeroJuego
             : MAX_NUMERO;
}

LectorBloques::LectorBloques(QFile& fichero, size_t tamBloque) : fichero_(fichero) {
  buffer_.resize(tamBloque);
}

bool LectorBloques::asegurar(size_t n) {
  while (fin_ - inicio_ < n) {
    // Sliding the unread bytes to the front reuses the space already consumed, so the buffer grows
    // only when n exceeds the room left after the move.
    if (inicio_ > 0) {
      std::memmove(buffer_.data(), buffer_.data() + inicio_, fin_ - inicio_);
      fin_ -= inicio_;
      inicio_ = 0;
    }
    if (buffer_.size() - fin_ < n) buffer_.resize(std::max(buffer_.size() * 2, n));
    const qint64 leidos = fichero_.read(buffer_.data() + fin_,
                                        static_cast<qint64>(buffer_.size() - fin_));
    if (leidos < 0) {
      error_ = true;
      return false;
    }
    // At end of file the bytes already buffered stay available at datos().
    if (leidos == 0) return false;
    fin_ += static_cast<size_t>(leidos);
    if (trasLeerBloque) trasLeerBloque();
  }
  return true;
}

bool LectorBloques::saltarHastaFinDeLinea(bool& trasCR) {
  while (asegurar(1)) {
    const char* fin = BuscarFinDeLinea(datos(), disponibles());
    if (fin) {
      // The caller needs to know the end was a CR, so that an LF right after it is not read as an
      // empty line.
      trasCR = (*fin == '\r');
      avanzar(static_cast<size_t>(fin - datos()) + 1);
      return true;
    }
    // No line end is in the buffered bytes, so all of them are discarded and the next block is
    // read.
    avanzar(disponibles());
  }
  return false;
}

}  // namespace vx
