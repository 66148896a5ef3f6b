#pragma once
// Reads the entries of an animal description, remembering which were used
// and which defaults applied.

#include "requerimientos/modelo.h"
#include "requerimientos/reglas.h"

#include <optional>
#include <set>
#include <string>

namespace ovira::req {

class Lector {
public:
    Lector(const Entradas& e, Resultado& r) : e_(e), r_(r) {}

    std::optional<double> Num(const char* nombre)
    {
        usadas_.insert(nombre);
        const auto it = e_.find(nombre);
        if (it == e_.end()) return std::nullopt;
        return std::get<double>(it->second);
    }
    double Requerido(const char* nombre, const char* cuando = "")
    {
        if (auto v = Num(nombre)) return *v;
        const Regla* r = BuscarRegla(nombre);
        std::string m = "Falta el dato obligatorio " + Comillas(nombre);
        if (r) m += std::string(" (") + r->etiqueta + (*r->unidad ? std::string(", ") + r->unidad : "") + ")";
        throw EEntrada(nombre, m + cuando + ".");
    }
    double O(const char* nombre, double porOmision, const std::string& motivo)
    {
        if (auto v = Num(nombre)) return *v;
        r_.omisiones.push_back({nombre, porOmision, motivo});
        return porOmision;
    }
    double Silencioso(const char* nombre, double porOmision) { return Num(nombre).value_or(porOmision); }
    std::optional<std::string> Texto(const char* nombre)
    {
        usadas_.insert(nombre);
        const auto it = e_.find(nombre);
        if (it == e_.end()) return std::nullopt;
        return std::get<std::string>(it->second);
    }
    void AnotarSinUso()
    {
        for (const auto& [k, v] : e_)
            if (!usadas_.count(k)) r_.sinUso.push_back(k);
    }

private:
    const Entradas& e_;
    Resultado& r_;
    std::set<std::string, std::less<>> usadas_;
};

}  // namespace ovira::req
