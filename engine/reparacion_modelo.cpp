// The formulation of the repairs, built from the engine's model with the
// same rows the tableau gets: ingredient limits as bounds on the amounts, a
// nutrient's minimum and maximum as bounds on its row's level, and the
// as-fed figures of a dry-matter formulation (the ration's dry matter and
// a price item as fed) as ratios of two sums over the amounts.
#include "engine/reparacion_modelo.h"

#include "engine/mix_object.h"
#include "engine/relaciones.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ovira::reparacion {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = TProgramaAcotado::kInf;

double Mayor(const std::vector<double>& v)
{
    double m = 0.0;
    for (double x : v) m = std::max(m, std::fabs(x));
    return m > 0.0 && std::isfinite(m) ? m : 1.0;
}

// The spread of an item over the ingredients: the weight of the relative
// change of a limit of 0.
double Rango(const std::vector<double>& v)
{
    if (v.empty()) return 1.0;
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return *hi - *lo > 0.0 ? *hi - *lo : 1.0;
}

// One side of a line's limit: an equality gives two, each of which may give
// way on its own (lowering its minimum or raising its maximum).
TLimite Limite(const TNutriente& l, std::int32_t lista, std::int32_t restriccion, bool maximo, Currency valor,
               const std::string& unidad)
{
    TLimite x;
    x.Id.Lista = lista;
    x.Id.Codigo = l.Codigo;
    x.Id.Linea = l.Index();
    x.Id.Restriccion = restriccion;
    x.Id.Nombre = l.NombreLargo();
    x.Id.Unidad = unidad;
    x.Id.Desde = valor;
    x.Valor = valor.ToDouble();
    x.Firme = l.Firme;
    x.LadoMin = !maximo;
    x.LadoMax = maximo;
    x.Id.Sube = maximo;
    return x;
}

void Insumos(const TModeloMezcla& mod, TFormulacion& f)
{
    for (const TInsumo& ins : *mod.InsCol) {
        const int j = ins.Index();
        f.CodigoIns.push_back(ins.Codigo);
        f.NombreIns.push_back(ins.NombreLargo());
        const double ms = ins.MS.ToDouble();
        const double peso = mod.EnMS && ms > 0.0 ? 100.0 / ms : 1.0;
        f.PesoAF.push_back(peso);
        f.PrecioAF.push_back(ins.Precio.ToDouble());
        f.Precio.push_back(ins.Precio.ToDouble() * (mod.EnMS ? peso : 1.0));
        auto agregar = [&](std::int32_t tipo, bool maximo, Currency valor) {
            TLimite x = Limite(ins, tlInsumo, tipo, maximo, valor, "%");
            x.Modo = Forma::Columna;
            x.Fila = j;
            x.Peso = x.Valor != 0.0 ? std::fabs(x.Valor) : 100.0;
            f.Limites.push_back(x);
            return static_cast<int>(f.Limites.size()) - 1;
        };
        // The rows the tableau builds: an equality, or a minimum other than
        // 0 and a maximum strictly between 0 and 100. A negative minimum
        // never binds an amount that cannot go below 0.
        if (ins.EsEq) {
            f.ColMin[static_cast<std::size_t>(j)] = agregar(trIgual, false, ins.Restric.Min);
            f.ColMax[static_cast<std::size_t>(j)] = agregar(trIgual, true, ins.Restric.Min);
            continue;
        }
        if (ins.Restric.Min > Currency()) f.ColMin[static_cast<std::size_t>(j)] = agregar(trMinimo, false, ins.Restric.Min);
        if (ins.TieneMaximo()) f.ColMax[static_cast<std::size_t>(j)] = agregar(trMaximo, true, ins.Restric.Max);
    }
}

// The contents of nutrient line n on the ingredients, per unit of amount.
std::vector<double> Contenidos(const TModeloMezcla& mod, const TNutriente& n)
{
    std::vector<double> v(static_cast<std::size_t>(mod.InsCol->Count()), 0.0);
    const int fila = mod.CN ? mod.CN->GetNutItem(n.Codigo) : 0;
    if (fila <= 0) return v;
    for (const TInsumo& ins : *mod.InsCol) {
        const int c = mod.CN->GetInsItem(ins.Codigo);
        if (c > 0) v[static_cast<std::size_t>(ins.Index())] = mod.CN->M(fila, c);
    }
    return v;
}

// The bounds a line's limits set: an equality gives two, each of which may
// give way on its own; a minimum or maximum of 0 is none.
struct Cota {
    std::int32_t tipo;
    bool maximo;
    Currency valor;
};
std::vector<Cota> Cotas(Currency mn, Currency mx)
{
    if (mn == mx && mn > Currency()) return {{trIgual, false, mn}, {trIgual, true, mn}};
    std::vector<Cota> cotas;
    if (mn > Currency()) cotas.push_back({trMinimo, false, mn});
    if (mx > Currency()) cotas.push_back({trMaximo, true, mx});
    return cotas;
}

