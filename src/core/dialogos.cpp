#include "core/dialogos.h"

#include <QDir>
#include <QFileInfo>

#include "core/ficheros.h"
#include "platform/api/plataforma.h"

namespace vx {

QStringList ConvertirFiltro(const QString& filtro) {
  const QStringList partes = filtro.split(QLatin1Char('|'));
  QStringList filtros;
  for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
    QString descripcion = partes.at(i).trimmed();
    const QString patrones = partes.at(i + 1).trimmed();
    if (descripcion.isEmpty() && patrones.isEmpty()) continue;
    // Qt reads the patterns from the parentheses at the end of the filter, so
    // the description's own "(*.TXT)" gives way to the real list.
    const qsizetype abre = descripcion.lastIndexOf(QLatin1Char('('));
    if (abre > 0 && descripcion.endsWith(QLatin1Char(')')))
      descripcion = descripcion.left(abre).trimmed();
    // Names on this file system are case-sensitive: "*.TXT" must also find
    // "apuestas.txt".
    QStringList lista;
    for (const QString& patron : patrones.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      for (const QString& variante : {patron.trimmed(), patron.trimmed().toLower(),
                                      patron.trimmed().toUpper()})
        if (!lista.contains(variante)) lista << variante;
    }
    filtros << QStringLiteral("%1 (%2)").arg(descripcion, lista.join(QLatin1Char(' ')));
  }
  return filtros;
}

static PeticionDialogo peticionDe(const TDialogoFichero& d) {
  PeticionDialogo p;
  p.titulo = d.titulo;
  p.filtros = ConvertirFiltro(d.filtro);
  p.indiceFiltro = d.indiceFiltro < 1 ? 1 : d.indiceFiltro;
  p.nombrePropuesto = d.nombreFichero;
  p.directorioInicial = d.directorioInicial;
  p.multiSeleccion = d.multiSeleccion;
  return p;
}

static QString aplicarRespuesta(const RespuestaDialogo& r, TDialogoFichero& d, int32_t& resultado,
                                bool multi) {
  if (!r.aceptado || r.rutas.isEmpty()) {
    resultado = 0;
    d.nombreFichero.clear();
    d.rutasElegidas.clear();
    return d.nombreFichero;
  }
  resultado = 1;
  d.rutasElegidas = multi ? r.rutas : QStringList{r.rutas.first()};
  d.indiceFiltro = r.indiceFiltro;
  if (multi && r.rutas.size() > 1) {
    QStringList partes;
    partes << QDir::toNativeSeparators(QFileInfo(r.rutas.first()).absolutePath());
    for (const QString& ruta : r.rutas) partes << NombreSinCarpeta(ruta);
    d.nombreFichero = partes.join(QLatin1Char(';'));
  } else {
    d.nombreFichero = r.rutas.first();
    d.tituloFichero = NombreSinCarpeta(r.rutas.first());
  }
  return d.nombreFichero;
}

QString MostrarDialogoAbrir(Plataforma& plataforma, TDialogoFichero& dialogo, int32_t& resultado) {
  const bool multi = dialogo.multiSeleccion;
  const RespuestaDialogo r = plataforma.dialogoAbrir(peticionDe(dialogo));
  dialogo.multiSeleccion = false;
  return aplicarRespuesta(r, dialogo, resultado, multi);
}

// True when `ruta` is an existing file the player would not replace. A folder
// is left to the save, which refuses it with its own message.
static bool NoReemplazar(Plataforma& plataforma, const QString& ruta) {
  const QFileInfo info(ruta);
  return info.exists() && !info.isDir() &&
         !plataforma.preguntarSiNo(
             QStringLiteral("El fichero %1 ya existe. ¿Desea reemplazarlo?").arg(NombreSinCarpeta(ruta)),
             Icono::Pregunta);
}

QString MostrarDialogoGuardar(Plataforma& plataforma, TDialogoFichero& dialogo, int32_t& resultado,
                              const QString& extension, const FicheroAcompanante* acompanante) {
  PeticionDialogo p = peticionDe(dialogo);
  p.multiSeleccion = false;
  p.extensionDefecto = extension.startsWith(QLatin1Char('.')) ? extension.mid(1) : extension;
  RespuestaDialogo r = plataforma.dialogoGuardar(p);
  dialogo.multiSeleccion = false;
  QString destino;
  // A blank answer names no file: the callers take it for a cancel.
  if (r.aceptado && !r.rutas.isEmpty() && !r.rutas.first().trimmed().isEmpty()) {
    const QString elegida = r.rutas.first();
    destino = RutaConExtensionForzada(elegida, extension);
    // Every file the save writes is asked about once: the dialog has asked
    // about the name it answered, and the file in use is the player's own.
    const auto rechaza = [&](const QString& ruta, const FicheroEnUso& enUso) {
      return !MismoFichero(ruta, elegida) && !EsElFicheroEnUso(ruta, enUso) &&
             NoReemplazar(plataforma, ruta);
    };
    bool rechazado = rechaza(destino, FicheroEnUso{});
    if (!rechazado && acompanante)
      rechazado = rechaza(RutaConExtensionForzada(destino, acompanante->extension), acompanante->enUso);
    if (rechazado) {
      r = RespuestaDialogo{};
      destino.clear();
    }
  }
  aplicarRespuesta(r, dialogo, resultado, false);
  return destino;
}

QString CortarEnNulo(const QString& texto) {
  const qsizetype i = texto.indexOf(QChar(u'\0'));
  return i < 0 ? texto : texto.left(i);
}

}  // namespace vx
