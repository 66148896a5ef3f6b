#pragma once
// The engine over a formula's working copy: it loads its lines from the
// editor's queries, reads contents from the library and writes the results
// back into the working tables. TMixDM formulates on dry-matter basis and
// converts the ration to as-fed amounts and cost.

#include "engine/bd/consultas_formula.h"
#include "engine/mix_object.h"

#include <map>

namespace ovira {

class TCNFromSol;

class TMixABS : public TMixObject {
public:
    TMixABS(const TMezclaData& Data, const TConsultasFormula& consultas);

    void InicializaData() override;
    void CargarInsumos() override;
    std::unique_ptr<TNutCol> CargarNutrientes() override;
    void SetFFecha() override;
    std::string GetFNombre() override;
    std::string GetFFechaStr() override;

    // Stores the solved formula as the composition of ingredient Insumo.
    virtual void SaveToIns(int Insumo);

    // Values that the special items take in the part of the ration that cn
    // holds, by item id; the base engine has none.
    virtual std::map<int, Currency> ValoresEspeciales(const TCNFromSol&) { return {}; }

    std::string PxName;  // name and unit of the price item D.Precio
    std::string PxUni;

    // The data module the formula lives in (the reports read the open file
    // and the settings from it).
    TdmOVD& dm() const { return q_.dm(); }

protected:
    // Fills one ingredient line from a row of qRI (without the edition's extras).
    void CargarLineaInsumo(TInsumo& ins, const QSqlRecord& r);

    const TConsultasFormula& q_;
};

class TMixDM : public TMixABS {
public:
    TMixDM(const TMezclaData& Data, const TConsultasFormula& consultas);

    void CargarInsumos() override;
    void GuardarResultados() override;
    double GetValueBase(double valor) override;

    // The as-fed figures (dry matter, price items) of the part of the ration
    // that cn holds, by item id: what a content sheet or a saved ingredient
    // shows for the special items instead of a dry-matter average.
    std::map<int, Currency> ValoresEspeciales(const TCNFromSol& cn) override;
};

// A stored currency count as it is; a null gives the default.
Currency LeerMonedaExacta(const QVariant& v, Currency porDefecto);

}  // namespace ovira
