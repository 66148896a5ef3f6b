#pragma once
// TMixDM: the engine over a formula's working copy, the one the editor, the
// command line and the reports use. It formulates on dry-matter basis (the
// read-out converts the ration to as-fed amounts and cost); its loading and
// storing are the plain calls of its TMixABS.

#include "engine/bd/mix_abs.h"
#include "engine/mix_object.h"

#include <map>
#include <string>

namespace ovira {

class TMixDM : public TMixObject {
public:
    TMixDM(const TMezclaData& Data, const TConsultasFormula& consultas);

    void InicializaData() override { abs_.InicializaData(); }
    void CargarInsumos() override { abs_.CargarInsumos(); }
    std::unique_ptr<TNutCol> CargarNutrientes() override { return abs_.CargarNutrientes(); }
    std::unique_ptr<TRelCol> CargarRelaciones() override { return abs_.CargarRelaciones(); }
    void SetFFecha() override { abs_.SetFFecha(Sol); }
    void GuardarResultados() override { abs_.GuardarResultados(); }
    std::string GetFNombre() override { return abs_.GetFNombre(); }
    std::string GetFFechaStr() override { return abs_.GetFFechaStr(); }
    double GetValueBase(double valor) override;

    // Stores the solved formula as the composition of ingredient Insumo.
    void SaveToIns(int Insumo) { abs_.SaveToIns(Insumo); }
    std::map<int, Currency> ValoresEspeciales(const TCNFromSol& cn) const { return abs_.ValoresEspeciales(cn); }
    // The data module the formula lives in (the reports read the open file
    // and the settings from it).
    TdmOVD& dm() const { return abs_.dm(); }

    std::string PxName;  // name and unit of the price item D.Precio
    std::string PxUni;

private:
    TMixABS abs_;
};

}  // namespace ovira
