#pragma once
// What a library nutrient measures ("Medida"): a fixed list, stored in Nut as
// a short code that never changes, shown by its name in the user's language.
// A requirement becomes the minimum only of a nutrient of its own measure,
// whatever the unit: a crude protein in % is never metabolizable protein.

#include <string>
#include <string_view>
#include <vector>

namespace ovira {

struct TMedida {
    const char* codigo;       // stored in Nut.Medida; ASCII, at most kLargoMedida
    const char* nombre;       // short name, in Spanish (translated by NombreMedida)
    const char* descripcion;  // what the short name stands for; empty when it says it all
};

inline constexpr int kLargoMedida = 8;

// In the order a pick list shows them: energy, protein, carbohydrates, fat
// and ash, minerals, then "Otra".
const std::vector<TMedida>& Medidas();

// The measure of a code; nullptr for an empty or unknown one.
const TMedida* BuscarMedida(std::string_view codigo);
// The measure a text names: its code or its Spanish or translated name,
// without regard to case or spaces; nullptr when none.
const TMedida* MedidaDeTexto(std::string_view texto);

// In the user's language: "PM", "Almidón"...; "PM (proteína metabolizable)"
// with the description.
std::string NombreMedida(const TMedida& m);
std::string NombreLargoMedida(const TMedida& m);

}  // namespace ovira
