#pragma once
class QLineEdit;

namespace vx {

// Limits what the player types, pastes or drops into `caja` to `largo`
// characters, as QLineEdit::setMaxLength would, but never cuts a text the
// program puts in the box: a stored value, a loaded item or a downloaded
// amount is shown and read back whole. A box that holds a longer text can be
// edited, never lengthened.
//
// Call it after the box's own validator is set (it keeps asking that one) and
// before any other event filter of the box is installed: it handles the
// player's input itself, last, so filters installed after it still see every
// key first.
void LimitarEscritura(QLineEdit* caja, int largo);

// The limit given to `caja`; 0 when it has none.
int LimiteEscritura(const QLineEdit* caja);

}  // namespace vx
