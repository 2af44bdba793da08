#pragma once
// The small pictures of the settings windows and the hover frames drawn
// around the images that react to the mouse.

#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <vector>

class QFrame;
class QToolButton;
class QWidget;

namespace vx {

// Limpiar: the image that clears numbers, values or a loaded file; Todos
// chooses every item; Informe shows a report.
enum class Imagen { Activo, Inactivo, Cerrar, Todos, Limpiar, Informe };

// Drawn once per call; the windows keep what they need.
QPixmap PintarImagen(Imagen imagen);

// The icon of an image button: the desktop theme's where it has a fitting one,
// the drawn image otherwise.
QIcon IconoImagen(Imagen imagen);

// A clickable image: a flat tool button showing `imagen`, its tooltip also its
// accessible name.
QToolButton* CrearBotonImagen(QWidget* padre, const QString& nombre, Imagen imagen,
                              const QString& ayuda);

// The hover frames of a window: frame i is shown while the mouse is over its
// image and every frame is hidden when the mouse moves over the window itself.
class BordesHover : public QObject {
 public:
  explicit BordesHover(QWidget* ventana);

  // Adds a frame around `objetivo`, hidden; returns its index.
  int Agregar(QWidget* objetivo);
  QFrame* marco(int i) const { return marcos_.at(static_cast<size_t>(i)); }
  int cantidad() const { return static_cast<int>(marcos_.size()); }
  void Mostrar(int i);
  void OcultarTodos();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* ventana_;
  std::vector<QWidget*> objetivos_;
  std::vector<QFrame*> marcos_;
};

}  // namespace vx
