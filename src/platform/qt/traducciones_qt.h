#pragma once

class QTranslator;

namespace vx {

// Installs Qt's Spanish translations for its own dialogs and buttons (file
// dialogs, message box buttons), whatever the machine's locale, so they speak
// the same language as the rest of the program. Returns the installed
// translator, owned by the application, or null when the translations are not
// on the machine (Qt then keeps its English texts).
QTranslator* InstalarTraduccionesQt();

}  // namespace vx
