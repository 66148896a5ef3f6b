#pragma once
// The inputs the requirement model accepts, their ranges, and the check of an
// animal description against them.

#include "requerimientos/modelo.h"

#include <span>
#include <string>
#include <string_view>

namespace ovira::req {

// The inputs the model reads: label, unit and accepted range.
struct Regla {
    const char* nombre;
    const char* etiqueta;
    const char* unidad;
    double min, max;
    bool minAbierto;  // the minimum itself is out of range
};

// Every input the model reads, in the order the model lists them.
std::span<const Regla> Reglas();
const Regla* BuscarRegla(std::string_view nombre);

// A number as the messages show it, and a name between quotes.
std::string Numero(double v);
std::string Comillas(std::string_view s);

// Throws EEntrada for an unknown key, a value of the wrong type or out of
// range, or a missing or unknown physiological state.
void Validar(const Entradas& e);

}  // namespace ovira::req
