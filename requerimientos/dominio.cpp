#include "requerimientos/dominio.h"

#include "requerimientos/estado.h"
#include "requerimientos/reglas.h"
#include "requerimientos/texto.h"

#include <cmath>
#include <initializer_list>

namespace ovira::req {

namespace {

std::optional<double> NumeroDe(const Entradas& e, std::string_view nombre)
{
    const auto it = e.find(nombre);
    if (it == e.end() || !std::holds_alternative<double>(it->second)) return std::nullopt;
    return std::get<double>(it->second);
}

std::string TextoDe(const Entradas& e, std::string_view nombre)
{
    const auto it = e.find(nombre);
    if (it == e.end() || !std::holds_alternative<std::string>(it->second)) return {};
    return std::get<std::string>(it->second);
}

// "\"An_BW\" = 100 kg, \"Trg_MilkProd\" = 0 kg/d": the given inputs among
// `nombres`, as a message names them.
std::string Datos(const Entradas& e, std::initializer_list<const char*> nombres)
{
    std::string s;
    for (const char* n : nombres) {
        const auto v = NumeroDe(e, n);
        if (!v) continue;
        if (!s.empty()) s += ", ";
        s += Comillas(n) + " = " + Numero(*v);
        if (const Regla* r = BuscarRegla(n); r && *r->unidad) s += " " + Tr(r->unidad);
    }
    return s;
}

// The inputs a predicted intake is worked out from, by the state.
std::string DatosDelConsumo(const Entradas& e)
{
    const std::string st = TextoDe(e, "An_StatePhys");
    if (EsLactante(st))
        return Datos(e, {"An_BW", "An_BCS", "An_Parity_rl", "An_LactDay", "Trg_MilkProd", "Trg_MilkFatp",
                         "Trg_MilkTPp", "Trg_MilkLacp"});
    if (EsNovilla(st)) return Datos(e, {"An_BW", "An_BW_mature", "Dt_NDF", "An_GestDay", "An_GestLength"});
    return Datos(e, {"An_BW", "An_GestDay", "An_GestLength"});
}

// What drives a requirement down: a loss of reserves first, then the body's
// size and the milk.
std::string DatosDelRequerimiento(const Entradas& e)
{
    if (NumeroDe(e, "Trg_RsrvGain").value_or(0) < 0) return Datos(e, {"Trg_RsrvGain", "An_BW", "Trg_MilkProd"});
    return Datos(e, {"An_BW", "An_BW_mature", "Trg_FrmGain", "Trg_MilkProd", "An_DMIn", "Trg_Dt_DMIn"});
}

[[noreturn]] void Fuera(const std::string& clave, const char* plantilla, std::initializer_list<std::string> args)
{
    throw EEntrada(clave, ConArgumentos(Tr(plantilla), args));
}

// Requirements and diet concentrations that cannot be below 0, with the
// requirement they belong to.
struct NoNegativo {
    const char* nombre;
    const char* etiqueta;
};
const NoNegativo kNoNegativos[] = {
    {"Trg_NELuse", QT_TRANSLATE_NOOP("Requerimientos", "ENl")},
    {"Trg_MEuse", QT_TRANSLATE_NOOP("Requerimientos", "EM")},
    {"An_MPuse_g_Trg", QT_TRANSLATE_NOOP("Requerimientos", "proteína metabolizable")},
    {"Trg_MPIn_req", QT_TRANSLATE_NOOP("Requerimientos", "proteína metabolizable")},
    {"An_Ca_req", "Ca"},       {"An_P_req", "P"},         {"An_Mg_req", "Mg"},       {"An_Na_req", "Na"},
    {"An_Cl_req", "Cl"},       {"An_K_req", "K"},         {"An_S_req", "S"},         {"Dt_CaReq_DMI", "Ca"},
    {"Dt_PReq_DMI", "P"},      {"Dt_MgReq_DMI", "Mg"},    {"Dt_NaReq_DMI", "Na"},    {"Dt_ClReq_DMI", "Cl"},
    {"Dt_KReq_DMI", "K"},      {"Dt_SReq_DMI", "S"},
};

}  // namespace

void ComprobarPesos(const Entradas& e)
{
    const auto bw = NumeroDe(e, "An_BW"), mat = NumeroDe(e, "An_BW_mature");
    if (!bw || !mat || *bw <= kPesoSobreAdultoMax * *mat) return;
    Fuera("An_BW",
          QT_TRANSLATE_NOOP("Requerimientos", "\"An_BW\" (peso vivo) = %1 kg supera en más de %2 % al peso adulto "
                                              "\"An_BW_mature\" = %3 kg: el modelo no describe ese animal; revise "
                                              "ambos pesos."),
          {Numero(*bw), Numero(std::round((kPesoSobreAdultoMax - 1) * 100)), Numero(*mat)});
}

void ComprobarDominio(const Entradas& e, const Resultado& r)
{
    for (const Cantidad& c : r.cantidades)
        if (!std::isfinite(c.valor))
            Fuera(c.nombre,
                  QT_TRANSLATE_NOOP("Requerimientos",
                                    "El modelo no da un valor finito para %1 con este animal (%2): el animal queda "
                                    "fuera del dominio del modelo."),
                  {Comillas(c.nombre), DatosDelRequerimiento(e)});
    if (!(r.consumoPredicho > 0))
        Fuera("An_DMIn",
              QT_TRANSLATE_NOOP("Requerimientos",
                                "El consumo predicho (%1) da %2 kg MS/d, que no es positivo: el animal descrito (%3) "
                                "queda fuera del dominio del modelo."),
              {r.ecuacionConsumo, Numero(r.consumoPredicho), DatosDelConsumo(e)});
    if (!(r.consumo > 0))
        Fuera("An_DMIn",
              QT_TRANSLATE_NOOP("Requerimientos",
                                "El consumo usado da %1 kg MS/d, que no es positivo: revise %2."),
              {Numero(r.consumo), Datos(e, {"DMIn_eqn", "Trg_Dt_DMIn", "An_DMIn", "An_BW"})});
    for (const NoNegativo& n : kNoNegativos) {
        const auto v = r.Valor(n.nombre);
        if (!v || *v >= 0) continue;
        const Cantidad* c = nullptr;
        for (const Cantidad& q : r.cantidades)
            if (q.nombre == n.nombre) c = &q;
        Fuera(n.nombre,
              QT_TRANSLATE_NOOP("Requerimientos",
                                "El requerimiento de %1 (%2) da %3 %4, menor que 0: con %5 el animal queda fuera del "
                                "dominio del modelo."),
              {Tr(n.etiqueta), Comillas(n.nombre), Numero(*v), c ? c->unidad : std::string(), DatosDelRequerimiento(e)});
    }
}

void AnotarAvisos(const Entradas& e, Resultado& r)
{
    const std::string st = TextoDe(e, "An_StatePhys");
    if (EsLactante(st) && NumeroDe(e, "An_Parity_rl").value_or(2) == 0)
        r.avisos.push_back(Tr(QT_TRANSLATE_NOOP(
            "Requerimientos", "Vaca en lactación con \"An_Parity_rl\" = 0: el modelo usa para ella los valores de una "
                              "novilla (mantenimiento, composición de la ganancia, útero). Para una primípara indique 1.")));
    const bool dado = NumeroDe(e, "An_DMIn") || (NumeroDe(e, "Trg_Dt_DMIn") && NumeroDe(e, "DMIn_eqn").value_or(0) == 0);
    if (dado && r.consumoPredicho > 0 && std::fabs(r.consumo - r.consumoPredicho) > 0.10 * r.consumoPredicho)
        r.avisos.push_back(ConArgumentos(
            Tr(QT_TRANSLATE_NOOP("Requerimientos", "El consumo dado (%1 kg MS/d) se aparta en más de 10 % del predicho "
                                                   "(%2 kg MS/d, %3): los requerimientos por kg de MS se calculan "
                                                   "sobre el consumo dado.")),
            {Numero(r.consumo), Numero(std::round(r.consumoPredicho * 100) / 100), r.ecuacionConsumo}));
    const std::string raza = TextoDe(e, "An_Breed");
    if (!raza.empty() && raza != "Holstein" && raza != "Jersey")
        r.avisos.push_back(ConArgumentos(
            Tr(QT_TRANSLATE_NOOP("Requerimientos", "Raza %1 desconocida para el modelo (conoce \"Holstein\" y "
                                                   "\"Jersey\"): se usan los valores de Holstein.")),
            {Comillas(raza)}));
    if (!EsLactante(st)) {
        bool omitido = false;
        for (const Omision& o : r.omisiones)
            omitido = omitido || o.nombre.rfind("Dt_ac", 0) == 0;
        if (omitido)
            r.avisos.push_back(Tr(QT_TRANSLATE_NOOP(
                "Requerimientos", "Los coeficientes de absorción no dados (Dt_acCa, Dt_acP...) son los típicos de una "
                                  "ración mixta de vaca en lactación; los de la ración de este animal pueden ser otros: "
                                  "déjelos dados si los conoce.")));
    }
}

}  // namespace ovira::req
