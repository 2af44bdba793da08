#pragma once
// The XML library behind the Base document, kept to what the document needs:
// parse a text into a tree, and escape a value for a single-quoted attribute.

#include <QByteArray>
#include <QDomDocument>
#include <QString>

namespace vx {

// Parses `datos` (text made only of white space is not kept as nodes). On a
// document that is not well-formed returns false, leaves `documento` empty
// and puts the parser's reason in `error`.
bool CargarDocumentoXML(const QByteArray& datos, QDomDocument& documento, QString* error);

// The value with "&", "<" and "'" written as entities, as a single-quoted
// attribute requires; everything else as it is.
QString EscaparAtributoXML(const QString& valor);

}  // namespace vx
