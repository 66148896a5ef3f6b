#pragma once
// The sample database: the feed library of data/biblioteca.csv with the
// computed nutrients of data/calculados.csv, and the
// groups, formulas and mixes of data/formulas.csv, the animals of
// data/animales.json whose requirements become their formulas' nutrient
// minimums, every formula solved.

#include "store/dmovd.h"

#include <string_view>

namespace ovira {

struct TResumenDemo {
    int grupos = 0, formulas = 0, resueltas = 0, mezclas = 0;
};

// Fills the open, empty database dm. All or nothing.
TResumenDemo LlenarDemo(TdmOVD& dm, std::string_view biblioteca, std::string_view formulas,
                        std::string_view animales = {}, std::string_view calculados = {});

}  // namespace ovira
