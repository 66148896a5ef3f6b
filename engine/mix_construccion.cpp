// Building the simplex tableau from the ingredient and nutrient lines.
#include "engine/mix_object.h"

#include "core/numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ovira {

namespace {

constexpr Currency kCien = Currency::FromInt(100);

}  // namespace

TMixObject::TMixObject(const TMezclaData& Data)
    : D(Data),
      Maximizar(kCien),
      NutCol(std::make_unique<TNutCol>()),
      InsCol(std::make_unique<TInsCol>()),
      OrdCol(std::make_unique<TOrdenCol>()),
      RecCol(std::make_unique<TRecomCol>())
{
}

TMixObject::~TMixObject() = default;

double TMixObject::GetValueBase(double valor) { return valor; }

void TMixObject::MezclarMinimoCosto()
{
    InicializaData();
    CargarInsumos();
    NutCol = CargarNutrientes();
    if (!NutCol) NutCol = std::make_unique<TNutCol>();
    if (EnMS) VerificarMateriaSeca();
    ContarInsumos();
    ContarNutrientes();
    ContarRestriccion100();
    CrearMatrices();
    LlenarMatrices();
    ProcMainLeastCost();
    GetSolucion();
    SetFFecha();
    GuardarResultados();
    GetMatrizErrores();
}

void TMixObject::VerificarMateriaSeca() const
{
    for (const TInsumo& ins : *InsCol) {
        if (ins.MS <= Currency())
            throw EMezclaRango("Error: El insumo \"" + ins.Nombre.str() +
                               "\" no tiene información de Materia Seca; no se puede formular en base seca.");
    }
}

void TMixObject::ContarInsumos()
{
    Kv = Kx = Ka = Fils = 0;
    Maximizar = kCien;
    Currency sumaMax;
    for (const TInsumo& ins : *InsCol) {
        ++Kv;
        if (ins.EsEq) {
            ++Ka;
            ++Fils;
        } else {
            if (ins.Restric.Min != Currency()) { ++Ka; ++Kx; ++Fils; }
            if (ins.TieneMaximo()) { ++Kx; ++Fils; }
        }
        // No maximum (0 or none) lets the ingredient fill the whole ration.
        sumaMax += ins.Restric.Max > Currency() ? ins.Restric.Max : kCien;
    }
    nrIns = Fils;
    if (Kv == 0) throw EMezclaRango("Error: Se intentó mezclar una fórmula sin insumos");
    if (sumaMax < kCien) throw EMezclaRango("Error: La suma de máximos es menor al 100% en la lista de insumos.");
}

void TMixObject::ContarNutrientes()
{
    // A 'greater or equal' row takes a surplus and an artificial, a 'less or
    // equal' row a slack, an equality an artificial. The dry-matter item on
    // dry-matter basis turns its minimum into a 'less or equal' row over the
    // as-fed weight and its maximum into a 'greater or equal' one.
    for (const TNutriente& nut : *NutCol) {
        const bool eq = nut.Restric.Max == nut.Restric.Min && nut.Restric.Min != Currency();
        const bool invertida = EnMS && nut.TipoItem == tiMateriaSeca;
        if (eq && nut.Restric.Min > Currency()) {
            ++Ka;
            ++Fils;
            continue;
        }
        if (nut.Restric.Min > Currency()) {
            if (!invertida) ++Ka;
            ++Kx;
            ++Fils;
        }
        if (nut.Restric.Max > Currency()) {
            if (invertida) ++Ka;
            ++Kx;
            ++Fils;
        }
    }
}

void TMixObject::ContarRestriccion100()
{
    ++Ka;
    ++Fils;
}

void TMixObject::CrearMatrices()
{
    Cols = Ka + Kv + Kx;
    Colsb = Cols + 1;
    M.Crear(Colsb, Fils);
    C.Crear(Colsb);
    Z.Crear(Colsb);
    Zt.Crear(Colsb);
    C1.Crear(5, Colsb);
    R.Crear(2, Fils);
    B.Crear(Fils);
    V.Crear(Fils);
    P.Crear(Kv);
    I.Crear(Kv);
    escala_.assign(static_cast<std::size_t>(Fils) + 1, 1.0);
    redundante_.assign(static_cast<std::size_t>(Fils) + 1, 0);
}

void TMixObject::LlenarMatrices()
{
    int Vx = 0, Xx = 0, Ax = 0, Fx = 0;
    InitVarMatrices(Vx, Xx, Ax, Fx);
    Restriccion100AMatrices(Vx, Xx, Ax, Fx);
    DataInsAMatrices(Vx, Xx, Ax, Fx);
    DataNutAMatrices(Vx, Xx, Ax, Fx);
}

void TMixObject::InitVarMatrices(int& Vx, int& Xx, int& Ax, int& Fx)
{
    OrdCol->Clear();
    Vx = 0;
    Xx = Kv + 1;
    Ax = Kv + Kx + 1;
    Fx = 1;
    M.Llenar(0.0);
    Z.Llenar(0.0);
    C.Llenar(0.0);
    redundante_.assign(static_cast<std::size_t>(Fils) + 1, 0);
    escala_.assign(static_cast<std::size_t>(Fils) + 1, 1.0);
}

