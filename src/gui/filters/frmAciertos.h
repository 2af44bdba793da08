#pragma once
// The hit-count picker: chooses which counts 0..6 a filter accepts. The caller
// copies its flags into `aciertosMarcados`, sets the offered range, shows the
// window modally and reads the buffer back. There is no cancel: each click is
// written into the buffer at once.

#include <QDialog>
#include <array>
#include <cstdint>

class QPushButton;
class QToolButton;
class QFrame;

namespace vx {

struct Almacen;
class BordesHover;

class frmAciertos : public QDialog {
  Q_OBJECT
 public:
  explicit frmAciertos(Almacen& almacen, QWidget* padre = nullptr);

  int16_t MinimoAcierto = 0;
  int16_t MaximoAcierto = 6;

  // Count labels 0..6: checked = chosen (green), unchecked = not chosen.
  std::array<QPushButton*, 7> lblAciertos{};
  QToolButton* imgTodos = nullptr;
  QToolButton* imgNinguno = nullptr;
  QToolButton* imgVolver = nullptr;
  QFrame* ShapeBorde(int i) const;

  // Paints the offered labels from the buffer and disables the others; runs
  // when the window is shown.
  void Form_Activate();
  void imgTodos_Click();
  void imgNinguno_Click();
  void imgVolver_Click();

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void Elegir(int c, bool elegido);

  Almacen& almacen_;
  BordesHover* bordes_ = nullptr;
  bool activado_ = false;
};

}  // namespace vx
