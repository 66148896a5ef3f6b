#include "engine/reparacion_texto.h"

#include "core/traduccion.h"

namespace ovira {

std::string TextoCambio(const TCambioLimite& c, const FuncionCifra& cifra)
{
    // %1 the ingredient or nutrient, %2 the limit now, %3 the new one, %4 its unit.
    const char* plantilla = c.EsMaximo() ? QT_TRANSLATE_NOOP("Reparacion", "Subir la máxima de %1 de %2 a %3 %4")
                                         : QT_TRANSLATE_NOOP("Reparacion", "Bajar la mínima de %1 de %2 a %3 %4");
    std::string t = ConArgumentos(Traducir("Reparacion", plantilla), {c.Nombre, cifra(c.Desde), cifra(c.Hasta), c.Unidad});
    // An equality gives way on one side; the other stays where it was.
    if (c.Restriccion == trIgual)
        t += ConArgumentos(Traducir("Reparacion", c.EsMaximo() ? QT_TRANSLATE_NOOP("Reparacion", " (la mínima queda en %1)")
                                                               : QT_TRANSLATE_NOOP("Reparacion", " (la máxima queda en %1)")),
                           {cifra(c.Desde)});
    return t;
}

std::string TextoCosto(Currency costo, const std::string& unidad, const FuncionCifra& cifra)
{
    return ConArgumentos(Traducir("Reparacion", QT_TRANSLATE_NOOP("Reparacion", " — costo %1%2")),
                         {cifra(costo), unidad.empty() ? std::string() : " " + unidad});
}

}  // namespace ovira
