#include "barrido/bd/lineas_bd.h"

#include "engine/bd/mix_dm.h"

namespace ovira {

TLineasFormula LeerLineasFormula(const TMezclaData& R, const TConsultasFormula& consultas)
{
    // The dry-matter engine's own loading, stopped before the solve.
    TMixDM m(R, consultas);
    m.InicializaData();
    m.CargarInsumos();
    m.NutCol = m.CargarNutrientes();
    m.RelCol = m.CargarRelaciones();
    return LineasDe(m);
}

}  // namespace ovira
