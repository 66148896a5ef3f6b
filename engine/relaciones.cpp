#include "engine/relaciones.h"

#include "core/short_string.h"
#include "core/traduccion.h"

#include <algorithm>
#include <cctype>

namespace ovira {

bool TRelacion::EnConjunto(const TInsumo& ins) const
{
    // Ingredient lines are 1 forage, 2 concentrate.
    if (Clase == ccForrajes) return ins.Tipo == 1;
    if (Clase == ccConcentrados) return ins.Tipo != 1;
    return std::find(Insumos.begin(), Insumos.end(), ins.Codigo) != Insumos.end();
}

namespace {
double Buscar(const std::map<std::int32_t, double>& m, std::int32_t idI)
{
    const auto it = m.find(idI);
    return it != m.end() ? it->second : 0.0;
}
}  // namespace

double TRelacion::ValorA(std::int32_t idI) const { return Buscar(A, idI); }

double TRelacion::ValorB(std::int32_t idI) const { return Buscar(B, idI); }

double TRelacion::Coeficiente(const TInsumo& ins, double limite) const
{
    switch (Tipo) {
    case trelCociente:
        // sum(x a) >= r sum(x b)  <=>  sum(x (a - r b)) >= 0.
        return (ValorA(ins.Codigo) - limite * ValorB(ins.Codigo)) / 100.0;
    case trelAporte:
        return EnConjunto(ins) ? ValorA(ins.Codigo) / 100.0 : 0.0;
    default:
        return EnConjunto(ins) ? 1.0 : 0.0;
    }
}

std::string NombreRelacion(std::int32_t tipo, const std::string& n1, const std::string& n2, std::int32_t clase,
                           const std::string& lista)
{
    std::string conjunto = lista;
    if (clase == ccForrajes) conjunto = Traducir("Relaciones", QT_TRANSLATE_NOOP("Relaciones", "forrajes"));
    if (clase == ccConcentrados) conjunto = Traducir("Relaciones", QT_TRANSLATE_NOOP("Relaciones", "concentrados"));
    std::string nombre;
    if (tipo == trelCociente) {
        nombre = n1 + ":" + n2;
    } else if (tipo == trelAporte) {
        // %1 the nutrient, %2 the set ("FDN de forrajes").
        nombre = ConArgumentos(Traducir("Relaciones", QT_TRANSLATE_NOOP("Relaciones", "%1 de %2")), {n1, conjunto});
    } else {
        nombre = conjunto;
        if (!nombre.empty() && static_cast<unsigned char>(nombre[0]) < 0x80)
            nombre[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(nombre[0])));
    }
    return CortarTexto(nombre, 35);
}

}  // namespace ovira
