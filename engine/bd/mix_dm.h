#pragma once
// TMixDM: the engine over a formula's working copy. It builds the model from
// the editor's queries (lines, prices, limits, dry matter) and the library's
// contents, formulates on dry-matter basis, and writes the result back into
// the working tables; the read-out converts the ration to as-fed amounts and
// cost.

#include "engine/bd/consultas_formula.h"
#include "engine/mix_object.h"

#include <map>

namespace ovira {

class TCNFromSol;

class TMixDM : public TMixObject {
public:
    TMixDM(const TMezclaData& Data, const TConsultasFormula& consultas);

    // ---- the model from the queries ----
    void InicializaData() override;
    void CargarInsumos() override;
    std::unique_ptr<TNutCol> CargarNutrientes() override;

    // ---- the result back into the working copy ----
    void SetFFecha() override;
    void GuardarResultados() override;
    // Stores the solved formula as the composition of ingredient Insumo.
    void SaveToIns(int Insumo);

    std::string GetFNombre() override;
    std::string GetFFechaStr() override;
    double GetValueBase(double valor) override;

    // The as-fed figures (dry matter, price items) of the part of the ration
    // that cn holds, by item id: what a content sheet or a saved ingredient
    // shows for the special items instead of a dry-matter average.
    std::map<int, Currency> ValoresEspeciales(const TCNFromSol& cn);

    std::string PxName;  // name and unit of the price item D.Precio
    std::string PxUni;

private:
    TdmOVD& dm() const { return q_.dm(); }
    // Fills one ingredient line from a row of qRI.
    void CargarLineaInsumo(TInsumo& ins, const QSqlRecord& r);

    const TConsultasFormula& q_;
};

// A stored currency count as it is; a null gives the default.
Currency LeerMonedaExacta(const QVariant& v, Currency porDefecto);

}  // namespace ovira
