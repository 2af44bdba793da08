#include "core/dialogos.h"

#include <QDir>
#include <QFileInfo>

#include "platform/api/plataforma.h"

namespace vx {

QStringList ConvertirFiltro(const QString& filtro) {
  QStringList partes = filtro.split(QLatin1Char('|'));
  QStringList filtros;
  for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
    const QString descripcion = partes.at(i).trimmed();
    QString patrones = partes.at(i + 1).trimmed();
    if (descripcion.isEmpty() && patrones.isEmpty()) continue;
    patrones.replace(QLatin1Char(';'), QLatin1Char(' '));
    // Qt reads the patterns from the last parentheses of the filter: put the
    // real pattern there, whatever the description already says.
    filtros << QStringLiteral("%1 (%2)").arg(descripcion, patrones.simplified());
  }
  return filtros;
}

static PeticionDialogo peticionDe(const TDialogoFichero& d) {
  PeticionDialogo p;
  p.titulo = d.titulo;
  p.filtros = ConvertirFiltro(d.filtro);
  p.indiceFiltro = d.indiceFiltro < 1 ? 1 : d.indiceFiltro;
  p.nombrePropuesto = d.nombreFichero;
  p.extensionDefecto = d.extensionDefecto;
  p.directorioInicial = d.directorioInicial;
  p.multiSeleccion = d.multiSeleccion;
  return p;
}

static QString aplicarRespuesta(const RespuestaDialogo& r, TDialogoFichero& d, int32_t& resultado,
                                bool multi) {
  if (!r.aceptado || r.rutas.isEmpty()) {
    resultado = 0;
    d.nombreFichero.clear();
    return d.nombreFichero;
  }
  resultado = 1;
  d.indiceFiltro = r.indiceFiltro;
  if (multi && r.rutas.size() > 1) {
    QStringList partes;
    partes << QDir::toNativeSeparators(QFileInfo(r.rutas.first()).absolutePath());
    for (const QString& ruta : r.rutas) partes << QFileInfo(ruta).fileName();
    d.nombreFichero = partes.join(QLatin1Char(';'));
  } else {
    d.nombreFichero = r.rutas.first();
    d.tituloFichero = QFileInfo(r.rutas.first()).fileName();
  }
  return d.nombreFichero;
}

QString MostrarDialogoAbrir(Plataforma& plataforma, TDialogoFichero& dialogo, int32_t& resultado) {
  const bool multi = dialogo.multiSeleccion;
  const RespuestaDialogo r = plataforma.dialogoAbrir(peticionDe(dialogo));
  dialogo.multiSeleccion = false;
  return aplicarRespuesta(r, dialogo, resultado, multi);
}

QString MostrarDialogoGuardar(Plataforma& plataforma, TDialogoFichero& dialogo,
                              int32_t& resultado) {
  PeticionDialogo p = peticionDe(dialogo);
  p.multiSeleccion = false;
  const RespuestaDialogo r = plataforma.dialogoGuardar(p);
  dialogo.multiSeleccion = false;
  return aplicarRespuesta(r, dialogo, resultado, false);
}

QString CortarEnNulo(const QString& texto) {
  const qsizetype i = texto.indexOf(QChar(u'\0'));
  return i < 0 ? texto : texto.left(i);
}

}  // namespace vx
