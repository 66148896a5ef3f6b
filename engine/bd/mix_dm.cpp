#include "engine/bd/mix_dm.h"

namespace ovira {

TMixDM::TMixDM(const TMezclaData& Data, const TConsultasFormula& consultas) : TMixObject(Data), abs_(consultas, Modelo())
{
    EnMS = true;
    abs_.CargarPrecio(PxName, PxUni);
}

double TMixDM::GetValueBase(double valor) { return D.Base != 0 ? valor / 100.0 * D.Peso : valor; }

}  // namespace ovira
