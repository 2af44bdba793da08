#pragma once
// A set of bets held as one flat byte array: a row of 7 bytes per bet.
//
// One convention for every bet array of the program: rows and columns are
// 1-based, as the bets are numbered everywhere else (bet 1..n, columns 1..6 the
// six numbers in ascending order, column 7 the reintegro or sueño). Row 0 is
// allocated and all zero, which is also the "row 0" some reductions rely on.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vx {

inline constexpr int COLUMNAS_APUESTA = 7;

class TablaApuestas {
 public:
  // Rows 0..filas, every byte 0; the old contents are discarded.
  void redimensionar(int64_t filas) {
    datos_.assign(static_cast<size_t>(filas + 1) * COLUMNAS_APUESTA, 0);
    filas_ = filas;
  }
  // Keeps rows 1..min(old, new); new rows are 0.
  void conservarYRedimensionar(int64_t filas) {
    datos_.resize(static_cast<size_t>(filas + 1) * COLUMNAS_APUESTA, 0);
    filas_ = filas;
  }
  void borrar() {
    std::vector<uint8_t>().swap(datos_);
    filas_ = 0;
  }

  int64_t filas() const { return filas_; }
  bool vacia() const { return datos_.empty(); }

  uint8_t& operator()(int64_t fila, int columna) {
    return datos_[static_cast<size_t>(fila) * COLUMNAS_APUESTA + (columna - 1)];
  }
  uint8_t operator()(int64_t fila, int columna) const {
    return datos_[static_cast<size_t>(fila) * COLUMNAS_APUESTA + (columna - 1)];
  }
  // Column 1 of a row; columns 1..7 follow it.
  uint8_t* fila(int64_t f) { return datos_.data() + static_cast<size_t>(f) * COLUMNAS_APUESTA; }
  const uint8_t* fila(int64_t f) const {
    return datos_.data() + static_cast<size_t>(f) * COLUMNAS_APUESTA;
  }

  std::vector<uint8_t>& datos() { return datos_; }
  const std::vector<uint8_t>& datos() const { return datos_; }

 private:
  std::vector<uint8_t> datos_;
  int64_t filas_ = 0;
};

}  // namespace vx
