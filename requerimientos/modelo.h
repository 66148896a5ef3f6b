#pragma once
// From an animal description (and what is known of the diet) to every
// quantity of the requirement model: intake, energy, metabolizable protein
// and minerals. Inputs and outputs go by the model's variable names.

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace ovira::req {

using Valor = std::variant<double, std::string>;
using Entradas = std::map<std::string, Valor, std::less<>>;

enum class Area { Consumo, Animal, Energia, Proteina, Minerales };
inline constexpr Area kAreas[] = {Area::Consumo, Area::Animal, Area::Energia, Area::Proteina, Area::Minerales};
const char* TituloArea(Area a);  // Spanish title, marked for translation ("Requerimientos")
const char* ClaveArea(Area a);   // key of the area's object in JSON output

struct Cantidad {
    std::string nombre;
    double valor = 0;
    std::string unidad;
    Area area = Area::Animal;
};

// A diet-level or animal value that was not given and took a default.
struct Omision {
    std::string nombre;
    double valor = 0;
    std::string motivo;  // where the value came from, in the program's language
};

struct Resultado {
    std::vector<Cantidad> cantidades;  // in calculation order
    std::vector<Omision> omisiones;
    std::vector<std::string> sinUso;   // accepted keys the model did not read
    std::vector<std::string> avisos;   // what deserves a second look, in the program's language
    std::string ecuacionConsumo;       // name of the predicted intake of the state
    double consumoPredicho = 0;        // its value, kg DM/d
    double consumo = 0;                // the intake the requirements use (An_DMIn)

    std::optional<double> Valor(std::string_view nombre) const;
};

// A bad animal description; clave names the offending key.
class EEntrada : public std::runtime_error {
public:
    EEntrada(std::string clave, const std::string& mensaje)
        : std::runtime_error(mensaje), clave_(std::move(clave)) {}
    const std::string& Clave() const { return clave_; }

private:
    std::string clave_;
};

// The states the model computes.
inline constexpr const char* kEstados[] = {"Lactating Cow", "Dry Cow", "Heifer"};

// Throws EEntrada for an unknown key, a value of the wrong type, a missing
// required input, a value out of range, or an animal whose outputs leave the
// model's domain (see dominio.h): nothing it returns is nan, inf or negative
// where it cannot be.
Resultado Calcular(const Entradas& entradas);

// Spanish label and unit of an input the model reads (empty when it reads no such input),
// marked for translation in the context "Requerimientos".
struct DescripcionEntrada {
    const char* nombre;
    const char* etiqueta;
    const char* unidad;
};
const std::vector<DescripcionEntrada>& EntradasDelModelo();

}  // namespace ovira::req
