/*
 * Tests the bet calculation: CondicionarApuestas, AsignarReintegros, ReduccionPedida and
 * TotalEliminadas, run on a store prepared the way the main window leaves it. Each test builds an
 * Entorno, marks numbers and reintegros or sueños, and switches filter rows on. It then runs the
 * calculation and checks the result code, the store's counters, column 7 of the final bets and the
 * fake platform's last message. Subclasses of EventosCalculo plug in a failing filter or a
 * reduction step. The last test runs the previous-draws row on one thread and on eight, with some
 * worker starts refused, and expects the same outcome every time.
 */
#include "processing/calculo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <new>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "core/almacen.h"
#include "filters/apoyo_filtros.h"
#include "filters/apoyo_hilos.h"
#include "filters/apoyo_sorteos.h"
#include "support/plataforma_falsa.h"

namespace vx {
namespace {

// A store as the main window leaves it after start-up, with the given game.
struct Entorno {
  Almacen almacen;
  prueba::PlataformaFalsa plataforma;
  // Default events with no hooks; tests that need a failure or a reduction build their own
  // subclass and call CondicionarApuestas directly.
  EventosCalculo eventos;

  // The filters are initialised before the game is set. maxNumeroJuego is 40 for EURODREAMS and 49
  // for any other game. Every row's count starts as SIN_CUENTA, so a row that never runs still
  // reads as uncounted afterwards.
  explicit Entorno(const char* juego = "PRIMITIVA") {
    almacen.InicializarFiltros(2026);
    almacen.tipoJuego = QString::fromLatin1(juego);
    almacen.maxNumeroJuego = almacen.tipoJuego == QLatin1String("EURODREAMS") ? 40 : 49;
    almacen.eliminadasPorFiltro.fill(SIN_CUENTA);
  }
  // Marks the numbers desde..hasta inclusive, indexed by the number itself, so marcar(1, 10) sets
  // numeroMarcado[1] to numeroMarcado[10].
  void marcar(int desde, int hasta) {
    for (int x = desde; x <= hasta; ++x) almacen.numeroMarcado[x] = 1;
  }
  ResultadoCalculo calcular() { return CondicionarApuestas(almacen, plataforma, eventos); }
  // Final bets are 1-based rows, and only the first contadorReducidas of them are read, not the
  // table's full size.
  std::vector<int> columna7() const {
    std::vector<int> v;
    for (int64_t b = 1; b <= almacen.contadorReducidas; ++b) v.push_back(almacen.apuestasFinales(b, 7));
    return v;
  }
  // `r` final bets whose column 7 holds `previo`.
  void finales(int64_t r, uint8_t previo) {
    // The table is resized before the rows are written, and the counter is set to r so that
    // AsignarReintegros walks exactly these rows.
    almacen.apuestasFinales.redimensionar(r);
    for (int64_t b = 1; b <= r; ++b) almacen.apuestasFinales(b, 7) = previo;
    almacen.contadorReducidas = r;
  }
};

// Ten marked numbers give C(10,6) = 210 bets, with no filter removing any.
TEST(Calculo, generaTodasLasApuestasConElReintegroAlDirecto) {
  Entorno e;
  e.marcar(1, 10);
  e.almacen.reintegroMarcado[7] = 1;
  ASSERT_EQ(e.calcular(), ResultadoCalculo::Completo);
  EXPECT_EQ(e.almacen.numApuestas, 210);
  EXPECT_EQ(e.almacen.contadorCondicionadas, 210);
  EXPECT_EQ(e.almacen.contadorReducidas, 210);
  EXPECT_TRUE(e.almacen.sinEliminadas);
  EXPECT_FALSE(e.almacen.enProceso);
  EXPECT_FALSE(e.almacen.baseGuardada);
  // With one marked reintegro and the game's default type, every final bet carries that value.
  EXPECT_EQ(e.columna7(), std::vector<int>(210, 7));
  // Final bets are real numbers in lexicographic order.
  const uint8_t primera[] = {1, 2, 3, 4, 5, 6};
  const uint8_t ultima[] = {5, 6, 7, 8, 9, 10};
  for (int c = 1; c <= 6; ++c) {
    EXPECT_EQ(e.almacen.apuestasFinales(1, c), primera[c - 1]);
    EXPECT_EQ(e.almacen.apuestasFinales(210, c), ultima[c - 1]);
  }
  EXPECT_TRUE(e.plataforma.mensajes.empty());
}

// The six marked numbers are spread over 1..49, so a bet built from positions 1..6 instead of the
// numbers would fail here.
TEST(Calculo, usaLosNumerosMarcadosNoSusPosiciones) {
  Entorno e("BONOLOTO");
  for (int x : {3, 17, 25, 33, 41, 49}) e.almacen.numeroMarcado[x] = 1;
  ASSERT_EQ(e.calcular(), ResultadoCalculo::Completo);
  ASSERT_EQ(e.almacen.contadorReducidas, 1);
  const uint8_t esperada[] = {3, 17, 25, 33, 41, 49};
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(e.almacen.apuestasFinales(1, c), esperada[c - 1]);
  EXPECT_EQ(e.almacen.apuestasFinales(1, 7), 0);  // BONOLOTO carries no reintegro
}

TEST(Calculo, rechazaLasMarcasInsuficientesConSuMensaje) {
  struct Caso {
    const char* juego;
    int numeros;
    std::vector<int> reintegros;
    int16_t tipoReintegro;
    const char* mensaje;
  };
  // The cases cover too few numbers, no reintegro, two values under 'Al directo' (type 0), and
  // EURODREAMS, whose messages say sueño.
  const Caso casos[] = {
      {"PRIMITIVA", 5, {7}, 0, "AVISO: DEBE SELECCIONAR MINIMO 6 NUMEROS"},
      {"PRIMITIVA", 8, {}, 0, "AVISO: Hay que seleccionar mínimo 1 reintegro"},
      {"PRIMITIVA", 8, {2, 7}, 0,
       "ERROR: Con el tipo de reintegro 'Al directo' sólo se puede seleccionar 1 reintegro"},
      {"EURODREAMS", 8, {1, 3}, 0,
       "ERROR: Con el tipo de sueño 'Al directo' sólo se puede seleccionar 1 sueño"},
      // Reintegro labels 0 and 6..9 are no sueños.
      {"EURODREAMS", 8, {0, 7}, 1, "AVISO: Hay que seleccionar mínimo 1 sueño"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    Entorno e(c.juego);
    e.marcar(1, c.numeros);
    for (int r : c.reintegros) e.almacen.reintegroMarcado[r] = 1;
    e.almacen.tipoReintegro = c.tipoReintegro;
    // A preset count shows that a rejection leaves the earlier final bets' counter untouched.
    e.almacen.contadorReducidas = 5;
    EXPECT_EQ(e.calcular(), ResultadoCalculo::Rechazado);
    EXPECT_EQ(e.plataforma.ultimoMensaje(), QString::fromUtf8(c.mensaje));
    // The selected numbers are counted before the rejection, so the count is set even on failure.
    EXPECT_EQ(e.almacen.numNumerosSeleccionados, c.numeros);
    EXPECT_TRUE(e.almacen.apuestas.vacia());
    EXPECT_EQ(e.almacen.contadorReducidas, 5);
  }
}

// Type 1 hands the marked values out in turn, in ascending order. Seven bets over 2, 5 and 9 get
// 2, 5, 9, 2, 5, 9, 2.
TEST(Calculo, secuencialesEnTurnoYAleatoriosRepetibles) {
  Entorno e;
  for (int r : {2, 5, 9}) e.almacen.reintegroMarcado[r] = 1;
  e.almacen.tipoReintegro = 1;
  e.finales(7, 0);
  AsignarReintegros(e.almacen, e.plataforma);
  EXPECT_EQ(e.columna7(), (std::vector<int>{2, 5, 9, 2, 5, 9, 2}));

  e.almacen.tipoReintegro = 2;
  e.finales(500, 0);
  // Seeding the fake platform "from the clock" gives the same sequence both times, so two random
  // runs can be compared.
  e.plataforma.aleatorio().sembrarDesdeReloj();
  AsignarReintegros(e.almacen, e.plataforma);
  const std::vector<int> primera = e.columna7();
  e.plataforma.aleatorio().sembrarDesdeReloj();
  AsignarReintegros(e.almacen, e.plataforma);
  EXPECT_EQ(e.columna7(), primera);
  // 500 bets make it practically certain that each of the three values is drawn at least once.
  for (int v : {2, 5, 9}) EXPECT_NE(std::count(primera.begin(), primera.end(), v), 0) << v;
  for (int v : primera) EXPECT_TRUE(v == 2 || v == 5 || v == 9) << v;

  // With a single marked value, the random type has only one choice, so every bet gets 4.
  e.almacen.reintegroMarcado.fill(0);
  e.almacen.reintegroMarcado[4] = 1;
  AsignarReintegros(e.almacen, e.plataforma);
  EXPECT_EQ(e.columna7(), std::vector<int>(500, 4));
}

TEST(Calculo, sinValorMarcadoLaColumnaSieteQuedaComoEstaba) {
  // Imported bets skip the mark check: with nothing marked the file's values stay.
  Entorno e;
  // tipoPronostico 2 is the imported-bets mode used again in apuestasImportadas.
  e.almacen.tipoPronostico = 2;
  e.finales(4, 8);
  AsignarReintegros(e.almacen, e.plataforma);
  EXPECT_EQ(e.columna7(), std::vector<int>(4, 8));
}

// Only 3 of the marked 0, 8 and 3 falls in the sueño range 1..5, so even random assignment gives 3
// to every bet.
TEST(Calculo, eurodreamsSoloAsignaSuenosDeUnoACinco) {
  Entorno e("EURODREAMS");
  e.almacen.reintegroMarcado[0] = 1;
  e.almacen.reintegroMarcado[8] = 1;
  e.almacen.reintegroMarcado[3] = 1;
  e.almacen.tipoReintegro = 2;
  e.finales(200, 0);
  AsignarReintegros(e.almacen, e.plataforma);
  EXPECT_EQ(e.columna7(), std::vector<int>(200, 3));
}

TEST(Calculo, cadaFiltroActivoCuentaLoQueEliminaEnSuFila) {
  Entorno e;
  e.marcar(1, 10);
  e.almacen.reintegroMarcado[1] = 1;
  e.almacen.filtroActivo[FILA_PARESIMPARES] = true;
  e.almacen.paresActivos[3] = 1;  // exactly three even numbers
  e.almacen.filtroActivo[FILA_SUMAS] = true;  // on, but no interval set
  ASSERT_EQ(e.calcular(), ResultadoCalculo::Completo);
  // C(5,3) * C(5,3) bets of 1..10 hold three even numbers.
  EXPECT_EQ(e.almacen.contadorCondicionadas, 100);
  EXPECT_EQ(e.almacen.contadorReducidas, 100);
  // 210 bets minus the 100 survivors gives 110. TotalEliminadas adds counted rows only, so the
  // SIN_CUENTA rows do not disturb the sum.
  EXPECT_EQ(e.almacen.eliminadasPorFiltro[FILA_PARESIMPARES], 110);
  EXPECT_EQ(e.almacen.eliminadasPorFiltro[FILA_SUMAS], 0);
  EXPECT_EQ(e.almacen.eliminadasPorFiltro[FILA_ALTOSBAJOS], SIN_CUENTA);
  EXPECT_EQ(TotalEliminadas(e.almacen), 110);
  EXPECT_FALSE(e.almacen.sinEliminadas);
  // Every surviving final bet is checked for exactly three even numbers (2, 4, 6, 8, 10 are the
  // evens of 1..10).
  for (int64_t b = 1; b <= 100; ++b) {
    int pares = 0;
    for (int c = 1; c <= 6; ++c) pares += e.almacen.apuestasFinales(b, c) % 2 == 0;
    ASSERT_EQ(pares, 3) << b;
  }
}

TEST(Calculo, ningunaApuestaSuperviveAvisaYDejaCeroCondicionadas) {
  Entorno e;
  // Numbers 1..6 make a single bet holding three evens. Allowing only zero evens removes it, so
  // the row counts 1.
  e.marcar(1, 6);
  e.almacen.reintegroMarcado[1] = 1;
  e.almacen.filtroActivo[FILA_PARESIMPARES] = true;
  e.almacen.paresActivos[0] = 1;
  EXPECT_EQ(e.calcular(), ResultadoCalculo::Error);
  EXPECT_EQ(e.plataforma.ultimoMensaje(),
            QStringLiteral("ERROR: Se han generado 0 apuestas después de condicionar, cambie las "
                           "condiciones"));
  EXPECT_EQ(e.almacen.contadorCondicionadas, 0);
  EXPECT_EQ(e.almacen.contadorReducidas, 0);
  EXPECT_EQ(e.almacen.eliminadasPorFiltro[FILA_PARESIMPARES], 1);
  EXPECT_FALSE(e.almacen.enProceso);
}

// A failure while the filters run, as a failing rule would raise it.
struct EventosQueFallan : EventosCalculo {
  bool memoria = false;
  int bloqueos = 0, desbloqueos = 0;
  void calculoBloqueado() override { ++bloqueos; }
  void calculoDesbloqueado() override { ++desbloqueos; }
  void filtroEmpezado(int) override {
    if (memoria) throw std::bad_alloc();
    throw std::runtime_error("División por cero");
  }
};

// Both kinds of failure end as Error with a critical icon. The window is locked and unlocked
// exactly once, and the processing flag is cleared.
TEST(Calculo, unFalloTerminaConErrorYLaVentanaDesbloqueada) {
  for (bool memoria : {false, true}) {
    Entorno e;
    e.marcar(1, 10);
    e.almacen.reintegroMarcado[1] = 1;
    e.almacen.filtroActivo[FILA_DECENAS] = true;
    // The preset 999 shows that a failure resets the conditioned count to 0.
    e.almacen.contadorCondicionadas = 999;
    EventosQueFallan eventos;
    eventos.memoria = memoria;
    EXPECT_EQ(CondicionarApuestas(e.almacen, e.plataforma, eventos), ResultadoCalculo::Error);
    EXPECT_EQ(e.plataforma.ultimoMensaje(), memoria ? QStringLiteral("ERROR: Memoria insuficiente")
                                                    : QStringLiteral("ERROR: División por cero"));
    EXPECT_EQ(e.plataforma.mensajes.back().icono, Icono::Critico);
    EXPECT_EQ(e.almacen.contadorCondicionadas, 0);
    EXPECT_EQ(eventos.bloqueos, 1);
    EXPECT_EQ(eventos.desbloqueos, 1);
    EXPECT_FALSE(e.almacen.enProceso);
  }
}

TEST(Calculo, eurodreamsApagaSinAvisoLosFiltrosQueNoAdmite) {
  Entorno e("EURODREAMS");
  e.marcar(1, 7);
  e.almacen.reintegroMarcado[2] = 1;
  // EURODREAMS turns off homólogos, colindantes and coeficiente de rentabilidad without any
  // message, leaves seguidos on, and the switched-off rows stay SIN_CUENTA.
  for (int fila : {FILA_HOMOLOGOS, FILA_COLINDANTES, FILA_COEFICIENTERENTABILIDAD, FILA_SEGUIDOS})
    e.almacen.filtroActivo[fila] = true;
  ASSERT_EQ(e.calcular(), ResultadoCalculo::Completo);
  EXPECT_FALSE(e.almacen.filtroActivo[FILA_HOMOLOGOS]);
  EXPECT_FALSE(e.almacen.filtroActivo[FILA_COLINDANTES]);
  EXPECT_FALSE(e.almacen.filtroActivo[FILA_COEFICIENTERENTABILIDAD]);
  EXPECT_TRUE(e.almacen.filtroActivo[FILA_SEGUIDOS]);
  EXPECT_EQ(e.almacen.eliminadasPorFiltro[FILA_HOMOLOGOS], SIN_CUENTA);
  EXPECT_TRUE(e.plataforma.mensajes.empty());
  // Seven numbers give C(7,6) = 7 bets, each carrying sueño 2.
  EXPECT_EQ(e.columna7(), std::vector<int>(7, 2));
}

// The reduction hook copies 3 conditioned bets to the finals and returns guardar. A true return is
// followed by one guardarCombinacion call.
struct EventosConReduccion : EventosCalculo {
  int reducciones = 0, guardados = 0;
  bool guardar = false;
  bool reducir(Almacen& a, Plataforma&) override {
    ++reducciones;
    CopiarCondicionadasAFinales(a, 3, false);
    return guardar;
  }
  void guardarCombinacion() override { ++guardados; }
};

TEST(Calculo, laReduccionSoloSePideConLaFilaActivaYAlgoQueReducir) {
  struct Caso {
    bool fila;
    int16_t tipo, porcentaje, numero;
    bool pedida;
  };
  // The reduction is requested only with the row on and at least one of the following: a reduction
  // type other than 0, a percentage below 100, or a bet number set. The row off, or all three at
  // their neutral values, gives no request.
  const Caso casos[] = {{false, 2, 100, 0, false}, {true, 0, 100, 0, false},
                        {true, 1, 100, 0, true},   {true, 0, 90, 0, true},
                        {true, 0, 100, 1, true}};
  for (const Caso& c : casos) {
    Entorno e;
    e.almacen.filtroActivo[FILA_REDUCCION] = c.fila;
    e.almacen.tipoReduccion = c.tipo;
    e.almacen.porcentajeReduccion = c.porcentaje;
    e.almacen.activarNumeroApuestas = c.numero;
    EXPECT_EQ(ReduccionPedida(e.almacen), c.pedida)
        << c.fila << " " << c.tipo << " " << c.porcentaje << " " << c.numero;
  }

  Entorno e;
  e.marcar(1, 8);
  e.almacen.reintegroMarcado[5] = 1;
  e.almacen.filtroActivo[FILA_REDUCCION] = true;
  e.almacen.tipoReduccion = 2;
  EventosConReduccion eventos;
  eventos.guardar = true;
  ASSERT_EQ(CondicionarApuestas(e.almacen, e.plataforma, eventos), ResultadoCalculo::Completo);
  EXPECT_EQ(eventos.reducciones, 1);
  EXPECT_EQ(eventos.guardados, 1);
  // Eight numbers give C(8,6) = 28 conditioned bets. The hook keeps 3 of them, and each final bet
  // gets reintegro 5.
  EXPECT_EQ(e.almacen.contadorCondicionadas, 28);
  EXPECT_EQ(e.columna7(), std::vector<int>(3, 5));

  // Asking for exactly more bets than survive stops before the reduction.
  e.almacen.apuestasExactas = 1;
  // An exact count of 29 exceeds the 28 survivors, so the calculation fails before reducir is
  // called. reducciones stays at 1 and the final count drops to 0.
  e.almacen.numApuestasReduccion = 29;
  EXPECT_EQ(CondicionarApuestas(e.almacen, e.plataforma, eventos), ResultadoCalculo::Error);
  EXPECT_TRUE(e.plataforma.ultimoMensaje().startsWith(
      QStringLiteral("ERROR: Ha elegido reducir con la opción 'Número Exacto de Apuestas'")));
  EXPECT_EQ(eventos.reducciones, 1);
  EXPECT_EQ(e.almacen.contadorCondicionadas, 28);
  EXPECT_EQ(e.almacen.contadorReducidas, 0);
  // Asking for exactly as many bets as survive is allowed, and the reduction runs again.
  e.almacen.numApuestasReduccion = 28;
  EXPECT_EQ(CondicionarApuestas(e.almacen, e.plataforma, eventos), ResultadoCalculo::Completo);
  EXPECT_EQ(eventos.reducciones, 2);
}

TEST(Calculo, apuestasImportadas) {
  // Three imported bets over the marked numbers, each with its file value.
  const uint8_t importadas[3][7] = {
      {1, 2, 3, 4, 5, 6, 9}, {2, 4, 6, 8, 10, 12, 3}, {1, 2, 4, 5, 7, 8, 4}};
  // Marks 1..12 and loads three bets in imported mode. The file path only has to be non-blank, and
  // column 7 carries the file's own value.
  auto preparar = [&](Entorno& e) {
    e.marcar(1, 12);
    e.almacen.tipoPronostico = 2;
    e.almacen.ficheroImportado = QStringLiteral("/tmp/apuestas.txt");
    e.almacen.numApuestasImportadas = 3;
    e.almacen.apuestasImportadas.redimensionar(3);
    for (int b = 1; b <= 3; ++b)
      for (int c = 1; c <= 7; ++c) e.almacen.apuestasImportadas(b, c) = importadas[b - 1][c - 1];
  };

  Entorno bonoloto("BONOLOTO");
  preparar(bonoloto);
  bonoloto.almacen.filtroActivo[FILA_PARESIMPARES] = true;
  // Bet 2 (2, 4, 6, 8, 10, 12) has six evens and is dropped. Bets 1 and 3 each have three and
  // survive with values 9 and 4; the last number of bet 3 is 8.
  bonoloto.almacen.paresActivos[3] = 1;  // drops the bet with six evens
  ASSERT_EQ(bonoloto.calcular(), ResultadoCalculo::Completo);
  EXPECT_EQ(bonoloto.almacen.contadorCondicionadas, 2);
  EXPECT_FALSE(bonoloto.almacen.sinEliminadas);
  EXPECT_EQ(bonoloto.columna7(), (std::vector<int>{9, 4}));  // the file's values
  EXPECT_EQ(bonoloto.almacen.apuestasFinales(2, 6), 8);

  // PRIMITIVA replaces them by marked values drawn at random, even "Al directo".
  Entorno primitiva;
  preparar(primitiva);
  // Only 0 is marked, so the random draw can only give 0 to all three bets.
  primitiva.almacen.reintegroMarcado[0] = 1;
  ASSERT_EQ(primitiva.calcular(), ResultadoCalculo::Completo);
  EXPECT_EQ(primitiva.columna7(), std::vector<int>(3, 0));

  Entorno sinFichero;
  preparar(sinFichero);
  // A path of only spaces counts as no file loaded.
  sinFichero.almacen.ficheroImportado = QStringLiteral("  ");
  EXPECT_EQ(sinFichero.calcular(), ResultadoCalculo::Error);
  EXPECT_EQ(sinFichero.plataforma.ultimoMensaje(),
            QStringLiteral("ERROR: NO HAY NINGUN FICHERO ASCII CARGADO"));
  EXPECT_FALSE(sinFichero.almacen.enProceso);
}

TEST(Calculo, laPreguntaDeSorteosAnterioresPuedeDetenerlo) {
  Entorno e;
  e.marcar(1, 6);
  e.almacen.reintegroMarcado[1] = 1;
  e.almacen.filtroActivo[FILA_SORTEOSANTERIORES] = true;
  // With no queued answer, the fake platform answers No to the question, the calculation is
  // rejected and no bet is generated.
  EXPECT_EQ(e.calcular(), ResultadoCalculo::Rechazado);  // the default answer is No
  EXPECT_TRUE(e.plataforma.mensajes.back().pregunta);
  EXPECT_TRUE(e.almacen.apuestas.vacia());
}

// What a calculation with the previous-draws row ends with.
struct ResultadoSorteos {
  ResultadoCalculo fin;
  int64_t sorteosAnteriores, condicionadas;
  size_t mensajes;
  int enMarcha;  // workers left running
  // The defaulted comparison lets EXPECT_EQ compare whole outcomes, and PrintTo prints them when
  // they differ.
  bool operator==(const ResultadoSorteos&) const = default;
};
void PrintTo(const ResultadoSorteos& r, std::ostream* os) {
  *os << "fin " << static_cast<int>(r.fin) << ", sorteos anteriores " << r.sorteosAnteriores
      << ", condicionadas " << r.condicionadas << ", mensajes " << r.mensajes << ", en marcha "
      << r.enMarcha;
}

// The previous-draws row judges the bets over worker threads. A worker that
// the system refuses to start (a process limit reached) changes nothing: the
// calculation ends as with every worker started, or with one.
TEST(Calculo, unHiloQueElSistemaNoArrancaNoCambiaLosSorteosAnteriores) {
  // Runs the same calculation with the given worker count, refusing the worker starts numbered
  // rechazadoDesde..rechazadoHasta.
  auto calcular = [](int hilos, int rechazadoDesde, int rechazadoHasta) {
    Entorno e;
    // C(20,6) = 38,760.
    e.marcar(1, 20);  // 38,760 bets
    e.almacen.reintegroMarcado[1] = 1;
    e.almacen.filtroActivo[FILA_SORTEOSANTERIORES] = true;
    // Answers Yes to the previous-draws question, so the row actually runs.
    e.plataforma.respuestas.push_back(true);
    // Removes the bets with 3 numbers of more than one draw.
    prueba::Historico(e.almacen, {{2025, 1, 1, {1, 5, 9, 13, 17, 20}},
                                  {2025, 2, 4, {2, 3, 7, 11, 15, 19}},
                                  {2025, 3, 1, {4, 6, 8, 10, 12, 14}},
                                  {2025, 4, 4, {1, 2, 3, 16, 18, 20}},
                                  {2025, 5, 1, {5, 6, 7, 8, 9, 10}},
                                  {2025, 6, 4, {11, 12, 13, 14, 15, 16}}});
    prueba::Grupo(e.almacen, 1, prueba::Aceptar({3}), 0, 1);
    // The worker count is global, so it is reset to 0 after the run, leaving other tests
    // unaffected.
    HilosReglas() = hilos;
    ResultadoSorteos r{};
    {
      // The refusal stays in force only for this block, and the count of workers still running is
      // read before it ends.
      prueba::ArranqueConRechazos arranque(rechazadoDesde, rechazadoHasta);
      r.fin = e.calcular();
      r.enMarcha = arranque.enMarcha;
    }
    HilosReglas() = 0;
    r.sorteosAnteriores = e.almacen.eliminadasPorFiltro[FILA_SORTEOSANTERIORES];
    r.condicionadas = e.almacen.contadorCondicionadas;
    r.mensajes = e.plataforma.mensajes.size();  // the question alone
    return r;
  };
  // One worker is the reference. The row must remove some bets but not all of them, or the
  // comparison would prove nothing.
  const ResultadoSorteos unHilo = calcular(1, 0, 0);
  ASSERT_EQ(unHilo.fin, ResultadoCalculo::Completo);
  EXPECT_EQ(unHilo.mensajes, 1u);
  ASSERT_GT(unHilo.sorteosAnteriores, 0);
  ASSERT_LT(unHilo.sorteosAnteriores, 38760);
  EXPECT_EQ(calcular(8, 0, 0), unHilo);
  struct Caso {
    const char* nombre;
    int rechazadoDesde, rechazadoHasta;
  };
  // Refused starts are counted in start order: only the second, only the third, and every start
  // from the third on.
  const Caso casos[] = {
      {"el segundo", 2, 2},
      {"el tercero", 3, 3},
      {"del tercero en adelante", 3, INT_MAX},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(calcular(8, caso.rechazadoDesde, caso.rechazadoHasta), unHilo) << caso.nombre;
}

}  // namespace
}  // namespace vx
