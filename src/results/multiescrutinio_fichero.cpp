/*
 * Multi-scrutiny of bet files. Each selected file is imported in turn into one reused table, and
 * every row of the draws table is counted against it. The result is either one summary row per
 * file or, in detailed mode, a per-combination report per file opened in the editor. The local
 * helpers write numbers digit by digit into bytes, because the detail can reach millions of
 * numbers. The caller checks first with RutasSeleccionadas and ComprobarMultiEscrutinio, then
 * calls EjecutarMultiEscrutinio, which drives the window through the control.
 */
#include "results/multiescrutinio_fichero.h"

#include <QStringList>

#include "core/almacen.h"
#include "core/ficheros.h"
#include "core/formato.h"
#include "core/informe.h"
#include "documents/importar_apuestas.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

const QString kFin = QStringLiteral("\r\n");

// The decimal digits of a non-negative value into `buf`, least significant
// first; their count. No formatting call nor buffer per number, since a
// detail report may hold millions of them.
int DigitosInvertidos(char (&buf)[24], int64_t valor) {
  // The do-while writes a single '0' for zero. Twenty-four bytes hold the up to 20 digits of a
  // 64-bit value.
  int largo = 0;
  uint64_t v = static_cast<uint64_t>(valor);
  do {
    buf[largo++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  return largo;
}

// At least `digitos` digits, zero-padded; the count of digits of the value.
int Ceros(QByteArray& destino, int64_t valor, int digitos) {
  char buf[24];
  const int largo = DigitosInvertidos(buf, valor);
  // Zero-padding: 7 with two digits gives "07", and 123 with two digits stays "123".
  for (int i = largo; i < digitos; ++i) destino.append('0');
  for (int i = largo - 1; i >= 0; --i) destino.append(buf[i]);
  return largo;
}

// Plain digits, padded on the right to `ancho`, then `blancos` blanks; a
// number wider than the column keeps all its digits.
void Columna(QByteArray& destino, int64_t valor, int ancho, int blancos) {
  const int largo = Ceros(destino, valor, 0);
  // 42 with ancho 7 and blancos 3 gives "42" and 8 blanks. 12345678 with ancho 7 starts the blanks
  // at 7 and gets only the 3 trailing ones.
  for (int i = std::min(largo, ancho); i < ancho + blancos; ++i) destino.append(' ');
}

}  // namespace

QString InicioFilaResumen(const QString& ruta, int64_t apuestas) {
  // The name is cut to 26 UTF-16 units; a high surrogate left alone at the cut is dropped so no
  // half pair remains, and the padding restores the width.
  QString nombre = NombreSinCarpeta(ruta).left(26);
  if (nombre.size() == 26 && nombre.back().isHighSurrogate()) nombre.chop(1);
  return nombre.leftJustified(26) + QLatin1Char(' ') +
         FormatoMiles(apuestas).leftJustified(10) + QLatin1Char(' ');
}

QString TotalesFilaResumen(const TotalesAciertos& totales) {
  QByteArray r;
  // Columns run from 6 hits down to 0, each 9 wide plus one blank.
  for (int h = 6; h >= 0; --h) Columna(r, totales[static_cast<size_t>(h)], 9, 1);
  return QString::fromLatin1(r);
}

void LineaDetalle(QByteArray& destino, int64_t ordinal, const uint8_t* numeros,
                  const TotalesAciertos& cuentas) {
  // Detail line layout: a 6-digit ordinal, ". ", the six numbers as two digits joined by commas, "
  // = ", then counts 6..0, each 7 wide plus 3 blanks.
  Ceros(destino, ordinal, 6);
  destino.append(". ");
  for (int i = 0; i < 6; ++i) {
    if (i > 0) destino.append(',');
    Ceros(destino, numeros[i], 2);
  }
  destino.append(" = ");
  for (int h = 6; h >= 0; --h) Columna(destino, cuentas[static_cast<size_t>(h)], 7, 3);
  destino.append("\r\n");
}

FinEscrutinio EscrutarFicheroContraSorteos(Plataforma& plataforma, ControlMultiEscrutinio& control,
                                           const TablaApuestas& apuestas, int64_t n,
                                           const TablaApuestas& combinaciones, int64_t c,
                                           TotalesAciertos& totales, QByteArray* detalle,
                                           MetodoRecuento metodo) {
  // The outputs are reset before anything else, so a stopped run leaves partial totals and detail.
  totales = {};
  if (detalle) detalle->clear();
  RecuentoAciertos recuento(apuestas, n, c, metodo);
  if (recuento.preparar(plataforma, control) == FinRecuento::Detenido) return FinEscrutinio::Detenido;
  for (int64_t k = 1; k <= c; ++k) {
    control.mostrarBarra(static_cast<int>(static_cast<double>(k) / static_cast<double>(c) *
                                          ANCHO_BARRA_MULTIESCRUTINIO));
    plataforma.bombearEventos();
    TotalesAciertos cuentas{};
    int64_t sinNumero = 0;
    // The complementario passed is 0, and the count that contar returns in sinNumero is not used
    // afterwards.
    if (recuento.contar(plataforma, control, MascaraApuesta(combinaciones.fila(k)), 0, cuentas, sinNumero) ==
        FinRecuento::Detenido)
      return FinEscrutinio::Detenido;
    if (detalle) LineaDetalle(*detalle, k, combinaciones.fila(k), cuentas);
    for (size_t h = 0; h <= 6; ++h) totales[h] += cuentas[h];
  }
  return FinEscrutinio::Completo;
}

bool ComprobarMultiEscrutinio(Plataforma& plataforma, int64_t combinaciones, size_t ficheros) {
  // The checks run in order: no combinations, too many combinations, no files. The first that
  // fails shows its message.
  if (combinaciones == 0) {
    plataforma.mostrarMensaje(QStringLiteral("ERROR: No hay Fichero de SORTEOS cargado para escrutar"),
                              Icono::Critico);
    return false;
  }
  if (combinaciones > MAX_COMBINACIONES_MULTIESCRUTINIO) {
    plataforma.mostrarMensaje(
        QStringLiteral("ERROR: El Fichero de SORTEOS tienes más de 999.999 apuestas que es el máximo "
                       "permitido para ser escrutado"),
        Icono::Critico);
    return false;
  }
  if (ficheros == 0) {
    plataforma.mostrarMensaje(QStringLiteral("NO HAY NINGUN FICHERO CARGADO PARA ESCRUTAR"),
                              Icono::Exclamacion);
    return false;
  }
  return true;
}

QString EjecutarMultiEscrutinio(Almacen& almacen, Plataforma& plataforma,
                                ControlMultiEscrutinio& control, const std::vector<QString>& rutas,
                                const TablaApuestas& combinaciones, int64_t c, bool detallado) {
  const QString sinEstado = QStringLiteral("Ventana de estado : -");
  control.mostrarEstado(sinEstado);
  control.mostrarImportando(QStringLiteral("0"));
  QString informe;
  control.mostrarInforme(informe);
  TablaApuestas apuestas;
  for (size_t indice = 0; indice < rutas.size(); ++indice) {
    const int i = static_cast<int>(indice + 1);
    const QString& ruta = rutas[indice];
    // After the run the store's path is left on the last file.
    almacen.rutaFichero = ruta;
    control.mostrarImportando(QStringLiteral("0"));
    control.mostrarEstado(QStringLiteral("Ventana de estado : Importando fichero ") + QString::number(i));
    const int32_t n = ImportarFicheroApuestas(
        almacen, plataforma, ruta, apuestas, false,
        [&control](int64_t hechas, int64_t) { control.mostrarImportando(FormatoMiles(hechas)); });
    if (detallado) {
      informe += QStringLiteral("Fichero %1: ").arg(i) + NombreSinCarpeta(ruta) + kFin;
      informe += QStringLiteral("Apuestas Fichero %1: ").arg(i) + FormatoMiles(n) + kFin;
    } else {
      informe += InicioFilaResumen(ruta, n);
    }
    control.mostrarImportando(FormatoMiles(n));
    // An import of no rows adds an error line, which in summary mode ends the row
    // InicioFilaResumen began.
    if (n < 1) {
      informe += ERROR_LEER_FICHERO + kFin;
    } else {
      control.mostrarEstado(QStringLiteral("Ventana de estado : Escrutando fichero ") + QString::number(i));
      control.procesoDetenido = false;  // a stop applies to one file
      control.mostrarProgreso(true, QStringLiteral("Escrutando Fichero %1 (%2 Apu.)").arg(i).arg(n));
      TotalesAciertos totales{};
      QByteArray detalle;
      const FinEscrutinio fin = EscrutarFicheroContraSorteos(plataforma, control, apuestas, n,
                                                             combinaciones, c, totales,
                                                             detallado ? &detalle : nullptr);
      // A stopped file gets the stop line, and in detailed mode its detail report is not written.
      if (fin == FinEscrutinio::Detenido) {
        informe += PROCESO_DETENIDO + kFin;
      } else if (detallado) {
        // One report per file, named from the file's 1-based position.
        InformeBlocNotasCodificado(plataforma, InformeDetallePremios(i), std::move(detalle));
      } else {
        informe += TotalesFilaResumen(totales) + kFin;
      }
      control.mostrarProgreso(false, QString());
    }
    // The table is emptied after each file so the next import starts clean.
    apuestas.borrar();
    control.mostrarEstado(sinEstado);
    control.mostrarImportando(QStringLiteral("0"));
    // The window shows the report growing after every file.
    control.mostrarInforme(informe);
  }
  // The summary header goes in front only at the end, so the report shown during the run has none;
  // detailed mode never has one.
  if (!detallado) informe = CABECERA_RESUMEN_PREMIOS + kFin + informe;
  control.mostrarInforme(informe);
  return informe;
}

std::vector<QString> RutasSeleccionadas(Plataforma& plataforma, const QStringList& elegidas) {
  // Over the limit, nothing at all is kept: the caller gets an empty list.
  if (elegidas.size() > MAX_FICHEROS_POR_SELECCION) {
    plataforma.mostrarMensaje(QStringLiteral("SOLO SE PERMITEN CARGAR 1000 FICHEROS PARA ESCRUTAR"),
                              Icono::Exclamacion);
    return {};
  }
  return {elegidas.begin(), elegidas.end()};
}

}  // namespace vx