void TMixObject::Restriccion100AMatrices(int& Vx, int& Xx, int& Ax, int& Fx)
{
    const int fila = Fx;
    R(1, fila) = tlCien;
    R(2, fila) = 0;
    for (int j = 1; j <= Kv; ++j) M(j, fila) = 1.0;
    M(Ax, fila) = 1.0;
    C1(1, Ax) = tlCien;
    C1(2, Ax) = 0;
    C1(3, Ax) = fila;
    M(Colsb, fila) = Maximizar.ToDouble();
    C[Ax] = 1.0;
    V[fila] = Ax;
    ++Ax;
    ++Fx;
}

void TMixObject::DataInsAMatrices(int& Vx, int& Xx, int& Ax, int& Fx)
{
    auto descriptor = [this](int col, std::int32_t codigo, int fila, std::int32_t tipo, int r) {
        C1(1, col) = tlInsumo;
        C1(2, col) = codigo;
        C1(3, col) = fila;
        C1(4, col) = tipo;
        C1(5, col) = r;
    };
    for (int r = 0; r < InsCol->Count(); ++r) {
        TInsumo& ins = (*InsCol)[r];
        ++Vx;
        I[Vx] = ins.Codigo;
        P[Vx] = EnMS ? DivSegura(ins.Precio.ToDouble(), ins.MS.ToDouble()) * 100.0 : ins.Precio.ToDouble();
        C1(1, Vx) = tlInsumo;
        C1(2, Vx) = ins.Codigo;
        C1(3, Vx) = Fx;
        ins.Filas = DosInt{};
        ins.Usado = DosBool{};

        if (ins.EsEq) {
            const int fila = Fx;
            R(1, fila) = tlInsumo;
            R(2, fila) = ins.Codigo;
            M(Vx, fila) = 1.0;
            M(Ax, fila) = 1.0;
            M(Colsb, fila) = ins.Restric.Min.ToDouble();
            C[Ax] = 1.0;
            V[fila] = Ax;
            ins.Filas.Min = fila;
            ins.Usado.Min = true;
            descriptor(Vx, ins.Codigo, fila, trIgual, r);
            descriptor(Ax, ins.Codigo, fila, trIgual, r);
            ++Ax;
            ++Fx;
            continue;
        }

        ins.Usado.Min = ins.Restric.Min != Currency();
        if (ins.Usado.Min) {
            const int fila = Fx;
            R(1, fila) = tlInsumo;
            R(2, fila) = ins.Codigo;
            M(Vx, fila) = 1.0;
            M(Xx, fila) = -1.0;  // surplus
            M(Ax, fila) = 1.0;
            M(Colsb, fila) = ins.Restric.Min.ToDouble();
            C[Ax] = 1.0;
            V[fila] = Ax;
            B[fila] = Xx;
            ins.Filas.Min = fila;
            descriptor(Vx, ins.Codigo, fila, trMinimo, r);
            descriptor(Xx, ins.Codigo, fila, trMinimo, r);
            descriptor(Ax, ins.Codigo, fila, trMinimo, r);
            ++Ax;
            ++Xx;
            ++Fx;
        }
        ins.Usado.Max = ins.TieneMaximo();
        if (ins.Usado.Max) {
            const int fila = Fx;
            R(1, fila) = tlInsumo;
            R(2, fila) = ins.Codigo;
            M(Vx, fila) = 1.0;
            M(Xx, fila) = 1.0;  // slack
            M(Colsb, fila) = ins.Restric.Max.ToDouble();
            V[fila] = Xx;
            B[fila] = Xx;
            ins.Filas.Max = fila;
            descriptor(Vx, ins.Codigo, fila, trMaximo, r);
            descriptor(Xx, ins.Codigo, fila, trMaximo, r);
            ++Xx;
            ++Fx;
        }
    }
}

double TMixObject::Contenido(const TInsumo& i, int fila) const
{
    if (!CN || fila <= 0) return 0.0;
    // The column of each ingredient line was looked up when the tableau was built.
    const std::size_t j = static_cast<std::size_t>(i.Index()) + 1;
    const int c = j < posIns_.size() ? posIns_[j] : CN->GetInsItem(i.Codigo);
    return c > 0 ? CN->M(fila, c) : 0.0;
}

