/*
 * Imports a bet file chosen by the player into apuestasImportadas, choosing the encrypted or the
 * text reader by the file's extension. ImportarApuestas first resets filters, marks and counters.
 * It then reads the file, refuses numbers above the game's maximum, and counts every number and
 * seventh value seen. From those counts it marks the numbers and seventh values present.
 * QuitarRepetidas then drops repeated combinations, filling apuestasFinales in file order. Any
 * exception clears the imported bets and marks, and the calculation counters always end equal to
 * contadorIniciales.
 */
#include "documents/importar_apuestas.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

#include "core/combinatoria.h"
#include "core/dialogos.h"
#include "core/ficheros.h"
#include "documents/fichero_cifrado.h"
#include "documents/fichero_texto.h"
#include "platform/api/plataforma.h"

namespace vx {
namespace {

// Events are pumped every 5000 bets while repeats are removed, so the window keeps responding on
// large imports.
constexpr int PASO_BOMBEO_REPETIDAS = 5000;

// numerosSeleccionados is not touched here; the failure path clears it separately.
void Desmarcar(Almacen& almacen) {
  almacen.numeroMarcado.fill(0);
  almacen.reintegroMarcado.fill(0);
  almacen.tipoReintegro = 0;
  almacen.contadorNumeros = 0;
  almacen.contadorIniciales = 0;
  almacen.contadorCondicionadas = 0;
  almacen.contadorReducidas = 0;
}

bool EsJuego(const Almacen& almacen, const char* nombre) {
  return almacen.tipoJuego == QLatin1String(nombre);
}

// With seventh values, the warning appears only when more than one distinct value was read;
// without them, it always says value 1 was assigned.
void AvisarSeptimosValores(const Almacen& almacen, Plataforma& plataforma, bool conReintegros,
                           const std::array<int64_t, 10>& cuentaSeptimo) {
  const bool primitiva = EsJuego(almacen, "PRIMITIVA");
  if (conReintegros) {
    const auto distintos = std::count_if(cuentaSeptimo.begin(), cuentaSeptimo.end(),
                                         [](int64_t c) { return c > 0; });
    if (distintos > 1)
      plataforma.mostrarMensaje(
          primitiva
              ? QStringLiteral("AVISO: LA COMBINACION IMPORTADA TIENE MAS DE 1 REINTEGRO. AL "
                               "CALCULAR, FILTRAR O REDUCIR SE GENERARAN REINTEGROS "
                               "ALEATORIAMENTE EN BASE A LOS REINTEGROS IMPORTADOS")
              : QStringLiteral("AVISO: LA COMBINACION IMPORTADA TIENE MAS DE 1 SUEÑO. AL "
                               "CALCULAR, FILTRAR O REDUCIR SE GENERARAN SUEÑOS ALEATORIAMENTE "
                               "EN BASE A LOS SUEÑOS IMPORTADOS"),
          Icono::Exclamacion);
  } else {
    plataforma.mostrarMensaje(
        primitiva ? QStringLiteral("AVISO: La combinación importada no tiene reintegros, se le ha "
                                   "asignado a la combinación el REINTEGRO 1 por defecto.")
                  : QStringLiteral("AVISO: La combinación importada no tiene sueños, se le ha "
                                   "asignado a la combinación el SUEÑO 1 por defecto."),
        Icono::Exclamacion);
  }
}

// Keeps the first bet of every six-number combination, in file order, in
// apuestasFinales; returns how many were kept.
int32_t QuitarRepetidas(Almacen& almacen, Plataforma& plataforma, int32_t leidas,
                        int64_t& repetidas) {
  almacen.apuestasFinales.redimensionar(leidas);
  almacen.juegoApuestasFinales = almacen.tipoJuego;
  // One byte per combination rank; index 0 stays unused because ranks start at 1.
  std::vector<uint8_t> vista(static_cast<size_t>(TOTAL_COMBINACIONES) + 1, 0);
  int32_t unicas = 0;
  repetidas = 0;
  for (int32_t p = 1; p <= leidas; ++p) {
    if (p % PASO_BOMBEO_REPETIDAS == 0) plataforma.bombearEventos();
    const uint8_t* fila = almacen.apuestasImportadas.fila(p);
    // Only the six numbers are ranked, so two bets differing only in their seventh value count as
    // repeats, and the first one is kept.
    const int32_t rango = CalcularCSN(6, MAX_NUMERO, fila);
    // The readers let only ascending numbers 1..49 through; a rank outside the
    // table would mean they did not.
    if (rango < 1 || rango > TOTAL_COMBINACIONES)
      throw std::runtime_error("apuesta no válida");
    if (vista[static_cast<size_t>(rango)]) {
      ++repetidas;
      continue;
    }
    vista[static_cast<size_t>(rango)] = 1;
    ++unicas;
    // Whole rows are copied, seventh column included.
    std::memcpy(almacen.apuestasFinales.fila(unicas), fila, COLUMNAS_APUESTA);
  }
  return unicas;
}

}  // namespace

bool EsFicheroCifrado(const QString& ruta) {
  const qsizetype punto = ruta.lastIndexOf(QLatin1Char('.'));
  // The comparison ignores case: "x.vtx" is encrypted, "x.vtx.txt" and a name without a dot are
  // not.
  return punto >= 0 && ruta.mid(punto + 1).toUpper() == QLatin1String("VTX");
}

QString PedirFicheroApuestas(Almacen& almacen, Plataforma& plataforma) {
  TDialogoFichero& dialogo = almacen.dialogoFichero;
  dialogo.filtro = FILTRO_ABRIR_APUESTAS;
  dialogo.indiceFiltro = 2;
  dialogo.nombreFichero.clear();
  dialogo.titulo = QStringLiteral("Abrir Fichero");
  almacen.rutaFichero = MostrarDialogoAbrir(plataforma, dialogo, almacen.resultadoDialogo);
  // A path of blanks only is treated as a cancel.
  if (almacen.rutaFichero.trimmed().isEmpty()) return {};
  return almacen.rutaFichero;
}

int32_t ImportarFicheroApuestas(const Almacen& almacen, Plataforma& plataforma,
                                const QString& ruta, TablaApuestas& destino, bool conReintegros,
                                const ProgresoApuestas& progreso, int64_t tope) {
  // The encrypted reader is chosen by extension alone and is not told conReintegros.
  if (EsFicheroCifrado(ruta))
    return ImportarApuestasEncriptadas(almacen, plataforma, ruta, destino, progreso, tope);
  if (conReintegros)
    return ImportarASCIIConReintegros(almacen, plataforma, ruta, destino, progreso, tope);
  return ImportarASCIISinReintegros(almacen, plataforma, ruta, destino, progreso, tope);
}

void ImportarApuestas(Almacen& almacen, Plataforma& plataforma, bool cargarReintegros,
                      const AvisosVentana& avisos, int64_t tope) {
  const QString ruta = PedirFicheroApuestas(almacen, plataforma);
  if (ruta.isEmpty()) return;

  auto bloquear = [&](bool b) {
    almacen.enProceso = b;
    if (avisos.bloquearControles) avisos.bloquearControles(b);
  };
  auto esperando = [&](bool b) {
    if (avisos.esperando) avisos.esperando(b);
  };

  bloquear(true);
  for (int f = 0; f < NUM_FILTROS; ++f) almacen.eliminadasPorFiltro[f] = 0;
  Desmarcar(almacen);
  almacen.ficheroImportado = ruta;
  almacen.numApuestasImportadas = 0;
  almacen.apuestasImportadas.borrar();

  const bool bonoloto = EsJuego(almacen, "BONOLOTO");
  // BONOLOTO never reads a seventh value, even when asked to.
  const bool conReintegros = cargarReintegros && !bonoloto;
  try {
    const ProgresoApuestas progreso = [&](int64_t hechas, int64_t total) {
      almacen.contadorIniciales = hechas;
      if (avisos.progreso) avisos.progreso(hechas, total);
    };
    // On failure the readers show their own message and return 0, leaving the later steps nothing
    // to count.
    int32_t leidas = ImportarFicheroApuestas(almacen, plataforma, ruta, almacen.apuestasImportadas,
                                             conReintegros, progreso, tope);

    // The six-number text reader takes 1..49 whatever the game; the EURODREAMS
    // selection only spans 1..40, so such bets could not be calculated.
    const int maximo = MaximoNumeroJuego(almacen);
    for (int32_t i = 1; i <= leidas; ++i) {
      // Column 6 is the sixth and largest number because bets are ascending, so checking it covers
      // all six; setting leidas to 0 also ends the loop, so the error shows once.
      if (almacen.apuestasImportadas(i, 6) > maximo) {
        MostrarErrorImportar(plataforma, {}, DetalleFueraDeIntervalo(maximo, i), false);
        leidas = 0;
      }
    }

    std::array<int64_t, MAX_NUMERO + 1> cuentaNumeros{};
    std::array<int64_t, 10> cuentaSeptimo{};
    for (int32_t i = 1; i <= leidas; ++i) {
      uint8_t* fila = almacen.apuestasImportadas.fila(i);
      for (int c = 0; c < 6; ++c) ++cuentaNumeros[fila[c]];
      if (conReintegros) {
        ++cuentaSeptimo[fila[6]];
      } else {
        // Without seventh values every bet counts as value 1, so reintegroMarcado marks 1 as the
        // warning says; the column itself is cleared to 0.
        ++cuentaSeptimo[1];
        fila[6] = 0;
      }
    }
    almacen.baseGuardada = false;
    almacen.contadorIniciales = leidas;
    almacen.numApuestasImportadas = leidas;

    // This message also follows the range error above, since it left leidas at 0.
    if (leidas == 0) {
      plataforma.mostrarMensaje(
          QStringLiteral("AVISO: Se han importado 0 apuestas.\r\nEl fichero ha de estar en "
                         "formato: 010203040506 o 01,02,03,04,05,06 o 01 02 03 04 05 06"),
          Icono::Exclamacion);
    } else {
      if (!bonoloto) {
        AvisarSeptimosValores(almacen, plataforma, conReintegros, cuentaSeptimo);
        for (int v = 0; v <= 9; ++v) almacen.reintegroMarcado[v] = cuentaSeptimo[v] > 0 ? 1 : 0;
      }
      for (int v = 1; v <= MAX_NUMERO; ++v) almacen.numeroMarcado[v] = cuentaNumeros[v] > 0 ? 1 : 0;
      // A leading 0 makes the list 1-based: with 5 and 12 marked it holds {0,5,12} and the count
      // is 2.
      almacen.numerosSeleccionados.assign(1, 0);
      for (int v = 1; v <= maximo; ++v)
        if (almacen.numeroMarcado[v]) almacen.numerosSeleccionados.push_back(static_cast<uint8_t>(v));
      almacen.numNumerosSeleccionados =
          static_cast<int16_t>(almacen.numerosSeleccionados.size() - 1);
      almacen.contadorNumeros = almacen.numNumerosSeleccionados;

      esperando(true);
      int64_t repetidas = 0;
      const int32_t unicas = QuitarRepetidas(almacen, plataforma, leidas, repetidas);
      almacen.numApuestasImportadas = unicas;
      almacen.contadorIniciales = unicas;
      if (repetidas > 0) {
        plataforma.mostrarMensaje(
            QStringLiteral("AVISO: El sistema importado tiene apuestas repetidas y estas han sido "
                           "eliminadas\r\nTOTAL apuestas repetidas: %1")
                .arg(repetidas),
            Icono::Exclamacion);
        // With no repeats, both tables already hold the same rows in the same order; only after a
        // removal is the imported table shrunk and refilled from the final one.
        almacen.apuestasImportadas.redimensionar(unicas);
        std::memcpy(almacen.apuestasImportadas.fila(1), almacen.apuestasFinales.fila(1),
                    static_cast<size_t>(unicas) * COLUMNAS_APUESTA);
      }
      // Without a seventh value the user was told the default 1 was given:
      // the final bets carry it, so a save straight after the import writes
      // a sueño the reader accepts instead of 0.
      if (!conReintegros && !bonoloto)
        for (int32_t i = 1; i <= unicas; ++i) almacen.apuestasFinales(i, 7) = 1;
      esperando(false);
    }
  } catch (const std::exception& e) {
    const QString descripcion = DescripcionExcepcion(e);
    plataforma.mostrarMensaje(MENSAJE_ERROR_IMPORTAR + QStringLiteral(" (%1)").arg(descripcion),
                              Icono::Critico);
    // No count may outlive the bets it counts.
    almacen.apuestasImportadas.borrar();
    almacen.numApuestasImportadas = 0;
    Desmarcar(almacen);
    almacen.numerosSeleccionados.clear();
    almacen.numNumerosSeleccionados = 0;
    esperando(false);
  }
  // These counters follow contadorIniciales even after a failure, so they never count bets that
  // were cleared.
  almacen.contadorCondicionadas = almacen.contadorIniciales;
  almacen.contadorReducidas = almacen.contadorIniciales;
  bloquear(false);
}

}  // namespace vx
