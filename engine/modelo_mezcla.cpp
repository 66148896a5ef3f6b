#include "engine/modelo_mezcla.h"

#include "core/traduccion.h"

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
            throw EMezclaRango(
                ConArgumentos(Traducir("Mezcla", QT_TRANSLATE_NOOP("Mezcla",
                                                                   "Error: El insumo \"%1\" no tiene información de "
                                                                   "Materia Seca; no se puede formular en base seca.")),
                              {ins.Nombre.str()}));
    }
}

}  // namespace ovira
