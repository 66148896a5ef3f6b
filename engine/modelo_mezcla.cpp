#include "engine/modelo_mezcla.h"

#include "core/traduccion.h"

#include <vector>

namespace ovira {

TModeloMezcla::TModeloMezcla(const TMezclaData& Data)
    : D(Data),
      Maximizar(Currency::FromInt(100)),
      NutCol(std::make_unique<TNutCol>()),
      InsCol(std::make_unique<TInsCol>()),
      RelCol(std::make_unique<TRelCol>())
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

void TModeloMezcla::VerificarRelaciones(const TRelCol& relaciones, const std::map<std::int32_t, std::int32_t>& tipoItem)
{
    for (const TRelacion& r : relaciones) {
        if (r.Tipo < trelCociente || r.Tipo > trelParte)
            throw EMezclaRango(ConArgumentos(
                Traducir("Mezcla", QT_TRANSLATE_NOOP("Mezcla", "Error: La relación \"%1\" es de un tipo desconocido.")),
                {r.NombreLargo()}));
        std::vector<std::int32_t> usados;
        if (r.Tipo != trelParte) usados.push_back(r.N1);
        if (r.Tipo == trelCociente) usados.push_back(r.N2);
        for (std::int32_t n : usados) {
            const auto it = tipoItem.find(n);
            if (n <= 0)
                throw EMezclaRango(ConArgumentos(
                    Traducir("Mezcla", QT_TRANSLATE_NOOP("Mezcla", "Error: A la relación \"%1\" le falta un nutriente.")),
                    {r.NombreLargo()}));
            if (it != tipoItem.end() && it->second != tiNutriente)
                throw EMezclaRango(ConArgumentos(
                    Traducir("Mezcla", QT_TRANSLATE_NOOP("Mezcla", "Error: La relación \"%1\" usa el precio o la materia seca, "
                                                                   "que no pueden formar parte de una relación.")),
                    {r.NombreLargo()}));
        }
    }
}

}  // namespace ovira
