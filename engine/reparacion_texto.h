#pragma once
// The sentences that name a repair, shared by the command line, the formula
// editor and the reports ("Subir la máxima de Almidón de 15.0000 a 16.7400 %").
// The caller gives how a figure is written (decimal point or comma).

#include "engine/reparacion.h"

#include <functional>
#include <string>

namespace ovira {

using FuncionCifra = std::function<std::string(Currency)>;

// What to change: the bound, the line, the old and the new value and unit.
std::string TextoCambio(const TCambioLimite& c, const FuncionCifra& cifra);
// " — costo 0.2291 $/kg" (the price item's unit, when it has one).
std::string TextoCosto(Currency costo, const std::string& unidad, const FuncionCifra& cifra);

}  // namespace ovira
