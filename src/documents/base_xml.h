#pragma once
// The XML library behind the Base document, kept to what the document needs:
// parse a text into a tree, and escape a value for an attribute.

#include <QByteArray>
#include <QDomDocument>
#include <QString>

namespace vx {

// Far deeper than any document of the program (about six levels), far
// shallower than what would stall the parser.
inline constexpr int PROFUNDIDAD_MAXIMA_XML = 64;

// The deepest nesting of elements in `datos`, counted without parsing; the
// count stops as soon as it passes `tope`.
int ProfundidadXML(const QByteArray& datos, int tope);

// Parses `datos` (text made only of white space is not kept as nodes). On a
// document nested deeper than PROFUNDIDAD_MAXIMA_XML (refused before it is
// parsed) or not well-formed returns false, leaves `documento` empty and puts
// the reason in `error`.
bool CargarDocumentoXML(const QByteArray& datos, QDomDocument& documento, QString* error);

// The value with "&", "<" and "'" written as entities, as a single-quoted
// attribute requires, and tab, LF and CR as character references so that
// they read back as themselves. Characters XML cannot hold (other control
// characters, lone surrogates, U+FFFE, U+FFFF) become U+FFFD; everything else
// stays as it is.
QString EscaparAtributoXML(const QString& valor);

// The value for a double-quoted attribute, escaped as Qt's DOM writer escapes
// it: "<", "&" and '"' as entities, ">" only after "]]", tab, LF and CR as
// hexadecimal references. Characters XML cannot hold become U+FFFD, as above.
QString EscaparAtributoComillasXML(const QString& valor);

}  // namespace vx
