#pragma once
// The physiological states of the model ("An_StatePhys") as the equations test them.

#include <string_view>

namespace ovira::req {

inline bool EsTernero(std::string_view s) { return s == "Calf"; }
inline bool EsNovilla(std::string_view s) { return s == "Heifer"; }
inline bool EsLactante(std::string_view s) { return s == "Lactating Cow"; }
inline bool EsSeca(std::string_view s) { return s == "Dry Cow"; }

}  // namespace ovira::req
