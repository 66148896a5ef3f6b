#pragma once
// The record that describes the formula or mix a window or engine works on,
// the small pair records and the code tables shared by the engine, the
// working tables, the editor's colours and the reports.

#include "core/currency.h"
#include "core/short_string.h"

#include <cstdint>

namespace ovira {

struct TMezclaData {
    std::int32_t IdG = 0;     // group of the formula or mix
    std::int32_t IdM = 0;     // stored formula (or mix)
    std::int32_t Precio = 0;  // id of the price item of the group
    std::int32_t Unidad = 0;  // weight unit of the editor: 0 kilograms, 1 grams
    std::int32_t tIdM = 0;    // id of the working copy (row of TF)
    std::int32_t Base = 0;    // 1: ingredient limits are weights
    float Peso = 100.0f;      // dry matter to formulate when Base = 1, else 100
    float PesoAF = 0.0f;      // as-fed weight of Peso after a solve
    ShortString<60> StrGrupo; // group name for captions
    Currency Costo;           // cost of a mix
    Currency Suma;            // total of a mix
};

// Fixed-point pair, despite the name.
struct DosSingle {
    Currency Min;
    Currency Max;
    bool operator==(const DosSingle&) const = default;
};

struct DosInt {
    std::int32_t Min = 0;
    std::int32_t Max = 0;
    bool operator==(const DosInt&) const = default;
};

struct DosBool {
    bool Min = false;
    bool Max = false;
    bool operator==(const DosBool&) const = default;
};

// List kinds: first entry of a column or row descriptor.
enum TipoLista : std::int32_t {
    tlCien = 1,       // the 100 % row
    tlInsumo = 2,     // ingredient
    tlNutriente = 3,  // nutrient
    tlRelacion = 4,   // ration-level relation (ratio, set's nutrient, set's share)
};

// Restriction kinds: fourth entry of a column descriptor.
enum TipoRestriccion : std::int32_t {
    trMinimo = 6,
    trMaximo = 7,
    trIgual = 8,
};

// Item kinds of the nutrient table (IdT of Nut).
enum TipoItem : std::int32_t {
    tiNutriente = 0,
    tiPrecio = 1,       // a price per unit of weight as fed
    tiMateriaSeca = 2,  // the dry-matter percentage
};

// Line states kept in the Usar column of the working tables. 0 and 1 are set
// by the store; a solve writes 2 to 9.
enum EstadoLinea : std::int32_t {
    esNoUsado = 0,
    esUsado = 1,
    esCero = 2,           // ingredient out of the ration / nutrient level zero
    esLibre = 3,          // in the ration (or level within limits), nothing binding
    esBajoMinimo = 4,     // error: below its minimum
    esSobreMaximo = 5,    // error: above its maximum
    esIgualRota = 6,      // error: equality broken (nutrients)
    esEnMinimo = 7,       // minimum binding
    esEnMaximo = 8,       // maximum binding
    esIgualCumplida = 9,  // fixed by (or meeting) an equality
};

inline constexpr bool EsEstadoError(std::int32_t est) { return est >= esBajoMinimo && est <= esIgualRota; }

}  // namespace ovira
