#include "engine/modelo_mezcla.h"

namespace ovira {

TModeloMezcla::TModeloMezcla(const TMezclaData& Data)
    : D(Data),
      Maximizar(Currency::FromInt(100)),
      NutCol(std::make_unique<TNutCol>()),
      InsCol(std::make_unique<TInsCol>())
{
}

TModeloMezcla::~TModeloMezcla() = default;

void TModeloMezcla::VerificarMateriaSeca() const
{
    for (const TInsumo& ins : *InsCol) {
        if (ins.MS <= Currency())
            throw EMezclaRango("Error: El insumo \"" + ins.Nombre.str() +
                               "\" no tiene información de Materia Seca; no se puede formular en base seca.");
    }
}

}  // namespace ovira
