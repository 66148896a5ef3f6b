#include "requerimientos/modelo.h"

#include "core/traduccion.h"

#include "requerimientos/calculo.h"
#include "requerimientos/dominio.h"
#include "requerimientos/reglas.h"

namespace ovira::req {

const char* TituloArea(Area a)
{
    switch (a) {
    case Area::Consumo: return QT_TRANSLATE_NOOP("Requerimientos", "Consumo de materia seca");
    case Area::Animal: return QT_TRANSLATE_NOOP("Requerimientos", "Animal");
    case Area::Energia: return QT_TRANSLATE_NOOP("Requerimientos", "Energía");
    case Area::Proteina: return QT_TRANSLATE_NOOP("Requerimientos", "Proteína metabolizable");
    case Area::Minerales: return QT_TRANSLATE_NOOP("Requerimientos", "Minerales");
    }
    return "";
}

const char* ClaveArea(Area a)
{
    switch (a) {
    case Area::Consumo: return "consumo";
    case Area::Animal: return "animal";
    case Area::Energia: return "energia";
    case Area::Proteina: return "proteina";
    case Area::Minerales: return "minerales";
    }
    return "";
}

std::optional<double> Resultado::Valor(std::string_view nombre) const
{
    for (const Cantidad& c : cantidades)
        if (c.nombre == nombre) return c.valor;
    return std::nullopt;
}

const std::vector<DescripcionEntrada>& EntradasDelModelo()
{
    static const std::vector<DescripcionEntrada> lista = [] {
        std::vector<DescripcionEntrada> v;
        for (const Regla& r : Reglas()) v.push_back({r.nombre, r.etiqueta, r.unidad});
        return v;
    }();
    return lista;
}

// The parts in calculation order: each reads its inputs as it goes, so that
// the first missing input is the one reported.
Resultado Calcular(const Entradas& entradas)
{
    Validar(entradas);
    ComprobarPesos(entradas);
    Resultado r;
    Calculo c(entradas, r);
    c.LeerAnimal();
    c.Leche();
    c.Utero();
    c.Ganancia();
    c.ConsumoPredicho();
    c.ConsumoUsado();
    c.Energia();
    c.LechePredicha();
    c.Proteina();
    c.Minerales();
    c.Absorcion();
    c.Terminar();
    ComprobarDominio(entradas, r);
    AnotarAvisos(entradas, r);
    return r;
}

}  // namespace ovira::req
