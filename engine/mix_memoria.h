#pragma once
// TMixMemoria: the engine fed from memory instead of the working tables.
// The caller hands over the ingredient and nutrient lines as they would be
// loaded (codes, names, prices, limits) and the contents, then calls
// MezclarMinimoCosto and reads the results on InsCol and NutCol.

#include "engine/mix_object.h"

#include <string>
#include <vector>

namespace ovira {

struct LineaInsumo {
    std::int32_t Codigo = 0;
    std::string Nombre;
    Currency Precio;
    Currency Min;                           // 0: no minimum
    Currency Max = Currency::FromInt(100);  // 100 (or 0): no maximum row
    Currency MS;                            // dry-matter percentage (for EnMS)
    std::uint8_t Tipo = 2;                  // 1 forage, 2 concentrate
    bool Firme = false;                     // never relaxed by a repair
};

struct LineaNutriente {
    std::int32_t Codigo = 0;
    std::string Nombre;
    std::string Unidad;
    Currency Min;  // 0 or less: no minimum row
    Currency Max;  // 0 or less: no maximum row
    std::int32_t TipoItem = tiNutriente;  // price or dry-matter item: as-fed figures
    bool Firme = false;                   // never relaxed by a repair
};

class TMixMemoria : public TMixObject {
public:
    TMixMemoria(const TMezclaData& data, std::vector<LineaInsumo> insumos, std::vector<LineaNutriente> nutrientes,
                std::vector<TContMemoria::Valor> contenidos, std::string nombre = {});

    void CargarInsumos() override;
    std::unique_ptr<TNutCol> CargarNutrientes() override;
    void GuardarResultados() override {}
    void InicializaData() override;
    void SetFFecha() override {}
    std::string GetFNombre() override { return nombre_; }
    std::string GetFFechaStr() override { return {}; }

private:
    std::vector<LineaInsumo> insumos_;
    std::vector<LineaNutriente> nutrientes_;
    std::vector<TContMemoria::Valor> contenidos_;
    std::string nombre_;
};

}  // namespace ovira
