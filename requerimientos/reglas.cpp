#include "requerimientos/reglas.h"

#include "requerimientos/estado.h"
#include "requerimientos/nombres.h"
#include "requerimientos/texto.h"

#include "core/archivo_acotado.h"

#include <cmath>
#include <sstream>

namespace ovira::req {

namespace {

const Regla kReglas[] = {
    {"An_BW", QT_TRANSLATE_NOOP("Requerimientos", "peso vivo"), "kg", 0, 2000, true},
    {"An_BW_mature", QT_TRANSLATE_NOOP("Requerimientos", "peso adulto"), "kg", 0, 2000, true},
    {"An_BCS", QT_TRANSLATE_NOOP("Requerimientos", "condición corporal"), "1-5", 1, 5, false},
    {"An_Parity_rl", QT_TRANSLATE_NOOP("Requerimientos", "partos (0 novilla, 1 primípara, 2 multípara)"), "", 0, 2, false},
    {"An_LactDay", QT_TRANSLATE_NOOP("Requerimientos", "días en leche"), "d", 0, 1000, false},
    {"An_GestDay", QT_TRANSLATE_NOOP("Requerimientos", "días de preñez"), "d", 0, 400, false},
    {"An_GestLength", QT_TRANSLATE_NOOP("Requerimientos", "duración de la gestación"), "d", 0, 400, true},
    {"An_AgeDay", QT_TRANSLATE_NOOP("Requerimientos", "edad"), "d", 0, 20000, false},
    {"Fet_BWbrth", QT_TRANSLATE_NOOP("Requerimientos", "peso al nacer del ternero"), "kg", 0, 150, true},
    {"Trg_MilkProd", QT_TRANSLATE_NOOP("Requerimientos", "producción de leche"), "kg/d", 0, 150, false},
    {"Trg_MilkFatp", QT_TRANSLATE_NOOP("Requerimientos", "grasa de la leche"), "%", 0, 10, false},
    {"Trg_MilkTPp", QT_TRANSLATE_NOOP("Requerimientos", "proteína verdadera de la leche"), "%", 0, 10, false},
    {"Trg_MilkLacp", QT_TRANSLATE_NOOP("Requerimientos", "lactosa de la leche"), "%", 0, 10, false},
    {"Trg_FrmGain", QT_TRANSLATE_NOOP("Requerimientos", "ganancia de estructura"), "kg/d", 0, 5, false},
    {"Trg_RsrvGain", QT_TRANSLATE_NOOP("Requerimientos", "ganancia de reservas"), "kg/d", -5, 5, false},
    {"Env_DistParlor", QT_TRANSLATE_NOOP("Requerimientos", "distancia a la sala de ordeño"), "m", 0, 50000, false},
    {"Env_TripsParlor", QT_TRANSLATE_NOOP("Requerimientos", "viajes a la sala de ordeño"), kViajesD, 0, 50, false},
    {"Env_Topo", QT_TRANSLATE_NOOP("Requerimientos", "desnivel subido"), "m/d", 0, 10000, false},
    {"Trg_Dt_DMIn", QT_TRANSLATE_NOOP("Requerimientos", "consumo de materia seca"), kKgMSd, 0, 100, true},
    {"An_DMIn", QT_TRANSLATE_NOOP("Requerimientos", "consumo de materia seca"), kKgMSd, 0, 100, true},
    {"DMIn_eqn", QT_TRANSLATE_NOOP("Requerimientos", "ecuación de consumo"), "", 0, 17, false},
    {"Dt_NDF", QT_TRANSLATE_NOOP("Requerimientos", "FDN de la dieta"), kPctMS, 0, 100, false},
    {"An_NDF", QT_TRANSLATE_NOOP("Requerimientos", "FDN de la dieta"), kPctMS, 0, 100, false},
    {"Dt_ADF", QT_TRANSLATE_NOOP("Requerimientos", "FDA de la dieta"), kPctMS, 0, 100, false},
    {"Dt_ForNDF", QT_TRANSLATE_NOOP("Requerimientos", "FDN de forrajes"), kPctMS, 0, 100, false},
    {"Dt_ForDNDF48_ForNDF", QT_TRANSLATE_NOOP("Requerimientos", "digestibilidad a 48 h de la FDN de forrajes"), kPctFDN,
     0, 100, false},
    {"Dt_PastIn", QT_TRANSLATE_NOOP("Requerimientos", "consumo de pasto"), kKgMSd, 0, 100, false},
    {"Dt_PastSupplIn", QT_TRANSLATE_NOOP("Requerimientos", "consumo de suplemento"), kKgMSd, 0, 100, false},
    {"An_MEIn_approx", QT_TRANSLATE_NOOP("Requerimientos", "consumo de energía metabolizable"), "Mcal/d", 0, 1000, true},
    {"Mlk_NP_g", QT_TRANSLATE_NOOP("Requerimientos", "proteína verdadera de la leche predicha"), "g/d", 0, 10000, false},
    {"Mlk_Prod", QT_TRANSLATE_NOOP("Requerimientos", "producción de leche predicha"), "kg/d", 0, 150, false},
    {"MlkFat_Milk", QT_TRANSLATE_NOOP("Requerimientos", "grasa de la leche predicha"), "g/g", 0, 0.1, false},
    {"Dt_acCa", QT_TRANSLATE_NOOP("Requerimientos", "coeficiente de absorción del Ca"), "g/g", 0, 1, true},
    {"Dt_acP", QT_TRANSLATE_NOOP("Requerimientos", "coeficiente de absorción del P"), "g/g", 0, 1, true},
    {"Dt_acMg", QT_TRANSLATE_NOOP("Requerimientos", "coeficiente de absorción del Mg"), "g/g", 0, 1, true},
    {"Dt_acNa", QT_TRANSLATE_NOOP("Requerimientos", "coeficiente de absorción del Na"), "g/g", 0, 1, true},
    {"Dt_acCl", QT_TRANSLATE_NOOP("Requerimientos", "coeficiente de absorción del Cl"), "g/g", 0, 1, true},
    {"Dt_acK", QT_TRANSLATE_NOOP("Requerimientos", "coeficiente de absorción del K"), "g/g", 0, 1, true},
    {"Dt_K", QT_TRANSLATE_NOOP("Requerimientos", "K de la dieta"), kPctMS, 0, 10, true},
    {"Dt_MgIn", QT_TRANSLATE_NOOP("Requerimientos", "consumo de Mg"), "g/d", 0, 1000, false},
    {"Dt_MgIn_min", QT_TRANSLATE_NOOP("Requerimientos", "consumo de Mg de insumos minerales"), "g/d", 0, 1000, false},
};

}  // namespace

std::span<const Regla> Reglas()
{
    return kReglas;
}

const Regla* BuscarRegla(std::string_view nombre)
{
    for (const Regla& r : kReglas)
        if (nombre == r.nombre) return &r;
    return nullptr;
}

std::string Numero(double v)
{
    std::ostringstream s;
    s << v;
    return s.str();
}

// A key or text from the animal's file, cut so that no message echoes a huge one.
std::string Comillas(std::string_view s) { return "\"" + Recortado(s) + "\""; }

namespace {

std::string ConUnidad(double v, const char* unidad)
{
    std::string s = Numero(v);
    if (*unidad) s += " " + Tr(unidad);
    return s;
}

void ComprobarRango(const Regla& r, double v)
{
    const bool bajo = r.minAbierto ? v <= r.min : v < r.min;
    if (!std::isfinite(v) || bajo || v > r.max) {
        const bool positivo = r.minAbierto && r.min == 0;
        const std::string plantilla =
            positivo ? Tr(QT_TRANSLATE_NOOP("Requerimientos",
                                            "%1 (%2) fuera de rango: %3 (debe ser mayor que %4 y no mayor que %5)."))
                     : Tr(QT_TRANSLATE_NOOP("Requerimientos", "%1 (%2) fuera de rango: %3 (debe estar entre %4 y %5)."));
        throw EEntrada(r.nombre, ConArgumentos(plantilla, {Comillas(r.nombre), Tr(r.etiqueta), Numero(v),
                                                           positivo ? ConUnidad(0, r.unidad) : Numero(r.min),
                                                           ConUnidad(r.max, r.unidad)}));
    }
}

}  // namespace

void Validar(const Entradas& e)
{
    for (const auto& [clave, valor] : e) {
        if (!EsNombreDelModelo(clave))
            throw EEntrada(clave, ConArgumentos(Tr(QT_TRANSLATE_NOOP("Requerimientos", "Clave desconocida: %1.")),
                                               {Comillas(clave)}));
        const bool texto = clave == "An_StatePhys" || clave == "An_Breed";
        if (texto && !std::holds_alternative<std::string>(valor))
            throw EEntrada(clave, ConArgumentos(Tr(QT_TRANSLATE_NOOP("Requerimientos", "%1 debe ser un texto.")),
                                               {Comillas(clave)}));
        const Regla* r = BuscarRegla(clave);
        if (!r) continue;
        if (!std::holds_alternative<double>(valor))
            throw EEntrada(clave, ConArgumentos(Tr(QT_TRANSLATE_NOOP("Requerimientos", "%1 debe ser un número.")),
                                               {Comillas(clave)}));
        ComprobarRango(*r, std::get<double>(valor));
    }
    const auto estado = e.find("An_StatePhys");
    if (estado == e.end())
        throw EEntrada("An_StatePhys", Tr(QT_TRANSLATE_NOOP("Requerimientos",
                                                     "Falta el dato obligatorio \"An_StatePhys\" (estado fisiológico).")));
    const std::string& s = std::get<std::string>(estado->second);
    if (!EsLactante(s) && !EsSeca(s) && !EsNovilla(s))
        throw EEntrada("An_StatePhys",
                       ConArgumentos(Tr(QT_TRANSLATE_NOOP("Requerimientos", "\"An_StatePhys\" no admitido: %1 (admitidos: "
                                                                            "\"Lactating Cow\", \"Dry Cow\", \"Heifer\").")),
                                     {Comillas(s)}));
    if (auto it = e.find("DMIn_eqn"); it != e.end()) {
        const double v = std::get<double>(it->second);
        if (v != std::floor(v)) throw EEntrada("DMIn_eqn", Tr(QT_TRANSLATE_NOOP("Requerimientos",
                                                          "\"DMIn_eqn\" debe ser un número entero de 0 a 17.")));
    }
}

}  // namespace ovira::req
