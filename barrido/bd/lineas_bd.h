#pragma once
// A formula's lines read through the editor's queries over its working copy:
// the lines the dry-matter engine would solve, without solving or writing.

#include "barrido/lineas_formula.h"
#include "engine/bd/consultas_formula.h"

namespace ovira {

TLineasFormula LeerLineasFormula(const TMezclaData& R, const TConsultasFormula& consultas);

}  // namespace ovira