// Line l's limits as bounds on the level num.x / den.x, a row each; rango:
// the item's spread over the ingredients, the weight of a limit of 0.
void AgregarRazon(TFormulacion& f, const TNutriente& l, std::int32_t lista, const std::vector<Cota>& cotas,
                  const std::vector<double>& num, const std::vector<double>& den, double rango)
{
    for (const Cota& c : cotas) {
        TLimite x = Limite(l, lista, c.tipo, c.maximo, c.valor, l.Unidad.str());
        x.Modo = Forma::Razon;
        x.Num = num;
        x.Den = den;
        x.Peso = x.Valor != 0.0 ? std::fabs(x.Valor) : rango;
        x.Fila = static_cast<int>(f.Filas.size());
        f.Limites.push_back(x);
        TFila fila;
        fila.Razon = static_cast<int>(f.Limites.size()) - 1;
        f.Filas.push_back(fila);
    }
}

// Line l's limits as bounds on the level a.x of one row.
void AgregarFila(TFormulacion& f, const TNutriente& l, std::int32_t lista, const std::vector<Cota>& cotas,
                 std::vector<double> a, double rango)
{
    TFila fila;
    fila.A = std::move(a);
    fila.Escala = 1.0 / Mayor(fila.A);
    const int r = static_cast<int>(f.Filas.size());
    for (const Cota& c : cotas) {
        TLimite x = Limite(l, lista, c.tipo, c.maximo, c.valor, l.Unidad.str());
        x.Modo = Forma::Fila;
        x.Fila = r;
        x.Peso = x.Valor != 0.0 ? std::fabs(x.Valor) : rango;
        f.Limites.push_back(x);
        const int k = static_cast<int>(f.Limites.size()) - 1;
        if (x.LadoMin) fila.LimMin = k;
        if (x.LadoMax) fila.LimMax = k;
    }
    f.Filas.push_back(fila);
}

void Nutrientes(const TModeloMezcla& mod, TFormulacion& f)
{
    for (const TNutriente& nut : *mod.NutCol) {
        const std::vector<Cota> cotas = Cotas(nut.Restric.Min, nut.Restric.Max);
        if (cotas.empty()) continue;
        const std::vector<double> cont = Contenidos(mod, nut);
        if (mod.EsItemBaseFresca(nut)) {
            // level = num.x / den.x with den the as-fed weight.
            std::vector<double> num(f.PesoAF.size()), puros(f.PesoAF.size());
            for (std::size_t j = 0; j < num.size(); ++j) {
                num[j] = nut.TipoItem == tiMateriaSeca ? 100.0 : f.PesoAF[j] * cont[j];
                puros[j] = num[j] / f.PesoAF[j];
            }
            AgregarRazon(f, nut, tlNutriente, cotas, num, f.PesoAF, Rango(puros));
            continue;
        }
        std::vector<double> a(cont.size());
        for (std::size_t j = 0; j < cont.size(); ++j) a[j] = cont[j] / 100.0;
        AgregarFila(f, nut, tlNutriente, cotas, std::move(a), Rango(cont));
    }
}

// The relation lines: a ratio of two nutrients is a ratio limit like the
// as-fed figures; a set's nutrient or share is a row like a nutrient's.
void Relaciones(const TModeloMezcla& mod, TFormulacion& f)
{
    if (!mod.RelCol) return;
    for (const TRelacion& rel : *mod.RelCol) {
        const std::vector<Cota> cotas = Cotas(rel.Restric.Min, rel.Restric.Max);
        if (cotas.empty()) continue;
        if (rel.Tipo == trelCociente) {
            std::vector<double> num, den, razones;
            for (const TInsumo& ins : *mod.InsCol) {
                num.push_back(rel.ValorA(ins.Codigo));
                den.push_back(rel.ValorB(ins.Codigo));
                if (den.back() != 0.0) razones.push_back(num.back() / den.back());
            }
            AgregarRazon(f, rel, tlRelacion, cotas, num, den, Rango(razones));
            continue;
        }
        std::vector<double> a, puros;
        for (const TInsumo& ins : *mod.InsCol) {
            a.push_back(rel.Coeficiente(ins, 0.0));
            puros.push_back(a.back() * 100.0);
        }
        AgregarFila(f, rel, tlRelacion, cotas, std::move(a), Rango(puros));
    }
}

}  // namespace

TFormulacion Formular(const TModeloMezcla& mod)
{
    TFormulacion f;
    f.n = mod.InsCol->Count();
    f.EnMS = mod.EnMS;
    f.ColMin.assign(static_cast<std::size_t>(f.n), -1);
    f.ColMax.assign(static_cast<std::size_t>(f.n), -1);
    TFila cien;
    cien.A.assign(static_cast<std::size_t>(f.n), 1.0);
    f.Filas.push_back(cien);
    Insumos(mod, f);
    Nutrientes(mod, f);
    Relaciones(mod, f);
    return f;
}

