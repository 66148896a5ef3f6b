#pragma once
// TMixObject: the least-cost engine. One object solves one formula once. It
// is made of three parts: the formulation model (TModeloMezcla: lines,
// contents, options such as EnMS), the result (TResultadoMezcla: cost,
// states, diagnosis, sensitivity, ErrorStr) and the simplex state, private
// to the solver (TEstadoSimplex). The loading operations (virtual, supplied
// by the database-backed engine or by TMixMemoria) fill the model;
// MezclarMinimoCosto builds the tableau, solves it in two phases, diagnoses
// an unattainable formula, computes the sensitivity and reads the solution
// back onto the lines and the result.

#include "engine/modelo_mezcla.h"
#include "engine/resultado_mezcla.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ovira {

class TEstadoSimplex;

// The simplex could not finish (iteration cap reached).
class EMezclaSimplex : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The model and the result are public parts, so every caller reads the
// lines and figures by their names (m.InsCol, m.Sol, m.ErrorStr).
class TMixObject : public TModeloMezcla, public TResultadoMezcla {
public:
    explicit TMixObject(const TMezclaData& Data);
    TMixObject(const TMixObject&) = delete;
    TMixObject& operator=(const TMixObject&) = delete;
    virtual ~TMixObject();

    TModeloMezcla& Modelo() { return *this; }
    const TModeloMezcla& Modelo() const { return *this; }
    TResultadoMezcla& Resultado() { return *this; }
    const TResultadoMezcla& Resultado() const { return *this; }
    // The solver's working state (its header is the solver's own).
    TEstadoSimplex& Estado() { return *estado_; }
    const TEstadoSimplex& Estado() const { return *estado_; }

    // ---- loading and storing, supplied by each engine ----
    virtual void CargarInsumos() = 0;                       // fill InsCol
    virtual std::unique_ptr<TNutCol> CargarNutrientes() = 0; // a new filled TNutCol
    // A new filled TRelCol (the relations' contents included); none by default.
    virtual std::unique_ptr<TRelCol> CargarRelaciones() { return std::make_unique<TRelCol>(); }
    virtual void GuardarResultados() = 0;                   // store the results
    virtual void InicializaData() = 0;                      // prepare CN
    virtual double GetValueBase(double valor);              // amount of the batch
    virtual void SetFFecha() = 0;                           // stamp date and cost
    virtual std::string GetFNombre() = 0;
    virtual std::string GetFFechaStr() = 0;

    // The whole solve.
    void MezclarMinimoCosto();
    // Reads the solution out of the solved tableau.
    void GetSolucion();
    // The text of the diagnosis of a formula that could not be met.
    void GetMatrizErrores();

    // ---- read-out ----
    static void RedondearSolucion(TInsCol& lista);
    // The same rounding on plain values: ten-thousandths adding up to 100.
    static std::vector<std::int64_t> RedondearCien(const std::vector<double>& valores);

    // Level of nutrient line n in the ration of the lines' Solucion, and how
    // far the four-decimal rounding of the amounts can move it.
    struct TNivel {
        double valor = 0.0;
        double tolerancia = 0.0;
    };
    TNivel NivelNutriente(const TNutriente& n) const;
    // The level of relation r in the same ration (the ratio for a ratio: its
    // tolerance is then the ratio's), and for each bound the value of its
    // row sum(coef x amount) - rhs with what rounding can move it (a ratio's
    // state is read on its rows, which hold even when the denominator is 0).
    struct TNivelRelacion {
        TNivel nivel;
        TNivel filaMin;
        TNivel filaMax;
        bool sinCociente = false;
    };
    TNivelRelacion NivelRelacion(const TRelacion& r) const;

    // Pivots made by the last solve, both phases (for tests and benchmarks).
    long Iteraciones() const;

private:
    // Read-out steps.
    void LeerInsumosBase();
    void CompletarCien();
    void EstadosInsumos();
    void ConvertirBaseFresca();
    void LeerNutrientes();
    void LeerRelaciones();

    std::unique_ptr<TEstadoSimplex> estado_;
};

}  // namespace ovira
