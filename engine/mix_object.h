#pragma once
// TMixObject: the least-cost engine. One object solves one formula once:
// the loading operations (virtual, supplied by the database-backed engines or
// by TMixMemoria) fill the ingredient and nutrient lines and the content
// matrix, MezclarMinimoCosto builds the simplex tableau, solves it in two
// phases, diagnoses an unattainable formula, computes the sensitivity and
// reads the solution back onto the lines.
//
// The tableau M is indexed (column, row) from 1, like every array here.

#include "engine/arreglos.h"
#include "engine/contenido.h"
#include "engine/lineas.h"
#include "engine/mezcla_data.h"
#include "engine/tableau.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ovira {

// Bad input to the engine (no ingredients, maximums under 100 %, an
// ingredient without dry matter). The text is shown to the user as is.
class EMezclaRango : public std::range_error {
public:
    using std::range_error::range_error;
};

// The simplex could not finish (iteration cap reached).
class EMezclaSimplex : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TMixObject {
public:
    explicit TMixObject(const TMezclaData& Data);
    TMixObject(const TMixObject&) = delete;
    TMixObject& operator=(const TMixObject&) = delete;
    virtual ~TMixObject();

    // ---- fields (declaration order of the engine's record) ----
    std::int32_t Cols = 0;    // Kv + Kx + Ka; after the first phase Kv + Kx
    std::int32_t Fils = 0;    // rows
    std::int32_t Colsb = 0;   // Cols + 1: right-hand sides
    std::int32_t nrIns = 0;   // ingredient rows (rows 2 .. nrIns + 1)
    std::int32_t Kv = 0;      // ingredient columns
    std::int32_t Kx = 0;      // slack and surplus columns
    std::int32_t Ka = 0;      // artificial columns
    std::int32_t NInsSol = 0; // ingredients in the solution
    TMezclaData D;
    TTableau M;                       // [1..Colsb, 1..Fils]
    Arreglo1D<double> Z;              // reduced costs of the last pricing; Z[Colsb] the objective
    Arreglo1D<double> Zt;             // working reduced costs
    Arreglo2D<std::int32_t> R;        // [1..2, 1..Fils] list kind, item id
    Arreglo1D<std::int32_t> V;        // basic column of each row
    Arreglo1D<double> P;              // [1..Kv] price of each ingredient column
    Arreglo1D<std::int32_t> I;        // [1..Kv] ingredient id of each column
    Arreglo1D<std::int32_t> B;        // slack or surplus column of each row, 0 none
    Arreglo2D<float> SP;              // [1..2, 1..Kv] price ranges
    Arreglo1D<float> SNI;             // [1..Fils] shadow price of each row
    Arreglo2D<std::int32_t> C1;       // [1..5, 1..Colsb] column descriptor
    Arreglo1D<double> C;              // objective of the current phase
    std::vector<std::int32_t> NutSolError;
    std::vector<std::int32_t> InsSolError;
    bool EnMS = false;        // prices per unit of dry matter
    bool SolOpt = false;      // optimal and meeting every restriction
    bool SolAlt2 = false;     // the diagnosis relaxed the short rows
    Currency Sol;             // cost of one unit of the mix
    Currency Maximizar;       // right-hand side of the 100 % row
    std::unique_ptr<TNutCol> NutCol;
    std::unique_ptr<TInsCol> InsCol;
    std::unique_ptr<TOrdenCol> OrdCol;
    std::unique_ptr<TRecomCol> RecCol;
    std::unique_ptr<TContenido> CN;
    std::string ErrorStr;

    // On dry-matter basis (EnMS), filled by the read-out. Per 100 of dry
    // matter: the as-fed total; the forage and concentrate shares of it (per
    // cent) and of the dry matter.
    Currency SumAF, SumFAF, SumCAF, SumFDM, SumCDM;
    // Cost of one unit of dry matter of the reported ration (EnMS), or of one
    // unit of the ration (as-fed engine).
    Currency SolMS;
    // Dry matter of the ration as fed, per cent (EnMS; 0 otherwise).
    Currency MSRacion;
    // The ration's cost per unit of its weight as fed, unrounded: Sol is this
    // at four decimals; reports multiply this one by their weights.
    double CostoReal = 0.0;

    // ---- virtual operations ----
    virtual void CargarInsumos() = 0;                       // fill InsCol
    virtual std::unique_ptr<TNutCol> CargarNutrientes() = 0; // a new filled TNutCol
    virtual void GuardarResultados() = 0;                   // store the results
    virtual void GetSolucion();                             // read the solution out
    virtual void InicializaData() = 0;                      // prepare CN
    virtual double GetValueBase(double valor);              // amount of the batch
    virtual void SetFFecha() = 0;                           // stamp date and cost
    virtual std::string GetFNombre() = 0;
    virtual std::string GetFFechaStr() = 0;

    // The whole solve.
    void MezclarMinimoCosto();

