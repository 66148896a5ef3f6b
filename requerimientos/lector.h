#pragma once
// Reads the entries of an animal description, remembering which were used
// and which defaults applied.

#include "requerimientos/modelo.h"
#include "requerimientos/reglas.h"
#include "requerimientos/texto.h"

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
    // `plantilla`: the whole message, marked for translation; %1 stands for
    // the input's name, label and unit.
    double Requerido(const char* nombre,
                     const char* plantilla = QT_TRANSLATE_NOOP("Requerimientos", "Falta el dato obligatorio %1."))
    {
        if (auto v = Num(nombre)) return *v;
        const Regla* r = BuscarRegla(nombre);
        std::string dato = Comillas(nombre);
        if (r) dato += " (" + Tr(r->etiqueta) + (*r->unidad ? ", " + Tr(r->unidad) : std::string()) + ")";
        throw EEntrada(nombre, ConArgumentos(Tr(plantilla), {dato}));
    }
    // `motivo`: where the default comes from, marked for translation.
    double O(const char* nombre, double porOmision, const char* motivo)
    {
        if (auto v = Num(nombre)) return *v;
        r_.omisiones.push_back({nombre, porOmision, Tr(motivo)});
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
