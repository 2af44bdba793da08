#pragma once
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace vx {

// A label that acts on a left click, or on Space or Enter when it has the
// focus: the cells of the number and reintegro grids and the banner.
class EtiquetaPulsable : public QLabel {
  Q_OBJECT
 public:
  explicit EtiquetaPulsable(const QString& texto, QWidget* padre = nullptr) : QLabel(texto, padre) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
  }

 signals:
  void pulsada();

 protected:
  void mousePressEvent(QMouseEvent* evento) override {
    if (evento->button() == Qt::LeftButton) {
      emit pulsada();
      evento->accept();
      return;
    }
    QLabel::mousePressEvent(evento);
  }
  void keyPressEvent(QKeyEvent* evento) override {
    const int tecla = evento->key();
    if (tecla == Qt::Key_Space || tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      emit pulsada();
      return;
    }
    QLabel::keyPressEvent(evento);
  }
};

}  // namespace vx
