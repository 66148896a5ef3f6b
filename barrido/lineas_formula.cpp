#include "barrido/lineas_formula.h"

#include <map>
#include <set>
#include <utility>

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
    if (m.RelCol) {
        // A relation may measure nutrients the formula does not limit: their
        // contents travel with the lines.
        std::set<std::pair<std::int32_t, std::int32_t>> hay;
        for (const TContMemoria::Valor& v : f.contenidos) hay.emplace(v.IdI, v.IdN);
        auto agregar = [&](std::int32_t n, const std::map<std::int32_t, double>& valores) {
            for (const auto& [i, v] : valores)
                if (v != 0.0 && hay.emplace(i, n).second) f.contenidos.push_back({i, n, v});
        };
        for (const TRelacion& r : *m.RelCol) {
            LineaRelacion x;
            x.Codigo = r.Codigo;
            x.Nombre = r.NombreLargo();
            x.Tipo = r.Tipo;
            x.N1 = r.N1;
            x.N2 = r.N2;
            x.Clase = r.Clase;
            x.Insumos = r.Insumos;
            x.Min = r.Restric.Min;
            x.Max = r.Restric.Max;
            f.relaciones.push_back(std::move(x));
            agregar(r.N1, r.A);
            agregar(r.N2, r.B);
        }
    }
    return f;
}

std::unique_ptr<TMixMemoria> MotorDe(const TLineasFormula& f)
{
    auto m = std::make_unique<TMixMemoria>(f.D, f.insumos, f.nutrientes, f.contenidos, f.nombre);
    m->EnMS = f.enMS;
    m->Relaciones = f.relaciones;
    return m;
}

}  // namespace ovira
