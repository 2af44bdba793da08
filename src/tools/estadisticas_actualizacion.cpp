#include "tools/estadisticas_actualizacion.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <limits>

#include "platform/api/plataforma.h"

namespace vx {
namespace {

const QString kErrorActualizacion = QStringLiteral("ERROR AL ABRIR EL FICHERO DE ACTUALIZACION");

// A value of the reply that cannot be taken: the walk stops and the file is
// not touched.
struct ValorErroneo {
  QString descripcion;
};

QString Atributo(QDomElement combinacion, const QString& nombre, int32_t sorteo) {
  const QDomAttr atributo = combinacion.attributeNode(nombre);
  if (atributo.isNull())
    throw ValorErroneo{QStringLiteral("a la combinación %1 le falta el atributo '%2'")
                           .arg(sorteo)
                           .arg(nombre)};
  return atributo.value();
}

int64_t Entero(const QString& texto, const QString& que, int32_t sorteo, int64_t minimo,
               int64_t maximo) {
  bool ok = false;
  const qlonglong valor = texto.trimmed().toLongLong(&ok);
  if (!ok || valor < minimo || valor > maximo)
    throw ValorErroneo{QStringLiteral("combinación %1: %2 '%3' no es un número entre %4 y %5")
                           .arg(sorteo)
                           .arg(que, texto)
                           .arg(minimo)
                           .arg(maximo)};
  return valor;
}

void LeerCombinacion(const QDomElement& e, SorteosDescargados& d) {
  const int32_t indice = d.n() + 1;
  std::array<uint8_t, 8> valores{};
  const QStringList items = Atributo(e, QStringLiteral("numeros"), indice).split(QLatin1Char(','));
  // A draw holds eight values; items after the eighth are not the draw's.
  for (qsizetype k = 0; k < std::min<qsizetype>(items.size(), 8); ++k) {
    if (items[k].trimmed().isEmpty()) continue;
    // A byte, never a wrapped one: 300 must not become 44.
    valores[static_cast<size_t>(k)] =
        static_cast<uint8_t>(Entero(items[k], QStringLiteral("el valor"), indice, 0, 255));
  }
  const auto anio = static_cast<int16_t>(Entero(Atributo(e, QStringLiteral("anio"), indice),
                                                QStringLiteral("el año"), indice,
                                                std::numeric_limits<int16_t>::min(),
                                                std::numeric_limits<int16_t>::max()));
  const auto sorteo = static_cast<uint8_t>(Entero(Atributo(e, QStringLiteral("sorteo"), indice),
                                                  QStringLiteral("el sorteo"), indice, 0, 255));
  const uint8_t dia = DiaDeLetra(Atributo(e, QStringLiteral("dia"), indice));
  d.numeros.push_back(valores);
  d.anio.push_back(anio);
  d.sorteo.push_back(sorteo);
  d.dia.push_back(dia);
}

// Children of `padre` that are elements named `nombre` (in capitals).
template <typename F>
void ParaCadaHijo(const QDomNode& padre, const QString& nombre, bool conHijos, F&& f) {
  for (QDomNode n = padre.firstChild(); !n.isNull(); n = n.nextSibling()) {
    if (conHijos && !n.hasChildNodes()) continue;
    if (n.nodeName().toUpper() == nombre) f(n);
  }
}

}  // namespace

bool LeerSorteosXml(const QDomDocument& documento, const QString& juego,
                    SorteosDescargados& d, QString* error) {
  d = SorteosDescargados{};
  const QString nombreJuego = juego.toUpper();
  try {
    for (QDomNode superior = documento.firstChild(); !superior.isNull();
         superior = superior.nextSibling()) {
      ParaCadaHijo(superior, nombreJuego, true, [&](const QDomNode& elementoJuego) {
        ParaCadaHijo(elementoJuego, QStringLiteral("COMBINACIONES"), true, [&](const QDomNode& c) {
          ParaCadaHijo(c, QStringLiteral("COMBINACION"), false,
                       [&](const QDomNode& n) { LeerCombinacion(n.toElement(), d); });
        });
      });
    }
  } catch (const ValorErroneo& e) {
    if (error) *error = e.descripcion;
    return false;
  }
  return true;
}

void ActualizarFicheroEstadisticas(DatosFicheroEstadisticas& datos, const QString& juego,
                                   Plataforma& plataforma, const DescargaXmlSorteos& descargar,
                                   const ProgresoCarga& progreso) {
  const QString nombreJuego = juego.toUpper();
  auto fallar = [&](const QString& descripcion) {
    plataforma.mostrarMensaje(kErrorActualizacion + QStringLiteral(" (") + descripcion +
                                  QLatin1Char(')'),
                              Icono::Critico);
  };

  QString error;
  std::optional<QString> respuesta;
  if (descargar)
    respuesta = descargar(nombreJuego, error);
  else
    error = QStringLiteral("el servicio de resultados no está disponible");
  if (!respuesta) {
    fallar(error);
    return;
  }
  QDomDocument documento;
  QString razon;
  if (!documento.setContent(*respuesta, &razon)) {
    plataforma.mostrarMensaje(kErrorActualizacion + QStringLiteral(" - ") + razon, Icono::Critico);
    return;
  }

  const QString carpeta = plataforma.carpetaPrograma();
  const QString rutaLocal = QDir(carpeta).filePath(FICHERO_ESTADISTICAS_LOCAL);
  bool crearFicheroLocal = false;
  if (datos.sorteos.n > 0) {
    if (!plataforma.preguntarSiNo(
            QStringLiteral("Se van actualizar los datos del fichero '%1' con los del fichero de "
                           "INTERNET del juego %2\n¿ Desea continuar ?")
                .arg(datos.rutaFichero.trimmed(), nombreJuego)))
      return;
  } else if (QFileInfo::exists(rutaLocal)) {
    CargarFicheroEstadisticas(datos, rutaLocal, plataforma, progreso);
  } else {
    if (!plataforma.preguntarSiNo(
            QStringLiteral("No hay ningún fichero de sorteos cargado, se va a proceder a crear uno "
                           "nuevo llamado '%1'\nEn la ruta: '%2', ¿ Desea continuar ?")
                .arg(FICHERO_ESTADISTICAS_LOCAL, carpeta)))
      return;
    crearFicheroLocal = true;
  }

  SorteosDescargados descargados;
  if (!LeerSorteosXml(documento, nombreJuego, descargados, &error)) {
    fallar(error);
    return;
  }
  if (descargados.n() == 0) {
    plataforma.mostrarMensaje(
        QStringLiteral("ERROR AL TRATAR EL FICHERO DE ACTUALIZACION DESDE INTERNET"), Icono::Critico);
    datos.datos.clear();
    return;
  }
  if (crearFicheroLocal) datos.rutaFichero = rutaLocal;
  // Written whole under a temporary name: a failed write leaves the old file.
  if (!EscribirFicheroEstadisticas(datos.rutaFichero.trimmed(), descargados, &error)) {
    fallar(error);
    return;
  }
  plataforma.mostrarMensaje(QStringLiteral("SE HAN ACTUALIZADO %1 COMBINACIONES EN EL FICHERO: %2")
                                .arg(descargados.n())
                                .arg(datos.rutaFichero),
                            Icono::Exclamacion);
  CargarFicheroEstadisticas(datos, datos.rutaFichero, plataforma, progreso);
  datos.datos.clear();
}

}  // namespace vx
