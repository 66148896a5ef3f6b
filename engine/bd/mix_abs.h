#pragma once
// TMixABS: the database side of the engine over a formula's working copy.
// It builds the model from the editor's queries (the used lines with their
// prices, limits, dry matter and kind) and the library's contents, and
// writes the result back: the working copy's stamp, every line's result and
// state, and a solved formula stored as an ingredient's composition. TMixDM
// holds one and calls it; it is no engine of its own.

#include "engine/bd/consultas_formula.h"
#include "engine/modelo_mezcla.h"

#include <map>
#include <string>

namespace ovira {

class TCNFromSol;

class TMixABS {
public:
    TMixABS(const TConsultasFormula& consultas, TModeloMezcla& modelo);

    // ---- the model from the queries ----
    void InicializaData();                       // CN: the contents of the used lines
    void CargarInsumos();                        // InsCol: the used ingredient lines
    std::unique_ptr<TNutCol> CargarNutrientes() const;  // the used nutrient lines
    std::unique_ptr<TRelCol> CargarRelaciones() const;  // the used relations with their contents
    // Name and unit of the price item.
    void CargarPrecio(std::string& nombre, std::string& unidad) const;

    // ---- the result back into the working copy ----
    void SetFFecha(Currency Sol);  // date and cost of the working copy
    void GuardarResultados();      // each line's result and state
    // Stores the solved formula as the composition of ingredient Insumo.
    void SaveToIns(int Insumo);

    std::string GetFNombre() const;
    std::string GetFFechaStr() const;

    // The as-fed figures (dry matter, price items) of the part of the ration
    // that cn holds, by item id: what a content sheet or a saved ingredient
    // shows for the special items instead of a dry-matter average.
    std::map<int, Currency> ValoresEspeciales(const TCNFromSol& cn) const;

    // The data module the formula lives in (the reports read the open file
    // and the settings from it).
    TdmOVD& dm() const { return q_.dm(); }

private:
    // Fills one ingredient line from a row of qRI.
    void CargarLineaInsumo(TInsumo& ins, const QSqlRecord& r) const;

    const TConsultasFormula& q_;
    TModeloMezcla& modelo_;
};

// A stored currency count as it is; a null gives the default.
Currency LeerMonedaExacta(const QVariant& v, Currency porDefecto);

}  // namespace ovira