std::vector<double> TFormulacion::Valores() const
{
    std::vector<double> v;
    for (const TLimite& x : Limites) v.push_back(x.Valor);
    return v;
}

TProgramaAcotado TFormulacion::Construir(const std::vector<double>& valores) const
{
    const int m = static_cast<int>(Filas.size());
    TProgramaAcotado p(n, m);
    auto valor = [&](int k, double sinLimite) {
        return k < 0 || std::isnan(valores[static_cast<std::size_t>(k)]) ? sinLimite : valores[static_cast<std::size_t>(k)];
    };
    for (int j = 0; j < n; ++j) {
        const double lo = std::max(0.0, valor(ColMin[static_cast<std::size_t>(j)], 0.0));
        p.Cotas(j, lo, std::max(lo, valor(ColMax[static_cast<std::size_t>(j)], kInf)));
    }
    for (int i = 0; i < m; ++i) {
        const TFila& fila = Filas[static_cast<std::size_t>(i)];
        if (fila.Razon >= 0) {
            const TLimite& x = Limites[static_cast<std::size_t>(fila.Razon)];
            const double l = std::isnan(valores[static_cast<std::size_t>(fila.Razon)]) ? x.Valor : valores[static_cast<std::size_t>(fila.Razon)];
            double s = 1.0;
            const std::vector<double> a = CoefRazon(fila.Razon, l, s);
            for (int j = 0; j < n; ++j) p.Coef(i, j, a[static_cast<std::size_t>(j)] * s);
            const bool libre = std::isnan(valores[static_cast<std::size_t>(fila.Razon)]);
            p.Cotas(n + i, x.LadoMin && !libre ? 0.0 : -kInf, x.LadoMax && !libre ? 0.0 : kInf);
            continue;
        }
        for (int j = 0; j < n; ++j) p.Coef(i, j, fila.A[static_cast<std::size_t>(j)] * fila.Escala);
        if (i == 0) {
            p.Cotas(n, 100.0, 100.0);  // the 100 % row
            continue;
        }
        p.Cotas(n + i, valor(fila.LimMin, -kInf) * fila.Escala, valor(fila.LimMax, kInf) * fila.Escala);
    }
    return p;
}

std::vector<double> TFormulacion::CoefRazon(int k, double l, double& escala) const
{
    const TLimite& x = Limites[static_cast<std::size_t>(k)];
    std::vector<double> a(static_cast<std::size_t>(n));
    for (std::size_t j = 0; j < a.size(); ++j) a[j] = x.Num[j] - l * x.Den[j];
    escala = 1.0 / Mayor(a);
    return a;
}

double TFormulacion::Nivel(int k, const std::vector<double>& x) const
{
    const TLimite& l = Limites[static_cast<std::size_t>(k)];
    double a = 0.0, b = 0.0;
    switch (l.Modo) {
    case Forma::Columna:
        return x[static_cast<std::size_t>(l.Fila)];
    case Forma::Fila:
        for (int j = 0; j < n; ++j) a += Filas[static_cast<std::size_t>(l.Fila)].A[static_cast<std::size_t>(j)] * x[static_cast<std::size_t>(j)];
        return a;
    case Forma::Razon:
        for (int j = 0; j < n; ++j) {
            a += l.Num[static_cast<std::size_t>(j)] * x[static_cast<std::size_t>(j)];
            b += l.Den[static_cast<std::size_t>(j)] * x[static_cast<std::size_t>(j)];
        }
        return b != 0.0 ? a / b : 0.0;
    }
    return 0.0;
}

std::vector<double> TFormulacion::Costos() const { return Precio; }

void TFormulacion::CostosDe(const std::vector<double>& x, Currency& costo, Currency& costoMS) const
{
    double base = 0.0, af = 0.0, peso = 0.0;
    for (int j = 0; j < n; ++j) {
        const std::size_t jj = static_cast<std::size_t>(j);
        base += x[jj] * Precio[jj];
        af += x[jj] * PesoAF[jj] * PrecioAF[jj];
        peso += x[jj] * PesoAF[jj];
    }
    costoMS = Currency::FromDoubleOr(base / 100.0, Currency());
    costo = EnMS ? Currency::FromDoubleOr(peso > 0.0 ? af / peso : 0.0, Currency()) : costoMS;
}

Currency Redondear(double valor, bool hacia_arriba)
{
    // A hair of tolerance: a bound found at 16.74 less a rounding error is
    // 16.74, not 16.7399.
    const double d = valor * 1e4;
    const double r = hacia_arriba ? std::ceil(d - 1e-6) : std::floor(d + 1e-6);
    return Currency::FromRaw(static_cast<std::int64_t>(r));
}

std::vector<double> Racion(const TProgramaAcotado& p, int n)
{
    std::vector<double> x(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j) x[static_cast<std::size_t>(j)] = p.Valor(j);
    return x;
}

}  // namespace ovira::reparacion
