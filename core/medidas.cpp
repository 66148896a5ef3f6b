/*
 * Holds the fixed table of measures, each with a code, a Spanish display name and an optional
 * Spanish description, and finds entries by code or by typed text. Names and descriptions are
 * marked with QT_TRANSLATE_NOOP under the "Medidas" context, so they can be extracted for
 * translation while staying plain source strings in the table. NombreMedida and NombreLargoMedida
 * translate them at call time under the same context.
 */
#include "core/medidas.h"

#include "core/traduccion.h"

#include <cctype>

namespace ovira {

namespace {

// Must equal the context given to QT_TRANSLATE_NOOP in the table, or the lookups would miss the
// extracted texts.
constexpr const char* kContexto = "Medidas";

// Lower case ASCII, no spaces: "FDN de forraje" and "fdn de Forraje" are one.
std::string Plegar(std::string_view s)
{
    std::string r;
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) r += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

}  // namespace

const std::vector<TMedida>& Medidas()
{
    // Built once on first call; pointers returned by BuscarMedida and MedidaDeTexto point into it
    // and stay valid for the program's life.
    static const std::vector<TMedida> m = {
        {"ENl", QT_TRANSLATE_NOOP("Medidas", "ENl"), QT_TRANSLATE_NOOP("Medidas", "energía neta de lactancia")},
        {"EM", QT_TRANSLATE_NOOP("Medidas", "EM"), QT_TRANSLATE_NOOP("Medidas", "energía metabolizable")},
        {"ENm", QT_TRANSLATE_NOOP("Medidas", "ENm"), QT_TRANSLATE_NOOP("Medidas", "energía neta de mantenimiento")},
        {"ENg", QT_TRANSLATE_NOOP("Medidas", "ENg"), QT_TRANSLATE_NOOP("Medidas", "energía neta de ganancia")},
        {"TND", QT_TRANSLATE_NOOP("Medidas", "TND"), QT_TRANSLATE_NOOP("Medidas", "total de nutrientes digestibles")},
        {"PC", QT_TRANSLATE_NOOP("Medidas", "PC"), QT_TRANSLATE_NOOP("Medidas", "proteína cruda")},
        {"PM", QT_TRANSLATE_NOOP("Medidas", "PM"), QT_TRANSLATE_NOOP("Medidas", "proteína metabolizable")},
        {"PDR", QT_TRANSLATE_NOOP("Medidas", "PDR"), QT_TRANSLATE_NOOP("Medidas", "proteína degradable en rumen")},
        {"PNDR", QT_TRANSLATE_NOOP("Medidas", "PNDR"), QT_TRANSLATE_NOOP("Medidas", "proteína no degradable en rumen")},
        {"FDN", QT_TRANSLATE_NOOP("Medidas", "FDN"), QT_TRANSLATE_NOOP("Medidas", "fibra detergente neutro")},
        {"FDNf", QT_TRANSLATE_NOOP("Medidas", "FDN de forraje"), ""},
        {"FDA", QT_TRANSLATE_NOOP("Medidas", "FDA"), QT_TRANSLATE_NOOP("Medidas", "fibra detergente ácido")},
        {"Almidon", QT_TRANSLATE_NOOP("Medidas", "Almidón"), ""},
        {"Azucares", QT_TRANSLATE_NOOP("Medidas", "Azúcares"), ""},
        {"EE", QT_TRANSLATE_NOOP("Medidas", "Extracto etéreo"), ""},
        {"Cenizas", QT_TRANSLATE_NOOP("Medidas", "Cenizas"), ""},
        {"Ca", QT_TRANSLATE_NOOP("Medidas", "Ca"), QT_TRANSLATE_NOOP("Medidas", "calcio")},
        {"P", QT_TRANSLATE_NOOP("Medidas", "P"), QT_TRANSLATE_NOOP("Medidas", "fósforo")},
        {"Mg", QT_TRANSLATE_NOOP("Medidas", "Mg"), QT_TRANSLATE_NOOP("Medidas", "magnesio")},
        {"K", QT_TRANSLATE_NOOP("Medidas", "K"), QT_TRANSLATE_NOOP("Medidas", "potasio")},
        {"Na", QT_TRANSLATE_NOOP("Medidas", "Na"), QT_TRANSLATE_NOOP("Medidas", "sodio")},
        {"Cl", QT_TRANSLATE_NOOP("Medidas", "Cl"), QT_TRANSLATE_NOOP("Medidas", "cloro")},
        {"S", QT_TRANSLATE_NOOP("Medidas", "S"), QT_TRANSLATE_NOOP("Medidas", "azufre")},
        {"DCAD", QT_TRANSLATE_NOOP("Medidas", "DCAD"), QT_TRANSLATE_NOOP("Medidas", "diferencia catión-anión de la dieta")},
        {"Otra", QT_TRANSLATE_NOOP("Medidas", "Otra"), QT_TRANSLATE_NOOP("Medidas", "ninguna de las anteriores")},
    };
    return m;
}

const TMedida* BuscarMedida(std::string_view codigo)
{
    for (const TMedida& m : Medidas())
        if (codigo == m.codigo) return &m;
    return nullptr;
}

const TMedida* MedidaDeTexto(std::string_view texto)
{
    const std::string t = Plegar(texto);
    // Blank input folds to an empty string and is refused rather than searched.
    if (t.empty()) return nullptr;
    for (const TMedida& m : Medidas())
        if (t == Plegar(m.codigo) || t == Plegar(m.nombre) || t == Plegar(NombreMedida(m))) return &m;
    return nullptr;
}

std::string NombreMedida(const TMedida& m) { return Traducir(kContexto, m.nombre); }

std::string NombreLargoMedida(const TMedida& m)
{
    // An empty description gives the bare name, as for "Almidón", while Ca gives "Ca (calcio)" in
    // Spanish.
    if (!*m.descripcion) return NombreMedida(m);
    return NombreMedida(m) + " (" + Traducir(kContexto, m.descripcion) + ")";
}

}  // namespace ovira
