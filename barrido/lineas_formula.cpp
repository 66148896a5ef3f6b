#include "barrido/lineas_formula.h"

namespace ovira {

TLineasFormula LineasDe(TMixObject& m)
{
    TLineasFormula f;
    f.D = m.D;
    f.enMS = m.EnMS;
    f.nombre = m.GetFNombre();
    for (const TInsumo& i : *m.InsCol) {
        LineaInsumo x;
        x.Codigo = i.Codigo;
        x.Nombre = i.NombreLargo();
        x.Precio = i.Precio;
        x.Min = i.Restric.Min;
        x.Max = i.Restric.Max;
        x.MS = i.MS;
        x.Tipo = i.Tipo;
        f.insumos.push_back(std::move(x));
    }
    if (m.NutCol) {
        for (const TNutriente& n : *m.NutCol) {
            LineaNutriente x;
            x.Codigo = n.Codigo;
            x.Nombre = n.NombreLargo();
            x.Unidad = n.Unidad.str();
            x.Min = n.Restric.Min;
            x.Max = n.Restric.Max;
            x.TipoItem = n.TipoItem;
            f.nutrientes.push_back(std::move(x));
        }
    }
    if (m.CN) {
        const TContenido& cn = *m.CN;
        for (int i = 1; i <= cn.Ys; ++i)
            for (int n = 1; n <= cn.Xs; ++n)
                if (cn.M(n, i) != 0.0) f.contenidos.push_back({cn.CI[i], cn.CN[n], cn.M(n, i)});
    }
    return f;
}

std::unique_ptr<TMixMemoria> MotorDe(const TLineasFormula& f)
{
    auto m = std::make_unique<TMixMemoria>(f.D, f.insumos, f.nutrientes, f.contenidos, f.nombre);
    m->EnMS = f.enMS;
    return m;
}

}  // namespace ovira
