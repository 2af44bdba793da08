#pragma once
// "AUTOR": a picture and a close image that changes its look while the
// pointer is over it.

#include <QDialog>
#include <QPixmap>
#include <array>

class QLabel;
class QFrame;
class QToolButton;

namespace vx {

class frmAutor : public QDialog {
  Q_OBJECT
 public:
  explicit frmAutor(QWidget* padre = nullptr);
  ~frmAutor() override;

  QLabel* Image1 = nullptr;
  QFrame* picICONOS = nullptr;
  QToolButton* cmdVolver = nullptr;  // the close image
  // The two looks of the close image: normal and with the pointer over it.
  QPixmap imagenNormal;
  QPixmap imagenEncima;
  bool encima() const { return encima_; }

  void picICONOS_MouseMove();
  void cmdVolver_MouseMove();
  void cmdVolver_Click();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  bool encima_ = false;
};

}  // namespace vx
