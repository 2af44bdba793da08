#pragma once
// Own systems: a system the user has (the ORIGEN bet file) played with other
// numbers (DESTINO). Every ORIGEN number is paired with one DESTINO number,
// by ascending order or by the user's choice, and every bet is rewritten with
// the paired numbers and saved with the value 0 after every bet.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/tabla_apuestas.h"
#include "documents/avisos_ventana.h"

namespace vx {

struct Almacen;
class Plataforma;

// Per number 1..49 (element 0 unused).
using CuentaNumeros = std::array<int32_t, 50>;
using MapaNumeros = std::array<uint8_t, 50>;

// How many of bets 1..numApuestas hold each number; a value outside 1..49
// (only in a hand-made file) is not counted.
CuentaNumeros ContarApariciones(const TablaApuestas& apuestas, int32_t numApuestas);

// apariciones × 100 / total rounded to two decimals (a half to the even
// neighbour), with "," and no trailing zeros: "100", "33,33", "12,5".
QString TextoPorcentajeAparicion(int32_t apariciones, int32_t total);

// The numbers with appearances, ascending: the ORIGEN numbers.
std::vector<uint8_t> ListarNumerosOrigen(const CuentaNumeros& apariciones);

// The i-th ORIGEN number gets the i-th marked DESTINO number (marks over 1..49).
MapaNumeros AsignarPorOrden(const std::vector<uint8_t>& numerosOrigen, const MapaNumeros& destino);
// Every marked DESTINO number d gets the ORIGEN number eleccion[d] (0: none).
MapaNumeros AsignarPorCombos(const MapaNumeros& destino, const MapaNumeros& eleccion);

// The DESTINO numbers of the ORIGEN numbers 1..49 upwards, two digits each.
QString CabeceraSistemaPropio(const MapaNumeros& mapa);

// Rows 1..numApuestas of `destino`: each ORIGEN bet through the map, sorted
// ascending, column 7 = 0.
void MapearApuestas(const TablaApuestas& origen, int32_t numApuestas, const MapaNumeros& mapa,
                    TablaApuestas& destino);

// What the window hands over for a generation.
struct PeticionSistemaPropio {
  const TablaApuestas* origen = nullptr;
  int32_t numApuestas = 0;
  CuentaNumeros apariciones{};
  MapaNumeros destinoMarcado{};  // 1 = DESTINO number marked
  bool elegirOrden = false;      // pair by the lists
  MapaNumeros eleccion{};        // list of DESTINO number d: its ORIGEN number, 0 = none
};

// "Cálculo con grabación de apuestas": the checks, the pairing, the save
// dialog (proposing the Base's name with ".VTX") and the file. Every refusal
// ends in its message; true when a file was written.
bool GenerarSistemaPropio(Almacen& almacen, Plataforma& plataforma,
                          const PeticionSistemaPropio& peticion, const AvisosVentana& avisos = {});

}  // namespace vx
