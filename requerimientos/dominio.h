#pragma once
// The model's domain: what an animal description must satisfy for the
// model's outputs to mean anything, and the warnings about descriptions that
// are computed but deserve a second look.

#include "requerimientos/modelo.h"

namespace ovira::req {

// How far above its mature weight an animal may be described: condition
// alone (about 14 % of body weight per point of BCS above 3) explains up to
// about 30 %; more is a typing error or an animal the model does not describe.
inline constexpr double kPesoSobreAdultoMax = 1.30;

// Throws EEntrada for a body weight too far above the mature weight.
void ComprobarPesos(const Entradas& e);

// Throws EEntrada, naming the inputs that lead there, when an output leaves
// the model's domain: a quantity that is not finite, an intake that is not
// positive, a requirement or a diet concentration below 0.
void ComprobarDominio(const Entradas& e, const Resultado& r);

// Appends the warnings about the description to r.avisos.
void AnotarAvisos(const Entradas& e, Resultado& r);

}  // namespace ovira::req