double TMixObject::CoeficientesFila(const TNutriente& n, double limite, std::vector<double>& coef, bool& invertida) const
{
    // The contents enter as the library holds them, unrounded: a trace
    // mineral of 0.0010 % must not vanish from its row.
    coef.assign(static_cast<std::size_t>(Kv) + 1, 0.0);
    invertida = false;
    const int f = CN ? CN->GetNutItem(n.Codigo) : 0;
    auto valor = [&](int j) {
        const int c = posIns_[static_cast<std::size_t>(j)];
        return c > 0 && f > 0 ? CN->M(f, c) : 0.0;
    };
    if (EsItemBaseFresca(n)) {
        // With x the dry-matter percentages, ingredient j weighs
        // x_j x 100 / MS_j as fed.
        if (n.TipoItem == tiMateriaSeca) {
            // The ration's dry matter as fed is 100 x 100 / sum(x_j x 100 / MS_j):
            // at least L  <=>  sum(x_j x 100 / MS_j) <= 100 x 100 / L.
            for (int j = 1; j <= Kv; ++j) coef[static_cast<std::size_t>(j)] = 100.0 / (*InsCol)[j - 1].MS.ToDouble();
            invertida = true;
            return 100.0 * 100.0 / limite;
        }
        // A price as fed: sum(x_j x 100 / MS_j x (v_j - L)) compared with 0.
        for (int j = 1; j <= Kv; ++j)
            coef[static_cast<std::size_t>(j)] = 100.0 / (*InsCol)[j - 1].MS.ToDouble() * (valor(j) - limite);
        return 0.0;
    }
    for (int j = 1; j <= Kv; ++j) coef[static_cast<std::size_t>(j)] = valor(j) / 100.0;
    return limite;
}

void TMixObject::DataNutAMatrices(int& Vx, int& Xx, int& Ax, int& Fx)
{
    // Column position of every ingredient in the content matrix, looked up once.
    posIns_.assign(static_cast<std::size_t>(Vx) + 1, 0);
    if (CN)
        for (int j = 1; j <= Vx; ++j) posIns_[static_cast<std::size_t>(j)] = CN->GetInsItem(I[j]);
    std::vector<double> coef;

    auto descriptor = [this](int col, std::int32_t codigo, int fila, std::int32_t tipo, int p) {
        C1(1, col) = tlNutriente;
        C1(2, col) = codigo;
        C1(3, col) = fila;
        C1(4, col) = tipo;
        C1(5, col) = p;
    };
    // One row: the coefficients scaled so that the largest is 1, the
    // right-hand side with them.
    auto fila_nutriente = [&](const TNutriente& nut, double limite, bool& invertida) {
        const int fila = Fx;
        const double rhs = CoeficientesFila(nut, limite, coef, invertida);
        double mayor = 0.0;
        for (int j = 1; j <= Vx; ++j) mayor = std::max(mayor, std::fabs(coef[static_cast<std::size_t>(j)]));
        const double s = mayor > 0.0 && std::isfinite(mayor) ? 1.0 / mayor : 1.0;
        escala_[static_cast<std::size_t>(fila)] = s;
        R(1, fila) = tlNutriente;
        R(2, fila) = nut.Codigo;
        for (int j = 1; j <= Vx; ++j) M(j, fila) = coef[static_cast<std::size_t>(j)] * s;
        M(Colsb, fila) = rhs * s;
        return fila;
    };
    // 'Greater or equal': surplus and artificial; 'less or equal': slack.
    auto mayorIgual = [&](int fila, const TNutriente& nut, std::int32_t tipo, int p) {
        M(Xx, fila) = -1.0;
        M(Ax, fila) = 1.0;
        C[Ax] = 1.0;
        V[fila] = Ax;
        B[fila] = Xx;
        descriptor(Ax, nut.Codigo, fila, tipo, p);
        descriptor(Xx, nut.Codigo, fila, tipo, p);
        ++Ax;
        ++Xx;
        ++Fx;
    };
    auto menorIgual = [&](int fila, const TNutriente& nut, std::int32_t tipo, int p) {
        M(Xx, fila) = 1.0;
        V[fila] = Xx;
        B[fila] = Xx;
        descriptor(Xx, nut.Codigo, fila, tipo, p);
        ++Xx;
        ++Fx;
    };

    for (int p = 0; p < NutCol->Count(); ++p) {
        TNutriente& nut = (*NutCol)[p];
        nut.EsEq = nut.Restric.Max == nut.Restric.Min && nut.Restric.Min != Currency();
        nut.Filas = DosInt{};
        nut.Usado = DosBool{};
        bool invertida = false;

        if (nut.EsEq && nut.Restric.Min > Currency()) {
            const int fila = fila_nutriente(nut, nut.Restric.Min.ToDouble(), invertida);
            M(Ax, fila) = 1.0;
            C[Ax] = 1.0;
            V[fila] = Ax;
            nut.Filas.Min = nut.Filas.Max = fila;
            descriptor(Ax, nut.Codigo, fila, trIgual, p);
            nut.Usado.Min = nut.Usado.Max = true;
            ++Ax;
            ++Fx;
        } else {
            nut.Usado.Min = nut.Restric.Min > Currency();
            if (nut.Usado.Min) {
                const int fila = fila_nutriente(nut, nut.Restric.Min.ToDouble(), invertida);
                nut.Filas.Min = fila;
                if (invertida) menorIgual(fila, nut, trMinimo, p);
                else mayorIgual(fila, nut, trMinimo, p);
            }
            nut.Usado.Max = nut.Restric.Max > Currency();
            if (nut.Usado.Max) {
                const int fila = fila_nutriente(nut, nut.Restric.Max.ToDouble(), invertida);
                nut.Filas.Max = fila;
                if (invertida) mayorIgual(fila, nut, trMaximo, p);
                else menorIgual(fila, nut, trMaximo, p);
            }
        }
        nut.Solucion = Currency();
    }
}

}  // namespace ovira
