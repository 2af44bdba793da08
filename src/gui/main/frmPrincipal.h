#pragma once
#include <QMainWindow>

namespace vx {

struct Almacen;
class Plataforma;

// The start-up window; every other window is reached from it.
class frmPrincipal : public QMainWindow {
  Q_OBJECT
 public:
  frmPrincipal(Almacen& almacen, Plataforma& plataforma, QWidget* parent = nullptr);

  // Rebuilds the caption from the store.
  void ActualizarTitulo();

 private:
  void Form_Load();

  Almacen& almacen_;
  Plataforma& plataforma_;
};

}  // namespace vx
