#include "requerimientos/reglas.h"

#include "requerimientos/estado.h"
#include "requerimientos/nombres.h"

#include <cmath>
#include <sstream>

namespace ovira::req {

namespace {

const Regla kReglas[] = {
    {"An_BW", "peso vivo", "kg", 0, 2000, true},
    {"An_BW_mature", "peso adulto", "kg", 0, 2000, true},
    {"An_BCS", "condición corporal", "1-5", 1, 5, false},
    {"An_Parity_rl", "partos (0 novilla, 1 primípara, 2 multípara)", "", 0, 2, false},
    {"An_LactDay", "días en leche", "d", 0, 1000, false},
    {"An_GestDay", "días de preñez", "d", 0, 400, false},
    {"An_GestLength", "duración de la gestación", "d", 0, 400, true},
    {"An_AgeDay", "edad", "d", 0, 20000, false},
    {"Fet_BWbrth", "peso al nacer del ternero", "kg", 0, 150, true},
    {"Trg_MilkProd", "producción de leche", "kg/d", 0, 150, false},
    {"Trg_MilkFatp", "grasa de la leche", "%", 0, 10, false},
    {"Trg_MilkTPp", "proteína verdadera de la leche", "%", 0, 10, false},
    {"Trg_MilkLacp", "lactosa de la leche", "%", 0, 10, false},
    {"Trg_FrmGain", "ganancia de estructura", "kg/d", 0, 5, false},
    {"Trg_RsrvGain", "ganancia de reservas", "kg/d", -5, 5, false},
    {"Env_DistParlor", "distancia a la sala de ordeño", "m", 0, 50000, false},
    {"Env_TripsParlor", "viajes a la sala de ordeño", "viajes/d", 0, 50, false},
    {"Env_Topo", "desnivel subido", "m/d", 0, 10000, false},
    {"Trg_Dt_DMIn", "consumo de materia seca", "kg MS/d", 0, 100, true},
    {"An_DMIn", "consumo de materia seca", "kg MS/d", 0, 100, true},
    {"DMIn_eqn", "ecuación de consumo", "", 0, 17, false},
    {"Dt_NDF", "FDN de la dieta", "% de la MS", 0, 100, false},
    {"An_NDF", "FDN de la dieta", "% de la MS", 0, 100, false},
    {"Dt_ADF", "FDA de la dieta", "% de la MS", 0, 100, false},
    {"Dt_ForNDF", "FDN de forrajes", "% de la MS", 0, 100, false},
    {"Dt_ForDNDF48_ForNDF", "digestibilidad a 48 h de la FDN de forrajes", "% de la FDN", 0, 100, false},
    {"Dt_PastIn", "consumo de pasto", "kg MS/d", 0, 100, false},
    {"Dt_PastSupplIn", "consumo de suplemento", "kg MS/d", 0, 100, false},
    {"An_MEIn_approx", "consumo de energía metabolizable", "Mcal/d", 0, 1000, true},
    {"Mlk_NP_g", "proteína verdadera de la leche predicha", "g/d", 0, 10000, false},
    {"Mlk_Prod", "producción de leche predicha", "kg/d", 0, 150, false},
    {"MlkFat_Milk", "grasa de la leche predicha", "g/g", 0, 0.1, false},
    {"Dt_acCa", "coeficiente de absorción del Ca", "g/g", 0, 1, true},
    {"Dt_acP", "coeficiente de absorción del P", "g/g", 0, 1, true},
    {"Dt_acMg", "coeficiente de absorción del Mg", "g/g", 0, 1, true},
    {"Dt_acNa", "coeficiente de absorción del Na", "g/g", 0, 1, true},
    {"Dt_acCl", "coeficiente de absorción del Cl", "g/g", 0, 1, true},
    {"Dt_acK", "coeficiente de absorción del K", "g/g", 0, 1, true},
    {"Dt_K", "K de la dieta", "% de la MS", 0, 10, true},
    {"Dt_MgIn", "consumo de Mg", "g/d", 0, 1000, false},
    {"Dt_MgIn_min", "consumo de Mg de insumos minerales", "g/d", 0, 1000, false},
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

std::string Comillas(std::string_view s) { return "\"" + std::string(s) + "\""; }

namespace {

std::string ConUnidad(double v, const char* unidad)
{
    std::string s = Numero(v);
    if (*unidad) s += std::string(" ") + unidad;
    return s;
}

void ComprobarRango(const Regla& r, double v)
{
    const bool bajo = r.minAbierto ? v <= r.min : v < r.min;
    if (!std::isfinite(v) || bajo || v > r.max) {
        std::string regla = r.minAbierto && r.min == 0
                                ? "debe ser mayor que 0" + std::string(*r.unidad ? " " : "") + r.unidad +
                                      " y no mayor que " + ConUnidad(r.max, r.unidad)
                                : "debe estar entre " + Numero(r.min) + " y " + ConUnidad(r.max, r.unidad);
        throw EEntrada(r.nombre, Comillas(r.nombre) + " (" + r.etiqueta + ") fuera de rango: " + Numero(v) +
                                         " (" + regla + ").");
    }
}

}  // namespace

void Validar(const Entradas& e)
{
    for (const auto& [clave, valor] : e) {
        if (!EsNombreDelModelo(clave)) throw EEntrada(clave, "Clave desconocida: " + Comillas(clave) + ".");
        const bool texto = clave == "An_StatePhys" || clave == "An_Breed";
        if (texto && !std::holds_alternative<std::string>(valor))
            throw EEntrada(clave, Comillas(clave) + " debe ser un texto.");
        const Regla* r = BuscarRegla(clave);
        if (!r) continue;
        if (!std::holds_alternative<double>(valor)) throw EEntrada(clave, Comillas(clave) + " debe ser un número.");
        ComprobarRango(*r, std::get<double>(valor));
    }
    const auto estado = e.find("An_StatePhys");
    if (estado == e.end())
        throw EEntrada("An_StatePhys", "Falta el dato obligatorio \"An_StatePhys\" (estado fisiológico).");
    const std::string& s = std::get<std::string>(estado->second);
    if (!EsLactante(s) && !EsSeca(s) && !EsNovilla(s))
        throw EEntrada("An_StatePhys", "\"An_StatePhys\" no admitido: " + Comillas(s) +
                                               " (admitidos: \"Lactating Cow\", \"Dry Cow\", \"Heifer\").");
    if (auto it = e.find("DMIn_eqn"); it != e.end()) {
        const double v = std::get<double>(it->second);
        if (v != std::floor(v)) throw EEntrada("DMIn_eqn", "\"DMIn_eqn\" debe ser un número entero de 0 a 17.");
    }
}

}  // namespace ovira::req
