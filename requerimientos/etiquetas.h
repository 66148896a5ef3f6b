#pragma once
// Spanish names of the quantities a nutritionist reads first (the totals);
// empty for the rest, which go by the model's name. Marked for translation in
// the context "Requerimientos": show them through the translator.

#include <string_view>

namespace ovira::req {

const char* Etiqueta(std::string_view nombre);

}  // namespace ovira::req
