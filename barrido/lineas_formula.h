#pragma once
// A formula held as the engine loads it: its ingredient and nutrient lines
// and their contents, read once and solved again as often as wanted with
// TMixMemoria. A sweep changes one value of these lines per step.

#include "engine/mix_memoria.h"

#include <memory>
#include <string>
#include <vector>

namespace ovira {

struct TLineasFormula {
    TMezclaData D;
    std::string nombre;
    bool enMS = true;  // prices per unit of dry matter, as the editor formulates
    std::vector<LineaInsumo> insumos;
    std::vector<LineaNutriente> nutrientes;
    std::vector<TContMemoria::Valor> contenidos;  // the relations' nutrients' included
    std::vector<LineaRelacion> relaciones;
};

// The lines of an engine that has loaded them (InicializaData, CargarInsumos,
// CargarNutrientes and CargarRelaciones done, nothing solved): what its
// solve would use.
TLineasFormula LineasDe(TMixObject& cargado);

// A new engine over the lines, not yet solved.
std::unique_ptr<TMixMemoria> MotorDe(const TLineasFormula& f);

}  // namespace ovira
