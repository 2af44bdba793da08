#pragma once
// A label that shows a value (a counter, a percentage). A screen reader hears
// its caption and the value it shows now; a fixed accessible name would hide
// the value.

#include <QLabel>
#include <QString>

namespace vx {

class EtiquetaValor : public QLabel {
  Q_OBJECT
 public:
  // Heard as "<titulo>: <text>", following every change of the text.
  EtiquetaValor(const QString& titulo, const QString& texto, QWidget* padre);
  const QString& titulo() const { return titulo_; }

 private:
  QString titulo_;
};

// A tooltip that shows `texto` as it is. Qt reads a tooltip as markup when it
// looks like some, and a file's name may ("<b>", "&lt;").
QString AyudaLiteral(const QString& texto);

}  // namespace vx
