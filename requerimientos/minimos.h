#pragma once
// The requirements a formula can take as nutrient minimums: what the diet
// must supply per day (minerals through the diet's absorption coefficient),
// divided by the intake and expressed in the nutrient's own unit.

#include "requerimientos/modelo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ovira::req {

enum class Clase { Energia, Masa };  // Mcal per day, or grams per day

struct Requisito {
    std::string clave;     // short name, remembered per group: "ENl", "PM", "Ca"...
    std::string etiqueta;  // in the program's language
    double diario = 0;     // Mcal/d or g/d the diet must supply
    Clase clase = Clase::Masa;
};

// ENl, metabolizable protein and the seven macro-minerals, in that order.
std::vector<Requisito> RequisitosDeDieta(const Resultado& r);

// diario / consumo (kg DM/d) in unidad: Mcal/kg, kcal/kg or MJ/kg for energy;
// %, g/kg, g/100g, mg/kg or ppm for the rest. Nothing when the unit does not fit.
std::optional<double> MinimoEnUnidad(const Requisito& q, double consumo, std::string_view unidad);

// Whether a library nutrient is the requirement's by default: its name (or a
// word of it) is the requirement's symbol or Spanish name, and its unit fits.
bool Coincide(const Requisito& q, std::string_view nombre, std::string_view unidad);

}  // namespace ovira::req
