#pragma once
// The names an animal file may use.

#include <string_view>

namespace ovira::req {

bool EsNombreDelModelo(std::string_view nombre);

}  // namespace ovira::req
