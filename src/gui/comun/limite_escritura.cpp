#include "gui/comun/limite_escritura.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>
#include <QVariant>
#include <algorithm>

namespace vx {
namespace {

constexpr char kPropiedad[] = "vxLimiteEscritura";

// The events through which the player changes a box's text: keys (paste and
// undo among them), an input method, the middle button's paste, the context
// menu's commands and a drop.
bool EsEntradaDelJugador(QEvent::Type tipo) {
  switch (tipo) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

// Qt's own limit (setMaxLength) cuts every text set, and changing it sets the
// text again, losing the cursor and the undo history. The limit is a
// validator instead, which refuses only while the box handles the player's
// input: an edit that would make the text longer than the limit, or than the
// text it started from, is undone by the box as any refused edit is. Outside
// that, it answers as the box's own validator, if any, would.
class LimiteEscrituraValidador : public QValidator {
 public:
  LimiteEscrituraValidador(QLineEdit* caja, int largo, const QValidator* propio)
      : QValidator(caja), caja_(caja), largo_(largo), propio_(propio) {}

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto != caja_ || tope_ >= 0 || !EsEntradaDelJugador(evento->type())) return false;
    // The event is delivered here, under the limit, and the limit is lifted
    // before anything else can set a text.
    tope_ = std::max(largo_, static_cast<int>(caja_->text().size()));
    const QPointer<LimiteEscrituraValidador> vivo(this);
    static_cast<QObject*>(caja_)->event(evento);
    if (vivo) tope_ = -1;
    // Delivered: an event the box ignored (Enter for the default button)
    // still goes on to its parent.
    return true;
  }

  State validate(QString& texto, int& posicion) const override {
    if (tope_ >= 0 && texto.size() > tope_) return Invalid;
    return propio_ ? propio_->validate(texto, posicion) : Acceptable;
  }
  void fixup(QString& texto) const override {
    if (propio_) propio_->fixup(texto);
  }

 private:
  QLineEdit* caja_;
  int largo_;
  QPointer<const QValidator> propio_;
  int tope_ = -1;  // the longest text the input under way may leave; -1: none
};

}  // namespace

void LimitarEscritura(QLineEdit* caja, int largo) {
  auto* limite = new LimiteEscrituraValidador(caja, largo, caja->validator());
  caja->setValidator(limite);
  caja->installEventFilter(limite);
  caja->setProperty(kPropiedad, largo);
}

int LimiteEscritura(const QLineEdit* caja) { return caja->property(kPropiedad).toInt(); }

}  // namespace vx
