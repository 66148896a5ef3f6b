#include "requerimientos/minerales.h"

#include "requerimientos/estado.h"

#include <cmath>
#include <numeric>

namespace ovira::req {

namespace {
// Calves on liquid feed have their own whole-animal equations.
bool TerneroLactante(std::string_view s, double liq) { return EsTernero(s) && liq > 0; }
// Mineral gestation terms start at day 190.
bool GestacionAvanzada(double GestDay) { return GestDay > 190; }
double Leche(std::optional<double> Trg_MilkProd) { return Trg_MilkProd.value_or(0); }
// Cumulative mineral in the conceptus on day t; a day's need is the difference
// between consecutive days, scaled from a 715 kg cow.
double Fetal(double a, double b, double c, double t) { return a * std::exp((b - c * t) * t); }
}  // namespace

double Ca_Mlk(std::string_view An_Breed) { return An_Breed.empty() ? 1.03 : 1.17; }
double Fe_Ca_m(double An_DMIn) { return 0.9 * An_DMIn; }
double An_Ca_g(double MatBW, double BW, double gain) { return 9.83 * std::pow(MatBW, 0.22) * std::pow(BW, -0.22) * gain; }
double An_Ca_y(double t, double BW)
{
    return (Fetal(0.0245, 0.05581, 0.00007, t) - Fetal(0.0245, 0.05581, 0.00007, t - 1)) * BW / 715;
}
double An_Ca_l(std::optional<double> Mlk_NP_g, double Ca_Mlk, double Trg_MilkProd, double Trg_MilkTPp)
{
    if (!Mlk_NP_g) return Ca_Mlk * Trg_MilkProd;
    return (0.295 + 0.239 * Trg_MilkTPp) * Trg_MilkProd;
}
double An_Ca_Clf(double ebw, double ebg) { return (0.0127 * ebw + 14.4 * std::pow(ebw, -0.139) * ebg) / 0.73; }
double An_Ca_req(std::string_view s, double liq, double clf, double m, double g, double y, double l)
{
    return TerneroLactante(s, liq) ? clf : m + g + y + l;
}

double Ur_P_m(double BW) { return 0.0006 * BW; }
double Fe_P_m(double parity, double dmi) { return (parity == 0 ? 0.8 : 1.0) * dmi; }
double An_P_m(double ur, double fe) { return ur + fe; }
double An_P_g(double MatBW, double BW, double gain)
{
    return (1.2 + 4.635 * std::pow(MatBW, 0.22) * std::pow(BW, -0.22)) * gain;
}
double An_P_y(double t, double BW)
{
    return (Fetal(0.02743, 0.05527, 0.000075, t) - Fetal(0.02743, 0.05527, 0.000075, t - 1)) * BW / 715;
}
double An_P_l(std::optional<double> Trg_MilkProd, double MlkNP_Milk)
{
    return (0.48 + 0.13 * 100 * MlkNP_Milk) * Leche(Trg_MilkProd);
}
double An_P_Clf(double ebw, double ebg) { return (0.0118 * ebw + 5.85 * std::pow(ebw, -0.027) * ebg) / 0.65; }
double An_P_req(std::string_view s, double liq, double clf, double m, double g, double y, double l)
{
    return TerneroLactante(s, liq) ? clf : m + g + y + l;
}

double Ur_Mg_m(double BW) { return 0.0007 * BW; }
double Fe_Mg_m(double dmi) { return 0.3 * dmi; }
double An_Mg_m(double ur, double fe) { return ur + fe; }
double An_Mg_g(double gain) { return 0.45 * gain; }
double An_Mg_y(double t, double BW) { return GestacionAvanzada(t) ? 0.3 * BW / 715 : 0; }
double An_Mg_l(std::optional<double> milk) { return 0.11 * Leche(milk); }
double An_Mg_Clf(double ebw, double ebg) { return (0.0035 * ebw + 0.60 * std::pow(ebw, -0.036) * ebg) / 0.30; }
double An_Mg_req(std::string_view s, double liq, double clf, double m, double g, double y, double l)
{
    return TerneroLactante(s, liq) ? clf : m + g + y + l;
}

double Fe_Na_m(double dmi) { return 1.45 * dmi; }
double An_Na_g(double gain) { return 1.4 * gain; }
double An_Na_y(double t, double BW) { return GestacionAvanzada(t) ? 1.4 * BW / 715 : 0; }
double An_Na_l(std::optional<double> milk) { return 0.4 * Leche(milk); }
double An_Na_Clf(double ebw, double ebg) { return (0.00637 * ebw + 1.508 * std::pow(ebw, -0.045) * ebg) / 0.24; }
double An_Na_req(std::string_view s, double liq, double clf, double m, double g, double y, double l)
{
    return TerneroLactante(s, liq) ? clf : m + g + y + l;
}

double Fe_Cl_m(double dmi) { return 1.11 * dmi; }
double An_Cl_g(double gain) { return 1.0 * gain; }
double An_Cl_y(double t, double BW) { return GestacionAvanzada(t) ? 1.0 * BW / 715 : 0; }
double An_Cl_l(std::optional<double> milk) { return 1.0 * Leche(milk); }
double An_Cl_Clf(double ebw, double ebg)
{
    return 0.8 * (0.00637 * ebw + 1.508 * std::pow(ebw, -0.045) * ebg) / 0.24;
}
double An_Cl_req(std::string_view s, double liq, double clf, double m, double g, double y, double l)
{
    return TerneroLactante(s, liq) ? clf : m + g + y + l;
}

double Ur_K_m(double milk, double BW) { return (milk > 0 ? 0.2 : 0.07) * BW; }
double Fe_K_m(double dmi) { return 2.5 * dmi; }
double An_K_m(double ur, double fe) { return ur + fe; }
double An_K_g(double gain) { return 2.5 * gain; }
double An_K_y(double t, double BW) { return GestacionAvanzada(t) ? 1.03 * BW / 715 : 0; }
double An_K_l(std::optional<double> milk) { return 1.5 * Leche(milk); }
double An_K_Clf(double ebw, double ebg) { return (0.0203 * ebw + 1.14 * std::pow(ebw, -0.048) * ebg) / 0.13; }
double An_K_req(std::string_view s, double liq, double clf, double m, double g, double y, double l)
{
    return TerneroLactante(s, liq) ? clf : m + g + y + l;
}

double An_S_req(double dmi) { return 2 * dmi; }

double SumaPorInsumo(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

double Dt_acMg(std::string_view s, double Dt_K, double Dt_MgIn_min, double Dt_MgIn)
{
    if (EsTernero(s)) return 1.0;
    return (44.1 - 5.42 * std::log(10 * Dt_K) - 0.08 * 100 * Dt_MgIn_min / Dt_MgIn) / 100;
}

double Abs_MgIn(double ac, double in) { return ac * in; }
double CoeficienteAbsorcion(double absorbido, double ingerido) { return absorbido / ingerido; }
double Dt_XReq_DMI(double req, double ac, double dmi) { return req / ac / dmi / 10; }
double Dt_SReq_DMI(double req, double dmi) { return req / dmi / 10; }

}  // namespace ovira::req