    // ---- construction ----
    void ContarInsumos();
    void ContarNutrientes();
    void ContarRestriccion100();
    void CrearMatrices();
    void InitVarMatrices(int& Vx, int& Xx, int& Ax, int& Fx);
    void Restriccion100AMatrices(int& Vx, int& Xx, int& Ax, int& Fx);
    void DataInsAMatrices(int& Vx, int& Xx, int& Ax, int& Fx);
    void DataNutAMatrices(int& Vx, int& Xx, int& Ax, int& Fx);
    // The four filling steps in order with fresh counters.
    void LlenarMatrices();
    // An ingredient in use without dry matter would be priced at 0 when
    // prices are per unit of dry matter: refuse before building anything.
    void VerificarMateriaSeca() const;

    // ---- simplex ----
    std::int32_t SimplexC();
    std::int32_t SimplexF(std::int32_t Col);
    void ProcMatriz(std::int32_t Col, std::int32_t Fil);
    void ProcLeastCost();
    void ProcMainLeastCost();
    void AcortarMatriz();
    // Puts the basic columns out of the pivots' way (see TTableau).
    void AbrirTableau();
    void EliminarArtificiales();
    bool SinArtificiales() const;

    // ---- diagnosis ----
    bool Recomendaciones();
    void SolucionAlterna2();
    void SolucionAlterna();
    void ContarIncumplimientos(Arreglo1D<float>& cuenta) const;
    double PuntajeColumna(std::int32_t i) const;
    void GetMatrizErrores();

    // ---- sensitivity ----
    void SensibilidadPrecios();
    void SensibilidadNI();

    // ---- read-out ----
    static void RedondearSolucion(TInsCol& lista);
    // The same rounding on plain values: ten-thousandths adding up to 100.
    static std::vector<std::int64_t> RedondearCien(const std::vector<double>& valores);
    // Shadow price of row k as fixed-point (nutrient scale: / 100).
    Currency PrecioFila(std::int32_t k, bool escalaNutriente) const;

    // Level of nutrient line n in the ration of the lines' Solucion, and how
    // far the four-decimal rounding of the amounts can move it.
    struct TNivel {
        double valor = 0.0;
        double tolerancia = 0.0;
    };
    TNivel NivelNutriente(const TNutriente& n) const;
    // Whether line n is an as-fed figure of the ration (price or dry-matter
    // item formulated on dry-matter basis).
    bool EsItemBaseFresca(const TNutriente& n) const { return EnMS && (n.TipoItem == tiPrecio || n.TipoItem == tiMateriaSeca); }

    // Pivots made by the last solve, both phases (for tests and benchmarks).
    long Iteraciones() const { return iteraciones_; }

    // Numerical tolerances of the simplex.
    static constexpr double kTolPivote = 1e-9;   // smallest usable coefficient
    static constexpr double kTolPrecio = 1e-9;   // reduced cost that counts as negative
    static constexpr double kTolCero = 1e-9;     // level that counts as zero

protected:
    // Whether an artificial column (index in the tableau before shortening).
    bool EsArtificial(std::int32_t col) const { return col > Kv + Kx; }

private:
    // First phase, then the mends for artificials left basic at level zero.
    void PrimeraFase();
    void SacarArtificialesEnCero();
    bool FilaRedundante(std::int32_t fila) const;
    // One phase; hastaOptimo ignores the early stop on a small objective.
    void Fase(bool hastaOptimo);
    std::int32_t ColumnaBland() const;
    std::int32_t FilaRazon(std::int32_t Col, bool bland) const;
    // Keep the line's row numbers valid after row k is removed.
    void RenumerarFilas(std::int32_t k);
    TNutriente& LineaDe(std::int32_t tr, std::int32_t item);

    long iteraciones_ = 0;
    bool paroTemprano_ = false;   // the last phase ended on its small-objective stop
    std::vector<char> redundante_; // rows whose artificial stays basic at zero (no other column)
    // Each row is kept scaled so that its largest ingredient coefficient is 1
    // (trace minerals and energy in kcal side by side); escala_[r] is the
    // factor: row r of the tableau = escala_[r] x the restriction as written.
    std::vector<double> escala_;
    std::vector<int> posIns_;  // content-matrix column of each ingredient column

    // Read-out steps.
    void LeerInsumosBase();
    void CompletarCien();
    void EstadosInsumos();
    void ConvertirBaseFresca();
    void LeerNutrientes();
    // Value of ingredient line i at row fila of CN (0: none).
    double Contenido(const TInsumo& i, int fila) const;
    // Coefficients of the row built for nutrient line n's bound `limite`
    // into coef[1..Kv]; answers the right-hand side, and whether the row is
    // a 'less or equal' when the bound is a minimum (the dry-matter row).
    double CoeficientesFila(const TNutriente& n, double limite, std::vector<double>& coef, bool& invertida) const;
    std::vector<std::pair<int, int>> tramos_;  // scratch for the pivot: runs of non-zeros
    std::vector<double> costoFila_;            // C[V[r]] per row
    std::vector<double> acumulado_;            // the pricing sum made by the pivot
    bool preciarEnPivote_ = false;  // the pivot also sums what the next pricing needs
    bool precioListo_ = false;      // ... and it is there, in Zt
};

}  // namespace ovira
