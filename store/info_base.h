#pragma once
// The record describing the open file, filled from DEF on every open (the
// data module's InfoBase).

#include "core/short_string.h"

#include <string>

namespace ovira {

inline constexpr int kVersionActual = 210801;

struct TOV4rec {
    int Version = 0;
    ShortString<8> Serie;
    std::string Titulo;      // the file's name without its folder
    std::string Autor;
    std::string Comentario;
};

}  // namespace ovira
